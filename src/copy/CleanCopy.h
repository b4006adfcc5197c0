#pragma once

#include "FileVerdict.h"
#include "HiddenCopyRewrite.h"
#include "HiddenFile.h"
#include "ProcessRequest.h"
#include "core/FileHelpers.h"
#include "image/StructureFindings.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

inline const QString CopyPrefix = QStringLiteral("removed_");

// The part of a path after its last '/'; the whole path when it has none.
[[nodiscard]] QString FileNamePart(const QString &path);

// The source's folder, "removed_", then the source's file name.
[[nodiscard]] QString OutputPathFor(const QString &source);

// How one list entry is turned into a clean copy: the tool's command, or the
// verdict that no tool is started for it.
//
// The tool never writes the copy's own name: it follows a link planted there
// and checks for an existing file before it opens the name. It writes a fresh,
// unguessable name inside the source's folder instead, from its working folder
// there, since the output name is a pattern in which '%' codes are expanded.
// FinishCleanCopy then moves that file to the copy's name without replacing
// or following anything that is already there.
struct CleanCopyPlan
{
    QString source;
    QString output; // the copy the user gets
    HiddenFile toolOutput; // the copy the tool writes, until it gets its name
    mode_t copyMode = 0600; // the source's permission bits, at most the default
    ProcessRequest request;
    std::optional<FileVerdict> refusal; // set when no tool must be started
};

// The source's status is read through status.
[[nodiscard]] CleanCopyPlan PlanCleanCopy(const QString &toolPath, const QString &source,
                                          const FileStatus &status = statPath);

// The checks of a plan made before the file's turn, made again at its turn:
// the source, its folder or the copy's name may have changed since.
[[nodiscard]] CleanCopyPlan RecheckCleanCopy(CleanCopyPlan plan, const FileStatus &status = statPath);

// Checks the tool's result (its exit code, or a ProcessOutcome), gives the
// hidden copy its mode, and composes the clean copy from it and the source's
// look (RewriteHiddenCopy). Returns the failure, if any; a file that fails leaves no
// hidden copy behind. Otherwise the copy is ready to be read back. A copy
// composed ahead (checkedAhead) is not composed again while it is the file
// that left.
struct ToolOutputCheck
{
    std::optional<FileVerdict> failure;
    QList<StructureFinding> removed; // what the composing took out
    FileIdentity copy; // the checked copy, the one file that may get the copy's name
};
[[nodiscard]] ToolOutputCheck CheckToolOutput(const CleanCopyPlan &plan, int exitCode, const QString &toolErrors,
                                              const HiddenCopyRewrite *checkedAhead = nullptr);

// Gives the checked copy its name, only while that name is free (whatever
// stands there is neither followed nor replaced) and while the hidden file is
// still the checked one.
[[nodiscard]] FileVerdict NameCopy(const CleanCopyPlan &plan, const FileIdentity &checked);

// Removes the temporary copy if the tool left one, never following a link.
void DiscardToolOutput(const CleanCopyPlan &plan);
