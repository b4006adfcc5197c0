#pragma once

#include "ProcessRunner.h"

#include <QString>
#include <QStringList>

inline const QString CopyPrefix = QStringLiteral("removed_");

// The part of a path after its last '/'; the whole path when it has none.
[[nodiscard]] QString FileNamePart(const QString &path);

// The source's folder, "removed_", then the source's file name.
[[nodiscard]] QString OutputPathFor(const QString &source);

// The six arguments after the tool path that delete the metadata and write
// the result to output instead of changing the source.
[[nodiscard]] QStringList RemovalArguments(const QString &output, const QString &source);

// How one list entry is turned into a clean copy: the tool's command, or the
// reason why no tool is started for it.
struct CleanCopyPlan
{
    QString source;
    QString output; // the copy the user gets
    QString toolOutput; // where the tool writes; differs from output for names with '%'
    ProcessRequest request;
    QString refusal; // set when no tool must be started
};

[[nodiscard]] CleanCopyPlan PlanCleanCopy(const QString &toolPath, const QString &source);

// Checks the tool's result and puts the copy in its place. Returns the reason
// why the entry got no clean copy, or an empty text when it did.
[[nodiscard]] QString FinishCleanCopy(const CleanCopyPlan &plan, int exitCode, const QString &toolErrors);
