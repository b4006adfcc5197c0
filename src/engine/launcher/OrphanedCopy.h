#pragma once

// When the program that started the launcher ends while ExifTool writes (its
// window was closed mid-file), nobody is left to check the copy with the
// program's own reader, so nobody may give it its name. The run tells the
// launcher, through its environment, the hidden name it planned, and the
// launcher removes whatever ExifTool wrote there: nothing unchecked is named,
// nothing half-made stays.

#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

namespace OrphanedCopy {

struct Plan
{
    std::string temporary; // relative to the working folder, as ExifTool writes it
};

// The plan the run left in the environment; none when it left none.
inline std::optional<Plan> fromEnvironment()
{
    const char *temporary = std::getenv("KELVANE_TEMPORARY_COPY");
    if (!temporary || !*temporary)
        return std::nullopt;
    return Plan{temporary};
}

// unlink() removes a link itself, never what it points to.
inline void discard(const Plan &plan)
{
    ::unlink(plan.temporary.c_str());
}

} // namespace OrphanedCopy
