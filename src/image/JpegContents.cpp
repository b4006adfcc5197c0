/*
 * Reads the contents of every part of a walked JPEG into a JpegContents and lists what it leaves
 * out in cleaned.removed. ReadJpegContents makes one JpegReading, whose read goes through
 * structure.parts in file order and sends each part by its marker to readFrame, readScan,
 * readTables or readApp, or drops it. Each table kept is numbered from m_definitions, so
 * frameDefinition records how many tables came before the frame. The first non-empty reason stops
 * the reading, and whatever was stored before it stays in contents.
 */
#include "JpegContents.h"

#include "BigEndian.h"
#include "ByteCursor.h"
#include "ImageCleaning.h"

#include <QCoreApplication>

namespace {

// The most components readFrame and readScan accept in a frame or a scan header.
constexpr int MostComponents = 4;

using namespace JpegParts;

// An offset written in decimal for the messages.
QString at(qsizetype offset)
{
    return QString::number(offset);
}

class JpegReading
{
public:
    JpegReading(QByteArrayView file, JpegContents &contents, CleanedImage &cleaned)
        : contents(contents)
        , m_file(file)
        , m_cleaned(cleaned)
    {
    }

    // Empty when every part was read; otherwise why the copy cannot be made.
    QString read(const ImageStructure &structure);
    JpegContents &contents;

private:
    QString readPart(const StructurePart &part);
    QString readFrame(const StructurePart &part);
    QString readScan(const StructurePart &part);
    void readTables(const StructurePart &part, TableKind kind);
    void readApp(const StructurePart &part);
    void dropped(const StructurePart &part, qsizetype bytes);

    QByteArrayView m_file;
    CleanedImage &m_cleaned;
    // Counts every table kept, across all DQT, DHT and DAC segments; each Table takes the next
    // value.
    int m_definitions = 0;
};

// Reports the bytes cut from a part whose useful values are kept, named by its marker name. A
// count of zero or less reports nothing.
void JpegReading::dropped(const StructurePart &part, qsizetype bytes)
{
    if (bytes > 0)
        m_cleaned.removed.append({StructureFinding::Kind::OtherSegment, QString::fromLatin1(part.name), bytes});
}

QString JpegReading::read(const ImageStructure &structure)
{
    for (const StructurePart &part : structure.parts) {
        if (QString problem = readPart(part); !problem.isEmpty())
            return problem;
    }
    return {};
}

QString JpegReading::readPart(const StructurePart &part)
{
    const quint8 marker = part.marker;
    if (marker == 0xD8 || marker == 0xD9)
        return {};
    // A hierarchical frame; DHP and EXP, which only such an image uses, go with the rest.
    if ((marker >= 0xC5 && marker <= 0xC7) || (marker >= 0xCD && marker <= 0xCF))
        return QCoreApplication::translate("CleanImage",
                                           "The JPEG is stored in hierarchical mode, which no common program shows");
    // SOF0-3 and SOF9-11; hierarchical frames were already refused above.
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC3 || marker == 0xC9 || marker == 0xCA
        || marker == 0xCB)
        return readFrame(part);
    if (marker == 0xDA)
        return readScan(part);
    if (marker == 0xDB)
        readTables(part, TableKind::Quantisation);
    else if (marker == 0xC4)
        readTables(part, TableKind::Huffman);
    else if (marker == 0xCC)
        readTables(part, TableKind::Conditioning);
    else if (marker == 0xDD || marker == 0xDC) {
        // DRI and DNL each hold one 16-bit number; with four data bytes of 00 10 00 00, a Restart
        // step of 16 is kept and the two trailing bytes are dropped.
        ByteCursor cursor(part.dataIn(m_file));
        const auto number = cursor.bigEndian16();
        using Kind = JpegContents::Step::Kind;
        if (number)
            contents.steps.push_back({marker == 0xDD ? Kind::Restart : Kind::Lines, {}, {}, *number, {}});
        // With no number the step is skipped and the whole segment, marker and length included, is
        // reported.
        dropped(part, number ? part.dataSize - 2 : part.size);
    } else if (marker >= 0xE0 && marker <= 0xEF) {
        readApp(part);
    } else {
        // Every other marker (COM, JPGn, DHP, EXP, TEM, reserved ones) is removed whole.
        m_cleaned.removed.append(FindingForRemovedPart(ImageFormat::Jpeg, part, m_file));
    }
    return {};
}

