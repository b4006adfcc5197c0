/*
 * Keeps one window per user and display. A later start hands its absolute paths over a local
 * socket to the window already listening, which answers "taken" and emits them. The socket sits in
 * a private runtime folder, under a name hashed from the display. A message is a length-framed
 * byte array holding a greeting and the path list. The listener limits its size, the number of
 * open connections and how long each may stay open.
 */
#include "SingleInstance.h"

#include "core/Logging.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <QtEndian>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The sender waits this long for each of connect, write and every wait for the reply.
constexpr int HandOverMilliseconds = 3000;
// Any same-user process may connect: a message holds the paths of one start
// (hundreds of long paths fit), and a peer that sends more, sends nothing or
// too slowly, or keeps more connections open is dropped.
constexpr qint64 LargestMessage = 1024 * 1024;
constexpr int MostConnections = 4;
// A message whose greeting differs in any byte is dropped unanswered.
const QByteArray Greeting = QByteArrayLiteral("kelvane-open-1");
const QByteArray Taken = QByteArrayLiteral("taken\n");

// A real folder (not a link) of this user that nobody else may enter.
bool isPrivateFolder(const QString &folder, QString *problem)
{
    struct stat info
    {
    };
    // lstat does not follow links, so a symbolic link fails the folder test. The mode test then
    // passes 0700 and fails 0750.
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        *problem = QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    else if (!S_ISDIR(info.st_mode))
        *problem = QStringLiteral("%1 is not a folder").arg(folder);
    else if (info.st_uid != ::getuid())
        *problem = QStringLiteral("%1 belongs to another user").arg(folder);
    else if ((info.st_mode & 077) != 0)
        *problem = QStringLiteral("others may enter %1").arg(folder);
    else
        return true;
    return false;
}

QString runtimeFolder(QString *problem)
{
    // When set, XDG_RUNTIME_DIR must pass the check itself; there is no fallback if it fails.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return isPrivateFolder(runtime, problem) ? runtime : QString();
    const QString ours = QDir::tempPath() + QStringLiteral("/kelvane-runtime-") + QString::number(::getuid());
    // An existing folder is accepted here but still has to pass isPrivateFolder below.
    if (::mkdir(QFile::encodeName(ours).constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("%1: %2").arg(ours, qt_error_string(errno));
        return {};
    }
    return isPrivateFolder(ours, problem) ? ours : QString();
}

QString displayName()
{
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    // WAYLAND_DISPLAY wins when both are set. The prefixes keep an X11 and a Wayland name with the
    // same text apart.
    return wayland.isEmpty() ? QStringLiteral("x11:") + qEnvironmentVariable("DISPLAY")
                             : QStringLiteral("wayland:") + wayland;
}

QByteArray message(const QStringList &paths)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream << Greeting << paths;
    QByteArray framed;
    QDataStream frame(&framed, QIODevice::WriteOnly);
    // Writing the body as a QByteArray puts a 32-bit big-endian length in front. onReadyRead peeks
    // that length to know when the whole message is there.
    frame << body;
    return framed;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath(QString *problem)
{
    QString reason;
    const QString folder = runtimeFolder(&reason);
    if (problem)
        *problem = reason;
    if (folder.isEmpty())
        return {};
    const QByteArray display = QCryptographicHash::hash(displayName().toUtf8(), QCryptographicHash::Sha256);
    // Only the first 16 hex digits of the SHA-256, that is 64 bits, name the socket.
    return folder + QStringLiteral("/kelvane-") + QString::fromLatin1(display.toHex().left(16));
}

QStringList SingleInstance::absolutePaths(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(path.isEmpty() ? path : QFileInfo(path).absoluteFilePath());
    return absolute;
}

bool SingleInstance::handOver(const QString &socketPath, const QStringList &paths)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(HandOverMilliseconds))
        return false;
    socket.write(message(paths));
    if (!socket.waitForBytesWritten(HandOverMilliseconds))
        return false;
    // Loops because the reply may arrive in pieces; each wait may take the full timeout.
    while (socket.bytesAvailable() < Taken.size()) {
        if (!socket.waitForReadyRead(HandOverMilliseconds))
            return false;
    }
    return socket.read(Taken.size()) == Taken;
}

bool SingleInstance::listen(const QString &socketPath)
{
    delete m_server;
    m_server = new QLocalServer(this);
    // UserAccessOption limits connections to this user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (m_server->listen(socketPath))
        return true;
    // A socket left by a window that ended without closing it answers nobody.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A connection still unconnected right after connectToServer means nobody answers. The
        // stale socket is then removed, and listening is tried once more.
        QLocalSocket probe;
        probe.connectToServer(socketPath);
        if (probe.state() == QLocalSocket::UnconnectedState && QLocalServer::removeServer(socketPath)
            && m_server->listen(socketPath))
            return true;
    }
    qCWarning(lcApp) << "no single window:" << socketPath << m_server->errorString();
    return false;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Beyond MostConnections at once, new peers are aborted straight away.
        if (m_connections.size() >= MostConnections) {
            qCDebug(lcApp) << "dropped a connection to the window's socket: too many at once";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_connections.insert(socket);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The timer drops the peer whether or not its message arrived. It is owned by the socket,
        // so it goes with it.
        QTimer::singleShot(m_readTimeout, socket, [this, socket] { drop(socket); });
    }
}

void SingleInstance::drop(QLocalSocket *socket)
{
    // Removing first lets the disconnect, the timeout and a bad message each call drop for the
    // same socket safely.
    if (!m_connections.remove(socket))
        return;
    socket->abort();
    socket->deleteLater();
}

void SingleInstance::onReadyRead(QLocalSocket *socket)
{
    QDataStream peek(socket);
    quint32 size = 0;
    // Nothing happens until the 4-byte length has arrived.
    if (socket->bytesAvailable() < qint64(sizeof size))
        return;
    // peek leaves the bytes in place, so the QDataStream later reads the whole framed array in one
    // go.
    socket->peek(reinterpret_cast<char *>(&size), sizeof size);
    size = qFromBigEndian(size);
    // A length of 2 MiB is over the 1 MiB limit. The connection is dropped before the body is
    // read.
    if (size > LargestMessage) {
        qCDebug(lcApp) << "dropped a connection to the window's socket: a message of" << size << "bytes";
        drop(socket);
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof size) + size)
        return;
    QByteArray body;
    peek >> body;
    QDataStream stream(body);
    QByteArray greeting;
    QStringList paths;
    stream >> greeting >> paths;
    // A wrong greeting or a body that does not parse drops the peer without a reply.
    if (greeting != Greeting || stream.status() != QDataStream::Ok) {
        drop(socket);
        return;
    }
    // Out of m_connections, the timeout and disconnect no longer drop it. The socket deletes
    // itself once the peer disconnects after reading the reply.
    m_connections.remove(socket);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(Taken);
    socket->disconnectFromServer();
    Q_EMIT pathsReceived(paths);
}
