/*
 * Wraps stat, lstat, open and unlink for Qt paths, and turns each failure into false, nothing or
 * an empty text. statPath is the one place that reads a status, and the other checks build on it.
 */
#include "FileHelpers.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

std::optional<struct stat> statPath(const QByteArray &nativePath, Links links)
{
    struct stat info = {};
    // Follow reads the link's target and DoNotFollow reads the link itself, which
    // PrivateFolderProblem needs in order to see a link at all.
    const int result =
        links == Links::Follow ? ::stat(nativePath.constData(), &info) : ::lstat(nativePath.constData(), &info);
    if (result != 0)
        return std::nullopt;
    return info;
}

bool FileExists(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // An empty encoded path answers false without a system call.
    return !native.isEmpty() && statPath(native).has_value();
}

bool IsFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty())
        return false;
    const std::optional<struct stat> info = statPath(native);
    return info && S_ISDIR(info->st_mode);
}

bool isRegularFile(const QByteArray &nativePath)
{
    const std::optional<struct stat> info = statPath(nativePath);
    return info && S_ISREG(info->st_mode);
}

// The texts are the tool folder's, where they were first said.
QString PrivateFolderProblem(const struct stat &info)
{
    if (S_ISLNK(info.st_mode))
        return QCoreApplication::translate("ToolFolder", "it is a symbolic link");
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("ToolFolder", "it is not a folder");
    if (info.st_uid != ::getuid())
        return QCoreApplication::translate("ToolFolder", "it belongs to another user");
    // All twelve mode bits count, so setuid, setgid or sticky bits fail too; 0755 reads "mode
    // 755", in octal padded to three digits.
    if ((info.st_mode & 07777) != 0700)
        return QCoreApplication::translate("ToolFolder", "others may write or read it (mode %1, expected 700)")
            .arg(info.st_mode & 07777, 3, 8, QLatin1Char('0'));
    return {};
}

std::optional<QByteArray> ReadOwnRegularFile(const QString &path, qint64 most)
{
    // The status is taken without following links before the open, so a link to another user's
    // file is refused.
    const auto info = statPath(nativePath(path), Links::DoNotFollow);
    if (!info || !S_ISREG(info->st_mode) || info->st_uid != ::getuid())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return most < 0 ? file.readAll() : file.read(most);
}

void DeleteFileQuietly(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (!native.isEmpty())
        ::unlink(native.constData());
}

QString environmentFolder(const char *name)
{
    const QString folder = qEnvironmentVariable(name);
    // A relative or unset value gives an empty text; "/data//" gives "/data".
    return folder.startsWith(u'/') ? withoutTrailingSlashes(folder) : QString();
}
