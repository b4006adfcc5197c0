/*
 * Rebuilds a TIFF from its parsed directories, keeping for each page only the tags listed in
 * KeptTags and the page's strips or tiles, and recording each dropped tag or directory in the
 * cleaned image's removed list. TiffComposer::compose writes the header, then for each page calls
 * readPage to choose and check the entries and image data, and writePage to lay them out. Only the
 * first page gets the look's orientation and the kept colour profile. The output keeps the input's
 * byte order, so value bytes copy through unchanged, and image data and JPEG tables are referred
 * to in the input rather than copied. The first failing check stops the copy with a translated
 * message naming the page.
 */
#include "ImageCleaning.h"

#include "ImageLook.h"
#include "TiffCursor.h"
#include "TiffStructure.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// TIFF field type codes, as they appear in a directory entry.
constexpr quint16 ByteType = 1;
constexpr quint16 ShortType = 3;
constexpr quint16 LongType = 4;
constexpr quint16 RationalType = 5;
constexpr quint16 UndefinedType = 7;
// Tag numbers and compression values that readPage and writePage handle specially.
constexpr quint16 CompressionTag = 259;
constexpr quint16 StripOffsetsTag = 273;
constexpr quint16 OrientationTag = 274;
constexpr quint16 TileOffsetsTag = 324;
constexpr quint16 JpegTablesTag = 347;
constexpr quint16 OldJpegCompression = 6;
constexpr quint16 JpegCompression = 7;
// The TIFF header is 8 bytes and each directory entry 12: tag, type, count, then the value or its
// offset.
constexpr qsizetype HeaderSize = 8;
constexpr qsizetype EntrySize = 12;

// The tags that decide how a page's picture is decoded and shown, each with
// the types its values may have. Nothing else is kept.
struct KeptTag
{
    quint16 tag;
    // A 0 in the second slot leaves the first type as the only one allowed.
    quint16 types[2];
};
constexpr KeptTag KeptTags[] = {
    {254, {LongType, 0}}, // NewSubfileType
    {256, {ShortType, LongType}}, // ImageWidth
    {257, {ShortType, LongType}}, // ImageLength
    {258, {ShortType, 0}}, // BitsPerSample
    {259, {ShortType, 0}}, // Compression
    {262, {ShortType, 0}}, // PhotometricInterpretation
    {266, {ShortType, 0}}, // FillOrder
    {273, {ShortType, LongType}}, // StripOffsets, written anew
    {274, {ShortType, 0}}, // Orientation
    {277, {ShortType, 0}}, // SamplesPerPixel
    {278, {ShortType, LongType}}, // RowsPerStrip
    {279, {ShortType, LongType}}, // StripByteCounts
    {282, {RationalType, 0}}, // XResolution
    {283, {RationalType, 0}}, // YResolution
    {284, {ShortType, 0}}, // PlanarConfiguration
    {296, {ShortType, 0}}, // ResolutionUnit
    {317, {ShortType, 0}}, // Predictor
    {318, {RationalType, 0}}, // WhitePoint
    {319, {RationalType, 0}}, // PrimaryChromaticities
    {320, {ShortType, 0}}, // ColorMap
    {322, {ShortType, LongType}}, // TileWidth
    {323, {ShortType, LongType}}, // TileLength
    {324, {LongType, 0}}, // TileOffsets, written anew
    {325, {ShortType, LongType}}, // TileByteCounts
    {338, {ShortType, 0}}, // ExtraSamples
    {339, {ShortType, 0}}, // SampleFormat
    {347, {UndefinedType, 0}}, // JPEGTables: part of the coded data
    {529, {RationalType, 0}}, // YCbCrCoefficients
    {530, {ShortType, 0}}, // YCbCrSubSampling
    {531, {ShortType, 0}}, // YCbCrPositioning
    {532, {RationalType, 0}}, // ReferenceBlackWhite
};

// Linear search of KeptTags; a null result means the tag is dropped.
const KeptTag *keptTag(quint16 tag)
{
    for (const KeptTag &kept : KeptTags) {
        if (kept.tag == tag)
            return &kept;
    }
    return nullptr;
}

