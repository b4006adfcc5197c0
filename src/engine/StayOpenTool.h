#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QProcess;

// One ExifTool started with "-stay_open True -@ -" that runs one command at a
// time: the arguments one per line, then -echo4 with the exit status and a
// numbered -execute, so both output streams end with a marker.
//
// It never outlives this program: ExifTool keeps polling its input after it
// closes, so the system sends it SIGINT when this process dies, and this
// object sends the same when it goes while ExifTool runs. ExifTool finishes or
// removes the copy it is writing on SIGINT; SIGPIPE is ignored so that a
// vanished reader cannot kill it halfway through a file.
class StayOpenTool : public QObject
{
    Q_OBJECT

public:
    explicit StayOpenTool(const QString &exiftool, QObject *parent = nullptr);
    ~StayOpenTool() override;

    // Starts ExifTool now, to have it loaded when the first command comes;
    // nothing when it runs already.
    void start();
    // Starts ExifTool on the first command; executed() or ended() follows.
    // Only for a tool that is neither busy nor ended.
    void execute(const QList<QByteArray> &arguments);
    // ExifTool ends after the command it is working on; ended() follows.
    void stop();
    // ExifTool is killed at once, in the middle of whatever it writes, and
    // is gone when this returns; nothing is reported.
    void killNow();

    [[nodiscard]] bool hasEnded() const { return m_ended; }
    [[nodiscard]] qint64 processId() const;

Q_SIGNALS:
    void executed(int status, const QByteArray &output, const QByteArray &errors);
    // ExifTool is gone. started: it ran at all; midCommand: a command was
    // cut short, errors holds what ExifTool had reported for it.
    void ended(bool started, bool midCommand, const QByteArray &errors);

private:
    void onOutput();
    void onErrors();
    void onFinished();
    void onErrorOccurred();
    void finishCommandIfComplete();
    void end(bool started);
    [[nodiscard]] QByteArray statusMarker() const;

    QString m_exiftool;
    QProcess *m_process = nullptr;
    QByteArray m_token;
    int m_command = 0;
    bool m_busy = false;
    bool m_ended = false; // ExifTool is gone or never came
    bool m_endReported = false; // ended() was emitted
    QByteArray m_output;
    QByteArray m_errors;
};
