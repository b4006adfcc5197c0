/*
 * Inflates a zlib stream into a growing buffer capped at a limit, inflates only a fixed-size
 * prefix, or deflates at zlib's highest level. Each inflate that gets past inflateInit also calls
 * inflateEnd before it returns.
 */
#include "ZlibStream.h"

#include <zlib.h>

namespace {

// The output grows by this much before each inflate call, so a small stream never allocates the
// whole limit at once.
constexpr qsizetype Step = 256 * 1024;

} // namespace

std::optional<QByteArray> InflateZlib(QByteArrayView stream, qsizetype limit)
{
    // avail_in is a uInt, so a longer input cannot be passed in one call.
    if (stream.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    z_stream z{};
    if (::inflateInit(&z) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.data()));
    z.avail_in = uInt(stream.size());
    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        // Room runs to limit + 1 bytes so that an overrun can be seen. With a limit of 10, an 11th
        // inflated byte makes the result too big, and the check below refuses it.
        const qsizetype room = qMin(Step, limit + 1 - out.size());
        if (room <= 0)
            break;
        const qsizetype before = out.size();
        out.resize(before + room);
        z.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        z.avail_out = uInt(room);
        status = ::inflate(&z, Z_NO_FLUSH);
        out.resize(before + room - qsizetype(z.avail_out));
        if (status == Z_BUF_ERROR && z.avail_out != 0)
            break; // no progress: the input ended before the stream did
        // Z_BUF_ERROR with a full buffer only means the output ran out, so the loop grows the
        // buffer and goes on.
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    ::inflateEnd(&z);
    if (status != Z_STREAM_END || out.size() > limit)
        return std::nullopt;
    return out;
}

QByteArray InflateZlibPrefix(QByteArrayView stream, qsizetype size)
{
    if (stream.size() > std::numeric_limits<uInt>::max() || size > std::numeric_limits<uInt>::max())
        return {};
    z_stream z{};
    if (::inflateInit(&z) != Z_OK)
        return {};
    QByteArray out(size, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.data()));
    z.avail_in = uInt(stream.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(size);
    // Stops when the buffer is full, at the end of the stream, or on any error; whatever was
    // inflated up to then is kept.
    while (z.avail_out > 0 && ::inflate(&z, Z_NO_FLUSH) == Z_OK) { }
    out.resize(size - qsizetype(z.avail_out));
    ::inflateEnd(&z);
    return out;
}

QByteArray DeflateZlib(QByteArrayView bytes)
{
    uLongf size = ::compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (::compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(bytes.data()),
                    uLong(bytes.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}
