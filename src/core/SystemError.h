#pragma once

#include <QString>

#include <cstring>

// The system's own words for an errno value, for the reasons the run reports.
[[nodiscard]] inline QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
