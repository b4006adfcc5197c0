#include "FolderEnumeration.h"

#include "AddFolder.h"
#include "DirectoryReader.h"
#include "FileAttributes.h"
#include "NameChecks.h"
#include "NaturalOrder.h"
#include "WildcardPattern.h"
#include "core/AppError.h"
#include "core/FileHelpers.h"
#include "core/SystemError.h"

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

// Missing rights or a vanished path: the folder leaves the collection quietly.
bool dropsEntry(int error)
{
    return error == EACCES || error == EPERM || error == ENOENT || error == ENOTDIR;
}

QByteArray withoutTrailingSlashes(const QByteArray &native)
{
    qsizetype end = native.size();
    while (end > 1 && native.at(end - 1) == '/')
        --end;
    return native.left(end);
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

} // namespace

FolderEnumeration::FolderEnumeration(Reporter report, const std::atomic_bool *stop)
    : m_report(std::move(report))
    , m_stop(stop)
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

void FolderEnumeration::report(int line, int error, const QString &path) const
{
    if (m_report)
        m_report(line, describe(error, path));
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
// whether the entry stays: a chosen entry stays unless it cannot be read for
// want of rights or because it vanished; a folder found below must also still
// be a folder the walk may enter.
bool FolderEnumeration::visit(const QString &entry, bool chosen, QStringList &next)
{
    const QByteArray native = QFile::encodeName(entry);
    const FolderProbe probe = probeFolder(native);
    if (!probe.isFolder || (!isRootFolder(native) && isHiddenSystemFolder(probe.attributes)))
        return chosen;
    if (native.size() >= PathMax)
        return true;
    const int failure = listSubfolders(entry, native, next);
    if (!failure)
        return true;
    if (dropsEntry(failure))
        return false;
    report(112, failure, entry);
    return true;
}

int FolderEnumeration::listSubfolders(const QString &entry, const QByteArray &native, QStringList &next)
{
    DirectoryContents contents;
    const int failure = readDirectory(native, contents);
    QStringList names;
    for (const QByteArray &name : std::as_const(contents.folders)) {
        if (name.size() <= NameMax && !HasUnusableChars(name))
            names.append(QFile::decodeName(name));
    }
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
    const int failure = readDirectory(withoutTrailingSlashes(QFile::encodeName(key)), contents);
    if (failure == ENOENT || failure == ENOTDIR)
        return {};
    if (failure)
        throw AppError(describe(failure, key));
    return contents.files;
}

QList<MatchedFile> FolderEnumeration::matchingFiles(const QString &folder, const WildcardPattern &pattern) const
{
    const QString key = folderKey(folder);
    const QByteArray nativeFolder = QFile::encodeName(key);
    QList<MatchedFile> matched;
    forEachFile(filesOf(key), [&](EntryType type, const char *name, qsizetype length) {
        QString text;
        if (length > NameMax || nativeFolder.size() + length >= PathMax || !isFaithfulName(name, length, text)
            || !pattern.matches(text))
            return;
        int attributes = Attribute::Archive | (name[0] == '.' ? Attribute::Hidden : 0);
        if (type == EntryType::Link) {
            if (!isRegularFile(nativeFolder + QByteArray::fromRawData(name, length)))
                return;
            attributes |= Attribute::ReparsePoint;
        }
        matched.append({text, attributes});
    });
    std::sort(matched.begin(), matched.end(),
              [](const MatchedFile &left, const MatchedFile &right) { return NaturalLess(left.name, right.name); });
    return matched;
}
