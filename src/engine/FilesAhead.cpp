#include "FilesAhead.h"

#include "copy/CleanCopy.h"
#include "copy/FaithfulArguments.h"
#include "copy/MetadataRead.h"
#include "copy/SourceSummary.h"
#include "core/Logging.h"
#include "core/PlainFiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

QList<QByteArray> nativeArguments(const QStringList &arguments)
{
    QList<QByteArray> native;
    native.reserve(arguments.size());
    for (const QString &argument : arguments)
        native.append(nativePath(argument));
    return native;
}

// The same command but for the copy's name: the next to last argument.
bool sameCommandFor(const QList<QByteArray> &command, const QList<QByteArray> &other)
{
    if (command.size() != other.size() || command.size() < 2)
        return false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        if (i != command.size() - 2 && command.at(i) != other.at(i))
            return false;
    }
    return true;
}

} // namespace

bool FilesAhead::Identity::operator==(const Identity &other) const
{
    return device == other.device && inode == other.inode && size == other.size && modified == other.modified
        && changed == other.changed;
}

FilesAhead::FilesAhead(ResidentEngine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    connect(&m_engine, &ResidentEngine::taskFinished, this, &FilesAhead::onTaskFinished);
    connect(&m_engine, &ResidentEngine::readFinished, this,
            [this](quint64 read, bool ok, const QByteArray &output, const QByteArray &) {
                if (const quint64 id = m_liveReads.take(read))
                    Q_EMIT readFinished(id, ok, output);
            });
    m_engine.setClaim([this](const QList<QByteArray> &arguments, const ResidentEngine::AnswerCall &answer) {
        claim(arguments, answer);
    });
}

FilesAhead::~FilesAhead()
{
    // The engine goes next: a launcher still waiting for its copy loses its
    // connection and cleans its file itself, so it is not answered here.
    for (Entry &entry : m_entries)
        entry.waitingClaim = {};
    end();
    m_engine.setClaim({});
}

std::optional<FilesAhead::Identity> FilesAhead::identityOf(const QByteArray &path, bool followLinks)
{
    struct stat info
    {
    };
    if ((followLinks ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info)) != 0
        || !S_ISREG(info.st_mode))
        return std::nullopt;
    constexpr qint64 Billion = 1000000000;
    return Identity{info.st_dev,
                    info.st_ino,
                    info.st_size,
                    qint64(info.st_mtim.tv_sec) * Billion + info.st_mtim.tv_nsec,
                    qint64(info.st_ctim.tv_sec) * Billion + info.st_ctim.tv_nsec};
}

// The engine's read of a file, as work ahead for the file at index.
quint64 FilesAhead::readTask(const QByteArray &path, int index)
{
    QList<QByteArray> read = nativeArguments(MetadataReadArguments());
    read.append(path);
    return m_engine.runTask(read, index);
}

bool FilesAhead::isUnchangedSource(const Entry &entry) const
{
    const std::optional<Identity> now = identityOf(entry.source, true);
    return now && *now == entry.sourceIdentity;
}

// The current file and two more per ExifTool: an ExifTool whose copy waits
// for its turn reads the next sources meanwhile, so that a copy can be
// written as soon as one is taken.
int FilesAhead::window() const
{
    return 2 * m_engine.workerCount() + 1;
}

void FilesAhead::begin(const QStringList &sources)
{
    end();
    m_sources = sources;
    m_active = true;
    m_current = 0;
    m_next = 0;
    m_claimed = 0;
    fill();
}

void FilesAhead::end()
{
    m_active = false;
    for (Entry &entry : m_entries)
        drop(entry, true);
    m_entries.clear();
    for (auto write = m_abandonedWrites.cbegin(); write != m_abandonedWrites.cend(); ++write) {
        m_engine.cancelTask(write.key());
        ::unlink(write.value().constData());
    }
    m_abandonedWrites.clear();
    m_sources.clear();
}

void FilesAhead::moveTo(int index)
{
    if (!m_active)
        return;
    m_current = index;
    while (!m_entries.isEmpty() && m_entries.constFirst().index < index) {
        drop(m_entries.first());
        m_entries.removeFirst();
    }
    m_next = std::max(m_next, index);
    fill();
}

FilesAhead::Entry *FilesAhead::entryAt(int index)
{
    for (Entry &entry : m_entries) {
        if (entry.index == index)
            return &entry;
    }
    return nullptr;
}

FilesAhead::Entry *FilesAhead::entryOfTask(quint64 task)
{
    for (Entry &entry : m_entries) {
        if (entry.task == task)
            return &entry;
    }
    return nullptr;
}

