/*
 * Runs ExifTool jobs on a fixed set of workers, each holding at most one StayOpenTool and one Job.
 * queue() gives every job an id and either fails it through a queued call or appends it to
 * m_queue. dispatch() hands each idle worker the job nextJob() picks, if mayServe() allows it. A
 * tool's executed signal reaches onExecuted and its ended signal reaches onToolEnded; both report
 * through finish(), which emits the signal for the job's kind. close() fails what is left and
 * retires the tools; stopped() follows once m_toolsEnding returns to zero.
 */
#include "ExifToolPool.h"

#include "StayOpenTool.h"
#include "copy/CleaningCommand.h"
#include "core/Logging.h"
#include "inspect/MetadataRead.h"

#include <QFile>

#include <algorithm>
#include <utility>

#include <sched.h>

namespace {

bool isCarriedArgument(const QByteArray &argument)
{
    return CleaningCommand::isCarriedArgument(argument.toStdString());
}

} // namespace

int DefaultWorkerCount()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // Counts the cores this process may run on, not all installed ones; if the call fails, one is
    // assumed. Example: 16 allowed cores clamp to 8.
    const int count = ::sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return std::clamp(count, 1, 8);
}

ExifToolPool::ExifToolPool(QObject *parent)
    : QObject(parent)
    , m_workers(std::size_t(DefaultWorkerCount()))
{
}

ExifToolPool::~ExifToolPool()
{
    // Tools still held by a worker are deleted here. Tools already taken off a worker were given
    // deleteLater and, as children of the pool, go with it at the latest.
    for (Worker &worker : m_workers)
        delete worker.tool;
}

void ExifToolPool::setWorkerCount(int count)
{
    // Clamped like the default: 0 gives 1 worker, 20 gives 8.
    m_workers.resize(std::size_t(std::clamp(count, 1, 8)));
}

void ExifToolPool::open(const QString &exiftool)
{
    m_exiftool = exiftool;
    // Opening again clears m_cannotStart, so the new path is tried even after an earlier failure
    // to start.
    m_cannotStart = false;
}

void ExifToolPool::close()
{
    // The failures arrive through queued calls, so their signals come after close() returns.
    for (const Job &job : std::exchange(m_queue, {}))
        failLater(job);
    for (Worker &worker : m_workers) {
        if (!worker.job)
            continue;
        // Only tasks are killed. A command's or read's tool is left to end in retireTools, but its
        // job is failed here all the same.
        if (worker.job->kind == Kind::Task)
            killTool(worker);
        failLater(*std::exchange(worker.job, std::nullopt));
    }
    // With no path, queue() fails new jobs and dispatch() does nothing until open() is called
    // again.
    m_exiftool.clear();
    retireTools();
}

// Each ExifTool ends after what it is working on; stopped() follows the last.
void ExifToolPool::retireTools()
{
    for (Worker &worker : m_workers) {
        StayOpenTool *tool = std::exchange(worker.tool, nullptr);
        if (!tool)
            continue;
        ++m_toolsEnding;
        // Drops the executed and ended connections made in toolOf, so this tool no longer reaches
        // onExecuted or onToolEnded; only the countdown below listens.
        tool->disconnect(this);
        connect(tool, &StayOpenTool::ended, this, [this, tool] {
            tool->deleteLater();
            if (--m_toolsEnding == 0)
                Q_EMIT stopped();
        });
        tool->stop();
    }
    // With no tool to wait for, stopped() is still queued, so it arrives after close() returns, as
    // it would after a real end.
    if (m_toolsEnding == 0)
        QMetaObject::invokeMethod(this, &ExifToolPool::stopped, Qt::QueuedConnection);
}

quint64 ExifToolPool::runCommand(const QList<QByteArray> &arguments)
{
    return queue(Kind::Command, arguments, 0, true);
}

quint64 ExifToolPool::read(const QString &path, ReadScope scope)
{
    const QByteArray native = QFile::encodeName(path);
    return queue(Kind::Read, MetadataReadCommand(native, scope), 0,
                 CleaningCommand::isCarriedPath(native.toStdString()));
}

quint64 ExifToolPool::runTask(const QList<QByteArray> &arguments, int order, qint64 fileBytes)
{
    // An empty argument list counts as runnable. The threshold is inclusive: a 262144-byte file is
    // large, a 262143-byte one is not.
    return queue(Kind::Task, arguments, order, std::all_of(arguments.begin(), arguments.end(), isCarriedArgument),
                 fileBytes >= LargeFileBytes);
}

