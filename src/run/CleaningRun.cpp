#include "CleaningRun.h"

#include "ToolFolder.h"
#include "core/AppError.h"
#include "core/FileHelpers.h"
#include "core/Logging.h"
#include "engine/launcher/EngineProtocol.h"
#include "inspect/CopyCheck.h"
#include "inspect/Inspection.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace {

// A disk call that takes this long is said on the bar: the folder may have
// stopped answering.
constexpr int DiskWaitMilliseconds = 1000;

} // namespace

CleaningRun::CleaningRun(QObject *parent)
    : QObject(parent)
    , m_programFolder(QCoreApplication::applicationDirPath())
{
    connect(&m_runner, &ProcessRunner::finished, this, &CleaningRun::onFileFinished);
    connect(&m_ahead, &FilesAhead::readFinished, this, &CleaningRun::onRead);
    connect(&m_engine, &ResidentEngine::commandEnded, this, &CleaningRun::onCommandEnded);
    connect(&m_engine, &ResidentEngine::stopped, this, &CleaningRun::removeEveryLateCopy);
    m_diskWait.setSingleShot(true);
    m_diskWait.setInterval(DiskWaitMilliseconds);
    connect(&m_diskWait, &QTimer::timeout, this, &CleaningRun::onDiskWait);
}

// Runs work on the disk worker for the current file, then done with its
// result.
template <typename Work, typename Done> void CleaningRun::onDisk(Work work, Done done)
{
    m_diskWait.start();
    m_disk.post(this, std::move(work), [this, done = std::move(done)](auto result) mutable {
        if (m_diskWait.isActive())
            m_diskWait.stop();
        else
            m_progress.setText(tr("Processing: ") + FileNamePart(m_job.source));
        done(std::move(result));
    });
}

// A run that goes mid-file (its window closed) takes the file's hidden copy
// with it once its tool has ended: until then the launcher owns it. The disk
// worker runs what was posted before it ends.
CleaningRun::~CleaningRun()
{
    if (m_running && m_job.toolEnded)
        m_disk.post([copy = m_job.plan.toolOutput] { copy.remove(); });
}

void CleaningRun::onDiskWait()
{
    m_progress.setText(tr("Waiting for the folder of %1 to answer").arg(FileNamePart(m_job.source)));
    if (m_stopping && m_planning)
        leaveWaitingFile();
}

// Nothing of a file is made before its checks, so a file whose folder is slow
// to answer them is not waited for once the run is stopped: it is not reached.
void CleaningRun::leaveWaitingFile()
{
    m_planning = false;
    m_diskWait.stop();
    m_disk.abandon();
    m_notReached = m_total - m_position + 1;
    QMetaObject::invokeMethod(this, &CleaningRun::finishRun, Qt::QueuedConnection);
}

void CleaningRun::start(const QStringList &paths)
{
    Q_ASSERT(!m_running);
    m_running = true;
    m_stopping = false;
    m_notReached = 0;
    m_launchersTakenAhead = 0;
    prepareTool();
    m_paths = paths;
    m_total = int(m_paths.size());
    m_position = 0;
    m_failures.clear();
    m_leftovers.clear();
    m_totals.clear();
    if (m_engineListening && m_workingAhead) {
        QStringList sources;
        sources.reserve(m_paths.size());
        for (const QString &path : std::as_const(m_paths))
            sources.append(QFileInfo(path).absoluteFilePath());
        m_ahead.begin(sources);
    }
    Q_EMIT runStarted();
    startNextFile();
}

// The file under way is left to finish: its copy lands or goes by the usual
// rules, so nothing half-made is left. Only a file whose checks wait for a
// folder that does not answer is left (onDiskWait), so that such a folder
// cannot hold the run.
void CleaningRun::stop()
{
    if (!m_running)
        return;
    m_stopping = true;
    if (m_planning && !m_diskWait.isActive())
        leaveWaitingFile();
}

void CleaningRun::startToolsEarly()
{
    if (const QString exiftool = InstalledExifTool(); !exiftool.isEmpty())
        m_engine.startTools(exiftool, ReaderProgram(m_programFolder));
}

