#pragma once

#include "FolderEnumeration.h"

#include <QString>
#include <QStringList>

// The two folder routines that "Add All…", drops and the samples share.

// Extends the collection in place by every accepted folder below its entries,
// breadth-first. Each entry is a folder path ending with '/'. Folders that
// could not be read and names that could not be taken go to skipped (may be null).
void GetSubDirectories2016(QStringList &collection, QList<SkippedPath> *skipped = nullptr);

// Names of the folder's files (folder with or without a trailing '/') that
// match the wildcard pattern and exist as regular files, in natural order.
// Throws AppError when the folder cannot be searched.
[[nodiscard]] QStringList ListMatchingFiles(const QString &folder, const QString &pattern);
