#include "ResidentEngine.h"

#include "copy/MetadataRead.h"
#include "StayOpenTool.h"
#include "core/Logging.h"
#include "engine/launcher/EngineProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <cerrno>
#include <csignal>
#include <sched.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray message(const QList<QByteArray> &fields)
{
    std::string text;
    for (const QByteArray &field : fields)
        EngineProtocol::appendField(text, field.toStdString());
    return QByteArray::fromStdString(text);
}

bool exists(const QByteArray &path)
{
    struct stat info
    {
    };
    return ::lstat(path.constData(), &info) == 0;
}

// A launcher sends its whole request and then only waits, so anything
// readable on its socket now is the end of the stream: it is gone, even if Qt
// has not noticed yet.
bool isGone(QLocalSocket *client)
{
    if (!client || client->state() != QLocalSocket::ConnectedState)
        return true;
    char byte = 0;
    const ssize_t peeked = ::recv(int(client->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// Sockets of programs that died without closing them.
void removeStaleSockets(const QString &toolFolder)
{
    const QString prefix = QLatin1String(EngineProtocol::SocketPrefix);
    const QDir folder(toolFolder);
    for (const QString &name : folder.entryList({prefix + u'*'}, QDir::Files | QDir::System)) {
        bool isNumber = false;
        const long pid = name.mid(prefix.size()).toLong(&isNumber);
        if (isNumber && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

const QByteArray &outputOf(const QList<QByteArray> &arguments)
{
    return arguments.at(arguments.size() - 2);
}

bool isCarried(const QByteArray &path)
{
    return CleaningCommand::isCarriedPath(path.toStdString());
}

bool isCarriedArgument(const QByteArray &argument)
{
    return CleaningCommand::isCarriedArgument(argument.toStdString());
}

} // namespace

int DefaultWorkerCount()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int count = ::sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return std::clamp(count, 1, 8);
}

ResidentEngine::ResidentEngine(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
    , m_workers(std::size_t(DefaultWorkerCount()))
{
    connect(m_server, &QLocalServer::newConnection, this, &ResidentEngine::onNewConnection);
}

ResidentEngine::~ResidentEngine()
{
    // Every ExifTool gets its signal before the launchers lose their connection.
    for (Worker &worker : m_workers)
        delete worker.tool;
}

void ResidentEngine::setWorkerCount(int count)
{
    Q_ASSERT(!m_server->isListening());
    m_workers.resize(std::size_t(std::clamp(count, 1, 8)));
}

bool ResidentEngine::listen(const QString &toolFolder, const QString &exiftool)
{
    m_server->close();
    m_exiftool = exiftool;
    m_toolCannotStart = false;
    m_stopping = false;
    m_socketPath = toolFolder + QLatin1Char('/')
        + QString::fromStdString(EngineProtocol::socketName(long(QCoreApplication::applicationPid())));
    removeStaleSockets(toolFolder);
    // A socket left by a crashed program with the same process id.
    QLocalServer::removeServer(m_socketPath);
    return m_server->listen(m_socketPath);
}

qint64 ResidentEngine::exiftoolProcessId() const
{
    for (const Worker &worker : m_workers) {
        if (worker.tool && worker.job && worker.job->kind == Kind::Command)
            return worker.tool->processId();
    }
    const QList<qint64> running = exiftoolProcessIds();
    return running.isEmpty() ? 0 : running.constFirst();
}

QList<qint64> ResidentEngine::exiftoolProcessIds() const
{
    QList<qint64> ids;
    for (const Worker &worker : m_workers) {
        if (worker.tool && worker.tool->processId() > 0)
            ids.append(worker.tool->processId());
    }
    return ids;
}

bool ResidentEngine::isIdle() const
{
    return m_queue.isEmpty() && std::none_of(m_workers.cbegin(), m_workers.cend(), [](const Worker &worker) {
        return worker.job.has_value();
    });
}

void ResidentEngine::stop()
{
    m_stopping = true;
    m_server->close();
    for (QLocalSocket *client : m_incoming.keys())
        client->abort();
    m_incoming.clear();
    const QList<Job> queued = std::exchange(m_queue, {});
    for (const Job &job : queued)
        failLater(job);
    for (Worker &worker : m_workers) {
        if (!worker.job)
            continue;
        // A task's copy must not appear after the run is over.
        if (worker.job->kind == Kind::Task)
            killTool(worker);
        failLater(*std::exchange(worker.job, std::nullopt));
    }
    m_exiftool.clear();
    retireTools();
}

// Each ExifTool ends after what it is working on; stopped() follows the last.
void ResidentEngine::retireTools()
{
    for (Worker &worker : m_workers) {
        StayOpenTool *tool = std::exchange(worker.tool, nullptr);
        if (!tool)
            continue;
        ++m_toolsEnding;
        tool->disconnect(this);
        connect(tool, &StayOpenTool::ended, this, [this, tool] {
            tool->deleteLater();
            if (--m_toolsEnding == 0)
                Q_EMIT stopped();
        });
        tool->stop();
    }
    if (m_toolsEnding == 0)
        QMetaObject::invokeMethod(this, &ResidentEngine::stopped, Qt::QueuedConnection);
}

void ResidentEngine::failLater(const Job &job)
{
    switch (job.kind) {
    case Kind::Command:
        if (job.client)
            job.client->abort();
        break;
    case Kind::Read:
        QMetaObject::invokeMethod(
            this, [this, id = job.id] { Q_EMIT readFinished(id, false, {}, {}); }, Qt::QueuedConnection);
        break;
    case Kind::Task:
        QMetaObject::invokeMethod(
            this, [this, id = job.id] { Q_EMIT taskFinished(id, false, 0, {}, {}); }, Qt::QueuedConnection);
        break;
    }
}

void ResidentEngine::onNewConnection()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        if (!EngineProtocol::peerIsSameUser(int(client->socketDescriptor()))) {
            client->abort();
            client->deleteLater();
            continue;
        }
        m_incoming.insert(client, {});
        connect(client, &QLocalSocket::readyRead, this, [this, client] { onClientData(client); });
        connect(client, &QLocalSocket::disconnected, this, [this, client] {
            m_incoming.remove(client);
            client->deleteLater();
        });
    }
}

void ResidentEngine::onClientData(QLocalSocket *client)
{
    if (!m_incoming.contains(client))
        return;
    QByteArray &buffer = m_incoming[client];
    buffer += client->readAll();
    std::vector<std::string> arguments;
    const auto state = EngineProtocol::parseRequest(buffer.toStdString(), arguments);
    if (state == EngineProtocol::Parse::Incomplete)
        return;
    m_incoming.remove(client);
    if (state == EngineProtocol::Parse::Malformed) {
        client->abort();
        return;
    }
    if (m_toolCannotStart || !CleaningCommand::isCleaningCommand(arguments)) {
        client->write(message({EngineProtocol::Refused}));
        client->disconnectFromServer();
        return;
    }
    QList<QByteArray> command;
    for (const std::string &argument : arguments)
        command.append(QByteArray::fromStdString(argument));
    acceptCommand(client, command);
}

void ResidentEngine::acceptCommand(QLocalSocket *client, const QList<QByteArray> &arguments)
{
    const QPointer<QLocalSocket> launcher(client);
    if (!m_claim) {
        answerCommand(launcher, arguments, std::nullopt);
        return;
    }
    m_claim(arguments, [engine = QPointer<ResidentEngine>(this), launcher, arguments](std::optional<Answer> answer) {
        if (engine)
            engine->answerCommand(launcher, arguments, answer);
    });
}

// A command nothing done ahead answers runs now, before every read and task.
void ResidentEngine::answerCommand(const QPointer<QLocalSocket> &client, const QList<QByteArray> &arguments,
                                   const std::optional<Answer> &answer)
{
    if (m_stopping) {
        if (answer) // the copy handed over has nobody to take it now
            ::unlink(outputOf(arguments).constData());
        if (client)
            client->abort();
        return;
    }
    Job command{Kind::Command, client, arguments, false, 0, 0};
    if (!answer) {
        m_queue.append(command);
        dispatch();
        return;
    }
    ++m_commandsRun;
    Q_EMIT commandStarted();
    reply(command, {EngineProtocol::Done, QByteArray::number(answer->status), answer->output, answer->errors});
}

qsizetype ResidentEngine::nextJob() const
{
    qsizetype best = -1;
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        const Job &job = m_queue.at(i);
        if (job.kind == Kind::Command)
            return i;
        if (best < 0)
            best = i;
        const Job &chosen = m_queue.at(best);
        if (chosen.kind == Kind::Task && (job.kind == Kind::Read || job.order < chosen.order))
            best = i;
    }
    return best;
}

void ResidentEngine::dispatch()
{
    m_dispatchQueued = false;
    if (m_stopping)
        return;
    for (Worker &worker : m_workers) {
        if (worker.job)
            continue;
        Job job;
        do {
            const qsizetype next = nextJob();
            if (next < 0)
                return;
            job = m_queue.takeAt(next);
        } while (job.kind == Kind::Command && !job.client); // the launcher went while it waited
        start(worker, job);
    }
}

// Queued: when ExifTool answered and died at once, Qt reports both in one
// go, and the next job must find the tool marked as ended.
void ResidentEngine::dispatchLater()
{
    if (m_dispatchQueued)
        return;
    m_dispatchQueued = true;
    QMetaObject::invokeMethod(this, &ResidentEngine::dispatch, Qt::QueuedConnection);
}

void ResidentEngine::start(Worker &worker, Job job)
{
    if (!worker.tool || worker.tool->hasEnded()) {
        // An ended tool still reports its end and is deleted then.
        auto *tool = new StayOpenTool(m_exiftool, this);
        connect(tool, &StayOpenTool::executed, this,
                [this, tool](int status, const QByteArray &output, const QByteArray &errors) {
                    onExecuted(tool, status, output, errors);
                });
        connect(tool, &StayOpenTool::ended, this,
                [this, tool](bool started, bool midCommand, const QByteArray &errors) {
                    onToolEnded(tool, started, midCommand, errors);
                });
        worker.tool = tool;
    }
    if (job.kind == Kind::Command)
        job.outputExisted = exists(outputOf(job.arguments));
    worker.job = job;
    worker.tool->execute(job.arguments);
    if (job.kind == Kind::Read)
        ++m_readsRun;
    if (job.kind != Kind::Command)
        return;
    ++m_commandsRun;
    Q_EMIT commandStarted();
}

ResidentEngine::Worker *ResidentEngine::workerOf(const StayOpenTool *tool)
{
    for (Worker &worker : m_workers) {
        if (worker.tool == tool)
            return &worker;
    }
    return nullptr;
}

void ResidentEngine::onExecuted(StayOpenTool *tool, int status, const QByteArray &output, const QByteArray &errors)
{
    if (Worker *worker = workerOf(tool); worker && worker->job)
        finishJob(*worker, true, status, output, errors);
}

void ResidentEngine::onToolEnded(StayOpenTool *tool, bool started, bool midCommand, const QByteArray &errors)
{
    tool->deleteLater();
    Worker *worker = workerOf(tool);
    if (!worker)
        return; // already replaced, with no job of its own left
    worker->tool = nullptr;
    if (!started) {
        qCDebug(lcRun) << "ExifTool cannot start; the launchers run it themselves:" << m_exiftool;
        m_toolCannotStart = true;
    }
    if (midCommand && worker->job) {
        const Job job = *worker->job;
        if (job.kind == Kind::Command && !started) {
            worker->job.reset();
            reply(job, {EngineProtocol::Refused});
        } else if (job.kind == Kind::Command) {
            // A copy that appeared while ExifTool was killed may be half-written.
            if (!job.outputExisted && !outputOf(job.arguments).contains('%'))
                ::unlink(outputOf(job.arguments).constData());
            const QByteArray reason = "Error: ExifTool stopped unexpectedly while working on this file - "
                + job.arguments.constLast() + '\n';
            finishJob(*worker, true, 1, QByteArray(), errors + reason);
        } else {
            finishJob(*worker, false, 0, QByteArray(), errors);
        }
    }
    worker->job.reset();
    if (m_toolCannotStart) {
        // Nothing waiting can run: launchers run ExifTool themselves.
        for (const Job &job : std::exchange(m_queue, {})) {
            if (job.kind == Kind::Command)
                reply(job, {EngineProtocol::Refused});
            else
                failLater(job);
        }
    }
    dispatchLater();
}

void ResidentEngine::finishJob(Worker &worker, bool ok, int status, const QByteArray &output, const QByteArray &errors)
{
    const Job job = *worker.job;
    worker.job.reset();
    dispatchLater();
    switch (job.kind) {
    case Kind::Command:
        reply(job, {EngineProtocol::Done, QByteArray::number(status), output, errors});
        break;
    case Kind::Read:
        Q_EMIT readFinished(job.id, ok, output, errors);
        break;
    case Kind::Task:
        Q_EMIT taskFinished(job.id, ok, status, output, errors);
        break;
    }
}

void ResidentEngine::reply(const Job &command, const QList<QByteArray> &reply)
{
    const bool launcherGone = isGone(command.client);
    if (launcherGone && reply.constFirst() == EngineProtocol::Done) {
        // Nobody will take the copy: the run has given up on this file.
        const QByteArray &output = outputOf(command.arguments);
        qCDebug(lcRun) << "launcher gone before its command ended; removing" << output;
        if (!command.outputExisted && !output.contains('%'))
            ::unlink(output.constData());
    }
    if (!launcherGone) {
        command.client->write(message(reply));
        command.client->disconnectFromServer();
    }
}

quint64 ResidentEngine::read(const QString &path)
{
    Job job{Kind::Read, nullptr, {}, false, ++m_lastId, 0};
    const QByteArray native = QFile::encodeName(path);
    if (m_exiftool.isEmpty() || m_toolCannotStart || !isCarried(native)) {
        failLater(job);
        return job.id;
    }
    for (const QString &option : MetadataReadArguments())
        job.arguments.append(option.toLatin1());
    job.arguments.append(native);
    m_queue.append(job);
    // Queued, so that the caller has the id before anything is reported.
    dispatchLater();
    return job.id;
}

quint64 ResidentEngine::runTask(const QList<QByteArray> &arguments, int order)
{
    Job job{Kind::Task, nullptr, arguments, false, ++m_lastId, order};
    if (m_exiftool.isEmpty() || m_toolCannotStart || !std::all_of(arguments.begin(), arguments.end(), isCarriedArgument)) {
        failLater(job);
        return job.id;
    }
    m_queue.append(job);
    dispatchLater();
    return job.id;
}

bool ResidentEngine::withdrawTask(quint64 id)
{
    return m_queue.removeIf([id](const Job &job) { return job.kind == Kind::Task && job.id == id; }) > 0;
}

void ResidentEngine::cancelTask(quint64 id)
{
    withdrawTask(id);
    for (Worker &worker : m_workers) {
        if (!worker.job || worker.job->kind != Kind::Task || worker.job->id != id)
            continue;
        worker.job.reset();
        killTool(worker);
        dispatchLater();
    }
}

// Silently: what the ExifTool was doing is given up by the caller.
void ResidentEngine::killTool(Worker &worker)
{
    if (StayOpenTool *tool = std::exchange(worker.tool, nullptr)) {
        tool->disconnect(this);
        tool->killNow();
        tool->deleteLater();
    }
}
