/*
 * Keeps one long-running ExifTool (StayOpenTool) and serves it to launchers over a local socket in
 * the tool folder, named after this process's id. Each connection from the same user sends one
 * request. Once the request is parsed and accepted as an engine command it is queued, and
 * runNextCommand hands queued commands to the tool one at a time; the launcher is answered with
 * Done plus status, output and errors, or with Refused. The program's own metadata reads share the
 * queue, marked by a read id and reported through readFinished instead of a socket. m_current and
 * m_running describe the single command in progress, and every path that ends it clears both
 * before the next command runs.
 */
#include "ResidentEngine.h"

#include "MetadataRead.h"
#include "StayOpenTool.h"
#include "core/Logging.h"
#include "run/launcher/EngineProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <string>
#include <vector>

#include <cerrno>
#include <csignal>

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
    // lstat is used, so a dangling symbolic link at the path still counts as existing.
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
    // MSG_PEEK leaves the byte unread and MSG_DONTWAIT keeps the call from blocking. A result of 0
    // means the peer closed; EAGAIN, EWOULDBLOCK or EINTR mean nothing is readable yet, so the
    // launcher is still waiting.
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
        // kill with signal 0 only tests the process. ESRCH means no process has that id, so its
        // socket is removed; a live process, or one this user may not signal, keeps its socket.
        if (isNumber && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

const QByteArray &outputOf(const QList<QByteArray> &arguments)
{
    // The second-to-last argument is taken as the output path; this is used only for launcher
    // commands, never for reads.
    return arguments.at(arguments.size() - 2);
}

} // namespace

ResidentEngine::ResidentEngine(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &ResidentEngine::onNewConnection);
}

ResidentEngine::~ResidentEngine()
{
    // ExifTool gets its signal before the launchers lose their connection.
    delete m_tool;
}

bool ResidentEngine::listen(const QString &toolFolder, const QString &exiftool)
{
    m_server->close();
    m_exiftool = exiftool;
    // Each listen clears the cannot-start mark, so a fresh ExifTool is tried for the new run.
    m_toolCannotStart = false;
    m_socketPath = toolFolder + QLatin1Char('/')
        + QString::fromStdString(EngineProtocol::socketName(long(QCoreApplication::applicationPid())));
    removeStaleSockets(toolFolder);
    // A socket left by a crashed program with the same process id.
    QLocalServer::removeServer(m_socketPath);
    return m_server->listen(m_socketPath);
}

qint64 ResidentEngine::exiftoolProcessId() const
{
    return m_tool ? m_tool->processId() : 0;
}

void ResidentEngine::stop()
{
    m_server->close();
    // Clients still sending a request are aborted first, then the launcher of every queued
    // command; each waiting read fails through a queued readFinished(id, false).
    for (QLocalSocket *client : m_incoming.keys())
        client->abort();
    for (const Command &command : std::as_const(m_queue)) {
        if (command.client)
            command.client->abort();
        if (command.readId)
            failReadLater(command.readId);
    }
    m_queue.clear();
    if (m_current.client)
        m_current.client->abort();
    if (m_current.readId)
        failReadLater(m_current.readId);
    m_exiftool.clear();
    // retireTool disconnects the tool, so a result that arrives later is never matched against the
    // cleared m_current.
    m_current = {};
    m_running = false;
    retireTool();
}

void ResidentEngine::retireTool()
{
    StayOpenTool *tool = m_tool;
    m_tool = nullptr;
    if (!tool) {
        // With no tool, stopped is still queued, so in both cases callers get it after stop
        // returns.
        QMetaObject::invokeMethod(this, &ResidentEngine::stopped, Qt::QueuedConnection);
        return;
    }
    // Disconnecting first keeps onExecuted and onToolEnded from handling the retired tool; only
    // its end is watched, to delete it and emit stopped.
    tool->disconnect(this);
    connect(tool, &StayOpenTool::ended, this, [this, tool] {
        tool->deleteLater();
        Q_EMIT stopped();
    });
    tool->stop();
}

void ResidentEngine::onNewConnection()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        // A connection from another user is aborted before any of its data is read.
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
    // A request may arrive in pieces; the buffer grows until parseRequest reports it complete.
    buffer += client->readAll();
    std::vector<std::string> arguments;
    const auto state = EngineProtocol::parseRequest(buffer.toStdString(), arguments);
    if (state == EngineProtocol::Parse::Incomplete)
        return;
    // Once parsed, the client leaves m_incoming, so the check above ignores any further data from
    // it.
    m_incoming.remove(client);
    if (state == EngineProtocol::Parse::Malformed) {
        client->abort();
        return;
    }
    // After ExifTool has failed to start, every command is refused until the next listen, the same
    // way as a command that is not an engine command.
    if (m_toolCannotStart || !EngineProtocol::isEngineCommand(arguments)) {
        client->write(message({EngineProtocol::Refused}));
        client->disconnectFromServer();
        return;
    }
    Command command{client, {}, false};
    for (const std::string &argument : arguments)
        command.arguments.append(QByteArray::fromStdString(argument));
    m_queue.append(command);
    runNextCommand();
}