// Files the launcher would not hand to the engine, or that cannot get a copy,
// are left to their turn.
void FilesAhead::fill()
{
    while (m_active && m_next < m_sources.size() && m_entries.size() < window()) {
        const int index = m_next++;
        const QString &source = m_sources.at(index);
        Entry entry;
        entry.index = index;
        entry.source = nativePath(source);
        const std::optional<Identity> identity = identityOf(entry.source, true);
        if (!identity || QFileInfo(source).absolutePath().contains(u'%')
            || QFileInfo::exists(OutputPathFor(source)))
            continue;
        entry.sourceIdentity = *identity;
        entry.task = readTask(entry.source, index);
        m_entries.append(entry);
    }
}

// Copies are written in the run's order, as long as every ExifTool's copy
// has been taken.
void FilesAhead::startWrites()
{
    if (!m_active)
        return;
    int present = copiesPresent();
    for (Entry &entry : m_entries) {
        if (present >= m_engine.workerCount())
            return;
        if (entry.stage == Stage::ReadingSource)
            return; // the copies keep the run's order
        if (entry.stage != Stage::SourceRead)
            continue;
        const QString source = QFile::decodeName(entry.source);
        // The values the run takes from the same read at the file's turn.
        const std::optional<LookValues> values = LookValuesOfRead(entry.sourceRead);
        const QString copy = HiddenFile::besideSource(source).path();
        entry.copy = nativePath(copy);
        entry.command = nativeArguments(FaithfulArguments(copy, source, values));
        entry.stage = Stage::Writing;
        entry.task = m_engine.runTask(entry.command, entry.index);
        ++present;
    }
}

int FilesAhead::copiesPresent() const
{
    const auto present = std::count_if(m_entries.cbegin(), m_entries.cend(), [](const Entry &entry) {
        return entry.stage == Stage::Writing || entry.stage == Stage::ReadingCopy || entry.stage == Stage::Ready;
    });
    return int(present + m_abandonedWrites.size());
}

int FilesAhead::copiesWaiting() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const Entry &entry) { return entry.stage == Stage::Ready; }));
}

void FilesAhead::onTaskFinished(quint64 task, bool ok, int status, const QByteArray &output, const QByteArray &errors)
{
    if (const auto abandoned = m_abandonedWrites.constFind(task); abandoned != m_abandonedWrites.cend()) {
        ::unlink(abandoned.value().constData());
        m_abandonedWrites.erase(abandoned);
        startWrites();
        return;
    }
    Entry *entry = entryOfTask(task);
    if (!entry)
        return; // work for a file the run has passed
    entry->task = 0;
    switch (entry->stage) {
    case Stage::ReadingSource:
        onSourceRead(*entry, ok, output);
        break;
    case Stage::Writing:
        onWritten(*entry, ok, status, output, errors);
        break;
    case Stage::ReadingCopy:
        onCopyRead(*entry, ok, output);
        break;
    default:
        break;
    }
    startWrites();
}

void FilesAhead::onSourceRead(Entry &entry, bool ok, const QByteArray &output)
{
    if (!ok) {
        drop(entry);
    } else {
        entry.sourceRead = output;
        entry.stage = Stage::SourceRead;
    }
    if (const quint64 waiting = std::exchange(entry.waitingRead, 0))
        deliverSourceRead(entry, waiting);
}

void FilesAhead::onWritten(Entry &entry, bool ok, int status, const QByteArray &output, const QByteArray &errors)
{
    entry.answer = {status, output, errors};
    // Only a plain success is kept: any message naming the copy would name
    // this copy, not the launcher's. The source is looked at again when the
    // copy is claimed.
    const std::optional<Identity> copy = identityOf(entry.copy, false);
    if (!ok || status != 0 || !copy || output.contains(entry.copy) || errors.contains(entry.copy)) {
        // Cut short, the write may have left part of the copy; finished, all
        // of it. A write ExifTool failed left nothing: it removes its own
        // output, and does not touch a file that was there.
        if (!ok || (status == 0 && copy))
            ::unlink(entry.copy.constData());
        drop(entry);
        settleClaim(entry);
        return;
    }
    entry.copyIdentity = *copy;
    entry.stage = Stage::ReadingCopy;
    entry.task = readTask(entry.copy, entry.index);
}

void FilesAhead::onCopyRead(Entry &entry, bool ok, const QByteArray &output)
{
    entry.copyReadOk = ok;
    entry.copyRead = output;
    entry.stage = Stage::Ready;
    settleClaim(entry);
}

