#pragma once

#include "FolderEnumeration.h"

#include <QString>
#include <QStringList>

// One folder's files as "Add All…", drops and the samples take them; the
// walk below a folder is FolderEnumeration::GetSubDirectories2016.

// Names of the folder's files (folder with or without a trailing '/') that
// match the wildcard pattern and exist as regular files, in natural order.
// Throws AppError when the folder cannot be searched.
[[nodiscard]] QStringList ListMatchingFiles(const QString &folder, const QString &pattern);
