/*
 * Walks a GIF's bytes block by block, records where each block and its data sub-blocks lie, and
 * turns that walk into the generic part list. GifWalk reads the header and any global colour table
 * first, then loops on the introducer byte of each block until the trailer. Every reader advances
 * the one shared ByteCursor and fills the GifBlock it is handed, and readBlock takes the block's
 * size from how far the cursor moved. The first problem stops the walk as a translated message,
 * and it is returned with the blocks read so far. ReadGifParts copies those blocks, along with any
 * error, into StructurePart entries named by GifBlockName.
 */
#include "GifStructure.h"
#include "ByteCursor.h"
#include "ImageStructure.h"
#include "TiffCursor.h"

#include <QCoreApplication>

namespace {

// Six bytes of signature and version, two each of width and height, the flags byte and two bytes
// skipped: 13, exactly what readHeader consumes.
constexpr qsizetype HeaderSize = 13; // signature, version and the logical screen descriptor
// The flags byte is the last of the nine, which is where readImage reads it.
constexpr qsizetype DescriptorSize = 9; // an image's position, size and flags after its 0x2C
constexpr qsizetype IdentifierSize = 11; // an application extension's name and code
constexpr quint8 ImageIntroducer = 0x2C;
constexpr quint8 ExtensionIntroducer = 0x21;
constexpr quint8 TrailerByte = 0x3B;
// Far beyond any animation, and it keeps a hostile file's list of blocks small.
constexpr qsizetype MostBlocks = 100000;

// A colour table's bytes, when the flags byte announces one: 2^(n+1) colours of three bytes.
qsizetype colourTableSize(quint8 flags)
{
    // Bit 7 says a table is present and the low three bits give its size. For example, flags 0x87
    // give 3 << 8 = 768 bytes (256 colours), and flags 0x80 give 3 << 1 = 6 bytes (2 colours).
    return (flags & 0x80) ? qsizetype(3) << ((flags & 0x07) + 1) : 0;
}

// A label not listed here still gets a block, as OtherExtension, and readExtension keeps its label
// byte.
GifBlockKind extensionKind(quint8 label)
{
    switch (label) {
    case 0xF9:
        return GifBlockKind::GraphicControl;
    case 0xFE:
        return GifBlockKind::Comment;
    case 0x01:
        return GifBlockKind::PlainText;
    case 0xFF:
        return GifBlockKind::Application;
    default:
        return GifBlockKind::OtherExtension;
    }
}

// GIF numbers are little-endian; TiffCursor reads them in that order.
std::optional<quint16> littleEndian16(ByteCursor &cursor)
{
    // The value is read at the cursor's offset without moving the cursor, and skip then moves past
    // the two bytes; if either step fails, nothing is returned.
    const auto value = TiffCursor(cursor.bytes(), true).u16(cursor.offset());
    if (!value || !cursor.skip(2))
        return std::nullopt;
    return value;
}

QString at(qsizetype offset)
{
    return QString::number(offset);
}

// One walk over one file: the readers share m_cursor, and m_read gathers the blocks, counts and
// first error that run returns.
class GifWalk
{
public:
    explicit GifWalk(QByteArrayView file)
        : m_cursor(file)
    {
    }

    GifStructureRead run();

private:
    QString readHeader();
    // Each reader returns an empty string on success or a translated message; ended is set only
    // when the trailer byte is read.
    QString readBlock(bool &ended);
    QString readImage(GifBlock &block);
    QString readExtension(GifBlock &block);
    QString readSubBlocks(GifBlock &block);
    QString endedInside(const GifBlock &block) const;