// JFIF and Adobe are read for their values alone, before the frame; every
// other APPn goes.
void JpegReading::readApp(const StructurePart &part)
{
    ByteCursor cursor(part.dataIn(m_file));
    // Only the first valid JFIF before the frame is read. Its data is "JFIF" and a NUL (5 bytes),
    // version (2), units (1) and two densities (2 each), 14 bytes in all.
    if (part.marker == 0xE0 && !contents.jfif && !contents.frame && part.identifier == "JFIF") {
        (void)cursor.skip(5);
        const auto version = cursor.take(2);
        const auto units = cursor.byte();
        const auto densities = cursor.take(4);
        // A major version of 1, units 0-2 and two non-zero densities are required; anything else
        // falls through and is removed below.
        if (version && units && densities && version->at(0) == 1 && *units <= 2
            && ByteCursor(*densities).bigEndian16() != quint16(0)
            && ByteCursor(*densities, 2).bigEndian16() != quint16(0)) {
            // Seven bytes kept: the version, the units and both densities.
            contents.jfif = version->toByteArray() + char(*units) + densities->toByteArray();
            // Past the 14 bytes come the thumbnail's size bytes and pixels, all reported as a
            // thumbnail.
            if (part.dataSize > 14)
                m_cleaned.removed.append(
                    {StructureFinding::Kind::Thumbnail, QStringLiteral("APP0 JFIF"), part.dataSize - 14});
            return;
        }
    }
    // The identifier only starts with "Adobe" because the printable run may go on into the bytes
    // after it.
    if (part.marker == 0xEE && !contents.adobeTransform && !contents.frame && part.identifier.startsWith("Adobe")) {
        // Byte 11 of the data is the transform, after "Adobe", the version and two flag words; too
        // short a segment gives none.
        const auto transform = cursor.skip(11) ? cursor.byte() : std::nullopt;
        if (transform && *transform <= 2) {
            contents.adobeTransform = transform;
            dropped(part, part.dataSize - 12);
            return;
        }
    }
    // The look's own segments are written anew from the photo's values.
    const bool look =
        (part.marker == 0xE1 && part.identifier == "Exif") || (part.marker == 0xE2 && part.identifier == "ICC_PROFILE");
    // Every other APPn is reported whole, including a JFIF or Adobe segment that failed its
    // checks, was not the first, or came after the frame.
    if (!look)
        m_cleaned.removed.append(FindingForRemovedPart(ImageFormat::Jpeg, part, m_file));
}

// Each table exactly as long as its contents; what cannot be a table goes.
void JpegReading::readTables(const StructurePart &part, TableKind kind)
{
    ByteCursor cursor(part.dataIn(m_file));
    JpegContents::Step step{JpegContents::Step::Kind::Tables, kind, {}, 0, {}};
    qsizetype consumed = 0;
    while (!cursor.atEnd()) {
        const qsizetype start = cursor.offset();
        const quint8 head = *cursor.byte();
        // For a DQT the high nibble is the precision, for DHT and DAC the table class; the low
        // nibble is the destination.
        const int tableClass = head >> 4;
        const int destination = head & 0x0F;
        if (tableClass > 1 || destination > 3)
            break;
        qsizetype size = 0;
        if (kind == TableKind::Quantisation) {
            // Precision 0 holds 64 one-byte values, precision 1 holds 64 two-byte values, so 128
            // bytes.
            size = tableClass == 0 ? 64 : 128;
        } else if (kind == TableKind::Huffman) {
            // The 16 code-length counts are summed; counts adding to 12 give size 28 (the counts
            // and 12 values).
            const auto counts = cursor.take(16);
            if (!counts)
                break;
            for (const char count : *counts)
                size += quint8(count);
            if (size > 256)
                break;
            size += 16;
            (void)cursor.seek(start + 1);
        } else {
            const auto value = cursor.peek();
            // DC conditioning holds two bounds, L <= U; AC one value, 1-63.
            if (!value || (tableClass == 0 && (*value & 0x0F) > (*value >> 4))
                || (tableClass == 1 && (*value < 1 || *value > 63)))
                break;
            size = 1;
        }
        // A table cut short by the segment's end is not kept; the bytes from its head on are
        // dropped.
        if (!cursor.skip(size))
            break;
        // The end of the last whole table; everything after it is reported as dropped.
        consumed = cursor.offset();
        // DQT slots are the destination alone, 0-3; Huffman and conditioning slots also carry the
        // class, so AC destination 1 is 1 * 4 + 1 = 5.
        const int slot = (kind == TableKind::Quantisation ? 0 : tableClass * 4) + destination;
        // The bytes include the head byte, so a Huffman table of size 28 is stored as 29 bytes.
        step.tables.append({slot, cursor.bytes().sliced(start, size + 1).toByteArray(), m_definitions++});
    }
    // With no whole table the segment is removed whole and no step is added.
    if (step.tables.isEmpty()) {
        m_cleaned.removed.append(FindingForRemovedPart(ImageFormat::Jpeg, part, m_file));
        return;
    }
    dropped(part, part.dataSize - consumed);
    contents.steps.push_back(step);
}

