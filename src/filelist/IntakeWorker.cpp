#include "IntakeWorker.h"

#include "AddFolder.h"
#include "FileAttributes.h"
#include "FolderEnumeration.h"
#include "PathHelpers.h"
#include "WildcardPattern.h"
#include "core/AppError.h"
#include "core/Logging.h"
#include "core/SystemError.h"

#include <QFile>

namespace {

// A batch goes to the list after this long or this many rows, whichever
// comes first: rows show up while a large walk goes on, and each insert
// into the view stays short.
constexpr qint64 BatchMilliseconds = 40;
constexpr qsizetype BatchRows = 20000;

const QString EveryFile = QStringLiteral("*.*");

// Only a plain hidden file (34) is left out: the value is compared whole, so
// a hidden link to a file, which adds ReparsePoint, is still listed.
constexpr int PlainHiddenFile = Attribute::Hidden | Attribute::Archive;

} // namespace

IntakeWorker::IntakeWorker(std::shared_ptr<const std::atomic_bool> stop)
    : m_stop(std::move(stop))
{
}

void IntakeWorker::run(const IntakeJob &job)
{
    m_job = job;
    m_batch.clear();
    m_skipped.clear();
    m_sinceFlush.start();
    if (job.kind == IntakeJob::Kind::AddFolder) {
        takeFolder(job.folder, job.pattern);
    } else {
        for (const QString &path : job.dropped) {
            if (stopped())
                break;
            takeDropped(path);
        }
    }
    flush();
    if (!m_skipped.isEmpty())
        Q_EMIT pathsSkipped(job.id, m_skipped);
    Q_EMIT jobFinished(job.id);
}

// A dropped folder gives its files and those of every folder below it; any
// other dropped path is taken as it is, unless it cannot be looked at at all.
void IntakeWorker::takeDropped(const QString &path)
{
    int failure = 0;
    const int attributes = readAttributes(QFile::encodeName(path), &failure);
    if (path.isEmpty() || failure) {
        qCDebug(lcFileList) << "Skipped the dropped path" << path << qUtf8Printable(systemMessage(failure));
        return;
    }
    // Directory is set for a folder and for a link to one, as IsFolder would say.
    if (attributes & Attribute::Directory)
        takeFolder(path, EveryFile);
    else
        add(path);
}

void IntakeWorker::takeFolder(const QString &folder, const QString &pattern)
{
    const bool addAll = m_job.kind == IntakeJob::Kind::AddFolder;
    const int job = m_job.id;
    FolderEnumeration walk(m_stop.get(), m_job.reader);
    QStringList collection{folder + u'/'};
    walk.GetSubDirectories2016(collection);
    const WildcardPattern wildcard(pattern);
    if (m_batch.isEmpty())
        m_sinceFlush.start();
    for (const QString &entry : std::as_const(collection)) {
        if (stopped())
            return;
        const QString path = entry.chopped(1);
        QList<MatchedFile> files;
        try {
            files = walk.matchingFiles(path, wildcard);
        } catch (const AppError &error) {
            if (addAll)
                Q_EMIT statementFailed(job, 122, error.description());
        }
        // Names hold no '/', so only the folder part can need normalising.
        const QString prefix = NormalizeBackslashes(path + u'/');
        for (const MatchedFile &file : std::as_const(files)) {
            // The listing has just found each file as an existing regular
            // file, so only the name and attribute rules are left.
            if (file.name.startsWith(u'~') || file.attributes == PlainHiddenFile)
                continue;
            QString row;
            row.reserve(prefix.size() + file.name.size());
            add(row.append(prefix).append(file.name));
        }
    }
    m_skipped.append(walk.skipped());
}

void IntakeWorker::add(const QString &row)
{
    m_batch.append(row);
    if (m_batch.size() >= BatchRows || m_sinceFlush.elapsed() >= BatchMilliseconds)
        flush();
}

void IntakeWorker::flush()
{
    m_sinceFlush.start();
    if (m_batch.isEmpty())
        return;
    Q_EMIT rowsFound(m_job.id, m_batch);
    m_batch = QStringList();
}
