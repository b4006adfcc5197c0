#include "FilesAhead.h"

#include "copy/CleanCopy.h"
#include "copy/CleaningArguments.h"
#include "copy/CleaningCommand.h"
#include "core/FileHelpers.h"
#include "inspect/MetadataRead.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

FilesAhead::FilesAhead(ResidentEngine &engine, QObject *parent)
    : QObject(parent)
    , m_pool(engine.pool())
    , m_readers(engine.readers())
    , m_engine(engine)
{
    connect(&m_pool, &ExifToolPool::taskFinished, this, &FilesAhead::onTaskFinished);
    connect(&m_readers, &ExifToolPool::taskFinished, this, &FilesAhead::onTaskFinished);
    connect(&m_readers, &ExifToolPool::readFinished, this,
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

std::optional<FileIdentity> FilesAhead::identityOf(const QByteArray &path, bool followLinks, const FileStatus &status)
{
    const std::optional<struct stat> info = status(path, followLinks ? Links::Follow : Links::DoNotFollow);
    if (!info || !S_ISREG(info->st_mode))
        return std::nullopt;
    return FileIdentity::of(*info);
}

// The engine's read of a file, as work ahead for the file at index.
quint64 FilesAhead::readTask(const QByteArray &path, int index, ReadScope scope)
{
    return m_readers.runTask(MetadataReadCommand(path, scope), index);
}

// The source's identity, unless its copy's name is taken: such a file is
// left to its turn.
std::optional<FileIdentity> FilesAhead::identityToPrepare(const QString &source, const FileStatus &status)
{
    const std::optional<FileIdentity> identity = identityOf(nativePath(source), true, status);
    if (!identity || QFileInfo::exists(OutputPathFor(source)))
        return std::nullopt;
    return identity;
}

// The current file, the copies ahead, and one more per ExifTool: the sources
// of the copies ahead are read, so that a copy can be written as soon as one
// is taken.
int FilesAhead::window() const
{
    return copiesAhead() + m_pool.workerCount() + 1;
}

// Two per ExifTool: while one waits for its turn, the ExifTool writes the
// next, so a file whose turn comes quickly still finds its copy ready. And
// room for a shared command's small files besides (never for large ones):
// while the run takes the copies of one, the next is written.
int FilesAhead::copiesAhead() const
{
    return 2 * m_pool.workerCount() + MaxSharedFiles;
}

void FilesAhead::begin(const QStringList &sources)
{
    end();
    // What an earlier run posted still runs, but a folder that has stopped
    // answering holds only that: this run gets workers of its own.
    m_aheadDisk.abandon();
    m_turnDisk.abandon();
    for (DiskWorker &disk : m_copyDisks)
        disk.abandon();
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
    ++m_generation;
    m_looking = 0;
    for (Entry &entry : m_entries)
        drop(entry, Writer::Kill);
    m_entries.clear();
    m_sources.clear();
}

void FilesAhead::moveTo(int index)
{
    if (!m_active)
        return;
    m_current = index;
    for (Entry &entry : m_entries) {
        if (entry.index < index)
            drop(entry);
    }
    prune();
    m_next = std::max(m_next, index);
    fill();
}

// Entries are erased only here, never while a caller holds one.
void FilesAhead::prune()
{
    m_entries.removeIf([this](const Entry &entry) { return entry.state == State::Dropped && entry.index < m_current; });
}

bool FilesAhead::Entry::holdsCopy() const
{
    return state == State::Writing || state == State::Measuring || state == State::ReadingCopy || state == State::Ready
        || state == State::HandingOver || state == State::Abandoned;
}

FilesAhead::Entry *FilesAhead::entryAt(int index)
{
    for (Entry &entry : m_entries) {
        if (entry.index == index && entry.state != State::Abandoned)
            return &entry;
    }
    return nullptr;
}

FilesAhead::Entry *FilesAhead::entryOfSerial(quint64 serial)
{
    for (Entry &entry : m_entries) {
        if (entry.serial == serial)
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
    const auto ahead = [this] {
        return std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [this](const Entry &entry) { return entry.index >= m_current && entry.isLive(); });
    };
    while (m_active && m_next < m_sources.size() && ahead() + m_looking < window()) {
        const int index = m_next++;
        const QString source = m_sources.at(index);
        if (QFileInfo(source).absolutePath().contains(QLatin1Char(CleaningCommand::PatternCode)))
            continue;
        ++m_looking;
        m_aheadDisk.post(
            this, [source, status = m_fileStatus] { return identityToPrepare(source, status); },
            [this, generation = m_generation, index](const std::optional<FileIdentity> &identity) {
                onLooked(generation, index, identity);
            });
    }
}

// The looks come back in the run's order, so the entries keep it.
void FilesAhead::onLooked(quint64 generation, int index, const std::optional<FileIdentity> &identity)
{
    if (generation != m_generation)
        return;
    --m_looking;
    if (m_active && identity && index >= m_current) {
        Entry entry;
        entry.index = index;
        entry.serial = ++m_lastSerial;
        entry.source = nativePath(m_sources.at(index));
        entry.sourceIdentity = *identity;
        entry.task = readTask(entry.source, index);
        m_entries.append(entry);
    }
    fill();
}

DiskWorker &FilesAhead::diskFor(const HiddenFile &copy)
{
    return m_copyDisks[qHash(copy.path()) % std::size(m_copyDisks)];
}

void FilesAhead::removeCopy(const HiddenFile &copy)
{
    diskFor(copy).post([copy] { copy.remove(); });
}

int FilesAhead::copiesPresent() const
{
    return int(
        std::count_if(m_entries.cbegin(), m_entries.cend(), [](const Entry &entry) { return entry.holdsCopy(); }));
}

int FilesAhead::copiesWaiting() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const Entry &entry) { return entry.state == State::Ready; }));
}

