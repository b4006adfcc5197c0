#pragma once

#include "FileJob.h"
#include "LauncherAhead.h"
#include "RunProgress.h"
#include "RunToolFolder.h"
#include "RunTotals.h"
#include "copy/CleanCopy.h"
#include "copy/FileVerdict.h"
#include "core/DiskWorker.h"
#include "core/FileHelpers.h"
#include "engine/FilesAhead.h"
#include "engine/ProcessRunner.h"
#include "engine/ResidentEngine.h"
#include "inspect/SourceSummary.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

// A run over paths, without a window: for each one, one after another, it
// starts the tool at the tool path, which hands the file to the run's
// resident ExifTools (or runs ExifTool itself); the copy is written under a
// hidden name, checked, and only then named "removed_<name>" beside its
// source. Each path gets one verdict, in the given order. What it does is
// told by signals and its progress (RunProgress); the window and the command
// line show them each in their own way.
class CleaningRun : public QObject
{
    Q_OBJECT

public:
    explicit CleaningRun(QObject *parent = nullptr);
    ~CleaningRun() override;

    // Starts a run over the paths, as listed; not during a run.
    void start(const QStringList &paths);
    // Starts ExifTool and the reader now, for a run that will start soon.
    void startToolsEarly();
    // Ends the run once the file being cleaned has its verdict; the files
    // after it are not reached and get none.
    void stop();
    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] bool isStopping() const { return m_stopping; }
    // Files the last run did not reach because it was stopped.
    [[nodiscard]] int notReached() const { return m_notReached; }
    // The paths of the last run.
    [[nodiscard]] int total() const { return m_total; }
    // How many rows the files of the run are shown among: a file's share of
    // the progress is one of these (never more than one of the run's own).
    void setShownCount(int count) { m_shownCount = count; }
    [[nodiscard]] RunProgress &progress() { return m_progress; }
    // Where the launcher the run puts at the tool path is taken from; the
    // executable's folder unless set.
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    // Whether a folder can start programs; the file system's noexec flag unless set.
    void setExecutableProbe(ToolFolder::ExecutableProbe probe) { m_toolFolder.setExecutableProbe(std::move(probe)); }
    // This run's own folder and tool; made when a run starts, gone when it ends.
    [[nodiscard]] const RunToolFolder &toolFolder() const { return m_toolFolder; }
    [[nodiscard]] const ResidentEngine &engine() const { return m_engine; }
    [[nodiscard]] const FilesAhead &filesAhead() const { return m_ahead; }
    // Files of the last run whose launcher was started during the file before.
    [[nodiscard]] int launchersTakenAhead() const { return m_launchersTakenAhead; }
    // Off, every file is read and cleaned only at its turn; before a run.
    void setWorkingAhead(bool on) { m_workingAhead = on; }
    void setWorkerCount(int count) { m_engine.pool().setWorkerCount(count); }
    // How the run reads the status of its files; tests put one here that
    // hangs.
    void setFileStatus(const FileStatus &status)
    {
        m_fileStatus = status;
        m_ahead.setFileStatus(status);
    }
    [[nodiscard]] const QList<FileVerdict> &failures() const { return m_failures; }
    // Files that got no copy because it still held what could not be removed.
    [[nodiscard]] const QList<FileVerdict> &leftovers() const { return m_leftovers; }
    [[nodiscard]] const RunTotals &totals() const { return m_totals; }

Q_SIGNALS:
    // Once the run is under way, before its first file.
    void runStarted();
    // A statement of the run's preparation failed (its line, the reason):
    // every file of the run then fails with that reason.
    void statementFailed(int line, const QString &description);
    // Once for every file the run handled, in the run's order; positions
    // count from 1.
    void fileStarted(int position, const QString &path);
    void fileFinished(int position, const FileVerdict &verdict);
    // The run is over: its tools are gone and its progress is back at rest.
    void runFinished();

private:
    void prepareTool();
    void startNextFile();
    bool startFile(int position);
    void onPlanned(const CleanCopyPlan &plan);
    void startCopy();
    bool toolReady();
    void runTool();
    void startNextLauncher();
    void onFileFinished(int exitCode);
    void onToolOutputChecked(const std::optional<FileVerdict> &failure, const std::optional<FileVerdict> &named);
    void onRead(quint64 id, bool ok, const QByteArray &output);
    void onCopyRead(bool complete, const QStringList &leftovers);
    template <typename Work, typename Done> void onDisk(Work work, Done done);
    void onDiskWait();
    void leaveWaitingFile();
    void finishFile(const FileVerdict &verdict);
    void onCommandEnded(const QByteArray &output);
    void removeEveryLateCopy();
    void finishRun();
    void conclude(const FileVerdict &verdict);
    [[nodiscard]] int shownCount() const;
    [[nodiscard]] QString readToolErrors() const;

    RunProgress m_progress;
    // Every call of the run on the sources' folders: one that stops
    // answering holds this worker, not the window.
    DiskWorker m_disk;
    FileStatus m_fileStatus = statPath;
    QTimer m_diskWait; // how long the current file's disk call may take before the progress says so
    bool m_planning = false; // the current file is being checked; nothing of it is made yet
    ProcessRunner m_runner;
    // The run's ExifTool, which the launcher at the tool path hands each file.
    ResidentEngine m_engine;
    // The next files, prepared on the engine's idle ExifTools.
    FilesAhead m_ahead{m_engine};
    bool m_workingAhead = true;

    bool m_engineListening = false;
    bool m_running = false;
    bool m_stopping = false;
    int m_notReached = 0;
    int m_launchersTakenAhead = 0;
    int m_shownCount = 0;
    QString m_programFolder;
    // Removed when the run ends, and with the run when the window closes during one.
    RunToolFolder m_toolFolder;
    LauncherAhead m_launcherAhead{m_runner, m_engine, m_toolFolder};
    QString m_toolProblem; // set when no tool may be started in this run
    QStringList m_paths; // as listed when the run started
    int m_total = 0;
    int m_position = 0;
    FileJob m_job; // the file under way
    // Hidden copies of files that failed while the engine may still write
    // them (their launcher was killed mid-file): removed again once the
    // engine is done with their command, or has stopped.
    QList<HiddenFile> m_lateRemovals;
    QList<FileVerdict> m_failures;
    QList<FileVerdict> m_leftovers;
    RunTotals m_totals;
};
