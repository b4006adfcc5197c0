/*
 * Loads a .CUR file as a QCursor. readFirstEntry() checks the 6-byte header and the first 16-byte
 * entry and takes the hotspot from it. Qt's "ico" reader then decodes the picture. A failed read
 * or an invalid file becomes an AppError.
 */
#include "CursorFile.h"

#include "core/AppError.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace {

constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;
// The header's type field: 1 marks an icon file, 2 a cursor file.
constexpr quint16 CursorType = 2;

struct CursorEntry
{
    int hotspotX = 0;
    int hotspotY = 0;
};

quint16 word(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 doubleWord(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

// The directory as the file states it: reserved 0, type 2, at least one
// entry whose picture lies inside the file.
bool readFirstEntry(const QByteArray &data, CursorEntry &entry)
{
    if (data.size() < DirectorySize + EntrySize)
        return false;
    if (word(data, 0) != 0 || word(data, 2) != CursorType || word(data, 4) == 0)
        return false;
    // The entry's fields at 8 and 12 are the picture's byte size and offset, widened so their sum
    // cannot wrap. In a 1000-byte file, size 800 at offset 300 fails because 1100 > 1000.
    const quint64 pictureSize = doubleWord(data, DirectorySize + 8);
    const quint64 pictureOffset = doubleWord(data, DirectorySize + 12);
    if (pictureSize == 0 || pictureOffset + pictureSize > static_cast<quint64>(data.size()))
        return false;
    // In a cursor entry, bytes 4 and 6 hold the hotspot where an icon entry has planes and bit
    // count.
    entry.hotspotX = word(data, DirectorySize + 4);
    entry.hotspotY = word(data, DirectorySize + 6);
    return true;
}

} // namespace

QCursor loadCursorFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("CursorFile", "Cannot read the pointer file %1: %2")
                           .arg(path, file.errorString()));
    const QByteArray data = file.readAll();
    CursorEntry entry;
    const QImage picture = readFirstEntry(data, entry) ? QImage::fromData(data, "ico") : QImage();
    if (picture.isNull())
        throw AppError(
            QCoreApplication::translate("CursorFile", "Invalid picture: %1 is not a Windows cursor file").arg(path));
    // The hotspot is clamped into the picture: (40, 5) on a 32×32 picture becomes (31, 5).
    const int hotspotX = qBound(0, entry.hotspotX, picture.width() - 1);
    const int hotspotY = qBound(0, entry.hotspotY, picture.height() - 1);
    return QCursor(QPixmap::fromImage(picture), hotspotX, hotspotY);
}