quint64 ExifToolPool::queue(Kind kind, const QList<QByteArray> &arguments, int order, bool runnable, bool large)
{
    // Ids are unique across pools: the files ahead keep one table of the
    // jobs they wait for, reads and writes alike.
    static quint64 lastId = 0;
    // Ids start at 1 and never repeat, so 0 never names a job.
    const Job job{kind, ++lastId, arguments, order, large};
    // A refused job still gets an id and a queued failure, so the caller can match the signal.
    if (m_exiftool.isEmpty() || m_cannotStart || !runnable) {
        failLater(job);
        return job.id;
    }
    m_queue.append(job);
    // A launcher waits for its command; the others are reported only after
    // the caller has their id.
    if (kind == Kind::Command)
        dispatch();
    else
        dispatchLater();
    return job.id;
}

void ExifToolPool::failLater(const Job &job)
{
    // The job is captured by value because the call runs after queue() has returned; it reports ok
    // false, status 0 and empty output.
    QMetaObject::invokeMethod(
        this, [this, job] { finish(job, false, 0, {}, {}); }, Qt::QueuedConnection);
}

bool ExifToolPool::withdraw(quint64 id)
{
    // Only jobs still in the queue are removed; a running job is left alone.
    return m_queue.removeIf([id](const Job &job) { return job.id == id; }) > 0;
}

void ExifToolPool::cancelTask(quint64 id)
{
    withdraw(id);
    for (Worker &worker : m_workers) {
        if (!worker.job || worker.job->kind != Kind::Task || worker.job->id != id)
            continue;
        // The job is cleared first and the tool disconnected in killTool, so no taskFinished
        // follows; the worker then gets a fresh tool for its next job.
        worker.job.reset();
        killTool(worker);
        dispatchLater();
    }
}

// Silently: what the ExifTool was doing is given up by the caller.
void ExifToolPool::killTool(Worker &worker)
{
    if (StayOpenTool *tool = std::exchange(worker.tool, nullptr)) {
        tool->disconnect(this);
        tool->killNow();
        tool->deleteLater();
    }
}

bool ExifToolPool::isIdle() const
{
    // Tools that are still running but hold no job do not make the pool busy.
    return m_queue.isEmpty()
        && std::none_of(m_workers.cbegin(), m_workers.cend(), [](const Worker &worker) { return worker.job; });
}

bool ExifToolPool::isRunning(quint64 id) const
{
    return std::any_of(m_workers.cbegin(), m_workers.cend(),
                       [id](const Worker &worker) { return worker.job && worker.job->id == id; });
}

qint64 ExifToolPool::exiftoolProcessId() const
{
    for (const Worker &worker : m_workers) {
        if (worker.tool && worker.job && worker.job->kind == Kind::Command)
            return worker.tool->processId();
    }
    const QList<qint64> running = exiftoolProcessIds();
    return running.isEmpty() ? 0 : running.constFirst();
}

QList<qint64> ExifToolPool::exiftoolProcessIds() const
{
    QList<qint64> ids;
    for (const Worker &worker : m_workers) {
        if (worker.tool && worker.tool->processId() > 0)
            ids.append(worker.tool->processId());
    }
    return ids;
}

qsizetype ExifToolPool::nextJob() const
{
    qsizetype best = -1;
    // Example: a queue of task order 5, task order 2, a read, and task order 1 picks the read. The
    // pick moves from 5 to 2 to the read and then stays, since a chosen read is only replaced by a
    // command. Among tasks, ties keep the earlier one.
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        const Job &job = m_queue.at(i);
        if (job.kind == Kind::Command)
            return i;
        if (best < 0)
            best = i;
        const Job &chosen = m_queue.at(best);
        if (chosen.kind == Kind::Task && (job.kind == Kind::Read || job.order < chosen.order))
            best = i;
    }
    return best;
}

void ExifToolPool::dispatch()
{
    // Cleared first, so a dispatchLater() raised during this pass schedules another one.
    m_dispatchQueued = false;
    if (m_exiftool.isEmpty())
        return;
    for (Worker &worker : m_workers) {
        if (worker.job)
            continue;
        const qsizetype next = nextJob();
        if (next < 0)
            return;
        // A worker that may not serve leaves the job queued for the next idle worker; a job every
        // worker declines waits for a later dispatch.
        if (mayServe(worker, m_queue.at(next)))
            start(worker, m_queue.takeAt(next));
    }
}

// A worker whose ExifTool runs takes any job; one without starts its
// ExifTool for a large file, or when no other ExifTool runs at all.
bool ExifToolPool::mayServe(const Worker &worker, const Job &job) const
{
    const auto running = [](const Worker &other) { return other.tool && !other.tool->hasEnded(); };
    // Example: on an empty pool, worker 0 starts a tool for the first job. While that tool lives,
    // a small job is taken only by a worker whose own tool runs, so toolless workers leave it
    // waiting.
    return running(worker) || job.large || std::none_of(m_workers.cbegin(), m_workers.cend(), running);
}

