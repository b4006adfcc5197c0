#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <functional>

#include <sys/types.h>

// What one pass over a folder found, in the order the file system gave it.
struct DirectoryContents
{
    // Names of real subfolders. Links to folders are not among them.
    QByteArrayList folders;
    // Entries other than folders packed as [type byte][name bytes][NUL] for
    // each one: regular files, links (whose target is looked at only when a
    // name is wanted), and named pipes, sockets and devices, which a listing
    // reports rather than lists.
    QByteArray files;
};

// File-type bytes stored in DirectoryContents::files.
enum class EntryType : char
{
    Regular = 'f',
    Link = 'l',
    Pipe = 'p',
    Socket = 's',
    Device = 'd',
    Folder = 'D' // kept in DirectoryContents::folders, and what a link may lead to
};

// The entry type of a file of the given st_mode.
[[nodiscard]] EntryType typeOf(mode_t mode);

// Reads the folder (its native path) in one readdir pass, using the type the
// directory entry carries and one fstatat only where that type is unknown.
// Returns 0 or the errno of the failure; entries read before a failure are kept.
[[nodiscard]] int readDirectory(const QByteArray &nativeFolder, DirectoryContents &contents);

// How a walk reads one folder: readDirectory, or in tests a reader that hangs
// as a network mount that stopped answering does.
using DirectoryReader = std::function<int(const QByteArray &nativeFolder, DirectoryContents &contents)>;

// Calls visit(EntryType, const char *name, qsizetype length) for each packed file.
template <typename Visit> void forEachFile(const QByteArray &files, Visit &&visit)
{
    const char *at = files.constData();
    const char *end = at + files.size();
    while (at < end) {
        const auto type = static_cast<EntryType>(*at++);
        const qsizetype length = qstrlen(at);
        visit(type, at, length);
        at += length + 1;
    }
}
