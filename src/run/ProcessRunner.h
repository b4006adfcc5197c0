#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <limits>
#include <optional>

class ProgressDisplay;
class QProcess;

struct ProcessRequest
{
    QString program;
    QStringList arguments;
    QString workingDirectory; // empty: the program's own
    QString errorFile; // where the child's stderr goes; empty: discarded
    // The child runs with umask 077, so every file it creates is private from
    // its first byte.
    bool privateFiles = false;
    // Added to the child's environment, each "NAME=value".
    QStringList environment{};
};

// Starts one program and reports its end through finished(). While it waits it
// counts 100 ms rounds and, when given a bar, shows "Please wait.. N" from round
// 50 on and moves the bar slowly. Starting and ending are noticed through the
// process's signals; the window is never blocked.
class ProcessRunner : public QObject
{
    Q_OBJECT

public:
    // The outcomes that are not an exit code. A program that cannot be
    // started gives StartErrorBase plus the error number of the original
    // design (53 file not found, 70 permission denied, 5 invalid call). The
    // base is that platform's vbObjectError (0x80040000), where a program's
    // own error numbers start, so every such value is negative and no exit
    // code (0-255) can be mistaken for it.
    static constexpr int StartErrorBase = -2147221504;
    static constexpr int Crashed = -1; // ended by a signal
    // The wait was given up (the bar could not be updated) and the program
    // was stopped before it ended by itself: whatever it wrote is unfinished.
    static constexpr int DidNotFinish = std::numeric_limits<int>::min();

    explicit ProcessRunner(QObject *parent = nullptr);
    // A process still running when the runner goes is left alone: it may
    // still finish its work.
    ~ProcessRunner() override;

    // windowStyle is kept because the run's interface takes a window style as
    // the original design did; it is only clamped and remembered, since Linux
    // has no hidden-window style to pass on.
    void RunAndWait(const ProcessRequest &request, std::optional<int> windowStyle, ProgressDisplay *bar,
                    const QString &statusText, int baseValue, int fileCount);

    // Rounds last 100 ms; tests make them shorter to reach the late rounds quickly.
    void setRoundInterval(int milliseconds) { m_roundTimer.setInterval(milliseconds); }

    [[nodiscard]] bool isRunning() const { return m_process != nullptr; }
    // False until the program has actually started; RunAndWait does not wait for it.
    [[nodiscard]] bool hasStarted() const { return m_started; }
    [[nodiscard]] int rounds() const { return m_rounds; }
    [[nodiscard]] int windowStyle() const { return m_windowStyle; }
    // Set when updating the bar failed; the wait then ended early.
    [[nodiscard]] QString waitError() const { return m_waitError; }

Q_SIGNALS:
    // The exit code, or one of the outcomes above.
    void finished(int exitCode);

private:
    void onStarted();
    void onErrorOccurred();
    void onRound();
    void onProcessFinished();
    void end(int exitCode);

    QProcess *m_process = nullptr;
    QTimer m_roundTimer;
    ProgressDisplay *m_bar = nullptr;
    QString m_program;
    QString m_statusText;
    int m_baseValue = 0;
    int m_fileCount = 0;
    int m_rounds = 0;
    int m_windowStyle = 6;
    bool m_started = false;
    bool m_gaveUp = false;
    QString m_waitError;
};