    ByteCursor m_cursor;
    GifStructureRead m_read;
};

// The header must be read before any block, because the first block begins where the header and
// global colour table end.
GifStructureRead GifWalk::run()
{
    if (QString problem = readHeader(); !problem.isEmpty()) {
        m_read.error = problem;
        return m_read;
    }
    bool ended = false;
    while (!ended) {
        if (QString problem = readBlock(ended); !problem.isEmpty()) {
            m_read.error = problem;
            return m_read;
        }
    }
    // A file that has a header and a trailer but no image descriptor is rejected, although its
    // blocks stay in the result.
    if (m_read.structure.frameCount == 0) {
        m_read.error = QCoreApplication::translate("ImageStructure", "The GIF holds no image");
        return m_read;
    }
    // The loop stops right after the trailer byte, so imageEnd is just past it and everything
    // beyond counts as trailing.
    m_read.structure.imageEnd = m_cursor.offset();
    m_read.structure.trailingBytes = m_cursor.remaining();
    return m_read;
}

QString GifWalk::readHeader()
{
    // "GIF89a".sliced(3) keeps "89a" as the version.
    const auto signature = m_cursor.take(6);
    if (!signature || (*signature != QByteArrayView("GIF87a") && *signature != QByteArrayView("GIF89a")))
        return QCoreApplication::translate("ImageStructure", "The file does not begin as a GIF does");
    GifStructure &structure = m_read.structure;
    structure.version = signature->sliced(3).toByteArray();
    const auto width = littleEndian16(m_cursor);
    const auto height = littleEndian16(m_cursor);
    const auto flags = m_cursor.byte();
    // The two skipped bytes are the background colour index and the pixel aspect ratio, which are
    // not kept.
    if (!width || !height || !flags || !m_cursor.skip(2))
        return QCoreApplication::translate("ImageStructure", "The GIF ends inside its logical screen descriptor");
    structure.width = *width;
    structure.height = *height;
    // The header is recorded only once all 13 bytes have been read, always at offset 0.
    structure.blocks.append({0, HeaderSize, GifBlockKind::Header, 0, 0, 0, 0, {}});
    if (const qsizetype tableSize = colourTableSize(*flags); tableSize > 0) {
        if (!m_cursor.skip(tableSize))
            return QCoreApplication::translate("ImageStructure", "The GIF ends inside its global colour table");
        structure.blocks.append({HeaderSize, tableSize, GifBlockKind::GlobalColourTable, 0, 0, 0, 0, {}});
    }
    return {};
}

QString GifWalk::readBlock(bool &ended)
{
    GifBlock block;
    block.offset = m_cursor.offset();
    const auto introducer = m_cursor.byte();
    if (!introducer)
        return QCoreApplication::translate("ImageStructure", "The GIF ends at byte %1 without its trailer")
            .arg(at(block.offset));
    // The limit counts the header and colour table entries too, and it is checked before the block
    // is read, so once the list holds 100000 entries even the trailer is refused.
    if (m_read.structure.blocks.size() >= MostBlocks)
        return QCoreApplication::translate("ImageStructure", "The GIF holds more than %1 blocks").arg(MostBlocks);
    QString problem;
    if (*introducer == ImageIntroducer) {
        problem = readImage(block);
    } else if (*introducer == ExtensionIntroducer) {
        problem = readExtension(block);
    } else if (*introducer == TrailerByte) {
        // The trailer has no data, so its size comes out as 1 and its data offset and size stay 0.
        block.kind = GifBlockKind::Trailer;
        ended = true;
    } else {
        return QCoreApplication::translate("ImageStructure",
                                           "Unexpected data at byte %1 of the GIF, where a block should begin")
            .arg(at(block.offset));
    }
    if (!problem.isEmpty())
        return problem;
    // Size runs from the introducer through the zero terminator. For example, a graphic control
    // extension 21 F9 04 xx xx xx xx 00 takes 8 bytes.
    block.size = m_cursor.offset() - block.offset;
    m_read.structure.blocks.append(block);
    return {};
}

QString GifWalk::readImage(GifBlock &block)
{
    block.kind = GifBlockKind::Image;
    const auto descriptor = m_cursor.take(DescriptorSize);
    if (!descriptor)
        return endedInside(block);
    // The local colour table follows the descriptor directly, and its size is read from the same
    // flags layout as the global table.
    block.colourTableSize = colourTableSize(quint8(descriptor->at(DescriptorSize - 1)));
    // The LZW minimum code size comes before the data sub-blocks.
    if (!m_cursor.skip(block.colourTableSize) || !m_cursor.skip(1))
        return endedInside(block);
    // The frame is counted before its data is read; if the data is cut short, the whole walk fails
    // anyway.
    ++m_read.structure.frameCount;
    // The image's dataOffset points at the first sub-block length byte, just past the LZW code
    // size byte.
    return readSubBlocks(block);
}

QString GifWalk::readExtension(GifBlock &block)
{
    const auto label = m_cursor.byte();
    if (!label)
        return endedInside(block);
    block.label = *label;
    block.kind = extensionKind(*label);
    if (QString problem = readSubBlocks(block); !problem.isEmpty())
        return problem;
    // The name is the whole first sub-block of an application extension.
    const QByteArrayView file = m_cursor.bytes();
    // Since readSubBlocks succeeded, at least one length byte lies at dataOffset. When that length
    // is 11, those 11 bytes lie inside the file, so both reads stay in range.
    if (block.kind == GifBlockKind::Application && quint8(file.at(block.dataOffset)) == IdentifierSize)
        block.identifier = file.sliced(block.dataOffset + 1, IdentifierSize).toByteArray();
    return {};
}

// Data sub-blocks: a length byte and that many bytes, until a length of zero.
QString GifWalk::readSubBlocks(GifBlock &block)
{
    // dataOffset is the first length byte, so dataSize includes every length byte and the
    // terminator.
    block.dataOffset = m_cursor.offset();
    for (;;) {
        const auto length = m_cursor.byte();
        // byte() fails at the end of the file, and skip fails when a length runs past it; both
        // report the block as cut short.
        if (!length || !m_cursor.skip(*length))
            return endedInside(block);
        // The zero length has already been consumed, so the terminator counts in dataSize.
        if (*length == 0)
            break;
    }
    // For example, sub-blocks 03 61 62 63 00 give a dataSize of 5.
    block.dataSize = m_cursor.offset() - block.dataOffset;
    return {};
}

QString GifWalk::endedInside(const GifBlock &block) const
{
    return QCoreApplication::translate("ImageStructure", "The GIF ends inside the block at byte %1")
        .arg(at(block.offset));
}

} // namespace

