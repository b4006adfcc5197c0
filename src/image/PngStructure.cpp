/*
 * Walks a PNG from its signature through its chunks, one at a time through a ByteCursor, until the
 * end chunk, recording each chunk as a part. Each chunk is checked for a full header, a
 * letters-only type, a 31-bit length, enough bytes, a matching CRC and its place in the order. The
 * first problem becomes the read's error and stops the walk, keeping the parts read so far. Bytes
 * after the end chunk are counted as trailing. PngWalk accumulates into its own result, so
 * ReadPngStructure makes a fresh one per file.
 */
#include "ByteCursor.h"
#include "ImageStructure.h"
#include "core/PluralCount.h"

#include <QCoreApplication>

#include <zlib.h>

namespace {

const QByteArrayView Signature("\x89PNG\r\n\x1a\n", 8);
constexpr quint32 LargestLength = 0x7FFFFFFF; // PNG lengths are 31-bit
constexpr qsizetype ChunkFrame = 12; // length, type and CRC around the data

bool isChunkType(QByteArrayView type)
{
    for (const char c : type) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

quint32 chunkCrc(QByteArrayView typeAndData)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    qsizetype done = 0;
    // crc32 takes an unsigned int length; a chunk can be up to 2 GB.
    while (done < typeAndData.size()) {
        // Steps of 1 GiB: type and data of the longest chunk, 2^31 + 3 bytes, take steps of 2^30,
        // 2^30 and 3.
        const qsizetype step = qMin<qsizetype>(typeAndData.size() - done, 1 << 30);
        const QByteArrayView part = typeAndData.sliced(done, step);
        crc = ::crc32(crc, reinterpret_cast<const Bytef *>(part.data()), uInt(step));
        done += step;
    }
    return quint32(crc);
}

// Offsets are shown as plain digits, without locale grouping.
QString at(qsizetype offset)
{
    return QString::number(offset);
}

QString typeText(QByteArrayView type)
{
    return QString::fromLatin1(type.toByteArray());
}

class PngWalk
{
public:
    explicit PngWalk(QByteArrayView file)
        : m_cursor(file)
    {
    }

    StructureRead run();

private:
    QString readChunk(bool &ended);
    QString checkOrder(const StructurePart &part) const;

    ByteCursor m_cursor;
    StructureRead m_read;
    bool m_sawImageData = false;
};

StructureRead PngWalk::run()
{
    // Set before any check, so a failed read still reports PNG.
    m_read.structure.format = ImageFormat::Png;
    const auto signature = m_cursor.take(Signature.size());
    if (!signature || *signature != Signature) {
        m_read.error = QCoreApplication::translate("ImageStructure", "The file does not begin as a PNG does");
        return m_read;
    }
    bool ended = false;
    while (!ended) {
        if (QString problem = readChunk(ended); !problem.isEmpty()) {
            m_read.error = problem;
            return m_read;
        }
    }
    m_read.structure.imageEnd = m_cursor.offset();
    m_read.structure.trailingBytes = m_cursor.remaining();
    return m_read;
}

QString PngWalk::readChunk(bool &ended)
{
    const qsizetype start = m_cursor.offset();
    // Running out of bytes between chunks means the end chunk never came.
    if (m_cursor.atEnd())
        return QCoreApplication::translate("ImageStructure", "The PNG ends at byte %1 without its end chunk (IEND)")
            .arg(at(start));
    const auto length = m_cursor.bigEndian32();
    const auto type = m_cursor.take(4);
    if (!length || !type)
        return QCoreApplication::translate("ImageStructure", "The PNG ends inside the chunk header at byte %1")
            .arg(at(start));
    if (!isChunkType(*type))
        return QCoreApplication::translate("ImageStructure",
                                           "Unexpected data at byte %1 of the PNG, where a chunk should begin")
            .arg(at(start));
    if (*length > LargestLength)
        return QCoreApplication::translate("ImageStructure",
                                           "The PNG's %1 chunk at byte %2 gives an impossible length of %3 byte(s)",
                                           nullptr, PluralCount(*length))
            .arg(typeText(*type), at(start))
            .arg(*length);
    const qsizetype dataOffset = m_cursor.offset();
    const auto data = m_cursor.take(qsizetype(*length));
    const auto crc = m_cursor.bigEndian32();
    // The count reported is everything from the data's start to the file's end.
    if (!data || !crc)
        return QCoreApplication::translate(
                   "ImageStructure",
                   "The PNG's %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)", nullptr,
                   PluralCount(*length))
            .arg(typeText(*type), at(start))
            .arg(*length)
            .arg(m_cursor.bytes().size() - dataOffset);
    // The CRC covers type and data, skipping the four length bytes at start.
    if (chunkCrc(m_cursor.bytes().sliced(start + 4, 4 + qsizetype(*length))) != *crc)
        return QCoreApplication::translate("ImageStructure",
                                           "The PNG's %1 chunk at byte %2 is damaged (its CRC "
                                           "does not match)")
            .arg(typeText(*type), at(start));
    // The part spans the whole chunk, twelve framing bytes around the data, with the data's own
    // offset and size alongside.
    const StructurePart part{
        start, ChunkFrame + qsizetype(*length), dataOffset, qsizetype(*length), 0, type->toByteArray(), {}};
    // Order is checked before the part is appended, so an empty part list means this chunk is the
    // first.
    if (QString problem = checkOrder(part); !problem.isEmpty())
        return problem;
    // Only IDAT counts as image data here.
    if (part.name == "IDAT")
        m_sawImageData = true;
    // Ending the loop at the end chunk leaves anything after it to be counted as trailing bytes.
    ended = part.name == "IEND";
    m_read.structure.parts.append(part);
    return {};
}

// The header comes first and once; the image data comes before the end.
QString PngWalk::checkOrder(const StructurePart &part) const
{
    const bool first = m_read.structure.parts.isEmpty();
    if (first != (part.name == "IHDR"))
        return first ? QCoreApplication::translate("ImageStructure", "The PNG does not begin with its header chunk")
                     : QCoreApplication::translate("ImageStructure", "A second header chunk at byte %1 of the PNG")
                           .arg(at(part.offset));
    // The header's data is 13 bytes: width and height of four bytes each and five one-byte fields.
    if (first && part.dataSize != 13)
        return QCoreApplication::translate("ImageStructure", "The PNG's header chunk has the wrong length");
    // A file reaching its end chunk without any IDAT before it is refused; image data placed after
    // the end chunk is never read.
    if (part.name == "IEND" && !m_sawImageData)
        return QCoreApplication::translate("ImageStructure", "The PNG holds no image data");
    return {};
}

} // namespace

StructureRead ReadPngStructure(QByteArrayView file)
{
    return PngWalk(file).run();
}

quint32 PngChunkCrc(QByteArrayView typeAndData)
{
    return chunkCrc(typeAndData);
}
