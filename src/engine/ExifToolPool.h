#pragma once

#include "inspect/MetadataRead.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class StayOpenTool;

// The resident ExifTools of a run: up to one per core (at most eight), each
// running one command at a time. The first starts early or with the first
// job; the others only for a photo large enough to pay for their start: an
// ExifTool loads for about as long as it takes to clean a hundred small
// files, and on such files a second one slows the run it was meant to help. Jobs are served by
// kind: launchers' commands first, then reads, then tasks by their order.
// An ExifTool that dies fails only the job it was working on and is replaced
// for the next one. The pool runs commands and never touches the files they
// name: whoever asked for a file removes it.
class ExifToolPool : public QObject
{
    Q_OBJECT

public:
    explicit ExifToolPool(QObject *parent = nullptr);
    ~ExifToolPool() override;

    // Before open(); the default is one per core, at most eight.
    void setWorkerCount(int count);
    [[nodiscard]] int workerCount() const { return int(m_workers.size()); }

    // Takes jobs for this exiftool from now on.
    void open(const QString &exiftool);
    // Starts the first worker's ExifTool now rather than with its first job:
    // a Perl that loads takes longer than what a run does before its first
    // file.
    void startTools();
    // Fails every job that waits, kills the ExifTools working on tasks (a
    // task's copy must not appear after the run) and lets each other ExifTool
    // end after its command; stopped() follows once all have.
    void close();
    // Set once an ExifTool could not start: launchers then run it themselves.
    [[nodiscard]] bool cannotStart() const { return m_cannotStart; }

    // A launcher's command, before every read and task; commandFinished()
    // follows with the returned id.
    quint64 runCommand(const QList<QByteArray> &arguments);
    // The pool's own read of what a file holds (ExifTool's output for
    // MetadataReadArguments()), before any task; readFinished() follows. It
    // fails for a path ExifTool's argument file cannot carry and when closed.
    quint64 read(const QString &path, ReadScope scope = ReadScope::WholeFile);
    // Work for an idle ExifTool, after every command and read, lowest order
    // first; taskFinished() follows, also when the task cannot run. A task on
    // a file of at least LargeFileBytes may start an ExifTool of its own.
    quint64 runTask(const QList<QByteArray> &arguments, int order, qint64 fileBytes = 0);
    static constexpr qint64 LargeFileBytes = 256 * 1024;
    // Takes back a job no ExifTool has started; false when it runs or ran.
    bool withdraw(quint64 id);
    // Ends a task now: dropped when it waits, its ExifTool killed when it runs
    // (returning once that is gone). taskFinished() does not follow.
    void cancelTask(quint64 id);

    [[nodiscard]] bool isIdle() const;
    [[nodiscard]] bool isRunning(quint64 id) const;
    [[nodiscard]] int commandsRun() const { return m_commandsRun; }
    [[nodiscard]] int readsRun() const { return m_readsRun; }
    // The ExifTool working on a launcher's command, else the first running one.
    [[nodiscard]] qint64 exiftoolProcessId() const;
    [[nodiscard]] QList<qint64> exiftoolProcessIds() const;

Q_SIGNALS:
    void commandStarted();
    void stopped();
    // ran: an ExifTool ran the command; false when none could (it cannot
    // start, or the pool closed), so the launcher must run ExifTool itself.
    void commandFinished(quint64 id, bool ran, int status, const QByteArray &output, const QByteArray &errors);
    // ok: ExifTool ran the read; output is its -args lines, errors its messages.
    void readFinished(quint64 id, bool ok, const QByteArray &output, const QByteArray &errors);
    // ok: ExifTool ran the task to its end and reported status.
    void taskFinished(quint64 id, bool ok, int status, const QByteArray &output, const QByteArray &errors);

private:
    enum class Kind
    {
        Command,
        Read,
        Task
    };
    struct Job
    {
        Kind kind = Kind::Command;
        quint64 id = 0;
        QList<QByteArray> arguments;
        int order = 0; // of a task
        bool large = false; // its file pays for an ExifTool's start
    };
    struct Worker
    {
        StayOpenTool *tool = nullptr;
        std::optional<Job> job;
    };

    quint64 queue(Kind kind, const QList<QByteArray> &arguments, int order, bool runnable, bool large = false);
    void dispatch();
    void dispatchLater();
    [[nodiscard]] qsizetype nextJob() const;
    [[nodiscard]] bool mayServe(const Worker &worker, const Job &job) const;
    StayOpenTool &toolOf(Worker &worker);
    void start(Worker &worker, const Job &job);
    void onExecuted(StayOpenTool *tool, int status, const QByteArray &output, const QByteArray &errors);
    void onToolEnded(StayOpenTool *tool, bool started, bool midCommand, const QByteArray &errors);
    void finish(const Job &job, bool ok, int status, const QByteArray &output, const QByteArray &errors);
    void failLater(const Job &job);
    [[nodiscard]] Worker *workerOf(const StayOpenTool *tool);
    void killTool(Worker &worker);
    void retireTools();

    QString m_exiftool;
    std::vector<Worker> m_workers;
    QList<Job> m_queue;
    bool m_cannotStart = false;
    bool m_dispatchQueued = false;
    int m_toolsEnding = 0;
    int m_commandsRun = 0;
    int m_readsRun = 0;
};

// One ExifTool per core this process may run on, at most eight.
[[nodiscard]] int DefaultWorkerCount();