// A JPEG stream's head up to its first scan (or, for tables alone, to its
// end) holds only what decoding needs: tables, the frame, restart interval.
bool isPlainJpegHead(QByteArrayView bytes, bool toScan)
{
    const TiffCursor jpeg(bytes, false);
    // The stream must open with SOI (FFD8), so markers start at byte 2.
    if (jpeg.u16(0) != quint16(0xFFD8))
        return false;
    qint64 at = 2;
    for (;;) {
        const auto marker = jpeg.u16(at);
        // Running out of bytes before EOI or SOS counts as not plain.
        if (!marker)
            return false;
        // EOI ends a tables-only stream; in a strip or tile it is refused, because the scan must
        // come first.
        if (*marker == 0xFFD9)
            return !toScan;
        if (*marker == 0xFFDA)
            return toScan;
        // Frame headers are C0 to CF less C4 (Huffman tables), C8 and CC (arithmetic
        // conditioning); tables are DHT, DQT, DRI and DAC. Any other segment, such as APPn or a
        // comment, makes the head not plain.
        const quint8 code = *marker & 0xFF;
        const bool frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        const bool table = code == 0xC4 || code == 0xDB || code == 0xDD || code == 0xCC;
        const auto length = jpeg.u16(at + 2);
        if ((*marker >> 8) != 0xFF || !(frame || table) || !length || *length < 2)
            return false;
        // The length counts its own two bytes, so a DQT of length 67 at offset 2 puts the next
        // marker at 71.
        at += 2 + *length;
    }
}

// Builds the translated message with the 1-based page number in %1.
QString problem(const char *text, qsizetype page)
{
    return QCoreApplication::translate("ComposeTiff", text).arg(page);
}

// An entry as the copy writes it: its value's bytes, in the file's order.
struct OutEntry
{
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    QByteArray value; // for the offsets, filled in when the layout is known
    bool span = false; // JPEGTables: the file's bytes, referred to
    // When span is set, the value is these bytes of the input, appended by reference and not
    // copied.
    QByteArrayView spanned;
};

// Holds the input, the byte order and the profile across pages; the output and the removal
// findings go straight into m_cleaned.
class TiffComposer
{
public:
    TiffComposer(QByteArrayView file, CleanedImage &cleaned, bool littleEndian)
        : m_file(file)
        , m_cleaned(cleaned)
        , m_little(littleEndian)
    {
    }

    QString compose(const TiffStructure &structure, const ImageLook &look);

private:
    QString readPage(const TiffIfd &ifd, qsizetype page, bool first, const ImageLook &look, QList<OutEntry> &entries,
                     QList<TiffDataExtent> &data);
    void writePage(QList<OutEntry> &entries, const QList<TiffDataExtent> &data, bool last);
    [[nodiscard]] QByteArray number(quint32 value, int size) const;

    QByteArrayView m_file;
    CleanedImage &m_cleaned;
    bool m_little = false;
    // The kept ICC profile, set by compose before any page is read; empty means none is written.
    QByteArray m_profile;
};

// Writes value in size bytes in the output's order: 0x0102 with size 2 gives 02 01 little-endian
// and 01 02 big-endian.
QByteArray TiffComposer::number(quint32 value, int size) const
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (m_little ? i : size - 1 - i);
        bytes.append(char(value >> shift & 0xFF));
    }
    return bytes;
}

