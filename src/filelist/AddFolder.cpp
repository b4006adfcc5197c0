#include "AddFolder.h"

#include "WildcardPattern.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

void GetSubDirectories2016(QStringList &collection, const FolderEnumeration::Reporter &report)
{
    FolderEnumeration(report).GetSubDirectories2016(collection);
}

QStringList ListMatchingFiles(const QString &folder, const QString &pattern)
{
    QStringList names;
    const QList<MatchedFile> files = FolderEnumeration().matchingFiles(folder, WildcardPattern(pattern));
    names.reserve(files.size());
    for (const MatchedFile &file : files)
        names.append(file.name);
    return names;
}

bool IsExistingFile(const QString &path)
{
    return !path.isEmpty() && isRegularFile(QFile::encodeName(path));
}

bool isRegularFile(const QByteArray &nativePath)
{
    struct stat info = {};
    return ::stat(nativePath.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HasUnusableChars(const QByteArray &name)
{
    QString text;
    if (!isFaithfulName(name.constData(), name.size(), text))
        return true;
    for (const char32_t code : text.toUcs4()) {
        if (code < 32 || (code >= 127 && code <= 159) || code == U'?')
            return true;
    }
    return false;
}

bool HasUnusableChars(const QString &name)
{
    return HasUnusableChars(QFile::encodeName(name));
}

int readAttributes(const QByteArray &nativePath, int *failure)
{
    struct stat info = {};
    if (::lstat(nativePath.constData(), &info) != 0) {
        if (failure)
            *failure = errno;
        return 0;
    }
    const qsizetype slash = nativePath.lastIndexOf('/');
    const bool hidden = slash + 1 < nativePath.size() && nativePath.at(slash + 1) == '.';
    int value = hidden ? Attribute::Hidden : 0;
    if (S_ISLNK(info.st_mode)) {
        value |= Attribute::ReparsePoint;
        if (::stat(nativePath.constData(), &info) != 0)
            return value;
    }
    if (S_ISDIR(info.st_mode))
        value |= Attribute::Directory;
    else if (S_ISREG(info.st_mode))
        value |= Attribute::Archive;
    return value;
}

bool isFaithfulName(const char *name, qsizetype length, QString &text)
{
    bool ascii = true;
    for (qsizetype i = 0; i < length && ascii; ++i)
        ascii = static_cast<unsigned char>(name[i]) < 0x80;
    // ASCII decodes the same in every encoding, and fast.
    if (ascii) {
        text = QString::fromLatin1(name, length);
        return true;
    }
    const QByteArray native = QByteArray::fromRawData(name, length);
    text = QFile::decodeName(native);
    return QFile::encodeName(text) == native;
}