// Gives up the file's preparation: its copy goes, now or when the ExifTool
// writing it is done with it.
void FilesAhead::drop(Entry &entry, bool killWriter)
{
    if (entry.stage == Stage::Writing && entry.task) {
        if (killWriter || m_engine.withdrawTask(entry.task)) {
            m_engine.cancelTask(entry.task);
            ::unlink(entry.copy.constData());
        } else {
            m_abandonedWrites.insert(entry.task, entry.copy);
        }
    } else if (entry.stage == Stage::ReadingCopy || entry.stage == Stage::Ready) {
        if (entry.task && !m_engine.withdrawTask(entry.task) && killWriter)
            m_engine.cancelTask(entry.task);
        ::unlink(entry.copy.constData());
    } else if (entry.task) {
        m_engine.withdrawTask(entry.task);
    }
    entry.task = 0;
    entry.stage = Stage::Dropped;
    if (entry.waitingClaim)
        settleClaim(entry);
}

quint64 FilesAhead::readSource(int index, const QString &source)
{
    Entry *entry = m_active ? entryAt(index) : nullptr;
    if (!entry || entry->stage == Stage::Dropped || entry->source != nativePath(source))
        return readNow(source);
    const quint64 id = ++m_lastId;
    if (entry->stage == Stage::ReadingSource)
        entry->waitingRead = id;
    else
        deliverSourceRead(*entry, id);
    return id;
}

void FilesAhead::deliverSourceRead(Entry &entry, quint64 id)
{
    if (entry.stage == Stage::Dropped || !isUnchangedSource(entry)) {
        drop(entry);
        m_liveReads.insert(m_engine.read(QFile::decodeName(entry.source)), id);
        return;
    }
    deliverLater(id, true, entry.sourceRead);
}

quint64 FilesAhead::readCopy(int index, const QString &copy)
{
    Entry *entry = m_active ? entryAt(index) : nullptr;
    if (entry && entry->stage == Stage::Claimed && entry->copyReadOk) {
        // Renaming and the mode change touch only the change time.
        std::optional<Identity> now = identityOf(nativePath(copy), false);
        if (now) {
            now->changed = entry->copyIdentity.changed;
            if (*now == entry->copyIdentity) {
                const quint64 id = ++m_lastId;
                deliverLater(id, true, entry->copyRead);
                return id;
            }
        }
    }
    return readNow(copy);
}

quint64 FilesAhead::readNow(const QString &path)
{
    const quint64 id = ++m_lastId;
    m_liveReads.insert(m_engine.read(path), id);
    return id;
}

void FilesAhead::deliverLater(quint64 id, bool ok, const QByteArray &output)
{
    QMetaObject::invokeMethod(
        this, [this, id, ok, output] { Q_EMIT readFinished(id, ok, output); }, Qt::QueuedConnection);
}

// Only the current file's command can be answered from here; it waits while
// its copy is being written or read back.
void FilesAhead::claim(const QList<QByteArray> &arguments, const ResidentEngine::AnswerCall &answer)
{
    Entry *entry = m_active ? entryAt(m_current) : nullptr;
    if (!entry || entry->source != arguments.constLast() || entry->waitingClaim) {
        answer(std::nullopt);
        return;
    }
    if (entry->stage == Stage::ReadingSource || entry->stage == Stage::SourceRead) {
        // Not being written yet: cleaning it now is quicker than waiting.
        drop(*entry);
        answer(std::nullopt);
        return;
    }
    entry->claimArguments = arguments;
    entry->waitingClaim = answer;
    if (entry->stage != Stage::Writing && entry->stage != Stage::ReadingCopy)
        settleClaim(*entry);
}

void FilesAhead::settleClaim(Entry &entry)
{
    if (!entry.waitingClaim)
        return;
    const ResidentEngine::AnswerCall answer = std::exchange(entry.waitingClaim, {});
    const QList<QByteArray> arguments = std::exchange(entry.claimArguments, {});
    if (entry.stage == Stage::Ready && handOver(entry, arguments)) {
        ++m_claimed;
        answer(entry.answer);
    } else {
        if (entry.stage != Stage::Dropped)
            drop(entry);
        answer(std::nullopt);
    }
    startWrites();
}

// The prepared copy takes the name the launcher's command asked for, if the
// command is the one prepared and neither its source nor the copy changed.
bool FilesAhead::handOver(Entry &entry, const QList<QByteArray> &arguments)
{
    if (!sameCommandFor(entry.command, arguments) || !isUnchangedSource(entry))
        return false;
    const std::optional<Identity> copy = identityOf(entry.copy, false);
    if (!copy || !(*copy == entry.copyIdentity))
        return false;
    const QByteArray &requested = arguments.at(arguments.size() - 2);
    if (const int error = PlainFiles::moveWithoutReplacing(entry.copy.constData(), requested.constData())) {
        qCDebug(lcRun) << "prepared copy not handed over:" << entry.copy << error;
        return false;
    }
    entry.stage = Stage::Claimed;
    return true;
}