QString TiffComposer::readPage(const TiffIfd &ifd, qsizetype page, bool first, const ImageLook &look,
                               QList<OutEntry> &entries, QList<TiffDataExtent> &data)
{
    const TiffCursor cursor(m_file, m_little);
    bool orientation = false;
    // Stays 1, no compression, until a Compression entry is read.
    quint16 compression = 1;
    for (const TiffEntry &entry : ifd.entries) {
        const KeptTag *kept = keptTag(entry.tag);
        if (!kept) {
            // The profile tag is left out of the findings, since compose records what KeepProfile
            // reports about the profile.
            if (entry.tag != TiffProfileTag)
                m_cleaned.removed.append({StructureFinding::Kind::TiffTag, TiffTagName(entry.tag), EntrySize});
            continue;
        }
        if (entry.type != kept->types[0] && entry.type != kept->types[1])
            return problem(QT_TRANSLATE_NOOP("ComposeTiff", "A tag on page %1 of the TIFF has a type it cannot have"),
                           page);
        if (entry.tag == CompressionTag)
            compression = cursor.u16(entry.valueOffset).value_or(0);
        // Checked after each kept entry, so the page is refused as soon as Compression has read 6.
        if (compression == OldJpegCompression)
            return problem(QT_TRANSLATE_NOOP("ComposeTiff",
                                             "Page %1 of the TIFF is an old-style JPEG, which "
                                             "this program cannot copy"),
                           page);
        // The bytes are copied as they stand, since the output shares the input's byte order.
        const QByteArrayView value = m_file.sliced(entry.valueOffset, entry.valueSize);
        OutEntry out{entry.tag, entry.type, entry.count, value.toByteArray(), false, {}};
        if (entry.tag == JpegTablesTag) {
            if (!isPlainJpegHead(value, false))
                return problem(QT_TRANSLATE_NOOP("ComposeTiff",
                                                 "The JPEG tables of page %1 of the TIFF hold more "
                                                 "than tables"),
                               page);
            // The tables are kept as a view of the input instead of a copy.
            out.value.clear();
            out.span = true;
            out.spanned = value;
        }
        // Only the first page's orientation is replaced by the look's, or dropped when the look
        // has none.
        if (entry.tag == OrientationTag && first) {
            orientation = true;
            if (!look.orientation)
                continue;
            out = OutEntry{OrientationTag, ShortType, 1, number(*look.orientation, 2), false, {}};
        }
        entries.append(out);
    }
    // If the first page had no Orientation tag, one is added for the look.
    if (first && !orientation && look.orientation)
        entries.append({OrientationTag, ShortType, 1, number(*look.orientation, 2), false, {}});
    if (first && !m_profile.isEmpty())
        entries.append({TiffProfileTag, UndefinedType, quint32(m_profile.size()), m_profile, false, {}});
    // TIFF wants entries in ascending tag order; sorting also puts the added orientation and
    // profile entries in place.
    std::sort(entries.begin(), entries.end(), [](const OutEntry &a, const OutEntry &b) { return a.tag < b.tag; });
    // Tiles when the page has them, as decoders take them first; strips
    // otherwise. A JPEG thumbnail's bytes (513, 514) are neither, and go.
    const bool tiled = std::any_of(ifd.imageData.begin(), ifd.imageData.end(),
                                   [](const TiffDataExtent &extent) { return extent.kind == TiffDataKind::Tile; });
    const TiffDataKind kind = tiled ? TiffDataKind::Tile : TiffDataKind::Strip;
    for (const TiffDataExtent &extent : ifd.imageData) {
        if (extent.kind == kind)
            data.append(extent);
    }
    // Drops the layout tags of the arrangement not chosen: with tiles StripOffsets, RowsPerStrip
    // and StripByteCounts go, otherwise tags 322 to 325.
    entries.removeIf([tiled](const OutEntry &entry) {
        const bool strips = entry.tag == 273 || entry.tag == 278 || entry.tag == 279;
        const bool tiles = entry.tag >= 322 && entry.tag <= 325;
        return tiled ? strips : tiles;
    });
    if (data.isEmpty())
        return problem(QT_TRANSLATE_NOOP("ComposeTiff", "Page %1 of the TIFF has no image data"), page);
    // A JPEG-compressed strip or tile is a JPEG stream of its own, whose
    // head could carry segments of any kind.
    if (compression == JpegCompression) {
        // Each strip or tile must carry only tables and a frame header before its scan.
        for (const TiffDataExtent &extent : std::as_const(data)) {
            if (!isPlainJpegHead(m_file.sliced(extent.offset, extent.size), true))
                return problem(QT_TRANSLATE_NOOP("ComposeTiff",
                                                 "A JPEG strip or tile of page %1 of the TIFF holds "
                                                 "more than its image"),
                               page);
        }
    }
    return {};
}

