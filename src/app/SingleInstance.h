#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One window per user and display. The first start listens on a socket in the
// user's private runtime folder; a later start hands its paths over there and
// ends, and the first window lists them and comes to the front.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket for this user and display, in $XDG_RUNTIME_DIR, or in a
    // private folder of ours when that is unset. Empty, with the reason in
    // problem, when no folder is private to this user.
    [[nodiscard]] static QString socketPath(QString *problem = nullptr);

    // Gives absolute paths to the window that listens at socketPath; true when
    // it took them. Blocks for a moment at most; call before any window shows.
    [[nodiscard]] static bool handOver(const QString &socketPath, const QStringList &paths);

    // Starts listening; false when another window listens there or the socket
    // cannot be made.
    bool listen(const QString &socketPath);
    [[nodiscard]] bool isListening() const;

    // How long a peer may take to send its message; 5 s unless set.
    void setReadTimeout(int milliseconds) { m_readTimeout = milliseconds; }
    // Peers connected that have not yet sent their whole message.
    [[nodiscard]] int connectionCount() const { return int(m_connections.size()); }

    // Paths relative to the current folder become absolute.
    [[nodiscard]] static QStringList absolutePaths(const QStringList &paths);

Q_SIGNALS:
    // A later start asked for the window, with the paths it was given (maybe none).
    void pathsReceived(const QStringList &paths);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void drop(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    QSet<QLocalSocket *> m_connections;
    int m_readTimeout = 5000;
};