QString JpegReading::readFrame(const StructurePart &part)
{
    const QString malformed =
        QCoreApplication::translate("CleanImage", "The JPEG's frame header at byte %1 is malformed")
            .arg(at(part.offset));
    // Only one frame is accepted; a second frame header stops the reading.
    if (contents.frame)
        return QCoreApplication::translate("CleanImage", "A second frame header at byte %1 of the JPEG")
            .arg(at(part.offset));
    ByteCursor cursor(part.dataIn(m_file));
    Frame frame;
    frame.marker = part.marker;
    const auto precision = cursor.byte();
    const auto height = cursor.bigEndian16();
    const auto width = cursor.bigEndian16();
    const auto count = cursor.byte();
    // A height of 0 passes, since a DNL segment may give the lines later; a width of 0 and 0 or
    // more than four components do not.
    if (!precision || !height || !width || !count || *width == 0 || *count == 0 || *count > MostComponents)
        return malformed;
    // Only the lossless frames, SOF3 and SOF11, may have a precision other than 8 or 12.
    if (*precision != 8 && *precision != 12 && !(part.marker == 0xC3 || part.marker == 0xCB))
        return malformed;
    frame.precision = *precision;
    frame.height = *height;
    frame.width = *width;
    for (int i = 0; i < *count; ++i) {
        const auto id = cursor.byte();
        const auto sampling = cursor.byte();
        const auto table = cursor.byte();
        // Both sampling factors must be 1-4 and the quantisation table 0-3; each component id must
        // be unique in the frame.
        if (!id || !sampling || !table || (*sampling >> 4) < 1 || (*sampling >> 4) > 4 || (*sampling & 0x0F) < 1
            || (*sampling & 0x0F) > 4 || *table > 3)
            return malformed;
        for (const FrameComponent &other : std::as_const(frame.components)) {
            if (other.id == *id)
                return malformed;
        }
        frame.components.append({*id, *sampling, *table});
    }
    dropped(part, cursor.remaining());
    contents.frame = frame;
    // Records how many tables were defined before the frame.
    contents.frameDefinition = m_definitions;
    return {};
}

QString JpegReading::readScan(const StructurePart &part)
{
    const QString malformed =
        QCoreApplication::translate("CleanImage", "The JPEG's scan header at byte %1 is malformed")
            .arg(at(part.offset));
    ByteCursor cursor(part.dataIn(m_file));
    Scan scan;
    const auto count = cursor.byte();
    // A scan needs an earlier frame; every component it names must be in that frame, once each.
    if (!count || *count == 0 || *count > MostComponents || !contents.frame)
        return malformed;
    for (int i = 0; i < *count; ++i) {
        const auto id = cursor.byte();
        const auto tables = cursor.byte();
        if (!id || !tables || (*tables >> 4) > 3 || (*tables & 0x0F) > 3)
            return malformed;
        const bool inFrame = std::any_of(contents.frame->components.cbegin(), contents.frame->components.cend(),
                                         [&](const FrameComponent &component) { return component.id == *id; });
        const bool repeated = std::any_of(scan.components.cbegin(), scan.components.cend(),
                                          [&](const ScanComponent &component) { return component.id == *id; });
        if (!inFrame || repeated)
            return malformed;
        scan.components.append({*id, *tables});
    }
    const auto start = cursor.byte();
    const auto end = cursor.byte();
    const auto approximation = cursor.byte();
    // The spectral start and end and the approximation byte are kept as read, with no range check.
    if (!start || !end || !approximation)
        return malformed;
    scan.start = *start;
    scan.end = *end;
    scan.approximation = *approximation;
    dropped(part, cursor.remaining());
    // The coded data runs from the end of the header to the end of the part, which the whole walk
    // stretched over the scan's coded bytes; it is a view into the file, so the file must outlive
    // contents.
    const qsizetype coded = part.dataOffset + part.dataSize;
    scan.codedData = m_file.sliced(coded, part.offset + part.size - coded);
    contents.steps.push_back({JpegContents::Step::Kind::Scan, {}, {}, 0, scan});
    return {};
}

} // namespace

QString ReadJpegContents(const ImageStructure &structure, QByteArrayView file, JpegContents &contents,
                         CleanedImage &cleaned)
{
    return JpegReading(file, contents, cleaned).read(structure);
}