// The directory, its longer values, then the page's strips or tiles, each
// value on an even offset as TIFF asks.
void TiffComposer::writePage(QList<OutEntry> &entries, const QList<TiffDataExtent> &data, bool last)
{
    const qsizetype start = m_cleaned.bytes.size();
    // The value area begins after the count (2), the entries (12 each) and the next-directory
    // offset (4): 10 entries put it 126 bytes past start.
    qsizetype at = start + 2 + entries.size() * EntrySize + 4;
    QList<qsizetype> valueAt(entries.size(), -1);
    // Span entries report their view's size, the others their copied bytes.
    const auto sizeOf = [](const OutEntry &entry) { return entry.span ? entry.spanned.size() : entry.value.size(); };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const OutEntry &entry = entries.at(i);
        const bool offsets = entry.tag == StripOffsetsTag || entry.tag == TileOffsetsTag;
        // The offsets' final size, 4 bytes per extent, is known before their values are: one
        // extent fits in the entry, two or more need the value area.
        const qsizetype size = offsets ? data.size() * 4 : sizeOf(entry);
        // Values of 4 bytes or fewer stay in the entry; longer ones get a place here, each kept
        // even, so a 5-byte value takes 6.
        if (size > 4) {
            valueAt[i] = at;
            at += size + (size & 1);
        }
    }
    // Image data follows the value area directly, so each extent's offset is known now.
    QByteArray dataOffsets;
    for (const TiffDataExtent &extent : data) {
        dataOffsets.append(number(quint32(at), 4));
        at += extent.size;
    }
    // Offsets are rewritten as Long whatever type the input used.
    for (OutEntry &entry : entries) {
        if (entry.tag == StripOffsetsTag || entry.tag == TileOffsetsTag)
            entry = OutEntry{entry.tag, LongType, quint32(data.size()), dataOffsets, false, {}};
    }
    QByteArray directory = number(quint32(entries.size()), 2);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const OutEntry &entry = entries.at(i);
        directory.append(number(entry.tag, 2)).append(number(entry.type, 2)).append(number(entry.count, 4));
        if (valueAt.at(i) >= 0)
            directory.append(number(quint32(valueAt.at(i)), 4));
        else
            directory.append((entry.value + QByteArray(4, '\0')).left(4));
    }
    // The next page's directory starts after this page's data, rounded up to even to match the pad
    // byte appended below; 0 ends the chain.
    directory.append(number(last ? 0 : quint32(at + (at & 1)), 4));
    m_cleaned.bytes.append(directory);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (valueAt.at(i) < 0)
            continue;
        const OutEntry &entry = entries.at(i);
        if (entry.span)
            m_cleaned.bytes.appendSpan(entry.spanned);
        else
            m_cleaned.bytes.append(entry.value);
        // Pads odd values so the next one lands on the even offset reserved above.
        if (sizeOf(entry) & 1)
            m_cleaned.bytes.append(QByteArrayView("\0", 1));
    }
    for (const TiffDataExtent &extent : data)
        m_cleaned.bytes.appendSpan(m_file.sliced(extent.offset, extent.size));
    if (!last && (m_cleaned.bytes.size() & 1))
        m_cleaned.bytes.append(QByteArrayView("\0", 1));
}

// The profile is settled before any page is read, so readPage can add it to the first page.
QString TiffComposer::compose(const TiffStructure &structure, const ImageLook &look)
{
    const KeptProfile profile = KeepProfile(look);
    if (profile.finding)
        m_cleaned.removed.append(*profile.finding);
    m_profile = profile.bytes;
    QList<const TiffIfd *> pages;
    for (const TiffIfd &ifd : structure.ifds) {
        // Directories of any other kind are dropped whole and recorded under the tag that pointed
        // to them, with their size.
        if (ifd.kind == TiffIfdKind::Page)
            pages.append(&ifd);
        else
            m_cleaned.removed.append({StructureFinding::Kind::TiffTag, TiffTagName(ifd.pointerTag), ifd.size});
    }
    // Byte-order mark and 42 in that order, then the first directory at offset 8, right after the
    // header.
    m_cleaned.bytes.append(m_little ? QByteArrayView("II*\0", 4) : QByteArrayView("MM\0*", 4));
    m_cleaned.bytes.append(number(quint32(HeaderSize), 4));
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QList<OutEntry> entries;
        QList<TiffDataExtent> data;
        if (QString failed = readPage(*pages.at(page), page + 1, page == 0, look, entries, data); !failed.isEmpty())
            return failed;
        writePage(entries, data, page + 1 == pages.size());
        // Offsets are 32-bit, so output past 0xFFFFFFFF bytes could not be addressed.
        if (m_cleaned.bytes.size() > qsizetype(0xFFFFFFFF))
            return problem(QT_TRANSLATE_NOOP("ComposeTiff", "The TIFF grows past 4 GB at page %1"), page + 1);
    }
    return {};
}

} // namespace

// Expects structure.tiff to be set; an empty error means cleaned.bytes holds the whole file.
CleanedImage ComposeTiff(const ImageStructure &structure, QByteArrayView file, const ImageLook &look)
{
    CleanedImage cleaned;
    TiffComposer composer(file, cleaned, structure.tiff->littleEndian);
    cleaned.error = composer.compose(*structure.tiff, look);
    return cleaned;
}