void ResidentEngine::runNextCommand()
{
    while (!m_running && !m_queue.isEmpty()) {
        m_current = m_queue.takeFirst();
        // A queued entry with neither a client nor a read id is dropped without starting the tool.
        if (!m_current.client && !m_current.readId)
            continue; // the launcher went while it waited
        // A new tool is made when there is none or the last one has ended; it runs m_exiftool.
        if (!m_tool || m_tool->hasEnded()) {
            // An ended tool still reports its end and is deleted then.
            m_tool = new StayOpenTool(m_exiftool, this);
            connect(m_tool, &StayOpenTool::executed, this, &ResidentEngine::onExecuted);
            connect(m_tool, &StayOpenTool::ended, this, &ResidentEngine::onToolEnded);
        }
        if (!m_current.readId)
            m_current.outputExisted = exists(outputOf(m_current.arguments));
        m_running = true;
        m_tool->execute(m_current.arguments);
        if (m_current.readId) {
            ++m_readsRun;
            // Reads are counted in m_readsRun and emit no commandStarted; the loop then stops
            // because m_running is set.
            continue; // the engine's own; not a launcher's command
        }
        ++m_commandsRun;
        Q_EMIT commandStarted();
    }
}

void ResidentEngine::onExecuted(int status, const QByteArray &output, const QByteArray &errors)
{
    if (m_current.readId) {
        finishRead(true, output, errors);
        return;
    }
    finishCommand({EngineProtocol::Done, QByteArray::number(status), output, errors});
}

void ResidentEngine::onToolEnded(bool started, bool midCommand, const QByteArray &errors)
{
    auto *tool = qobject_cast<StayOpenTool *>(sender());
    // The tool that ended is deleted whether or not it is still the current one.
    tool->deleteLater();
    if (tool != m_tool)
        return; // already replaced, with no command of its own left
    m_tool = nullptr;
    if (!started) {
        qCDebug(lcRun) << "ExifTool cannot start; the launchers run it themselves:" << m_exiftool;
        m_toolCannotStart = true;
    }
    // A tool that ended between commands leaves nothing to answer.
    if (!midCommand)
        return;
    if (m_current.readId) {
        finishRead(false, {}, errors);
        return;
    }
    if (!started) {
        finishCommand({EngineProtocol::Refused});
        return;
    }
    // When the tool had started and was lost during a command, a new copy is removed and the
    // launcher gets Done with status 1 and a reason naming the last argument.
    removeCopyOfLostCommand();
    const QByteArray reason =
        "Error: ExifTool stopped unexpectedly while working on this file - " + m_current.arguments.constLast() + '\n';
    finishCommand({EngineProtocol::Done, "1", QByteArray(), errors + reason});
}

void ResidentEngine::finishCommand(const QList<QByteArray> &reply)
{
    const bool launcherGone = isGone(m_current.client);
    // Only a Done reply can follow a written copy; a Refused one leaves nothing to remove.
    if (launcherGone && reply.constFirst() == EngineProtocol::Done) {
        // Nobody will take the copy: the run has given up on this file.
        qCDebug(lcRun) << "launcher gone before its command ended; removing" << m_current.arguments.at(4);
        removeCopyOfLostCommand();
    }
    if (!launcherGone) {
        m_current.client->write(message(reply));
        m_current.client->disconnectFromServer();
    }
    m_current = {};
    m_running = false;
    // Queued: when ExifTool answered and died at once, Qt reports both in one
    // go, and the next command must find the tool marked as ended.
    QMetaObject::invokeMethod(this, &ResidentEngine::runNextCommand, Qt::QueuedConnection);
}

// A copy that appeared during a command whose ExifTool was killed may be
// half-written; the file is reported as failed, so no copy must remain.
void ResidentEngine::removeCopyOfLostCommand() const
{
    const QByteArray &output = outputOf(m_current.arguments);
    // The copy is removed only if it was not there before the command, its path holds no '%', and
    // something stands there now; an output that existed before the command is kept.
    if (!m_current.outputExisted && !output.contains('%') && exists(output))
        ::unlink(output.constData());
}

quint64 ResidentEngine::read(const QString &path)
{
    // Ids start at 1 and only grow, so 0 never names a read.
    const quint64 id = ++m_lastReadId;
    const QByteArray native = QFile::encodeName(path);
    // A read fails at once, through a queued signal, when no ExifTool path is set, the tool cannot
    // start, or the path cannot be carried by the protocol.
    if (m_exiftool.isEmpty() || m_toolCannotStart || !EngineProtocol::isCarriedPath(native.toStdString())) {
        failReadLater(id);
        return id;
    }
    Command command;
    command.readId = id;
    for (const QString &option : MetadataReadArguments())
        command.arguments.append(option.toLatin1());
    command.arguments.append(native);
    m_queue.append(command);
    // Queued, so that the caller has the id before anything is reported.
    QMetaObject::invokeMethod(this, &ResidentEngine::runNextCommand, Qt::QueuedConnection);
    return id;
}

void ResidentEngine::failReadLater(quint64 id)
{
    QMetaObject::invokeMethod(
        this, [this, id] { Q_EMIT readFinished(id, false, {}, {}); }, Qt::QueuedConnection);
}

void ResidentEngine::finishRead(bool ok, const QByteArray &output, const QByteArray &errors)
{
    const quint64 id = m_current.readId;
    // m_current is cleared before the signal, so a handler that calls read or stop finds no
    // command in progress.
    m_current = {};
    m_running = false;
    Q_EMIT readFinished(id, ok, output, errors);
    QMetaObject::invokeMethod(this, &ResidentEngine::runNextCommand, Qt::QueuedConnection);
}
