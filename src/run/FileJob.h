#pragma once

#include "copy/CleanCopy.h"
#include "copy/FileVerdict.h"
#include "image/StructureFindings.h"
#include "inspect/SourceSummary.h"

#include <QList>
#include <QString>

#include <optional>

// One file's way through the run: planned, its copy written, checked and
// read back, named or failed, and its verdict, which waits for the read of
// what its source carried. A new file starts from a new job, so nothing of
// the one before carries over.
struct FileJob
{
    QString source;
    CleanCopyPlan plan;
    bool launcherAhead = false; // its launcher was started during the file before
    // The engine's reads of the file: of the source, made while its copy is
    // made, and of the copy to check it; 0 when none is awaited.
    quint64 sourceReadId = 0;
    quint64 copyReadId = 0;
    // The verdict, waiting for the source's read that it reports.
    std::optional<FileVerdict> waitingVerdict;
    std::optional<SourceSummary> summary; // what the source carried, when read
    // What the program's own reader removed from the copy.
    QList<StructureFinding> findings;
    // Once its tool has ended, the hidden copy is the run's until it is
    // named or removed; the checked copy is the one file that may be named.
    bool toolEnded = false;
    FileIdentity checkedCopy;
};
