#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

class ProgressDisplay;
class QProcess;

struct ProcessRequest
{
    QString program;
    QStringList arguments;
    QString workingDirectory; // empty: the program's own
    QString errorFile; // where the child's stderr goes; empty: discarded
};

// Starts one program and reports its end through finished(). While it waits it
// counts 100 ms rounds and, when given a bar, shows "Please wait.. N" from round
// 50 on and moves the bar slowly. The end is noticed at once, not at the next round.
class ProcessRunner : public QObject
{
    Q_OBJECT

public:
    // Added to the error number when a program cannot be started; always negative.
    static constexpr int StartErrorBase = -2147221504;

    explicit ProcessRunner(QObject *parent = nullptr);
    // A process still running when the runner goes is left alone: killing
    // ExifTool mid-write could leave a half-written copy.
    ~ProcessRunner() override;

    void RunAndWait(const ProcessRequest &request, std::optional<int> windowStyle, ProgressDisplay *bar,
                    const QString &statusText, int baseValue, int fileCount);

    // Rounds last 100 ms; tests make them shorter to reach the late rounds quickly.
    void setRoundInterval(int milliseconds) { m_roundTimer.setInterval(milliseconds); }

    [[nodiscard]] bool isRunning() const { return m_process != nullptr; }
    [[nodiscard]] int rounds() const { return m_rounds; }
    [[nodiscard]] int windowStyle() const { return m_windowStyle; }
    // Set when updating the bar failed; the wait then ended early.
    [[nodiscard]] QString waitError() const { return m_waitError; }

Q_SIGNALS:
    void finished(int exitCode);

private:
    void onRound();
    void onProcessFinished();
    void failToStart(int errorNumber);
    void end(int exitCode);

    QProcess *m_process = nullptr;
    QTimer m_roundTimer;
    ProgressDisplay *m_bar = nullptr;
    QString m_statusText;
    int m_baseValue = 0;
    int m_fileCount = 0;
    int m_rounds = 0;
    int m_windowStyle = 6;
    QString m_waitError;
};
