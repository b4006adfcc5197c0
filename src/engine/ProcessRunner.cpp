#include "ProcessRunner.h"

#include "AbandonedProcesses.h"
#include "WaitRounds.h"
#include "core/KeptAlive.h"
#include "core/ProgressDisplay.h"
#include "engine/launcher/EngineProtocol.h"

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
    bool spawning = false;
    for (const std::shared_ptr<Launch> &launch : {m_current, m_ahead}) {
        if (!launch)
            continue;
        if (launch->process)
            AbandonProcess(std::exchange(launch->process, nullptr));
        spawning = spawning || launch->spawning;
    }
    // A child still being started is watched once it is: its worker stays.
    if (spawning)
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
    if (!m_ahead || !(m_ahead->request == request)) {
        DiscardAhead();
        m_current = spawn(request, false);
        return;
    }
    m_current = std::exchange(m_ahead, nullptr);
    if (m_current->spawning)
        return; // onSpawned goes on
    if (!m_current->exitCode) {
        startWaiting();
        return;
    }
    // It ended before its turn: the same as ending now, told after this call.
    QMetaObject::invokeMethod(
        this, [this, launch = m_current] { onEnded(launch, *launch->exitCode); }, Qt::QueuedConnection);
}

void ProcessRunner::StartAhead(const ProcessRequest &request)
{
    DiscardAhead();
    m_ahead = spawn(request, true);
}

void ProcessRunner::DiscardAhead()
{
    // One still being started is abandoned once it is (spawn).
    const std::shared_ptr<Launch> launch = std::exchange(m_ahead, nullptr);
    if (launch && launch->process)
        AbandonProcess(std::exchange(launch->process, nullptr));
}

// Started on a worker of its own (SpawnChild): a working folder that stops
// answering holds that worker, never the window. No pipes: the child must be
// able to finish its copy even if this program is gone. A runner gone before
// its child started still leaves a watcher, so the child is reaped when it ends.
std::shared_ptr<ProcessRunner::Launch> ProcessRunner::spawn(const ProcessRequest &request, bool ahead)
{
    auto launch = std::make_shared<Launch>();
    launch->request = request;
    ProcessRequest started = request;
    if (ahead)
        started.environment.append(QLatin1String(EngineProtocol::StartedAhead) + QLatin1String("=1"));
    m_spawner->post(
        QCoreApplication::instance(), [started] { return SpawnChild(started); },
        [runner = QPointer<ProcessRunner>(this), launch](const Spawned &spawned) {
            launch->spawning = false;
            if (runner && runner->owns(launch))
                runner->onSpawned(launch, spawned);
            else if (spawned.pid > 0)
                AbandonProcess(new SpawnedChild(spawned));
        });
    return launch;
}

bool ProcessRunner::owns(const std::shared_ptr<Launch> &launch) const
{
    return launch == m_current || launch == m_ahead;
}

void ProcessRunner::onSpawned(const std::shared_ptr<Launch> &launch, const Spawned &spawned)
{
    if (spawned.pid < 0) {
        onEnded(launch, ProcessOutcome::CouldNotStart);
        return;
    }
    launch->process = new SpawnedChild(spawned);
    connect(launch->process, &SpawnedChild::ended, this, [this, launch](int exitCode) { onEnded(launch, exitCode); });
    if (launch == m_current)
        startWaiting();
}

void ProcessRunner::onEnded(const std::shared_ptr<Launch> &launch, int exitCode)
{
    if (launch->process)
        std::exchange(launch->process, nullptr)->deleteLater();
    launch->exitCode = exitCode;
    if (launch != m_current)
        return; // told when its turn takes it
    m_current.reset();
    if (exitCode == ProcessOutcome::CouldNotStart)
        Q_EMIT finished(exitCode); // the bar stays as it was: nothing ran
    else
        end(exitCode);
}

void ProcessRunner::startWaiting()
{
    m_started = true;
    if (m_bar && !m_roundTimer.isActive())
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

void ProcessRunner::end(int exitCode)
{
    m_roundTimer.stop();
    if (m_bar)
        m_bar->setText(m_statusText.isEmpty() ? IdleProgressCaption : m_statusText);
    Q_EMIT finished(exitCode);
}
