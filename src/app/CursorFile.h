#pragma once

#include <QCursor>
#include <QString>

// Reads a Windows cursor file (.CUR: an icon directory of type 2 whose entries
// carry the hotspot). The first picture becomes the pointer, its hotspot the
// point that clicks. Throws AppError when the file cannot be read or is not a
// cursor file.
[[nodiscard]] QCursor loadCursorFile(const QString &path);
