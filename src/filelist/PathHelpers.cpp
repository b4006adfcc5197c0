#include "PathHelpers.h"

#include "FileList.h"

#include <QFile>

#include <sys/stat.h>

namespace {

QString collapsePairs(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text[i]);
        if (text[i] == u'/' && i + 1 < text.size() && text[i + 1] == u'/')
            ++i;
    }
    return result;
}

} // namespace

QString NormalizeBackslashes(const QString &path)
{
    if (!path.startsWith(u'/'))
        return collapsePairs(path);
    qsizetype rest = 1;
    while (rest < path.size() && path[rest] == u'/')
        ++rest;
    return QLatin1Char('/') + collapsePairs(QStringView(path).mid(rest));
}

bool ListContainsPath(const FileList &list, const QString &path)
{
    return list.paths().contains(path, Qt::CaseSensitive);
}

bool IsFolder(const QString &path)
{
    struct stat info
    {
    };
    const QByteArray native = QFile::encodeName(path);
    return !native.isEmpty() && ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}
