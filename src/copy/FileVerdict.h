#pragma once

#include "inspect/SourceSummary.h"

#include <QMetaType>
#include <QString>

#include <optional>

// What became of one listed file in a run: the one verdict it gets.
struct FileVerdict
{
    enum class Outcome
    {
        Cleaned, // a clean copy stands at its name
        Failed, // no clean copy; reason says why
        Leftovers, // no copy: it still held what reason names, which could not be removed
        CleanedNotChecked, // a copy stands that could not be read back (ExifTool ran without the engine)
    };

    QString path; // the source, as listed
    Outcome outcome = Outcome::Failed;
    QString reason; // why it failed; empty when cleaned
    QString summary; // what the source carried, in words; empty when not read
    std::optional<SourceSummary> carried; // the same as facts, for scripts; none when not read

    // A clean copy stands at its name, read back or not.
    [[nodiscard]] bool cleaned() const { return outcome == Outcome::Cleaned || outcome == Outcome::CleanedNotChecked; }

    [[nodiscard]] static FileVerdict clean(const QString &path) { return {path, Outcome::Cleaned, {}, {}, {}}; }
    [[nodiscard]] static FileVerdict failure(const QString &path, const QString &reason)
    {
        return {path, Outcome::Failed, reason, {}, {}};
    }
};

Q_DECLARE_METATYPE(FileVerdict)
