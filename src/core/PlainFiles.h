#pragma once

// The file rules every part of the program shares, the launcher too, so in
// plain C++ on POSIX calls: no Qt here.

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlainFiles {

// Every file created from here on, by this process or a child it starts, is
// private from its first byte.
inline void makeNewFilesPrivate()
{
    ::umask(077);
}

// True when anything stands at path, a dangling link too; never follows it.
inline bool entryExists(const char *path)
{
    struct stat info
    {
    };
    return ::lstat(path, &info) == 0;
}

enum class Move
{
    Rename, // renameat2 with RENAME_NOREPLACE, else link and unlink
    Link // link and unlink only, as on a file system without RENAME_NOREPLACE
};

// Gives the file at from the name to only while that name is free: an entry
// there of any kind, a dangling link too, is neither followed nor replaced.
// link() never replaces either. Returns 0, or the errno of the failure (EEXIST
// when the name is taken); from is left in place on failure.
inline int moveWithoutReplacing(const char *from, const char *to, Move way = Move::Rename)
{
    if (way == Move::Rename) {
        if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
    }
    if (::link(from, to) != 0)
        return errno;
    ::unlink(from);
    return 0;
}

// Why setModeOf failed when the file is not a regular file.
inline constexpr int NotRegularFile = -1;

// Sets the permission bits of the regular file at path, opened without
// following a link. Returns 0, NotRegularFile, or the errno of the failure.
inline int setModeOf(const char *path, mode_t mode)
{
    const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat info
    {
    };
    int result = 0;
    if (::fstat(fd, &info) != 0)
        result = errno;
    else if (!S_ISREG(info.st_mode))
        result = NotRegularFile;
    else if ((info.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0)
        result = errno;
    ::close(fd);
    return result;
}

} // namespace PlainFiles
