#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;
class StayOpenTool;

// The resident ExifTool of a removal run and the socket through which the
// launchers the run starts hand it their files. The socket lies in the private
// tool folder and serves only this user's processes; commands run one at a
// time, in the order they come. An ExifTool that dies fails the file it was
// working on and is replaced for the next one; a command whose launcher is
// gone by its end leaves no copy, as nobody will take it.
class ResidentEngine : public QObject
{
    Q_OBJECT

public:
    explicit ResidentEngine(QObject *parent = nullptr);
    ~ResidentEngine() override;

    // Listens in the tool folder, which must already be private; ExifTool
    // starts with the first file. False when the socket cannot be made: the
    // launchers then run ExifTool themselves.
    bool listen(const QString &toolFolder, const QString &exiftool);
    // Closes the socket and lets ExifTool end; stopped() follows once it has.
    void stop();

    [[nodiscard]] QString socketPath() const { return m_socketPath; }
    // The launchers' commands; the engine's own reads are counted apart.
    [[nodiscard]] int commandsRun() const { return m_commandsRun; }
    [[nodiscard]] int readsRun() const { return m_readsRun; }
    [[nodiscard]] qint64 exiftoolProcessId() const;

    // The engine's own read of what a file holds (ExifTool's output for
    // MetadataReadArguments()), queued with the launchers' commands and run by the same
    // ExifTool; readFinished() follows with the returned id. It fails at once
    // for a path ExifTool's argument file cannot carry, before listen() and
    // after stop(); reads still queued when the engine stops fail too.
    quint64 read(const QString &path);

Q_SIGNALS:
    void commandStarted();
    void stopped();
    // ok: ExifTool ran the read; output is its -args lines, errors its messages.
    void readFinished(quint64 id, bool ok, const QByteArray &output, const QByteArray &errors);

private:
    struct Command
    {
        QPointer<QLocalSocket> client;
        QList<QByteArray> arguments;
        bool outputExisted = false;
        quint64 readId = 0; // the engine's own read; 0 for a launcher's command
    };

    void onNewConnection();
    void onClientData(QLocalSocket *client);
    void runNextCommand();
    void onExecuted(int status, const QByteArray &output, const QByteArray &errors);
    void onToolEnded(bool started, bool midCommand, const QByteArray &errors);
    void finishCommand(const QList<QByteArray> &reply);
    void removeCopyOfLostCommand() const;
    void retireTool();
    void failReadLater(quint64 id);
    void finishRead(bool ok, const QByteArray &output, const QByteArray &errors);

    QLocalServer *m_server = nullptr;
    QString m_socketPath;
    QString m_exiftool;
    StayOpenTool *m_tool = nullptr;
    bool m_toolCannotStart = false;
    QHash<QLocalSocket *, QByteArray> m_incoming;
    QList<Command> m_queue;
    Command m_current;
    bool m_running = false;
    int m_commandsRun = 0;
    int m_readsRun = 0;
    quint64 m_lastReadId = 0;
};
