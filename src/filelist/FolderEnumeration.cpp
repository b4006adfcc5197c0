#include "FolderEnumeration.h"

#include "AddFolder.h"
#include "DirectoryReader.h"
#include "FileAttributes.h"
#include "NameChecks.h"
#include "NaturalOrder.h"
#include "WildcardPattern.h"
#include "core/AppError.h"
#include "core/FileHelpers.h"
#include "core/Logging.h"
#include "core/SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>

namespace {

// The walk stays out of a hidden system folder (22), linked or not (1046),
// as Windows does; nothing is system on Linux, so today none is kept out.
constexpr int HiddenSystemFolder = Attribute::Hidden | Attribute::System | Attribute::Directory;
constexpr int HiddenSystemFolderLink = HiddenSystemFolder | Attribute::ReparsePoint;

bool isHiddenSystemFolder(int attributes)
{
    return attributes == HiddenSystemFolder || attributes == HiddenSystemFolderLink;
}

// A folder that vanished during the walk held nothing to miss: it leaves the
// collection with no more than a debug line. Every other failure is said.
bool vanished(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("FolderEnumeration", text);
}

bool isRootFolder(const QByteArray &native)
{
    return !native.isEmpty() && std::all_of(native.begin(), native.end(), [](char c) { return c == '/'; });
}

// "//" (the root as the collection holds it) and "/" name the same folder.
QString folderKey(const QString &folder)
{
    qsizetype end = folder.size();
    while (end > 0 && folder.at(end - 1) == u'/')
        --end;
    return folder.left(end) + u'/';
}

struct FolderProbe
{
    bool isFolder = false;
    int attributes = 0;
};

// IsFolder and the attribute value together: one lstat, and a stat only for
// a link. A path that cannot be read is no folder.
FolderProbe probeFolder(const QByteArray &native)
{
    int failure = 0;
    const int attributes = readAttributes(withoutTrailingSlashes(native), &failure);
    return {!failure && (attributes & Attribute::Directory), attributes};
}

QString describe(int error, const QString &path)
{
    return QStringLiteral("%1 (%2)").arg(systemMessage(error), path);
}

// Why a folder name found in a walk is not entered.
QString folderNameProblem(const QByteArray &name)
{
    QString text;
    if (name.size() > NameMax)
        return translated(QT_TRANSLATE_NOOP("FolderEnumeration", "the name is too long"));
    if (!isFaithfulName(name.constData(), name.size(), text))
        return translated(QT_TRANSLATE_NOOP("FolderEnumeration", "the name is not valid UTF-8"));
    return translated(QT_TRANSLATE_NOOP("FolderEnumeration", "the folder name holds a control character or a \"?\""));
}

// Hidden and backup files are left out of a listing, so nothing is said
// about them.
bool isShownName(const QByteArray &name)
{
    return !name.startsWith('.') && !name.startsWith('~');
}

// Links among a folder's entries that lead to folders: the walk never enters
// them. Looked up only when someone asks to see what was skipped.
void logFolderLinks(const QString &entry, const QByteArray &native, const QByteArray &files)
{
    forEachFile(files, [&](EntryType type, const char *name, qsizetype length) {
        if (type != EntryType::Link)
            return;
        const std::optional<struct stat> target = statPath(native + QByteArray(name, length));
        if (target && S_ISDIR(target->st_mode))
            qCDebug(lcFileList) << "Did not enter the link to a folder" << entry + QFile::decodeName(name);
    });
}

} // namespace

FolderEnumeration::FolderEnumeration(const std::atomic_bool *stop, DirectoryReader reader)
    : m_stop(stop)
    , m_read(std::move(reader))
{
}

QString FolderEnumeration::procedurePath()
{
    return QStringLiteral("Ardmoor2021/08/31.AddFolder.GetSubDirectories2016");
}

bool FolderEnumeration::stopped() const
{
    return m_stop && m_stop->load(std::memory_order_relaxed);
}

void FolderEnumeration::skip(const QByteArray &native, const QString &reason, bool isFolder)
{
    m_skipped.append({native, reason, isFolder});
}

void FolderEnumeration::GetSubDirectories2016(QStringList &collection)
{
    walkLevel(collection, true);
}

// Keeps the level's entries that stay, in order, in one pass (a wide level
// with many unreadable folders stays linear), then appends the levels below.
void FolderEnumeration::walkLevel(QStringList &level, bool chosen)
{
    QStringList kept;
    kept.reserve(level.size());
    QStringList next;
    for (qsizetype position = 0; position < level.size(); ++position) {
        if (stopped()) {
            level = kept + level.mid(position);
            return;
        }
        if (visit(level.at(position), chosen, next))
            kept.append(level.at(position));
    }
    if (!next.isEmpty())
        walkLevel(next, false);
    if (!stopped())
        kept.append(next);
    level = std::move(kept);
}

// Reads the entry's subfolders into next, looking at the entry once. Returns
// whether the entry stays: a chosen entry stays unless it cannot be read or
// vanished; a folder found below must also still be a folder the walk may enter.
bool FolderEnumeration::visit(const QString &entry, bool chosen, QStringList &next)
{
    const QByteArray native = QFile::encodeName(entry);
    const FolderProbe probe = probeFolder(native);
    if (!probe.isFolder || (!isRootFolder(native) && isHiddenSystemFolder(probe.attributes)))
        return chosen;
    if (native.size() >= PathMax) {
        qCDebug(lcFileList) << "Did not enter the folder, its path is too long:" << entry;
        skip(withoutTrailingSlashes(native), translated(QT_TRANSLATE_NOOP("FolderEnumeration", "the path is too long")),
             true);
        return true;
    }
    const int failure = listSubfolders(entry, native, next);
    if (!failure)
        return true;
    qCDebug(lcFileList) << "Skipped the folder" << entry << qUtf8Printable(systemMessage(failure));
    if (!vanished(failure))
        skip(withoutTrailingSlashes(native), systemMessage(failure), true);
    return false;
}

