/*
 * Checks a WebP file's RIFF container chunk by chunk, records where each chunk lies, and turns
 * that record into the generic part list the summary uses. run() reads the 12-byte header, then
 * walks the chunks that lie within the RIFF size. readChunk bounds-checks each chunk's length and
 * pad byte, and checkOrder applies the rule for the first chunk and VP8X. Afterwards the walk
 * requires image data and compares the VP8X flags with the chunks present. Bytes past the RIFF
 * size are counted as trailing data without being read, and the first problem stops the walk with
 * a translated reason.
 */
#include "WebpStructure.h"
#include "ImageStructure.h"
#include "TiffCursor.h"

#include <QCoreApplication>

namespace {

constexpr qint64 HeaderSize = 12; // "RIFF", its size, "WEBP"
constexpr qint64 ChunkHeaderSize = 8; // FourCC and length
constexpr qint64 ExtendedHeaderSize = 10; // VP8X: flags, 3 reserved bytes, canvas width and height
// Far beyond any animation, and it keeps a hostile file's list of chunks small.
constexpr qsizetype MostChunks = 100000;

// The chunks VP8X's flags announce, and their bits.
struct ExtendedFlag
{
    const char *fourCC;
    quint8 bit;
};
// compareFlags checks each of these FourCCs against its bit in the first byte of VP8X's data.
constexpr ExtendedFlag ExtendedFlags[] = {{"ICCP", 0x20},
                                          {"ALPH", 0x10},
                                          {"EXIF", 0x08},
                                          {"XMP ", 0x04},
                                          {"ANIM", 0x02}};

// Every byte must be printable ASCII; a zero or high byte means the position is not the start of a
// chunk.
bool isFourCC(QByteArrayView fourCC)
{
    for (const char c : fourCC) {
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

QString at(qint64 offset)
{
    return QString::number(offset);
}

// Drops the padding space, so "XMP " shows as "XMP".
QString typeText(QByteArrayView fourCC)
{
    return QString::fromLatin1(fourCC.toByteArray()).trimmed();
}

class WebpWalk
{
public:
    explicit WebpWalk(QByteArrayView file)
        : m_file(file)
    {
    }

    WebpStructureRead run();

private:
    QString readHeader(qint64 &riffEnd) const;
    QString readChunk(const TiffCursor &riff, qint64 &offset);
    QString checkOrder(const WebpChunk &chunk, const TiffCursor &riff);
    QString checkImage() const;
    [[nodiscard]] bool holds(QByteArrayView fourCC) const;
    void compareFlags();

    QByteArrayView m_file;
    WebpStructureRead m_read;
};

WebpStructureRead WebpWalk::run()
{
    qint64 riffEnd = 0;
    if (QString problem = readHeader(riffEnd); !problem.isEmpty()) {
        m_read.error = problem;
        return m_read;
    }
    // Chunks live inside the RIFF size; whatever follows it is trailing data.
    const TiffCursor riff(m_file.first(qsizetype(riffEnd)), true);
    qint64 offset = HeaderSize;
    while (offset < riffEnd) {
        if (QString problem = readChunk(riff, offset); !problem.isEmpty()) {
            m_read.error = problem;
            return m_read;
        }
    }
    if (QString problem = checkImage(); !problem.isEmpty()) {
        m_read.error = problem;
        return m_read;
    }
    compareFlags();
    // For a 1000-byte file whose RIFF size is 980, the image ends at 988 and 12 bytes trail.
    m_read.structure.imageEnd = qsizetype(riffEnd);
    m_read.structure.trailingBytes = m_file.size() - qsizetype(riffEnd);
    return m_read;
}

QString WebpWalk::readHeader(qint64 &riffEnd) const
{
    const TiffCursor bytes(m_file, true);
    const auto riff = bytes.slice(0, 4);
    const auto size = bytes.u32(4);
    const auto webp = bytes.slice(8, 4);
    if (!riff || *riff != QByteArrayView("RIFF") || !size || !webp || *webp != QByteArrayView("WEBP"))
        return QCoreApplication::translate("ImageStructure", "The file does not begin as a WebP does");
    // The size counts from byte 8 and includes "WEBP", so anything under 4 cannot be. A size of
    // exactly 4 passes but yields no chunks, and checkImage then fails.
    if (*size < 4)
        return QCoreApplication::translate("ImageStructure", "The WebP's RIFF header gives an impossible size of %1")
            .arg(*size);
    // Computed in 64 bits, so a size near 4 GB cannot wrap.
    riffEnd = 8 + qint64(*size);
    if (riffEnd > bytes.size())
        return QCoreApplication::translate("ImageStructure",
                                           "The WebP's RIFF header claims a size of %1, more than the file has (%2)")
            .arg(*size)
            .arg(bytes.size() - 8);
    return {};
}

QString WebpWalk::readChunk(const TiffCursor &riff, qint64 &offset)
{
    const auto fourCC = riff.slice(offset, 4);
    const auto length = riff.u32(offset + 4);
    if (!fourCC || !length)
        return QCoreApplication::translate("ImageStructure", "The WebP ends inside the chunk header at byte %1")
            .arg(at(offset));
    if (!isFourCC(*fourCC))
        return QCoreApplication::translate("ImageStructure",
                                           "Unexpected data at byte %1 of the WebP, where a chunk should begin")
            .arg(at(offset));
    const qint64 dataOffset = offset + ChunkHeaderSize;
    // riff stops at the RIFF end, so a chunk cannot reach into the trailing bytes.
    if (!riff.contains(dataOffset, *length))
        return QCoreApplication::translate(
                   "ImageStructure",
                   "The WebP's %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)")
            .arg(typeText(*fourCC), at(offset))
            .arg(*length)
            .arg(riff.size() - dataOffset);
    // An odd length is followed by one pad byte: a length of 7 gives 8 padded bytes, a part size
    // of 16 and the next chunk 8 bytes after the data. dataSize keeps the 7.
    const qint64 padded = qint64(*length) + (*length & 1);
    if (!riff.contains(dataOffset, padded))
        return QCoreApplication::translate("ImageStructure",
                                           "The WebP's %1 chunk at byte %2 has an odd length and no pad byte after it")
            .arg(typeText(*fourCC), at(offset));
    // Checked before appending, so the list never passes the cap.
    if (m_read.structure.chunks.size() >= MostChunks)
        return QCoreApplication::translate("ImageStructure", "The WebP holds more than %1 chunks").arg(MostChunks);
    const WebpChunk chunk{qsizetype(offset),     qsizetype(ChunkHeaderSize + padded),
                          qsizetype(dataOffset), qsizetype(*length),
                          fourCC->toByteArray(), WebpChunkKindOf(*fourCC)};
    // Runs before the append, so an empty list means this chunk is the first.
    if (QString problem = checkOrder(chunk, riff); !problem.isEmpty())
        return problem;
    m_read.structure.chunks.append(chunk);
    offset = dataOffset + padded;
    return {};
}

// Decoders take a WebP only when it begins with its image (the simple form)
// or with VP8X (the extended form), which comes once.
QString WebpWalk::checkOrder(const WebpChunk &chunk, const TiffCursor &riff)
{
    const bool first = m_read.structure.chunks.isEmpty();
    const bool extended = chunk.fourCC == "VP8X";
    if (first && !extended && chunk.fourCC != "VP8 " && chunk.fourCC != "VP8L")
        return QCoreApplication::translate("ImageStructure",
                                           "The WebP does not begin with its image or its extended header (VP8X)");
    if (!extended)
        return {};
    if (!first)
        return QCoreApplication::translate("ImageStructure",
                                           "An extended header (VP8X) at byte %1 of the WebP, after its first chunk")
            .arg(at(chunk.offset));
    // Requiring 10 bytes of data also guarantees the flags byte read below is in the file.
    if (chunk.dataSize < ExtendedHeaderSize)
        return QCoreApplication::translate("ImageStructure", "The WebP's extended header (VP8X) has the wrong length");
    m_read.structure.extendedFlags = riff.u8(chunk.dataOffset);
    return {};
}

QString WebpWalk::checkImage() const
{
    // An animation holds its frames in ANMF chunks rather than VP8 or VP8L, so ANMF counts as
    // image data.
    if (!holds("VP8 ") && !holds("VP8L") && !holds("ANMF"))
        return QCoreApplication::translate("ImageStructure", "The WebP holds no image data");
    return {};
}

bool WebpWalk::holds(QByteArrayView fourCC) const
{
    for (const WebpChunk &chunk : m_read.structure.chunks) {
        if (chunk.fourCC == fourCC)
            return true;
    }
    return false;
}

// Without VP8X nothing is announced, so every announced chunk present is a
// mismatch. The alpha flag may stand for VP8L's or the frames' own alpha, so
// only an ALPH chunk without it is one.
void WebpWalk::compareFlags()
{
    const quint8 flags = m_read.structure.extendedFlags.value_or(0);
    for (const ExtendedFlag &flag : ExtendedFlags) {
        const bool present = holds(flag.fourCC);
        const bool flagged = (flags & flag.bit) != 0;
        // The second value is false for a chunk present without its flag and true for a flag whose
        // chunk is absent.
        if (present && !flagged)
            m_read.structure.flagMismatches.append({flag.fourCC, false});
        else if (flagged && !present && QByteArrayView(flag.fourCC) != QByteArrayView("ALPH"))
            m_read.structure.flagMismatches.append({flag.fourCC, true});
    }
}

} // namespace

WebpStructureRead ReadWebpStructure(QByteArrayView file)
{
    return WebpWalk(file).run();
}

WebpChunkKind WebpChunkKindOf(QByteArrayView fourCC)
{
    // Exact four-byte, case-sensitive matches. VP8X and the animation chunks count as image
    // structure.
    for (const char *image : {"VP8 ", "VP8L", "VP8X", "ALPH", "ANIM", "ANMF"}) {
        if (fourCC == QByteArrayView(image))
            return WebpChunkKind::Image;
    }
    if (fourCC == QByteArrayView("ICCP"))
        return WebpChunkKind::Look;
    if (fourCC == QByteArrayView("EXIF") || fourCC == QByteArrayView("XMP "))
        return WebpChunkKind::Metadata;
    return WebpChunkKind::Unknown;
}

StructureRead ReadWebpParts(QByteArrayView file)
{
    const WebpStructureRead walked = ReadWebpStructure(file);
    StructureRead read;
    // The error is copied as it stands, so after a failure the parts read before it are still
    // listed.
    read.error = walked.error;
    read.structure.format = ImageFormat::Webp;
    for (const WebpChunk &chunk : walked.structure.chunks)
        read.structure.parts.append({chunk.offset, chunk.size, chunk.dataOffset, chunk.dataSize, 0, chunk.fourCC, {}});
    read.structure.imageEnd = walked.structure.imageEnd;
    read.structure.trailingBytes = walked.structure.trailingBytes;
    return read;
}
