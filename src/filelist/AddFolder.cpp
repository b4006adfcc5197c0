#include "AddFolder.h"

#include "WildcardPattern.h"

void GetSubDirectories2016(QStringList &collection, QList<SkippedPath> *skipped)
{
    FolderEnumeration walk;
    walk.GetSubDirectories2016(collection);
    if (skipped)
        *skipped = walk.skipped();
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
