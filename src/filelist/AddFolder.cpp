/*
 * Runs FolderEnumeration over the folder with the pattern as a WildcardPattern and returns each
 * match's name, in the order given.
 */
#include "AddFolder.h"

#include "WildcardPattern.h"

QStringList ListMatchingFiles(const QString &folder, const QString &pattern)
{
    QStringList names;
    const QList<MatchedFile> files = FolderEnumeration().matchingFiles(folder, WildcardPattern(pattern));
    names.reserve(files.size());
    for (const MatchedFile &file : files)
        names.append(file.name);
    return names;
}