GifStructureRead ReadGifStructure(QByteArrayView file)
{
    return GifWalk(file).run();
}

QByteArray GifSubBlocks(QByteArrayView data, bool afterFirst)
{
    // The walk saw every sub-block end inside the file, so each length holds.
    QByteArray joined;
    // With afterFirst set, the first sub-block (its length byte and its bytes) is passed over. An
    // application extension's 0B and 11 name bytes put the start at 12.
    qsizetype at = afterFirst && !data.isEmpty() ? 1 + quint8(data.at(0)) : 0;
    // Only the bytes between length bytes are joined; the length bytes and the terminator are left
    // out.
    while (at < data.size() && data.at(at) != 0) {
        const qsizetype length = quint8(data.at(at));
        joined.append(data.sliced(at + 1, length));
        at += 1 + length;
    }
    return joined;
}

QByteArray GifBlockName(GifBlockKind kind)
{
    switch (kind) {
    case GifBlockKind::Header:
        return "Header";
    case GifBlockKind::GlobalColourTable:
        return "GlobalColourTable";
    case GifBlockKind::Image:
        return "Image";
    case GifBlockKind::GraphicControl:
        return "GraphicControl";
    case GifBlockKind::Comment:
        return "Comment";
    case GifBlockKind::PlainText:
        return "PlainText";
    case GifBlockKind::Application:
        return "Application";
    case GifBlockKind::OtherExtension:
        return "Extension";
    case GifBlockKind::Trailer:
        return "Trailer";
    }
    // This is reached only for a value outside the listed kinds, and it gives an empty name.
    return {};
}

// The parts are built even when the walk failed, so the blocks read before the error stay with
// that error. The local colour table size is not carried over.
StructureRead ReadGifParts(QByteArrayView file)
{
    const GifStructureRead walked = ReadGifStructure(file);
    StructureRead read;
    read.error = walked.error;
    read.structure.format = ImageFormat::Gif;
    for (const GifBlock &block : walked.structure.blocks)
        read.structure.parts.append({block.offset, block.size, block.dataOffset, block.dataSize, block.label,
                                     GifBlockName(block.kind), block.identifier});
    read.structure.imageEnd = walked.structure.imageEnd;
    read.structure.trailingBytes = walked.structure.trailingBytes;
    return read;
}
