#pragma once

#include "copy/CleanCopy.h"
#include "core/DiskWorker.h"
#include "core/FileHelpers.h"

#include <QObject>
#include <QString>

#include <optional>

class ProcessRunner;
class ResidentEngine;
class RunToolFolder;

// The next file's launcher, started while the current file is cleaned, so
// that starting a process is not part of the next file's turn. Its command
// waits at the engine until the run releases it at the file's turn, after
// checking the plan again; a launcher the run does not take (stopped, the
// plan refused at its turn, the run over) is dropped and ends having done
// nothing, and the hidden name planned for it is struck.
class LauncherAhead : public QObject
{
    Q_OBJECT

public:
    LauncherAhead(ProcessRunner &runner, ResidentEngine &engine, RunToolFolder &toolFolder, QObject *parent = nullptr);
    ~LauncherAhead() override;

    // Plans the file at position (the run's, from 1) on a worker of its own,
    // then starts its launcher, held, once the tool at the tool path is the
    // one the run wrote; anything prepared before is discarded.
    void prepare(int position, const QString &toolPath, const QString &source, const QString &errorFile,
                 const FileStatus &status);
    // The plan whose launcher was started for position, if any. It stays
    // prepared until released or discarded.
    [[nodiscard]] std::optional<CleanCopyPlan> planFor(int position) const;
    // Lets the launcher's command go: RunAndWait with the plan's request
    // takes the launcher next.
    void release();
    // Drops whatever is prepared, also a plan still being made.
    void discard();

private:
    void onPlanned(int position, const CleanCopyPlan &plan);
    bool toolReady();

    ProcessRunner &m_runner;
    ResidentEngine &m_engine;
    RunToolFolder &m_toolFolder;
    // Looks at the next file's folder: one that stops answering holds this
    // worker, never the current file's.
    DiskWorker m_disk;
    int m_planning = 0; // the position being planned
    struct Prepared
    {
        int position = 0;
        CleanCopyPlan plan;
    };
    std::optional<Prepared> m_prepared; // the plan whose launcher was started
};
