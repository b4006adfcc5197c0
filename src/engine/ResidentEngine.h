#pragma once

#include "ExifToolPool.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// The socket through which the launchers a run starts hand it their files,
// and the protocol spoken there. The socket lies in the private tool folder
// and serves only this user's processes. A command is answered by work done
// ahead (the claim) when that work is the command's, else it runs on the
// pool's ExifTools before everything else. The server never touches the files
// a command names: the copy belongs to the run that planned it.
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
    // starts with the first file. Reads go to the reader program (the
    // program's own, speaking ExifTool's stay-open protocol), or to ExifTool
    // when there is none. False when the socket cannot be made: the launchers
    // then run ExifTool themselves.
    bool listen(const QString &toolFolder, const QString &exiftool, const QString &reader = QString());
    // Starts the ExifTools and the reader before listen(), for a caller that
    // knows a run is coming and has other work to do first.
    void startTools(const QString &exiftool, const QString &reader = QString());
    // Closes the socket and the pool; stopped() follows once every ExifTool
    // has ended.
    void stop();
    void setClaim(Claim claim) { m_claim = std::move(claim); }

    // The command of a launcher started ahead of its file's turn, known by
    // the hidden copy it writes (output), waits here until released; a
    // dropped one is turned away unanswered, and its launcher ends having
    // done nothing. Either may come before the command does.
    void holdCommand(const QByteArray &output);
    void releaseCommand(const QByteArray &output);
    void dropCommand(const QByteArray &output);
    // Held commands that have come and wait for their release.
    [[nodiscard]] int commandsHeld() const;

    [[nodiscard]] ExifToolPool &pool() { return m_pool; }
    [[nodiscard]] const ExifToolPool &pool() const { return m_pool; }
    // The processes that read what files hold; they never write.
    [[nodiscard]] ExifToolPool &readers() { return m_readers; }
    [[nodiscard]] QString socketPath() const { return m_socketPath; }
    // The launchers' commands, answered by ExifTool or by work done ahead.
    [[nodiscard]] int commandsRun() const { return m_pool.commandsRun() + m_claimed; }

Q_SIGNALS:
    void commandStarted();
    void stopped();
    // ExifTool is done with a launcher's command, answered or not: nothing
    // writes its copy (output) any more.
    void commandEnded(const QByteArray &output);

private:
    struct Command
    {
        QPointer<QLocalSocket> client;
        QByteArray output;
    };

    void openPools(const QString &exiftool, const QString &reader);
    struct HeldCommand
    {
        enum class State
        {
            Waiting,
            Released,
            Dropped
        };
        State state = State::Waiting;
        QPointer<QLocalSocket> client; // once the command came
        QList<QByteArray> arguments;
    };

    void onNewConnection();
    bool holds(QLocalSocket *client, const QList<QByteArray> &arguments);
    void settleHeld(const QByteArray &output, HeldCommand::State state);
    void takeCommand(QLocalSocket *client, const QList<QByteArray> &arguments);
    void onClientData(QLocalSocket *client);
    void onClientGone(QLocalSocket *client);
    void acceptCommand(QLocalSocket *client, const QList<QByteArray> &arguments);
    void answerCommand(const QPointer<QLocalSocket> &client, const QList<QByteArray> &arguments,
                       const std::optional<Answer> &answer);
    void onCommandFinished(quint64 id, bool ran, int status, const QByteArray &output, const QByteArray &errors);

    QLocalServer *m_server = nullptr;
    ExifToolPool m_pool;
    ExifToolPool m_readers;
    QString m_socketPath;
    Claim m_claim;
    QHash<QLocalSocket *, QByteArray> m_incoming;
    QHash<quint64, Command> m_commands; // by the pool's id
    QHash<QByteArray, HeldCommand> m_held; // by the copy they write
    bool m_stopping = false;
    int m_claimed = 0;
};
