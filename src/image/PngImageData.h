#pragma once

#include "BigEndian.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The most a PNG's image data may inflate to, and the most written anew.
constexpr qint64 LargestPngImageData = qint64(1) << 40;
constexpr qint64 LargestRewrittenPngData = qint64(512) << 20;

// A PNG's header, as read from its IHDR.
struct PngHeader
{
    quint32 width = 0;
    quint32 height = 0;
    quint8 depth = 0;
    quint8 colourType = 0;
    quint8 interlace = 0;

    [[nodiscard]] int channels() const
    {
        switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        }
        return 1;
    }

    [[nodiscard]] bool valid() const
    {
        const quint32 largest = 0x7FFFFFFF;
        if (width == 0 || height == 0 || width > largest || height > largest || interlace > 1)
            return false;
        switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        }
        return false;
    }

    [[nodiscard]] QByteArray bytes() const
    {
        QByteArray data;
        AppendBigEndian32(data, width);
        AppendBigEndian32(data, height);
        data.append(char(depth)).append(char(colourType)).append('\0').append('\0').append(char(interlace));
        return data;
    }

    // The bytes the filtered rows of an image of this size inflate to.
    [[nodiscard]] qint64 imageDataSize(quint32 w, quint32 h) const
    {
        const qint64 bitsPerPixel = qint64(channels()) * depth;
        const auto rows = [&](qint64 columns, qint64 lines) {
            if (columns == 0 || lines == 0)
                return qint64(0);
            const qint64 row = 1 + (columns * bitsPerPixel + 7) / 8;
            return row > LargestPngImageData / lines ? LargestPngImageData : row * lines;
        };
        if (interlace == 0)
            return rows(w, h);
        static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        qint64 total = 0;
        for (const auto &pass : passes) {
            const qint64 columns = w > quint32(pass[0]) ? (qint64(w) - pass[0] + pass[2] - 1) / pass[2] : 0;
            const qint64 lines = h > quint32(pass[1]) ? (qint64(h) - pass[1] + pass[3] - 1) / pass[3] : 0;
            total += rows(columns, lines);
        }
        return qMin(total, LargestPngImageData);
    }
};

// One frame's compressed image data, as the chunks that hold it.
struct PngImageData
{
    QList<QByteArrayView> pieces; // each chunk's part of the stream
    QList<QByteArrayView> chunks; // each chunk whole, as the file holds it (an fdAT's sequence number at 8)
    qint64 expected = 0;
};

// The zlib stream of an image's pieces, as CheckPngStream finds it.
struct CheckedPngStream
{
    QList<qsizetype> used; // how much of each piece the stream takes
    QByteArray rewritten; // the image's bytes compressed anew, for a stream that holds more
    QString problem;
};

// The zlib stream of the pieces, exactly as the image needs it: the same
// bytes cut where the stream ends when it inflates to exactly `expected`
// bytes, or the needed bytes compressed anew when it holds more. Nothing
// (and a reason) when it is damaged or short.
[[nodiscard]] CheckedPngStream CheckPngStream(const PngImageData &data);