// Queued: when ExifTool answered and died at once, Qt reports both in one
// go, and the next job must find the tool marked as ended.
void ExifToolPool::dispatchLater()
{
    if (m_dispatchQueued)
        return;
    // Several requests in one event-loop pass collapse into a single dispatch.
    m_dispatchQueued = true;
    QMetaObject::invokeMethod(this, &ExifToolPool::dispatch, Qt::QueuedConnection);
}

void ExifToolPool::startTools()
{
    if (m_exiftool.isEmpty() || m_cannotStart)
        return;
    // Only the first worker's tool starts early; the others start when mayServe() lets them take a
    // job.
    toolOf(m_workers.front()).start();
}

// An ended tool still reports its end and is deleted then.
StayOpenTool &ExifToolPool::toolOf(Worker &worker)
{
    // A missing or ended tool is replaced. Each handler captures its tool, so workerOf() can tell
    // which worker it belongs to.
    if (!worker.tool || worker.tool->hasEnded()) {
        auto *tool = new StayOpenTool(m_exiftool, this);
        connect(tool, &StayOpenTool::executed, this,
                [this, tool](int status, const QByteArray &output, const QByteArray &errors) {
                    onExecuted(tool, status, output, errors);
                });
        connect(tool, &StayOpenTool::ended, this,
                [this, tool](bool started, bool midCommand, const QByteArray &errors) {
                    onToolEnded(tool, started, midCommand, errors);
                });
        worker.tool = tool;
    }
    return *worker.tool;
}

void ExifToolPool::start(Worker &worker, const Job &job)
{
    worker.job = job;
    toolOf(worker).execute(job.arguments);
    if (job.kind == Kind::Read)
        ++m_readsRun;
    // Only launcher commands are counted in m_commandsRun and announced by commandStarted().
    if (job.kind != Kind::Command)
        return;
    ++m_commandsRun;
    Q_EMIT commandStarted();
}

ExifToolPool::Worker *ExifToolPool::workerOf(const StayOpenTool *tool)
{
    for (Worker &worker : m_workers) {
        if (worker.tool == tool)
            return &worker;
    }
    return nullptr;
}

void ExifToolPool::onExecuted(StayOpenTool *tool, int status, const QByteArray &output, const QByteArray &errors)
{
    Worker *worker = workerOf(tool);
    // No worker means the tool was replaced; no job means the job was cancelled or already failed.
    if (!worker || !worker->job)
        return;
    const Job job = *std::exchange(worker->job, std::nullopt);
    // The worker is freed and a dispatch queued before the signal goes out, so slots handling it
    // see the worker as free.
    dispatchLater();
    finish(job, true, status, output, errors);
}

void ExifToolPool::onToolEnded(StayOpenTool *tool, bool started, bool midCommand, const QByteArray &errors)
{
    // Deferred, since this runs inside the tool's own signal.
    tool->deleteLater();
    Worker *worker = workerOf(tool);
    if (!worker)
        return; // already replaced, with no job of its own left
    worker->tool = nullptr;
    if (!started) {
        qCDebug(lcRun) << "ExifTool cannot start; the launchers run it themselves:" << m_exiftool;
        m_cannotStart = true;
    }
    const std::optional<Job> job = std::exchange(worker->job, std::nullopt);
    // A launcher command that ExifTool started reports as ran with status 1, and a line naming its
    // last argument is added to the errors. Any other job cut off mid-command fails with ok false.
    if (midCommand && job) {
        if (job->kind == Kind::Command && started) {
            // Whatever ExifTool wrote of the copy is the asker's to remove.
            const QByteArray reason = "Error: ExifTool stopped unexpectedly while working on this file - "
                + job->arguments.constLast() + '\n';
            finish(*job, true, 1, QByteArray(), errors + reason);
        } else {
            finish(*job, false, 0, QByteArray(), errors);
        }
    }
    // Once set, every waiting job fails and queue() refuses new ones until open() clears the flag.
    if (m_cannotStart) {
        // Nothing waiting can run.
        for (const Job &waiting : std::exchange(m_queue, {}))
            failLater(waiting);
    }
    dispatchLater();
}

void ExifToolPool::finish(const Job &job, bool ok, int status, const QByteArray &output, const QByteArray &errors)
{
    // For commands, ok becomes the ran flag; reads carry no status.
    switch (job.kind) {
    case Kind::Command:
        Q_EMIT commandFinished(job.id, ok, status, output, errors);
        break;
    case Kind::Read:
        Q_EMIT readFinished(job.id, ok, output, errors);
        break;
    case Kind::Task:
        Q_EMIT taskFinished(job.id, ok, status, output, errors);
        break;
    }
}
