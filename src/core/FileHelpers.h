#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include <sys/stat.h>

// Small helpers for paths and files. The yes/no questions turn every failure
// into "no": callers that need the reason use statPath and read errno.

enum class Links
{
    Follow,
    DoNotFollow
};

// The path in the file system's own encoding, for POSIX calls.
[[nodiscard]] QByteArray nativePath(const QString &path);

// The path without the '/' that end it; the root "/" stays itself.
template <typename Path>
[[nodiscard]] Path withoutTrailingSlashes(Path path)
{
    while (path.size() > 1 && path.back() == u'/')
        path.chop(1);
    return path;
}

// The one stat wrapper: the entry's status, or nothing (errno says why).
// The folder an environment variable names, when it names one by an
// absolute path (without trailing slashes); empty otherwise.
[[nodiscard]] QString environmentFolder(const char *name);

[[nodiscard]] std::optional<struct stat> statPath(const QByteArray &nativePath, Links links = Links::Follow);

// How a caller reads a file's status: statPath, or in tests one that hangs
// as a folder that stops answering would.
using FileStatus = std::function<std::optional<struct stat>(const QByteArray &nativePath, Links links)>;

// True when the path's modification time can be read. Never fails.
[[nodiscard]] bool FileExists(const QString &path);

// True when the path, links followed, names an existing folder. Never fails.
[[nodiscard]] bool IsFolder(const QString &path);

// True when the native path, links followed, names an existing regular file. Never fails.
[[nodiscard]] bool isRegularFile(const QByteArray &nativePath);

// Why the entry whose status (not following links) is info is not a folder
// only this user may enter: a link, not a folder, another user's, or a mode
// other than 0700. Empty when it is one.
[[nodiscard]] QString PrivateFolderProblem(const struct stat &info);

// The bytes of the file at path, up to most of them (all when negative), when
// it is a regular file of this user's, not a link; nothing otherwise.
[[nodiscard]] std::optional<QByteArray> ReadOwnRegularFile(const QString &path, qint64 most = -1);

// Removes one file; every failure is swallowed.
void DeleteFileQuietly(const QString &path);