void FilesAhead::onTaskFinished(quint64 task, bool ok, int status, const QByteArray &output, const QByteArray &errors)
{
    Entry *entry = entryOfTask(task);
    if (!entry)
        return; // work for a file the run has passed
    if (entry->shared && (entry->state == State::Writing || entry->state == State::Abandoned)) {
        onSharedWritten(task, ok, errors);
        startWrites();
        return;
    }
    entry->task = 0;
    switch (entry->state) {
    case State::ReadingSource:
        onSourceRead(*entry, ok, output);
        break;
    case State::Writing:
        onWritten(*entry, ok, status, output, errors);
        break;
    case State::ReadingCopy:
        onCopyRead(*entry, ok, output);
        break;
    case State::Abandoned:
        removeCopy(entry->copy);
        entry->state = State::Dropped;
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
        entry.state = State::SourceRead;
    }
    if (const quint64 waiting = std::exchange(entry.waitingRead, 0))
        deliverSourceRead(entry, waiting);
}

void FilesAhead::onCopyRead(Entry &entry, bool ok, const QByteArray &output)
{
    entry.copyReadOk = ok;
    entry.copyRead = output;
    entry.state = State::Ready;
    settleClaim(entry);
}

// Gives up the file's preparation. Every state's clean-up is here: its job is
// taken back, and its copy removed now or, while ExifTool still writes it,
// once that write ends (the entry waits as Abandoned).
void FilesAhead::drop(Entry &entry, Writer writer)
{
    switch (entry.state) {
    case State::ReadingSource:
    case State::SourceRead:
        m_readers.withdraw(entry.task);
        break;
    case State::Writing:
    case State::Abandoned:
        // A command the file shares with others is theirs too: it is not
        // taken back, and the file's copy goes when it ends. Killed, it
        // ends for all of them (only when every file is given up).
        if (writer == Writer::LetFinish
            && (entry.shared || (!m_pool.withdraw(entry.task) && m_pool.isRunning(entry.task)))) {
            entry.state = State::Abandoned;
            break;
        }
        m_pool.cancelTask(entry.task);
        removeCopy(entry.copy);
        break;
    case State::Measuring:
        removeCopy(entry.copy);
        break;
    case State::ReadingCopy:
    case State::Ready:
        if (!m_readers.withdraw(entry.task) && writer == Writer::Kill)
            m_readers.cancelTask(entry.task);
        removeCopy(entry.copy);
        break;
    case State::HandingOver:
        return; // onHandedOver settles it
    case State::Claimed:
    case State::Dropped:
        break;
    }
    if (entry.state != State::Abandoned) {
        entry.task = 0;
        entry.state = State::Dropped;
    }
    // The run reads the source while its command runs: the read it waits
    // for comes all the same, made afresh.
    if (const quint64 waiting = std::exchange(entry.waitingRead, 0))
        m_liveReads.insert(m_readers.read(QFile::decodeName(entry.source)), waiting);
    if (entry.waitingClaim)
        settleClaim(entry);
}
