#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// Writes one picture as a Windows cursor file (.CUR, type 2): a 32-bit
// picture with its alpha and the AND mask, the hotspot in the directory entry.
[[nodiscard]] bool writeCursorFile(const QImage &picture, QPoint hotspot, const QString &path);