void CleaningRun::prepareTool()
{
    m_toolProblem.clear();
    QString failure;
    try {
        try {
            m_toolFolder.create();
        } catch (const AppError &error) {
            m_toolProblem = error.description();
            throw;
        }
        m_toolFolder.provision(m_programFolder);
    } catch (const AppError &error) {
        failure = error.description();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    const bool ready = failure.isEmpty();
    if (!ready)
        Q_EMIT statementFailed(108, failure);
    if (!ready && m_toolProblem.isEmpty())
        m_toolProblem = tr("ExifTool is not available");
    // Without the engine the launcher runs ExifTool itself: slower, the same
    // copy, but neither the source nor the copy is read. The run reads only
    // the program's own reader's answers, so the engine needs it.
    m_engineListening = false;
    const QString exiftool = InstalledExifTool();
    const QString reader = ReaderProgram(m_programFolder);
    if (ready && !exiftool.isEmpty() && !reader.isEmpty()) {
        m_engineListening = m_engine.listen(m_toolFolder.path(), exiftool, reader);
        if (!m_engineListening)
            qCDebug(lcRun) << "engine not listening, running ExifTool directly:" << m_engine.socketPath();
    }
}

void CleaningRun::startNextFile()
{
    while (++m_position <= m_total) {
        if (m_stopping) {
            m_notReached = m_total - m_position + 1;
            break;
        }
        if (startFile(m_position))
            return; // onPlanned continues
    }
    finishRun();
}

bool CleaningRun::startFile(int position)
{
    m_job = FileJob{};
    m_job.source = m_paths.at(position - 1);
    m_ahead.moveTo(position - 1);
    Q_EMIT fileStarted(position, m_job.source);
    m_progress.setExactValue(double(position) / shownCount() * 100);
    m_progress.setText(tr("Processing: ") + FileNamePart(m_job.source));
    if (!m_toolProblem.isEmpty()) {
        conclude(FileVerdict::failure(m_job.source, m_toolProblem));
        return false;
    }
    m_planning = true;
    const auto planned = [this](const CleanCopyPlan &plan) { onPlanned(plan); };
    if (const std::optional<CleanCopyPlan> ahead = m_launcherAhead.planFor(position)) {
        m_job.launcherAhead = true;
        onDisk([plan = *ahead, status = m_fileStatus] { return RecheckCleanCopy(plan, status); }, planned);
        return true;
    }
    m_launcherAhead.discard();
    onDisk([toolPath = m_toolFolder.toolPath(), source = m_job.source,
            status = m_fileStatus] { return PlanCleanCopy(toolPath, source, status); },
           planned);
    return true;
}

void CleaningRun::onPlanned(const CleanCopyPlan &plan)
{
    m_planning = false;
    m_job.plan = plan;
    if (m_job.plan.refusal) {
        if (m_job.launcherAhead)
            m_launcherAhead.discard();
        conclude(*m_job.plan.refusal);
        startNextFile();
        return;
    }
    // What the source holds is read while its copy is made: the command does
    // not depend on it, only the verdict, which waits for it (finishFile).
    if (m_engineListening)
        m_job.sourceReadId = m_ahead.readSource(m_position - 1, QFileInfo(m_job.source).absoluteFilePath());
    startCopy();
}

void CleaningRun::onRead(quint64 id, bool ok, const QByteArray &output)
{
    if (id == 0 || (id != m_job.sourceReadId && id != m_job.copyReadId))
        return; // not a read the run waits for
    const std::optional<Inspection> inspection = ok ? InspectionFrame::fromLine(output) : std::nullopt;
    const bool complete = inspection && inspection->complete();
    if (id == m_job.copyReadId) {
        m_job.copyReadId = 0;
        onCopyRead(complete, complete ? CopyLeftovers(inspection->leftovers) : QStringList());
        return;
    }
    m_job.sourceReadId = 0;
    // A source read through with no fields holds nothing to summarise.
    if (complete)
        m_job.summary = SummariseSource(inspection->carried);
    if (m_job.waitingVerdict)
        finishFile(*std::exchange(m_job.waitingVerdict, std::nullopt));
}

// A file's verdict says what its source carried, so it waits for the
// source's read; then the run moves on.
void CleaningRun::finishFile(const FileVerdict &verdict)
{
    if (m_job.sourceReadId != 0) {
        m_job.waitingVerdict = verdict;
        return;
    }
    conclude(verdict);
    startNextFile();
}

// A copy gets its name only once both readers found nothing it may not hold:
// one that still holds something is removed, and its verdict says what.
void CleaningRun::onCopyRead(bool complete, const QStringList &leftovers)
{
    onDisk(
        [plan = m_job.plan, checked = m_job.checkedCopy, named = leftovers.isEmpty()]() -> std::optional<FileVerdict> {
            if (named)
                return NameCopy(plan, checked);
            plan.toolOutput.remove();
            return std::nullopt;
        },
        [this, complete, leftovers](const std::optional<FileVerdict> &named) {
            if (!named) {
                finishFile({m_job.source, FileVerdict::Outcome::Leftovers, LeftoverReason(leftovers), {}, {}});
                return;
            }
            FileVerdict verdict = *named;
            if (verdict.cleaned() && !complete)
                verdict.outcome = FileVerdict::Outcome::CleanedNotChecked;
            finishFile(verdict);
        });
}

// Rows shown beside the run's files (added during the run) make each file a
// smaller share of the progress; rows removed never make it a larger one, so
// the value stays within 0 to 100.
int CleaningRun::shownCount() const
{
    return std::max(m_shownCount, m_total);
}

// The copy is checked and rewritten on the disk worker (unless a copy
// prepared ahead was, and is unchanged since); without the engine it is named
// there too, as nothing reads it back.
void CleaningRun::onFileFinished(int exitCode)
{
    if (m_job.launcherAhead && exitCode == EngineProtocol::NotRunStatus) {
        // It could not hand its command over and did nothing: the file's
        // launcher starts as it would have without it.
        m_job.launcherAhead = false;
        if (toolReady())
            runTool();
        return;
    }
    struct Checked
    {
        ToolOutputCheck check;
        std::optional<FileVerdict> named;
    };
    m_job.toolEnded = true;
    onDisk(
        [plan = m_job.plan, exitCode, errors = readToolErrors(), naming = !m_engineListening,
         ahead = m_ahead.checkedCopy(m_position - 1)] {
            Checked checked;
            checked.check = CheckToolOutput(plan, exitCode, errors, ahead ? &*ahead : nullptr);
            if (!checked.check.failure && naming)
                checked.named = NameCopy(plan, checked.check.copy);
            return checked;
        },
        [this](const Checked &checked) {
            m_job.findings += checked.check.removed;
            m_job.checkedCopy = checked.check.copy;
            onToolOutputChecked(checked.check.failure, checked.named);
        });
}

void CleaningRun::onToolOutputChecked(const std::optional<FileVerdict> &failure,
                                      const std::optional<FileVerdict> &named)
{
    if (failure) {
        if (m_engineListening)
            m_lateRemovals.append(m_job.plan.toolOutput);
        finishFile(*failure);
    } else if (m_engineListening) {
        // The copy is read back before it gets its name; onCopyRead continues.
        m_job.copyReadId = m_ahead.readCopy(m_position - 1, m_job.plan.toolOutput.path());
    } else {
        FileVerdict verdict = *named;
        if (verdict.cleaned())
            verdict.outcome = FileVerdict::Outcome::CleanedNotChecked;
        finishFile(verdict);
    }
}

void CleaningRun::onCommandEnded(const QByteArray &output)
{
    m_lateRemovals.removeIf([this, &output](const HiddenFile &copy) {
        if (copy.nativePath() != output)
            return false;
        m_disk.post([copy] { copy.remove(); });
        return true;
    });
}

void CleaningRun::removeEveryLateCopy()
{
    for (const HiddenFile &copy : std::exchange(m_lateRemovals, {}))
        m_disk.post([copy] { copy.remove(); });
}

// Exactly once for every file of the run.
void CleaningRun::conclude(const FileVerdict &given)
{
    FileVerdict verdict = given;
    // What only the program's own reader saw belongs to what the photo carried.
    if (!m_job.findings.isEmpty()) {
        if (!m_job.summary)
            m_job.summary = SourceSummary();
        m_job.summary->lines += StructureFindingWords(std::exchange(m_job.findings, {}));
    }
    if (m_job.summary)
        verdict.summary = m_job.summary->text();
    verdict.carried = m_job.summary;
    if (verdict.outcome == FileVerdict::Outcome::Failed)
        m_failures.append(verdict);
    else if (verdict.outcome == FileVerdict::Outcome::Leftovers)
        m_leftovers.append(verdict);
    m_totals.add(verdict, m_job.summary ? &*m_job.summary : nullptr);
    Q_EMIT fileFinished(m_position, verdict);
}

void CleaningRun::finishRun()
{
    m_launcherAhead.discard();
    m_ahead.end();
    m_engine.stop();
    m_toolFolder.remove();
    m_paths.clear();
    m_progress.setExactValue(0);
    m_progress.setText(IdleProgressCaption);
    m_running = false;
    m_stopping = false;
    Q_EMIT runFinished();
}
