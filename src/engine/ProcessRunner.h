#pragma once

#include "copy/ProcessRequest.h"
#include "core/DiskWorker.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class ProgressDisplay;
class SpawnedChild;
struct Spawned;

// Starts one program and reports its end through finished(). While it waits it
// counts 100 ms rounds and, when given a bar, shows "Please wait.. N" from round
// 50 on and moves the bar slowly. The end is noticed through the child's
// process descriptor; the window is never blocked.
class ProcessRunner : public QObject
{
    Q_OBJECT

public:
    explicit ProcessRunner(QObject *parent = nullptr);
    // A process still running when the runner goes is left alone: it may
    // still finish its work.
    ~ProcessRunner() override;

    void RunAndWait(const ProcessRequest &request, ProgressDisplay *bar, const QString &statusText, int baseValue,
                    int fileCount);

    // Rounds last 100 ms; tests make them shorter to reach the late rounds quickly.
    void setRoundInterval(int milliseconds) { m_roundTimer.setInterval(milliseconds); }

    [[nodiscard]] bool isRunning() const { return m_spawning || m_process != nullptr; }
    // False until the program has actually started; RunAndWait does not wait for it.
    [[nodiscard]] bool hasStarted() const { return m_started; }
    [[nodiscard]] int rounds() const { return m_rounds; }

Q_SIGNALS:
    // The exit code, or one of the ProcessOutcome values.
    void finished(int exitCode);

private:
    void onSpawned(const Spawned &spawned);
    void onRound();
    void onProcessFinished(int exitCode);
    void end(int exitCode);

    std::unique_ptr<DiskWorker> m_spawner; // outlives the runner while it starts a child
    bool m_spawning = false;
    SpawnedChild *m_process = nullptr;
    QTimer m_roundTimer;
    ProgressDisplay *m_bar = nullptr;
    QString m_statusText;
    int m_baseValue = 0;
    int m_fileCount = 0;
    int m_rounds = 0;
    bool m_started = false;
};
