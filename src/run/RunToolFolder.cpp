/*
 * Makes, checks and removes the folder of one run, and sweeps away the folders and error files
 * that ended runs left in the shared tool folder. create() picks the base folder, clears abandoned
 * entries there, then makes a new 0700 folder named by pid, start time and a random suffix.
 * provision() writes the tool into it and records its identity, which ensureTool() compares before
 * each start. Removals work through descriptors opened with O_NOFOLLOW and unlink only entries
 * that are not folders, so a link in the folder is unlinked rather than followed. The destructor
 * calls remove(), which does nothing once the path is cleared.
 */
#include "RunToolFolder.h"

#include "copy/HiddenFileJournal.h"
#include "core/AppError.h"
#include "core/FileHelpers.h"
#include "core/Logging.h"
#include "core/SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// These must agree with the literal prefixes in the patterns of ownerOf() and errorFileOwner(), or
// the names made here would not be recognised as left behind later.
const QString RunPrefix = QStringLiteral("run-");
const QString ErrorPrefix = QStringLiteral("errors-");

quint64 ownStart()
{
    // Computed once per process: the start time of this pid goes into the folder name, so isGone()
    // can tell a reused pid from this process.
    static const quint64 start = HiddenFileJournal::startOf(::getpid());
    return start;
}

// The pid of an error file an earlier version left beside its tool.
std::optional<pid_t> errorFileOwner(const QByteArray &name)
{
    // One to ten digits with no leading zero; a ten-digit value can still exceed INT_MAX
    // (9999999999, for instance), which the check below rejects.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("errors-([1-9][0-9]{0,9})")));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(name));
    bool ok = false;
    // ok stays false when there is no match, so names such as errors-0 or errors-12-odd yield
    // nothing.
    const qint64 pid = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
    if (!ok || pid > INT_MAX)
        return std::nullopt;
    return pid_t(pid);
}

// Opens the folder name in parent without following a link, when it is a
// folder of this user's.
int openOwnFolder(int parent, const char *name)
{
    // O_NOFOLLOW makes the open fail on a link and O_DIRECTORY on anything that is not a folder;
    // the owner is checked on the opened descriptor, so the folder checked is the folder used.
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info
    {
    };
    // A failed open returns its -1 unchanged; a folder of another user is closed and also reported
    // as -1.
    if (folder >= 0 && (::fstat(folder, &info) != 0 || info.st_uid != ::getuid())) {
        ::close(folder);
        return -1;
    }
    return folder;
}

// A run's folder holds files and a socket; what else may stand there is
// removed as an entry, never entered or followed.
bool removeRunFolder(int parent, const char *name)
{
    const int folder = openOwnFolder(parent, name);
    if (folder < 0)
        return false;
    // On success fdopendir takes over the descriptor, so from then on only closedir closes it; on
    // failure it is still ours to close.
    DIR *entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return false;
    }
    while (const dirent *entry = ::readdir(entries)) {
        struct stat info
        {
        };
        // Entries are examined with AT_SYMLINK_NOFOLLOW, so a link is unlinked itself; a subfolder
        // is left in place, which makes the final removal of the folder fail.
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0
            && ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
    // True only when the folder itself went, which needs every entry above to have been unlinked.
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

} // namespace

RunToolFolder::RunToolFolder(ToolFolder::ExecutableProbe canExecute)
    : m_canExecute(std::move(canExecute))
{
}

RunToolFolder::~RunToolFolder()
{
    remove();
}

void RunToolFolder::create()
{
    // A second create() first removes the folder of the previous one, so one object holds at most
    // one run folder.
    remove();
    m_base = ToolFolder::choose(m_canExecute);
    if (const int removed = removeAbandoned(m_base); removed > 0)
        qCInfo(lcRun).noquote() << "Removed" << removed << "tool folders left by runs that ended early in" << m_base;
    // The stem reads like <base>/run-4211-98765-; the suffix is eight lowercase hex digits,
    // zero-padded, matching the [0-9a-f]{8} that ownerOf() expects.
    const QString stem =
        m_base + u'/' + RunPrefix + QString::number(::getpid()) + u'-' + QString::number(ownStart()) + u'-';
    // EEXIST means the name is taken and leads to a new random suffix; any other error throws at
    // once, and 16 collisions in a row throw as EEXIST.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString folder =
            stem + QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
        if (::mkdir(nativePath(folder).constData(), 0700) == 0) {
            m_path = folder;
            // Made 0700 by us, but the umask or an odd file system could say otherwise.
            ToolFolder::ensurePrivate(m_path);
            return;
        }
        if (errno != EEXIST)
            throw AppError(QCoreApplication::translate("ToolFolder", "Cannot create the tool folder %1: %2")
                               .arg(folder, systemMessage(errno)));
    }
    throw AppError(QCoreApplication::translate("ToolFolder", "Cannot create the tool folder %1: %2")
                       .arg(stem, systemMessage(EEXIST)));
}

