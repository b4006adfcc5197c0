#pragma once

#include <QString>
#include <QStringList>

// One program to start for a file: what runs, where, and with what.
struct ProcessRequest
{
    QString program;
    QStringList arguments;
    QString workingDirectory; // empty: the program's own
    QString errorFile; // where the child's stderr goes; empty: discarded
    // The child runs with umask 077, so every file it creates is private from
    // its first byte.
    bool privateFiles = false;
    // Added to the child's environment, each "NAME=value".
    QStringList environment{};

    [[nodiscard]] bool operator==(const ProcessRequest &other) const
    {
        return program == other.program && arguments == other.arguments && workingDirectory == other.workingDirectory
            && errorFile == other.errorFile && privateFiles == other.privateFiles && environment == other.environment;
    }
};

// How a started program ended when it gave no exit code of its own. Both are
// negative, so no exit code (0-255) can be mistaken for them.
namespace ProcessOutcome {
inline constexpr int Crashed = -1; // ended by a signal
inline constexpr int CouldNotStart = -2;
} // namespace ProcessOutcome
