#pragma once

// When the program that started the launcher ends while ExifTool writes (its
// window was closed mid-file), nobody is left to give the temporary copy its
// name. The run tells the launcher, through its environment, what it would
// have done, and the launcher does it itself: the same checks, the same mode,
// the same move that never replaces or follows anything.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OrphanedCopy {

struct Plan
{
    std::string temporary; // relative to the working folder, as ExifTool writes it
    std::string copy;
    mode_t mode = 0600;
};

// The plan the run left in the environment; none when it left none.
inline std::optional<Plan> fromEnvironment()
{
    const char *temporary = std::getenv("KELVANE_TEMPORARY_COPY");
    const char *copy = std::getenv("KELVANE_COPY");
    const char *mode = std::getenv("KELVANE_COPY_MODE");
    if (!temporary || !copy || !mode || !*temporary || !*copy || !*mode)
        return std::nullopt;
    char *end = nullptr;
    const unsigned long bits = std::strtoul(mode, &end, 8);
    if (*end != '\0' || bits > 0777)
        return std::nullopt;
    return Plan{temporary, copy, mode_t(bits)};
}

inline bool moveWithoutReplacing(const char *from, const char *to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from, to) != 0)
        return false;
    ::unlink(from);
    return true;
}

// Gives a finished copy its mode and its name; a copy that cannot have both,
// or that ExifTool did not finish, is removed.
inline void finish(const Plan &plan, bool finished)
{
    const char *temporary = plan.temporary.c_str();
    bool ready = false;
    if (finished) {
        const int fd = ::open(temporary, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        struct stat info
        {
        };
        ready = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::fchmod(fd, plan.mode) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (!ready || !moveWithoutReplacing(temporary, plan.copy.c_str()))
        ::unlink(temporary);
}

} // namespace OrphanedCopy
