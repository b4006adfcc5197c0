#pragma once

#include "FolderEnumeration.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The folder routines shared by "Add All…", drops and the samples.
//
// Attribute values on Linux, read with lstat from the entry itself: hidden 2
// when the name starts with '.', directory 16 for a folder (a link is
// followed to decide), archive 32 for a regular file or a link to one,
// reparse point 1024 for a symbolic link. Nothing is ever system (4).
namespace Attribute {
constexpr int Hidden = 2;
constexpr int System = 4;
constexpr int Directory = 16;
constexpr int Archive = 32;
constexpr int ReparsePoint = 1024;
} // namespace Attribute

// The longest folder path (with its trailing '/') that is entered is one byte
// shorter than this; a longer name than NameMax bytes is not taken.
constexpr qsizetype PathMax = 4096;
constexpr qsizetype NameMax = 255;

// Extends the collection in place by every accepted folder below its entries,
// breadth-first. Each entry is a folder path ending with '/'. Failures that
// are not handled per folder go to report (may be empty).
void GetSubDirectories2016(QStringList &collection, const FolderEnumeration::Reporter &report = {});

// Names of the folder's files (folder with or without a trailing '/') that
// match the wildcard pattern and exist as regular files, in natural order.
// Throws AppError when the folder cannot be searched.
[[nodiscard]] QStringList ListMatchingFiles(const QString &folder, const QString &pattern);

// True when the path, links followed, names an existing regular file. Never fails.
[[nodiscard]] bool IsExistingFile(const QString &path);

// IsExistingFile for a native path.
[[nodiscard]] bool isRegularFile(const QByteArray &nativePath);

// True when a name cannot be carried safely: not valid UTF-8, or holding a
// code point below 32, from 127 to 159, or a '?'.
[[nodiscard]] bool HasUnusableChars(const QByteArray &name);
[[nodiscard]] bool HasUnusableChars(const QString &name);

// The attribute value of the entry at the native path; 0 and the errno in
// failure when it cannot be read.
[[nodiscard]] int readAttributes(const QByteArray &nativePath, int *failure = nullptr);

// True when the native name decodes to text that encodes back to the same
// bytes, so that the text names the same file.
[[nodiscard]] bool isFaithfulName(const char *name, qsizetype length, QString &text);
