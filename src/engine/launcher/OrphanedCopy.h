#pragma once

// When the program that started the launcher ends while ExifTool writes (its
// window was closed mid-file), nobody is left to give the temporary copy its
// name. The run tells the launcher, through its environment, what it would
// have done, and the launcher does it itself: the same checks, the same mode,
// the same move that never replaces or follows anything.

#include "core/PlainFiles.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/types.h>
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

// Gives a finished copy its mode and its name; a copy that cannot have both,
// or that ExifTool did not finish, is removed.
inline void finish(const Plan &plan, bool finished)
{
    const char *temporary = plan.temporary.c_str();
    const bool ready = finished && PlainFiles::setModeOf(temporary, plan.mode) == 0;
    if (!ready || PlainFiles::moveWithoutReplacing(temporary, plan.copy.c_str()) != 0)
        ::unlink(temporary);
}

} // namespace OrphanedCopy
