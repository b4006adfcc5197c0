#pragma once

#include <QByteArray>
#include <QtGlobal>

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

// The attribute value of the entry at the native path; 0 and the errno in
// failure when it cannot be read.
[[nodiscard]] int readAttributes(const QByteArray &nativePath, int *failure = nullptr);
