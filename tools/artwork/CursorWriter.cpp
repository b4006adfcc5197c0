/*
 * Builds a single-image Windows cursor in memory and writes it to a file. bitmap turns the picture
 * into a 32-bit bitmap followed by its AND mask. writeCursorFile puts the 6-byte header and the
 * 16-byte directory entry in front of that bitmap, with the entry pointing at the bitmap's size
 * and offset. Every multi-byte field goes out little-endian through putWord and putDoubleWord.
 */
#include "CursorWriter.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace {

void putWord(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putDoubleWord(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The colour rows bottom-up in BGRA order, then the AND mask: one bit per
// pixel, set where the picture is fully transparent, rows padded to 32 bits.
QByteArray bitmap(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    // Each mask row rounds up to whole 32-bit words: width 32 gives 4 bytes, width 33 gives 8.
    const int maskRowBytes = ((width + 31) / 32) * 4;
    QByteArray out;
    putDoubleWord(out, 40);
    putDoubleWord(out, static_cast<quint32>(width));
    putDoubleWord(out, static_cast<quint32>(height * 2)); // colour rows and mask rows
    putWord(out, 1);
    putWord(out, 32);
    putDoubleWord(out, 0);
    // For a 32 by 32 picture this is 4096 colour bytes plus 128 mask bytes, 4224 in all.
    putDoubleWord(out, static_cast<quint32>(width * height * 4 + maskRowBytes * height));
    for (int i = 0; i < 4; ++i)
        putDoubleWord(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
            out.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        QByteArray mask(maskRowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(mask);
    }
    return out;
}

} // namespace

bool writeCursorFile(const QImage &picture, QPoint hotspot, const QString &path)
{
    if (picture.isNull() || picture.width() > 256 || picture.height() > 256)
        return false;
    const QByteArray image = bitmap(picture);
    QByteArray out;
    putWord(out, 0);
    putWord(out, 2); // a cursor, not an icon
    putWord(out, 1);
    // The directory has one byte per dimension, hence the 256 limit above; 256 wraps to 0, which
    // the format reads as 256.
    out.append(static_cast<char>(picture.width() % 256));
    out.append(static_cast<char>(picture.height() % 256));
    out.append('\0');
    out.append('\0');
    // In a cursor entry the planes and bit-count fields hold the hotspot instead.
    putWord(out, static_cast<quint16>(hotspot.x()));
    putWord(out, static_cast<quint16>(hotspot.y()));
    putDoubleWord(out, static_cast<quint32>(image.size()));
    // The offset counts the 4 bytes of this field too: 6 header bytes plus 16 entry bytes put the
    // bitmap at 22.
    putDoubleWord(out, static_cast<quint32>(out.size() + 4));
    out.append(image);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}