void RunToolFolder::provision(const QString &programFolder)
{
    m_image = ToolImage(programFolder);
    writeTool();
}

void RunToolFolder::ensureTool()
{
    // An unset m_written (no tool written yet, or written but not found afterwards) always leads
    // to a rewrite.
    if (m_written && toolIdentity() == m_written)
        return;
    qCWarning(lcRun).noquote() << "The tool" << toolPath() << "is not the one this run wrote; writing it again";
    writeTool();
}

void RunToolFolder::writeTool()
{
    // Cleared first, so that when WriteTool throws, the next ensureTool() writes again instead of
    // trusting the old identity.
    m_written.reset();
    WriteTool(toolPath(), m_image);
    m_written = toolIdentity();
}

std::optional<FileIdentity> RunToolFolder::toolIdentity() const
{
    // Links are not followed, so a link at the tool path, or a file of another user, counts as no
    // tool and forces a rewrite.
    const auto info = statPath(nativePath(toolPath()), Links::DoNotFollow);
    if (!info || !S_ISREG(info->st_mode) || info->st_uid != ::getuid())
        return std::nullopt;
    return FileIdentity::of(*info);
}

void RunToolFolder::remove()
{
    if (m_path.isEmpty())
        return;
    const int base = ::open(nativePath(m_base).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The run folder is removed relative to the opened base, by its last path component only.
    if (base < 0 || !removeRunFolder(base, nativePath(m_path.mid(m_path.lastIndexOf(u'/') + 1)).constData()))
        qCWarning(lcRun).noquote() << "Cannot remove the run's tool folder" << m_path << systemMessage(errno);
    if (base >= 0)
        ::close(base);
    // Cleared even when removal failed, so later calls and the destructor do not try again.
    m_path.clear();
    m_written.reset();
}

QString RunToolFolder::errorFile(int position) const
{
    // The name alternates by parity: file 3 writes errors-<pid>-odd while the launcher of file 4
    // starts on errors-<pid>-even.
    return m_path + u'/' + ErrorPrefix + QString::number(::getpid())
        + (position % 2 != 0 ? QStringLiteral("-odd") : QStringLiteral("-even"));
}

std::optional<RunToolFolder::Owner> RunToolFolder::ownerOf(const QByteArray &name)
{
    // Twenty digits is the width of a 64-bit value; the pid field has the same bounds as in
    // errorFileOwner().
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("run-([1-9][0-9]{0,9})-([0-9]{1,20})-[0-9a-f]{8}")));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(name));
    if (!match.hasMatch())
        return std::nullopt;
    bool pidOk = false;
    bool startOk = false;
    const qint64 pid = match.captured(1).toLongLong(&pidOk);
    const quint64 started = match.captured(2).toULongLong(&startOk);
    // toULongLong fails on a twenty-digit value beyond the 64-bit range, so such a name is
    // ignored.
    if (!pidOk || !startOk || pid > INT_MAX)
        return std::nullopt;
    return Owner{pid_t(pid), started};
}

// A start time of 0 means /proc could not tell; then the pid alone decides.
bool RunToolFolder::isGone(const Owner &owner)
{
    // Signal 0 only probes. ESRCH means no such process; any other failure, such as EPERM for
    // another user's process, falls through to the start-time check.
    if (::kill(owner.pid, 0) != 0 && errno == ESRCH)
        return true;
    const quint64 started = HiddenFileJournal::startOf(owner.pid);
    // Gone only when both start times are known and differ, that is, the pid now belongs to a
    // later process.
    return owner.started != 0 && started != 0 && started != owner.started;
}

int RunToolFolder::removeAbandoned(const QString &base)
{
    const int folder = ::open(nativePath(base).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return 0;
    // The listing gets its own descriptor, because closedir closes it while folder stays open for
    // the removals below.
    const int listing = ::dup(folder);
    DIR *entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    QByteArrayList runFolders;
    QByteArrayList errorFiles;
    // Names are collected first and removed only after the listing is closed, so nothing is
    // unlinked while readdir walks the same folder.
    while (const dirent *entry = entries ? ::readdir(entries) : nullptr) {
        const QByteArray name(entry->d_name);
        if (const auto owner = ownerOf(name); owner && isGone(*owner))
            runFolders.append(name);
        else if (const auto pid = errorFileOwner(name); pid && isGone({*pid, 0}))
            errorFiles.append(name);
    }
    if (entries)
        ::closedir(entries);
    else if (listing >= 0)
        ::close(listing);
    int removed = 0;
    for (const QByteArray &name : std::as_const(runFolders))
        removed += removeRunFolder(folder, name.constData()) ? 1 : 0;
    // Old error files are unlinked only when they are regular files of this user's, and they do
    // not count towards the returned total.
    for (const QByteArray &name : std::as_const(errorFiles)) {
        struct stat info
        {
        };
        if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::getuid())
            ::unlinkat(folder, name.constData(), 0);
    }
    ::close(folder);
    return removed;
}
