#pragma once

// Small images made in code for the structural reader's tests: JPEGs and
// PNGs from QImage, with segments, chunks and colour profiles planted by hand.

#include "image/IccLayout.h"
#include "image/ImageStructure.h"
#include "testsupport/IccWriting.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <memory>

namespace ImageFixtures {

inline QByteArray bigEndian16(quint16 value)
{
    QByteArray bytes;
    return bytes.append(char(value >> 8)).append(char(value & 0xFF));
}

inline QByteArray bigEndian32(quint32 value)
{
    return bigEndian16(quint16(value >> 16)) + bigEndian16(quint16(value & 0xFFFF));
}

// An image of coloured noise, the same for the same seed.
inline QImage noise(QSize size, quint32 seed = 1)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    return image;
}

inline QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

inline QByteArray jpeg(QSize size = {16, 16}, quint32 seed = 1)
{
    return encoded(noise(size, seed), "JPG", 90);
}

// A progressive JPEG: its image in several scans.
inline QByteArray progressiveJpeg(QSize size = {24, 24})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(noise(size));
    return bytes;
}

inline QByteArray png(QSize size = {8, 8}, quint32 seed = 1)
{
    return encoded(noise(size, seed), "PNG");
}

inline QByteArray jpegSegment(quint8 marker, QByteArrayView payload)
{
    return QByteArray("\xFF", 1) + char(marker) + bigEndian16(quint16(payload.size() + 2)) + payload.toByteArray();
}

// The segments put right after the JPEG's SOI.
inline QByteArray withSegments(const QByteArray &jpegBytes, const QByteArray &segments)
{
    return jpegBytes.left(2) + segments + jpegBytes.mid(2);
}

inline QByteArray pngChunk(QByteArrayView type, QByteArrayView data)
{
    const QByteArray typeAndData = type.toByteArray() + data.toByteArray();
    return bigEndian32(quint32(data.size())) + typeAndData + bigEndian32(PngChunkCrc(typeAndData));
}

// The chunks put right before the PNG's first IDAT (or after IHDR).
inline QByteArray withChunks(const QByteArray &pngBytes, const QByteArray &chunks, bool afterHeader = false)
{
    const qsizetype at = afterHeader ? 8 + 25 : pngBytes.indexOf("IDAT") - 4;
    return pngBytes.left(at) + chunks + pngBytes.mid(at);
}

// The data of every chunk of that type, in order.
inline QList<QByteArray> chunksOf(const QByteArray &pngBytes, const QByteArray &type)
{
    QList<QByteArray> found;
    const StructureRead read = ReadPngStructure(pngBytes);
    for (const StructurePart &part : read.structure.parts) {
        if (part.name == type)
            found.append(part.dataIn(pngBytes).toByteArray());
    }
    return found;
}

// A JPEG's ICC profile split into APP2 segments of at most `piece` bytes.
inline QByteArray iccSegments(const QByteArray &profile, qsizetype piece)
{
    const qsizetype count = (profile.size() + piece - 1) / piece;
    QByteArray segments;
    for (qsizetype i = 0; i < count; ++i)
        segments += jpegSegment(
            0xE2, QByteArray("ICC_PROFILE", 12) + char(i + 1) + char(count) + profile.mid(i * piece, piece));
    return segments;
}

// An animated PNG of two frames: the default image in IDAT, the second in fdAT.
inline QByteArray animatedPng()
{
    const QByteArray first = png({8, 8}, 1);
    const QByteArray second = png({8, 8}, 2);
    const QByteArray header = chunksOf(first, "IHDR").value(0);
    const QByteArray frameControl = bigEndian32(8) + bigEndian32(8) + bigEndian32(0) + bigEndian32(0) + bigEndian16(1)
        + bigEndian16(10) + QByteArray(2, '\0');
    QByteArray bytes = first.left(8) + pngChunk("IHDR", header);
    bytes += pngChunk("acTL", bigEndian32(2) + bigEndian32(0));
    bytes += pngChunk("fcTL", bigEndian32(0) + frameControl);
    for (const QByteArray &data : chunksOf(first, "IDAT"))
        bytes += pngChunk("IDAT", data);
    bytes += pngChunk("fcTL", bigEndian32(1) + frameControl);
    quint32 sequence = 2;
    for (const QByteArray &data : chunksOf(second, "IDAT"))
        bytes += pngChunk("fdAT", bigEndian32(sequence++) + data);
    return bytes + pngChunk("IEND", {});
}

// Text as a version 4 colour profile stores it (UTF-16, big-endian), so a
// search for a planted name finds it there too.
inline QByteArray utf16(const QByteArray &ascii)
{
    QByteArray wide;
    for (const char c : ascii)
        wide += QByteArray(1, '\0') + c;
    return wide;
}

// A copy of exactly that size on the heap, so that a read past its end is
// one the address sanitizer sees.
inline std::unique_ptr<char[]> exactCopy(QByteArrayView bytes)
{
    auto copy = std::make_unique<char[]>(size_t(qMax<qsizetype>(bytes.size(), 1)));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        copy[size_t(i)] = bytes.at(i);
    return copy;
}

} // namespace ImageFixtures
