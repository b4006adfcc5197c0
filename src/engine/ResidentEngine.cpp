/*
 * Serves the launchers' local socket: each connection sends one request, is answered once and is
 * then disconnected by the engine. onNewConnection admits only this user's peers, onClientData
 * buffers bytes until the protocol parser has a whole request, and holds() parks commands whose
 * output was registered with holdCommand until releaseCommand or dropCommand settles them. A
 * settled or unheld command goes through the pool's cannotStart check to the claim, if one is set,
 * and otherwise to m_pool. Its reply comes later from answerCommand or onCommandFinished, matched
 * through m_commands. m_stopping, set by stop(), turns every later answer into an abort.
 */
#include "ResidentEngine.h"

#include "engine/launcher/EngineProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <string>
#include <vector>

#include <cerrno>
#include <csignal>

namespace {

// Joins the fields into one message by appending each through EngineProtocol::appendField, in
// order.
QByteArray message(const QList<QByteArray> &fields)
{
    std::string text;
    for (const QByteArray &field : fields)
        EngineProtocol::appendField(text, field.toStdString());
    return QByteArray::fromStdString(text);
}

// A client that is gone or no longer connected gets nothing; otherwise it gets this one message
// and the connection is closed, so each launcher is answered at most once.
void reply(QLocalSocket *client, const QList<QByteArray> &fields)
{
    if (!client || client->state() != QLocalSocket::ConnectedState)
        return;
    client->write(message(fields));
    client->disconnectFromServer();
}

// Sockets of programs that died without closing them.
void removeStaleSockets(const QString &toolFolder)
{
    const QString prefix = QLatin1String(EngineProtocol::SocketPrefix);
    const QDir folder(toolFolder);
    for (const QString &name : folder.entryList({prefix + u'*'}, QDir::Files | QDir::System)) {
        bool isNumber = false;
        const long pid = name.mid(prefix.size()).toLong(&isNumber);
        // kill with signal 0 only probes the process id: ESRCH means no such process, so the
        // socket is removed, while a live process, including one kill may not signal (EPERM),
        // keeps its socket. Names whose suffix is not a positive number are left alone.
        if (isNumber && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

ResidentEngine::ResidentEngine(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    // A read takes a fraction of a write, so one reader keeps up with every
    // ExifTool.
    m_readers.setWorkerCount(1);
    connect(m_server, &QLocalServer::newConnection, this, &ResidentEngine::onNewConnection);
    connect(&m_pool, &ExifToolPool::commandStarted, this, &ResidentEngine::commandStarted);
    connect(&m_pool, &ExifToolPool::stopped, this, &ResidentEngine::stopped);
    connect(&m_pool, &ExifToolPool::commandFinished, this, &ResidentEngine::onCommandFinished);
}

// The pool's ExifTools get their signal before the launchers lose their connection.
ResidentEngine::~ResidentEngine() = default;

// Reads go to the reader, or to ExifTool when there is none.
void ResidentEngine::openPools(const QString &exiftool, const QString &reader)
{
    m_pool.open(exiftool);
    m_readers.open(reader.isEmpty() ? exiftool : reader);
}

void ResidentEngine::startTools(const QString &exiftool, const QString &reader)
{
    openPools(exiftool, reader);
    m_pool.startTools();
    m_readers.startTools();
}

bool ResidentEngine::listen(const QString &toolFolder, const QString &exiftool, const QString &reader)
{
    // Closing first lets listen be called again; m_stopping is cleared so a new run's answers are
    // replied to again rather than aborted.
    m_server->close();
    m_stopping = false;
    openPools(exiftool, reader);
    m_socketPath = toolFolder + QLatin1Char('/')
        + QString::fromStdString(EngineProtocol::socketName(long(QCoreApplication::applicationPid())));
    removeStaleSockets(toolFolder);
    // A socket left by a crashed program with the same process id.
    QLocalServer::removeServer(m_socketPath);
    return m_server->listen(m_socketPath);
}

void ResidentEngine::stop()
{
    m_stopping = true;
    m_server->close();
    for (QLocalSocket *client : m_incoming.keys())
        client->abort();
    m_incoming.clear();
    for (const HeldCommand &held : std::as_const(m_held)) {
        if (held.client)
            held.client->abort();
    }
    m_held.clear();
    m_pool.close();
    m_readers.close();
}

void ResidentEngine::onNewConnection()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        // A peer run by another user is cut off before anything is read from it.
        if (!EngineProtocol::peerIsSameUser(int(client->socketDescriptor()))) {
            client->abort();
            client->deleteLater();
            continue;
        }
        m_incoming.insert(client, {});
        connect(client, &QLocalSocket::readyRead, this, [this, client] { onClientData(client); });
        connect(client, &QLocalSocket::disconnected, this, [this, client] { onClientGone(client); });
    }
}

// A launcher that went while its command waited takes the command with it.
void ResidentEngine::onClientGone(QLocalSocket *client)
{
    m_incoming.remove(client);
    // Held entries of this client are erased whole, so a later releaseCommand or dropCommand for
    // the same output finds nothing.
    m_held.removeIf([client](QHash<QByteArray, HeldCommand>::iterator held) { return held->client == client; });
    for (auto command = m_commands.begin(); command != m_commands.end();) {
        // Only commands the pool can still withdraw are forgotten; one that could not be withdrawn
        // stays in m_commands, and its reply later finds a null QPointer and is skipped.
        if (command->client == client && m_pool.withdraw(command.key()))
            command = m_commands.erase(command);
        else
            ++command;
    }
    client->deleteLater();
}

void ResidentEngine::onClientData(QLocalSocket *client)
{
    if (!m_incoming.contains(client))
        return;
    QByteArray &buffer = m_incoming[client];
    // Bytes accumulate per client until parseRequest sees a whole request; on Incomplete the
    // buffer is kept for the next readyRead.
    buffer += client->readAll();
    std::vector<std::string> arguments;
    const auto state = EngineProtocol::parseRequest(buffer.toStdString(), arguments);
    if (state == EngineProtocol::Parse::Incomplete)
        return;
    // Once parsed, the client leaves m_incoming, so any further data it sends is ignored by the
    // check above.
    m_incoming.remove(client);
    if (state == EngineProtocol::Parse::Malformed) {
        client->abort();
        return;
    }
    if (!CleaningCommand::isCleaningCommand(arguments)) {
        reply(client, {EngineProtocol::Refused});
        return;
    }
    QList<QByteArray> command;
    for (const std::string &argument : arguments)
        command.append(QByteArray::fromStdString(argument));
    if (!holds(client, command))
        takeCommand(client, command);
}

// A cleaning command, now or once a held one is released.
void ResidentEngine::takeCommand(QLocalSocket *client, const QList<QByteArray> &arguments)
{
    if (m_pool.cannotStart())
        reply(client, {EngineProtocol::Refused});
    else
        acceptCommand(client, arguments);
}

// True when the command is one held for its turn: it waits, or is turned away.
bool ResidentEngine::holds(QLocalSocket *client, const QList<QByteArray> &arguments)
{
    // Held commands are keyed by the second-to-last argument, the copy the command writes.
    const auto held = m_held.find(arguments.at(arguments.size() - 2));
    if (held == m_held.end())
        return false;
    switch (held->state) {
    // The command arrived before its release: it is parked with its client until settleHeld runs
    // it or aborts it.
    case HeldCommand::State::Waiting:
        held->client = client;
        held->arguments = arguments;
        return true;
    // Released before it came: the entry is consumed and the command runs as any other.
    case HeldCommand::State::Released:
        m_held.erase(held);
        return false;
    case HeldCommand::State::Dropped:
        m_held.erase(held);
        client->abort();
        return true;
    }
    return false;
}

void ResidentEngine::holdCommand(const QByteArray &output)
{
    // QHash::insert replaces an existing entry, so holding the same output again resets it to
    // Waiting with no client.
    m_held.insert(output, HeldCommand{});
}

int ResidentEngine::commandsHeld() const
{
    // Counts only entries whose client is still set, so commands not yet arrived and sockets
    // already deleted are excluded.
    return int(std::count_if(m_held.cbegin(), m_held.cend(), [](const HeldCommand &held) { return held.client; }));
}

void ResidentEngine::releaseCommand(const QByteArray &output)
{
    settleHeld(output, HeldCommand::State::Released);
}

void ResidentEngine::dropCommand(const QByteArray &output)
{
    settleHeld(output, HeldCommand::State::Dropped);
}

// A command that came goes on or is turned away now; one still to come, when
// it comes (holds).
void ResidentEngine::settleHeld(const QByteArray &output, HeldCommand::State state)
{
    const auto held = m_held.find(output);
    if (held == m_held.end())
        return;
    if (!held->client) {
        // Not yet arrived: the state waits here and holds() acts on it when the command comes.
        held->state = state;
        return;
    }
    // Copied before erase, which invalidates the iterator, because takeCommand may touch m_held
    // again.
    const HeldCommand command = *held;
    m_held.erase(held);
    if (state == HeldCommand::State::Released)
        takeCommand(command.client, command.arguments);
    else
        command.client->abort();
}

void ResidentEngine::acceptCommand(QLocalSocket *client, const QList<QByteArray> &arguments)
{
    const QPointer<QLocalSocket> launcher(client);
    // Without a claim every command runs on the pool at once.
    if (!m_claim) {
        answerCommand(launcher, arguments, std::nullopt);
        return;
    }
    // The claim may answer later; the QPointer makes an answer arriving after the engine is
    // destroyed do nothing.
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
        // The launcher runs ExifTool itself; a copy handed over is the run's.
        if (client)
            client->abort();
        return;
    }
    if (!answer) {
        const QByteArray &output = arguments.at(arguments.size() - 2);
        // The pool's id maps the later commandFinished back to this launcher and its output.
        m_commands.insert(m_pool.runCommand(arguments), Command{client, output});
        return;
    }
    // Claimed answers count toward commandsRun alongside the pool's.
    ++m_claimed;
    Q_EMIT commandStarted();
    reply(client, {EngineProtocol::Done, QByteArray::number(answer->status), answer->output, answer->errors});
}

void ResidentEngine::onCommandFinished(quint64 id, bool ran, int status, const QByteArray &output,
                                       const QByteArray &errors)
{
    const auto command = m_commands.constFind(id);
    if (command == m_commands.cend())
        return;
    const Command finished = *command;
    m_commands.erase(command);
    // A command that did not run is aborted while stopping and refused otherwise; commandEnded is
    // emitted only for commands that ran.
    if (!ran && m_stopping) {
        if (finished.client)
            finished.client->abort();
    } else if (!ran) {
        reply(finished.client, {EngineProtocol::Refused});
    } else {
        reply(finished.client, {EngineProtocol::Done, QByteArray::number(status), output, errors});
    }
    if (ran)
        Q_EMIT commandEnded(finished.output);
}
