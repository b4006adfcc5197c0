#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;
class StayOpenTool;

// The resident ExifTools of a removal run and the socket through which the
// launchers the run starts hand it their files. The socket lies in the private
// tool folder and serves only this user's processes. There is one ExifTool per
// core (at most eight), each started with its first job; a launcher's command
// goes before the engine's own reads, and those before work done ahead. An
// ExifTool that dies fails the job it was working on and is replaced for the
// next one; a command whose launcher is gone by its end leaves no copy, as
// nobody will take it.
class ResidentEngine : public QObject
{
    Q_OBJECT

public:
    // What ExifTool did for a command, as the launcher passes it on.
    struct Answer
    {
        int status = 0;
        QByteArray output;
        QByteArray errors;
    };
    // Called with nothing when the command must run now, else with the
    // answer the command would have got; exactly once, now or later.
    using AnswerCall = std::function<void(std::optional<Answer>)>;
    // Work done ahead that may answer a launcher's command: the arguments of
    // a command the engine accepts, and where the answer goes.
    using Claim = std::function<void(const QList<QByteArray> &arguments, const AnswerCall &answer)>;

    explicit ResidentEngine(QObject *parent = nullptr);
    ~ResidentEngine() override;

    // Listens in the tool folder, which must already be private; ExifTool
    // starts with the first file. False when the socket cannot be made: the
    // launchers then run ExifTool themselves.
    bool listen(const QString &toolFolder, const QString &exiftool);
    // Closes the socket and lets every ExifTool end; stopped() follows once
    // all have.
    void stop();
    // Before listen(); the default is one per core, at most eight.
    void setWorkerCount(int count);
    [[nodiscard]] int workerCount() const { return int(m_workers.size()); }
    void setClaim(Claim claim) { m_claim = std::move(claim); }

    [[nodiscard]] QString socketPath() const { return m_socketPath; }
    // The launchers' commands, answered by ExifTool or by work done ahead;
    // the engine's own reads and tasks are counted apart.
    [[nodiscard]] int commandsRun() const { return m_commandsRun; }
    [[nodiscard]] int readsRun() const { return m_readsRun; }
    // The ExifTool working on a launcher's command, else the first running one.
    [[nodiscard]] qint64 exiftoolProcessId() const;
    [[nodiscard]] QList<qint64> exiftoolProcessIds() const;
    // No job runs or waits.
    [[nodiscard]] bool isIdle() const;

    // The engine's own read of what a file holds (ExifTool's output for
    // MetadataReadArguments()), run before any task; readFinished() follows
    // with the returned id. It fails at once for a path ExifTool's argument
    // file cannot carry, before listen() and after stop(); reads still queued
    // when the engine stops fail too.
    quint64 read(const QString &path);
    // Work for an idle ExifTool: any ExifTool command. Tasks run by their
    // order, lowest first, after every command and read; taskFinished()
    // follows with the returned id, also when the task cannot run.
    quint64 runTask(const QList<QByteArray> &arguments, int order);
    // Takes back a task no ExifTool has started; false when it runs or ran.
    bool withdrawTask(quint64 id);
    // Ends a task now: dropped when it waits, its ExifTool killed when it runs
    // (returning once that is gone). taskFinished() does not follow.
    void cancelTask(quint64 id);

Q_SIGNALS:
    void commandStarted();
    void stopped();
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
        QPointer<QLocalSocket> client; // the launcher of a command
        QList<QByteArray> arguments;
        bool outputExisted = false;
        quint64 id = 0; // of a read or a task
        int order = 0; // of a task
    };
    struct Worker
    {
        StayOpenTool *tool = nullptr;
        std::optional<Job> job;
    };

    void onNewConnection();
    void onClientData(QLocalSocket *client);
    void acceptCommand(QLocalSocket *client, const QList<QByteArray> &arguments);
    void answerCommand(const QPointer<QLocalSocket> &client, const QList<QByteArray> &arguments,
                       const std::optional<Answer> &answer);
    void dispatch();
    [[nodiscard]] qsizetype nextJob() const;
    void start(Worker &worker, Job job);
    void onExecuted(StayOpenTool *tool, int status, const QByteArray &output, const QByteArray &errors);
    void onToolEnded(StayOpenTool *tool, bool started, bool midCommand, const QByteArray &errors);
    void finishJob(Worker &worker, bool ok, int status, const QByteArray &output, const QByteArray &errors);
    void reply(const Job &command, const QList<QByteArray> &reply);
    [[nodiscard]] Worker *workerOf(const StayOpenTool *tool);
    void killTool(Worker &worker);
    void retireTools();
    void failLater(const Job &job);
    void dispatchLater();

    QLocalServer *m_server = nullptr;
    QString m_socketPath;
    QString m_exiftool;
    Claim m_claim;
    std::vector<Worker> m_workers;
    bool m_toolCannotStart = false;
    QHash<QLocalSocket *, QByteArray> m_incoming;
    QList<Job> m_queue;
    int m_toolsEnding = 0;
    bool m_stopping = false;
    bool m_dispatchQueued = false;
    int m_commandsRun = 0;
    int m_readsRun = 0;
    quint64 m_lastId = 0;
};

// One ExifTool per core this process may run on, at most eight.
[[nodiscard]] int DefaultWorkerCount();
