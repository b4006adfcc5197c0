/*
 * Checks a frame's zlib stream by inflating its pieces in order into a reused scratch buffer,
 * keeping only the count of bytes produced and, for each piece, how much the stream took.
 * Inflation stops at the stream's end or once output passes the expected size, so an oversized
 * stream is never fully inflated. The outcome is exact, short, damaged, or longer than needed, the
 * last rebuilt by inflating just the expected bytes and deflating them again.
 */
#include "PngImageData.h"

#include "ZlibStream.h"

#include <QCoreApplication>

#include <zlib.h>

CheckedPngStream CheckPngStream(const PngImageData &data)
{
    CheckedPngStream result;
    z_stream z{};
    if (::inflateInit(&z) != Z_OK) {
        result.problem = QCoreApplication::translate("CleanImage", "The PNG's image data cannot be read");
        return result;
    }
    QByteArray scratch(256 * 1024, Qt::Uninitialized);
    qint64 produced = 0;
    int status = Z_OK;
    for (const QByteArrayView piece : data.pieces) {
        if (status != Z_OK || produced > data.expected)
            break; // what follows the stream's end goes
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.data()));
        z.avail_in = uInt(piece.size());
        while (z.avail_in > 0 && status == Z_OK && produced <= data.expected) {
            z.next_out = reinterpret_cast<Bytef *>(scratch.data());
            z.avail_out = uInt(scratch.size());
            status = ::inflate(&z, Z_NO_FLUSH);
            produced += scratch.size() - qint64(z.avail_out);
            if (status == Z_BUF_ERROR)
                status = Z_OK;
        }
        // Bytes of this piece the stream consumed: with pieces of 100 and 50 bytes and the end 30
        // bytes into the second, used is [100, 30], and pieces after the end get no entry.
        result.used.append(piece.size() - qsizetype(z.avail_in));
    }
    ::inflateEnd(&z);
    if (produced > data.expected) {
        // More than the image: the image's own bytes, compressed anew.
        QByteArray stream;
        for (const QByteArrayView piece : data.pieces)
            stream.append(piece);
        const QByteArray needed =
            data.expected <= LargestRewrittenPngData ? InflateZlibPrefix(stream, data.expected) : QByteArray();
        if (needed.size() != data.expected || data.expected == 0) {
            result.problem = QCoreApplication::translate("CleanImage",
                                                         "The PNG's image data holds more than the image needs and "
                                                         "cannot be written anew");
            return result;
        }
        result.rewritten = DeflateZlib(needed);
    } else if (status == Z_OK || (status == Z_STREAM_END && produced != data.expected)) {
        result.problem = QCoreApplication::translate("CleanImage", "The PNG's image data ends before the image does");
    } else if (status != Z_STREAM_END) {
        result.problem = QCoreApplication::translate("CleanImage", "The PNG's image data is damaged");
    }
    return result;
}
