#pragma once

#include "copy/ProcessRequest.h"
#include "core/DiskWorker.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class ProgressDisplay;
class SpawnedChild;
struct Spawned;

// Starts one program and reports its end through finished(). While it waits it
// counts 100 ms rounds and, when given a bar, shows "Please wait.. N" from round
// 50 on and moves the bar slowly. The end is noticed through the child's
// process descriptor; the window is never blocked.
//
// The next file's launcher may be started ahead (StartAhead), while the
// current one runs: it only hands its command to the engine, which holds it
// until the run lets it go. RunAndWait with the same request then takes that
// process instead of starting one. One that could not hand its command over
// ends with EngineProtocol::NotRunStatus having done nothing; the caller
// starts the file's launcher again.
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
    // Starts the launcher of a later RunAndWait now, marked as started ahead;
    // one started ahead before and not taken is discarded.
    void StartAhead(const ProcessRequest &request);
    // Leaves the launcher started ahead to end on its own (its command is
    // dropped by the engine) and reaps it then.
    void DiscardAhead();

    // Rounds last 100 ms; tests make them shorter to reach the late rounds quickly.
    void setRoundInterval(int milliseconds) { m_roundTimer.setInterval(milliseconds); }

    [[nodiscard]] bool isRunning() const { return m_current != nullptr; }
    // False until the program has actually started; RunAndWait does not wait for it.
    [[nodiscard]] bool hasStarted() const { return m_started; }
    [[nodiscard]] int rounds() const { return m_rounds; }

Q_SIGNALS:
    // The exit code, or one of the ProcessOutcome values.
    void finished(int exitCode);

private:
    // One started program: being started, running, or ended with its code.
    struct Launch
    {
        ProcessRequest request; // as RunAndWait gets it, without the mark of a start ahead
        bool spawning = true;
        SpawnedChild *process = nullptr;
        std::optional<int> exitCode;
    };

    std::shared_ptr<Launch> spawn(const ProcessRequest &request, bool ahead);
    [[nodiscard]] bool owns(const std::shared_ptr<Launch> &launch) const;
    void onSpawned(const std::shared_ptr<Launch> &launch, const Spawned &spawned);
    void onEnded(const std::shared_ptr<Launch> &launch, int exitCode);
    void startWaiting();
    void onRound();
    void end(int exitCode);

    std::unique_ptr<DiskWorker> m_spawner; // outlives the runner while it starts a child
    std::shared_ptr<Launch> m_current;
    std::shared_ptr<Launch> m_ahead;
    QTimer m_roundTimer;
    ProgressDisplay *m_bar = nullptr;
    QString m_statusText;
    int m_baseValue = 0;
    int m_fileCount = 0;
    int m_rounds = 0;
    bool m_started = false;
};
