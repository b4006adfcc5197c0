#pragma once

#include <QString>

#include <cstring>

namespace SystemErrorDetail {
// strerror_r comes in two forms: GNU returns the text, POSIX fills the buffer.
inline const char *text(const char *returned, const char *)
{
    return returned;
}
inline const char *text(int, const char *buffer)
{
    return buffer;
}
} // namespace SystemErrorDetail

// The system's own words for an errno value, for the reasons the run and the
// folder walk report. strerror_r, as the walk asks from its own thread.
[[nodiscard]] inline QString systemMessage(int error)
{
    char buffer[256] = {};
    return QString::fromLocal8Bit(SystemErrorDetail::text(::strerror_r(error, buffer, sizeof buffer), buffer));
}
