/*
 * Turns the "Add All…" button and drops on the list into numbered jobs, queued one after another
 * to a single IntakeWorker living on a private thread. The worker's signals come back to this
 * object's thread, where rows are appended to the list, folder-search failures are reported, and
 * skipped paths are gathered per job id. When a job finishes, the pointer is reset, skipped paths
 * are shown and actionFinished is emitted. The stop flag shared with the worker is set only in the
 * destructor.
 */
#include "FolderIntake.h"

#include "FileList.h"
#include "FolderEnumeration.h"
#include "IntakeWorker.h"
#include "core/ErrorTrap.h"
#include "core/Joiners.h"
#include "core/KeptAlive.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "core/ShellQuoting.h"
#include "core/WindowPointer.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// The constants hold the untranslated source text, so the lookup uses their UTF-8 bytes as the key
// in the "FolderIntake" context.
QString translated(const QString &source)
{
    return QCoreApplication::translate("FolderIntake", source.toUtf8().constData());
}

} // namespace

const QString FolderIntake::ExtensionPrompt =
    QStringLiteral(QT_TRANSLATE_NOOP("FolderIntake",
                                     "Enter file extension to load:\n\n"
                                     "(* for all files, txt for all txt files, doc for all doc files, etc.)"));
const QString FolderIntake::FolderTitle = QStringLiteral(QT_TRANSLATE_NOOP("FolderIntake", "Please select folder:"));

FolderIntake::FolderIntake(FileList &list, WindowPointer &pointer, Prompts &prompts, SettingsStore &settings,
                           QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_pointer(pointer)
    , m_prompts(prompts)
    , m_settings(settings)
    , m_thread(new QThread)
    , m_worker(new IntakeWorker(m_stop))
{
    setObjectName(QStringLiteral("FolderIntake"));
    m_thread->setObjectName(QStringLiteral("FolderIntakeThread"));
    // Because the worker now lives on m_thread, the signals connected below reach this object
    // queued, on its own thread.
    m_worker->moveToThread(m_thread);
    connect(m_worker, &IntakeWorker::rowsFound, this, &FolderIntake::onRowsFound);
    connect(m_worker, &IntakeWorker::statementFailed, this, &FolderIntake::onStatementFailed);
    connect(m_worker, &IntakeWorker::pathsSkipped, this, &FolderIntake::onPathsSkipped);
    connect(m_worker, &IntakeWorker::jobFinished, this, &FolderIntake::onJobFinished);
}

FolderIntake::~FolderIntake()
{
    // The stop flag is set before anything else so a running walk can end early. Disconnecting
    // keeps late signals from reaching an intake that is going away.
    m_stop->store(true);
    m_worker->disconnect();
    m_thread->quit();
    // A job still queued or running could hold wait() indefinitely, so the thread and worker go to
    // keepAlive instead of being deleted.
    if (m_pendingJobs > 0) {
        // A walk stuck on a folder that no longer answers must not hold the program.
        keepAlive(m_thread);
        keepAlive(m_worker);
        return;
    }
    // Every action has finished, so the thread only has its quit left to see.
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

void FolderIntake::PushButton3_Click()
{
    ErrorTrap trap(m_prompts, form1Procedure("PushButton3_Click"));
    QString answer;
    trap.run(100, [&] {
        answer = m_prompts.askText(translated(ExtensionPrompt), m_settings.extension());
        // An empty answer ends the action without overwriting the saved extension.
        if (!answer.isEmpty())
            m_settings.setExtension(answer);
    });
    if (answer.isEmpty())
        return;
    QString chosen;
    trap.run(104, [&] {
        m_lastFolder = m_settings.lastFolder();
        chosen = m_prompts.chooseFolder(translated(FolderTitle), m_lastFolder);
    });
    if (chosen.isEmpty())
        return;
    trap.run(333, [&] { m_lastFolder = chosen; });
    trap.run(334, [&] { m_settings.setLastFolder(m_lastFolder); });
    trap.run(112, [&] { m_pointer.setShape(WindowPointer::Hourglass); });
    IntakeJob job;
    job.kind = IntakeJob::Kind::AddFolder;
    job.folder = m_lastFolder;
    // An answer of "jpg" gives "*.jpg"; "*" gives "*.*".
    job.pattern = QStringLiteral("*.") + answer;
    // This must come before enqueue, which hands out m_nextJob as the id and then increments it.
    m_addFolderJobs.append(m_nextJob);
    enqueue(std::move(job));
}

void FolderIntake::ListView1_OLEDragDrop(const QStringList &droppedPaths)
{
    if (droppedPaths.isEmpty())
        return;
    IntakeJob job;
    job.kind = IntakeJob::Kind::Drop;
    job.dropped = droppedPaths;
    enqueue(std::move(job));
}

void FolderIntake::enqueue(IntakeJob job)
{
    job.id = m_nextJob++;
    // The reader is copied now, so setDirectoryReader affects only actions started afterwards.
    job.reader = m_reader;
    ++m_pendingJobs;
    if (!m_thread->isRunning())
        m_thread->start();
    IntakeWorker *worker = m_worker;
    // The job is captured by value and run queued on the worker's thread, so jobs run in the order
    // they were enqueued.
    QMetaObject::invokeMethod(
        worker, [worker, job] { worker->run(job); }, Qt::QueuedConnection);
}

void FolderIntake::onRowsFound(int, const QStringList &rows)
{
    m_list.append(rows);
}

void FolderIntake::onStatementFailed(int, int line, const QString &description)
{
    ErrorTrap(m_prompts, form1Procedure("PushButton3_Click")).report(description, line);
}

void FolderIntake::onPathsSkipped(int job, const QList<SkippedPath> &skipped)
{
    m_skipped[job].append(skipped);
}

void FolderIntake::onJobFinished(int job)
{
    --m_pendingJobs;
    // The hourglass stays while another "Add All…" is still to come.
    if (m_addFolderJobs.removeOne(job) && m_addFolderJobs.isEmpty()) {
        ErrorTrap trap(m_prompts, form1Procedure("PushButton3_Click"));
        trap.run(136, [&] { m_pointer.setShape(WindowPointer::Default); });
    }
    reportSkipped(job);
    Q_EMIT actionFinished();
}

void FolderIntake::reportSkipped(int job)
{
    // take() also drops the job's entry, so the hash does not grow across actions.
    const QList<SkippedPath> skipped = m_skipped.take(job);
    if (skipped.isEmpty())
        return;
    // With 13 skipped paths, the message shows 10 plus "and 3 more" and puts all 13 in the
    // details. With 10 or fewer, there are no details.
    constexpr qsizetype Shown = 10;
    QStringList lines;
    for (const SkippedPath &each : skipped)
        lines.append(Labelled(ShellEscaped(each.path), each.reason));
    QString text = tr("These could not be listed, so the photos in them are not in the list:") + QStringLiteral("\n\n")
        + lines.mid(0, Shown).join(u'\n');
    if (lines.size() > Shown)
        text += u'\n' + tr("and %n more (see the details)", nullptr, int(lines.size() - Shown));
    m_prompts.showMessage(text, lines.size() > Shown ? lines.join(u'\n') : QString());
}