int FolderEnumeration::listSubfolders(const QString &entry, const QByteArray &native, QStringList &next)
{
    DirectoryContents contents;
    const int failure = m_read(native, contents);
    QStringList names;
    for (const QByteArray &name : std::as_const(contents.folders)) {
        if (name.size() <= NameMax && !HasUnusableChars(name)) {
            names.append(QFile::decodeName(name));
            continue;
        }
        qCDebug(lcFileList) << "Skipped the folder name" << name << "in" << entry << "(too long or unusable)";
        skip(native + name, folderNameProblem(name), true);
    }
    if (lcFileList().isDebugEnabled())
        logFolderLinks(entry, native, contents.files);
    SortNaturally(names);
    for (const QString &name : std::as_const(names))
        next.append(entry + name + u'/');
    if (!failure)
        m_files.insert(folderKey(entry), contents.files);
    return failure;
}

QByteArray FolderEnumeration::filesOf(const QString &key) const
{
    const auto cached = m_files.constFind(key);
    if (cached != m_files.constEnd())
        return *cached;
    // Without its '/' a folder at the length limit can still be opened.
    DirectoryContents contents;
    const int failure = m_read(withoutTrailingSlashes(QFile::encodeName(key)), contents);
    if (failure == ENOENT || failure == ENOTDIR) {
        qCDebug(lcFileList) << "No files in" << key << qUtf8Printable(systemMessage(failure));
        return {};
    }
    if (failure)
        throw AppError(describe(failure, key));
    return contents.files;
}

QList<MatchedFile> FolderEnumeration::matchingFiles(const QString &folder, const WildcardPattern &pattern)
{
    const QString key = folderKey(folder);
    const QByteArray nativeFolder = QFile::encodeName(key);
    QList<MatchedFile> matched;
    const qsizetype skippedBefore = m_skipped.size();
    forEachFile(filesOf(key), [&](EntryType type, const char *name, qsizetype length) {
        QString text;
        if (length > NameMax || nativeFolder.size() + length >= PathMax || !isFaithfulName(name, length, text)) {
            qCDebug(lcFileList) << "Skipped the file name" << QByteArray(name, length) << "in" << key
                                << "(too long or unusable)";
            skipFile(nativeFolder + QByteArray(name, length), pattern);
            return;
        }
        if (!pattern.matches(text))
            return;
        int attributes = Attribute::Archive | (name[0] == '.' ? Attribute::Hidden : 0);
        if (type == EntryType::Link) {
            const QByteArray native = nativeFolder + QByteArray(name, length);
            const std::optional<struct stat> target = statPath(native);
            if (!target || !S_ISREG(target->st_mode)) {
                // A link to a folder is not entered, by rule, and not said.
                if (!target || !S_ISDIR(target->st_mode))
                    skipOther(native, target ? typeOf(target->st_mode) : EntryType::Link);
                return;
            }
            attributes |= Attribute::ReparsePoint;
        } else if (type != EntryType::Regular) {
            skipOther(nativeFolder + QByteArray(name, length), type);
            return;
        }
        matched.append({text, attributes});
    });
    std::sort(matched.begin(), matched.end(),
              [](const MatchedFile &left, const MatchedFile &right) { return NaturalLess(left.name, right.name); });
    // Said in the order of their names, not the order the folder gave them.
    std::sort(m_skipped.begin() + skippedBefore, m_skipped.end(),
              [](const SkippedPath &left, const SkippedPath &right) { return left.path < right.path; });
    return matched;
}

// A named pipe or the like under a photo's name, or a link that leads to one
// or nowhere: no copy can be made of it, and it is said rather than left out
// in silence. `type` is what the entry, or the link's target, is; Link for a
// link that leads nowhere.
void FolderEnumeration::skipOther(const QByteArray &native, EntryType type)
{
    if (!isShownName(native.mid(native.lastIndexOf('/') + 1)))
        return;
    const char *reason = nullptr;
    switch (type) {
    case EntryType::Pipe:
        reason = QT_TRANSLATE_NOOP("FolderEnumeration", "it is a named pipe, not a file");
        break;
    case EntryType::Socket:
        reason = QT_TRANSLATE_NOOP("FolderEnumeration", "it is a socket, not a file");
        break;
    case EntryType::Device:
        reason = QT_TRANSLATE_NOOP("FolderEnumeration", "it is a device, not a file");
        break;
    case EntryType::Link:
    case EntryType::Regular:
    case EntryType::Folder:
        reason = QT_TRANSLATE_NOOP("FolderEnumeration", "it is a link that leads nowhere");
        break;
    }
    skip(native, translated(reason), false);
}

// Said only for a name the action would have listed: one that matches, read
// as well as it can be, and is not hidden.
void FolderEnumeration::skipFile(const QByteArray &native, const WildcardPattern &pattern)
{
    const QByteArray name = native.mid(native.lastIndexOf('/') + 1);
    if (!isShownName(name) || !pattern.matches(QString::fromUtf8(name)))
        return;
    QString text;
    if (name.size() <= NameMax && native.size() < PathMax && !isFaithfulName(name.constData(), name.size(), text))
        skip(native, translated(QT_TRANSLATE_NOOP("FolderEnumeration", "the name is not valid UTF-8")), false);
    else
        skip(native, translated(QT_TRANSLATE_NOOP("FolderEnumeration", "the name or its path is too long")), false);
}
