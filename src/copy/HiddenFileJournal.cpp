#include "HiddenFileJournal.h"

#include "HiddenFile.h"
#include "core/FileHelpers.h"
#include "core/SystemError.h"
#include "image/CopyLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A journal beyond this is damaged; what lies past it is not read.
constexpr qsizetype LargestJournal = qsizetype(64) << 20;
constexpr off_t CompactAbove = off_t(1) << 20;

// Made 0700 if missing; an existing one must be a folder of this user's, not
// a link, and is kept private.
bool preparePrivateFolder(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        QDir().mkpath(QFileInfo(folder).path());
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(native.constData(), 0700) == 0;
}

bool isHex(QByteArrayView text)
{
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool isStrictHex(QByteArrayView text)
{
    return !text.isEmpty() && text.size() % 2 == 0 && isHex(text);
}

// One record as it stands in the journal; the folder and the name stay in
// hex, which is also what tells two records of one file.
struct Record
{
    bool made = false;
    HiddenFileJournal::Entry entry; // without its folder and name
    QByteArrayView key; // "<folder hex> <name hex>"
};

// One complete line, or nothing when it is not one this program wrote. A
// journal holds a record or three for every copy of every run, so a line is
// cut where it lies, without copies of its fields.
std::optional<Record> parseLine(QByteArrayView line)
{
    QByteArrayView fields[7];
    qsizetype last = 0; // the field being cut
    for (QByteArrayView rest = line;; ++last) {
        if (last == 7)
            return std::nullopt; // a field too many
        const qsizetype space = rest.indexOf(' ');
        fields[last] = space < 0 ? rest : rest.first(space);
        if (space < 0)
            break;
        rest = rest.sliced(space + 1);
    }
    if (last != 6 || fields[6] != "." || (fields[1] != "made" && fields[1] != "gone") || !isStrictHex(fields[4])
        || !isStrictHex(fields[5]))
        return std::nullopt;
    const qsizetype colon = fields[0].indexOf(':');
    bool pidOk = false;
    bool startOk = false;
    bool deviceOk = false;
    bool inodeOk = false;
    Record record;
    record.made = fields[1] == "made";
    HiddenFileJournal::Entry &entry = record.entry;
    entry.pid = colon < 0 ? 0 : fields[0].first(colon).toInt(&pidOk);
    entry.started = colon < 0 ? 0 : fields[0].sliced(colon + 1).toULongLong(&startOk);
    entry.device = fields[2].toULongLong(&deviceOk);
    entry.inode = fields[3].toULongLong(&inodeOk);
    if (!pidOk || !startOk || entry.pid <= 0 || !deviceOk || !inodeOk)
        return std::nullopt;
    record.key = QByteArrayView(fields[4].begin(), fields[5].end());
    return record;
}

// The entry a record names, once its folder and name are read out of hex;
// nothing when they cannot be a hidden copy's place.
std::optional<HiddenFileJournal::Entry> entryOf(const Record &record)
{
    const qsizetype space = record.key.indexOf(' ');
    HiddenFileJournal::Entry entry = record.entry;
    entry.folder = QByteArray::fromHex(record.key.first(space).toByteArray());
    entry.name = QByteArray::fromHex(record.key.sliced(space + 1).toByteArray());
    if (!entry.folder.startsWith('/') || entry.name.isEmpty() || entry.name.contains('/'))
        return std::nullopt;
    return entry;
}

} // namespace

// The kernel's start time of a living process, in clock ticks since boot;
// with the pid it names one process, whatever pid is reused later. 0 when the
// process is gone or a zombie.
quint64 HiddenFileJournal::startOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.read(4096);
    // The name in parentheses may hold spaces and parentheses itself.
    const qsizetype close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr qsizetype StartField = 19; // field 22, counted from the state (field 3)
    if (close < 0 || fields.size() <= StartField || fields[0] == "Z" || fields[0] == "X")
        return 0;
    return fields[StartField].toULongLong();
}

namespace {

// Removes the entry's file only when it is certainly the copy recorded.
bool removeIfOurs(const HiddenFileJournal::Entry &entry)
{
    if (!HiddenFileJournal::isHiddenName(entry.name))
        return false;
    const int folder = ::open(entry.folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct stat info
    {
    };
    bool removed = false;
    if (::fstatat(folder, entry.name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
        && info.st_uid == ::getuid()
        && (entry.inode == 0 || (quint64(info.st_dev) == entry.device && quint64(info.st_ino) == entry.inode)))
        removed = ::unlinkat(folder, entry.name.constData(), 0) == 0;
    ::close(folder);
    return removed;
}

quint64 ownStart()
{
    static const quint64 start = HiddenFileJournal::startOf(::getpid());
    return start;
}

} // namespace

HiddenFileJournal::HiddenFileJournal(const QString &folder)
{
    if (folder.isEmpty() || !preparePrivateFolder(folder)) {
        qCWarning(lcCopy) << "No journal of hidden copies: the folder" << folder << "is not private";
        return;
    }
    m_path = folder + QStringLiteral("/hidden-copies");
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        qCWarning(lcCopy) << "No journal of hidden copies:" << m_path << systemMessage(errno);
        return;
    }
    struct stat info
    {
    };
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        qCWarning(lcCopy) << "No journal of hidden copies:" << m_path << "is not a file of this user's";
        ::close(std::exchange(m_fd, -1));
    }
}

HiddenFileJournal::~HiddenFileJournal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

HiddenFileJournal &HiddenFileJournal::forThisUser()
{
    static HiddenFileJournal journal(userFolder());
    return journal;
}

