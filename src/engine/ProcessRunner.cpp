#include "ProcessRunner.h"

#include "AbandonedProcesses.h"
#include "WaitRounds.h"
#include "core/KeptAlive.h"
#include "core/ProgressDisplay.h"

#include "SpawnedChild.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

ProcessRunner::ProcessRunner(QObject *parent)
    : QObject(parent)
    , m_spawner(std::make_unique<DiskWorker>())
{
    m_roundTimer.setInterval(WaitRounds::IntervalMs);
    connect(&m_roundTimer, &QTimer::timeout, this, &ProcessRunner::onRound);
}

ProcessRunner::~ProcessRunner()
{
    if (m_process)
        AbandonProcess(m_process);
    // A child still being started is watched once it is: its worker stays.
    if (m_spawning)
        keepAlive(m_spawner.release());
}

void ProcessRunner::RunAndWait(const ProcessRequest &request, ProgressDisplay *bar, const QString &statusText,
                               int baseValue, int fileCount)
{
    Q_ASSERT(!isRunning());
    m_bar = bar;
    m_statusText = statusText;
    m_baseValue = baseValue;
    m_fileCount = fileCount;
    m_rounds = 0;
    m_started = false;

    // Started on a worker of its own (SpawnChild): a working folder that
    // stops answering holds that worker, never the window. No pipes: the
    // child must be able to finish its copy even if this program is gone.
    // A runner gone before its child started still leaves a watcher, so the
    // child is reaped when it ends.
    m_spawning = true;
    m_spawner->post(
        QCoreApplication::instance(), [request] { return SpawnChild(request); },
        [runner = QPointer<ProcessRunner>(this)](const Spawned &spawned) {
            if (runner)
                runner->onSpawned(spawned);
            else if (spawned.pid > 0)
                AbandonProcess(new SpawnedChild(spawned));
        });
}

void ProcessRunner::onSpawned(const Spawned &spawned)
{
    m_spawning = false;
    if (spawned.pid < 0) {
        // The bar stays as it was: nothing ran.
        Q_EMIT finished(ProcessOutcome::CouldNotStart);
        return;
    }
    m_process = new SpawnedChild(spawned);
    connect(m_process, &SpawnedChild::ended, this, &ProcessRunner::onProcessFinished);
    m_started = true;
    if (m_bar)
        m_roundTimer.start();
}

void ProcessRunner::onRound()
{
    ++m_rounds;
    if (m_rounds < WaitRounds::FirstCaptionRound)
        return;
    m_bar->setText(WaitRounds::caption(m_statusText, m_rounds));
    if (const auto value = WaitRounds::advancedValue(m_rounds, m_baseValue, m_fileCount))
        m_bar->setExactValue(*value);
}

void ProcessRunner::onProcessFinished(int exitCode)
{
    m_process->deleteLater();
    m_process = nullptr;
    end(exitCode);
}

void ProcessRunner::end(int exitCode)
{
    m_roundTimer.stop();
    if (m_bar)
        m_bar->setText(m_statusText.isEmpty() ? IdleProgressCaption : m_statusText);
    Q_EMIT finished(exitCode);
}
