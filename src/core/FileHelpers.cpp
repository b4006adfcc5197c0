#include "FileHelpers.h"

#include <QFile>

#include <unistd.h>

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

std::optional<struct stat> statPath(const QByteArray &nativePath, Links links)
{
    struct stat info = {};
    const int result =
        links == Links::Follow ? ::stat(nativePath.constData(), &info) : ::lstat(nativePath.constData(), &info);
    if (result != 0)
        return std::nullopt;
    return info;
}

bool FileExists(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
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

void DeleteFileQuietly(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (!native.isEmpty())
        ::unlink(native.constData());
}