QString HiddenFileJournal::userFolder()
{
    if (const QString runtime = environmentFolder("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        return runtime + QStringLiteral("/kelvane");
    if (const QString state = environmentFolder("XDG_STATE_HOME"); !state.isEmpty())
        return state + QStringLiteral("/kelvane");
    const QString home = environmentFolder("HOME");
    return home.isEmpty() ? QString() : home + QStringLiteral("/.local/state/kelvane");
}

void HiddenFileJournal::recordMade(const QByteArray &folder, const QByteArray &name, quint64 device, quint64 inode)
{
    append(recordLine(true, {::getpid(), ownStart(), device, inode, folder, name}));
}

void HiddenFileJournal::recordGone(const QByteArray &folder, const QByteArray &name)
{
    append(recordLine(false, {::getpid(), ownStart(), 0, 0, folder, name}));
}

QByteArray HiddenFileJournal::recordLine(bool made, const Entry &entry)
{
    return QByteArray::number(entry.pid) + ':' + QByteArray::number(entry.started) + (made ? " made " : " gone ")
        + QByteArray::number(entry.device) + ' ' + QByteArray::number(entry.inode) + ' ' + entry.folder.toHex() + ' '
        + entry.name.toHex() + " .\n";
}

bool HiddenFileJournal::isHiddenName(const QByteArray &name)
{
    const qsizetype dot = HiddenStemLength - 1;
    return name.startsWith(HiddenNamePrefix) && name.size() > dot && name.at(dot) == '.'
        && isHex(QByteArrayView(name).sliced(HiddenNamePrefixLength, HiddenNameHexDigits)) && !name.contains('/');
}

QList<HiddenFileJournal::Entry> HiddenFileJournal::outstanding(const QByteArray &bytes)
{
    // In the order made; a name struck leaves a hole, so that a long journal
    // is read in one pass. The bytes after the last newline are a record torn
    // by a kill.
    QList<std::optional<Record>> records;
    QHash<QByteArrayView, qsizetype> at;
    const QByteArrayView whole = QByteArrayView(bytes).first(bytes.lastIndexOf('\n') + 1);
    for (qsizetype start = 0; start < whole.size();) {
        const qsizetype end = whole.indexOf('\n', start);
        const std::optional<Record> parsed = parseLine(whole.sliced(start, end - start));
        start = end + 1;
        if (!parsed)
            continue;
        const auto known = at.constFind(parsed->key);
        if (!parsed->made && known != at.constEnd()) {
            records[*known].reset();
            at.erase(known);
        } else if (parsed->made && known != at.constEnd() && parsed->entry.inode != 0) {
            records[*known] = parsed;
        } else if (parsed->made && known == at.constEnd()) {
            at.insert(parsed->key, records.size());
            records.append(parsed);
        }
    }
    QList<Entry> left;
    for (const std::optional<Record> &record : std::as_const(records)) {
        if (!record)
            continue;
        if (const std::optional<Entry> entry = entryOf(*record))
            left.append(*entry);
    }
    return left;
}

int HiddenFileJournal::sweep()
{
    if (m_fd < 0)
        return 0;
    const QMutexLocker locker(&m_mutex);
    ::flock(m_fd, LOCK_EX);
    const int removed = sweepLocked();
    ::flock(m_fd, LOCK_UN);
    if (removed > 0)
        qCInfo(lcCopy) << "Removed" << removed << "hidden copies left by a run that ended early";
    return removed;
}

int HiddenFileJournal::sweepLocked()
{
    QByteArray kept;
    int removed = 0;
    for (const Entry &entry : outstanding(readAll())) {
        if (startOf(entry.pid) == entry.started)
            kept += recordLine(true, entry);
        else if (removeIfOurs(entry))
            ++removed;
    }
    if (::ftruncate(m_fd, 0) != 0 || ::write(m_fd, kept.constData(), size_t(kept.size())) != kept.size())
        qCWarning(lcCopy) << "Cannot rewrite the journal of hidden copies" << m_path << systemMessage(errno);
    // Twice what is still outstanding, so that a long run compacts now and
    // then rather than at every record.
    m_compactAbove = std::max(CompactAbove, off_t(kept.size()) * 2);
    return removed;
}

QByteArray HiddenFileJournal::readAll() const
{
    QByteArray bytes;
    char buffer[65536];
    for (off_t offset = 0; bytes.size() < LargestJournal;) {
        const ssize_t got = ::pread(m_fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, got);
        offset += got;
    }
    return bytes;
}

void HiddenFileJournal::append(const QByteArray &lines)
{
    if (m_fd < 0)
        return;
    const QMutexLocker locker(&m_mutex);
    // One write a record under the lock: a sweep never sees half of one.
    ::flock(m_fd, LOCK_EX);
    struct stat info
    {
    };
    char last = '\n';
    const bool sized = ::fstat(m_fd, &info) == 0;
    if (sized && info.st_size > 0 && ::pread(m_fd, &last, 1, info.st_size - 1) != 1)
        last = '\n';
    // A line torn by a killed program is ended, so that this one stays whole.
    const QByteArray record = last == '\n' ? lines : '\n' + lines;
    if (::write(m_fd, record.constData(), size_t(record.size())) != record.size())
        qCWarning(lcCopy) << "Cannot record a hidden copy in" << m_path << systemMessage(errno);
    // A window open for many runs keeps the journal short.
    if (sized && info.st_size > m_compactAbove)
        sweepLocked();
    ::flock(m_fd, LOCK_UN);
}
