/*
 * Rebuilds a JPEG from what it needs to be decoded and shown. JpegReading walks the structure's
 * segments and stores the frame, table definitions, restart intervals, line counts and scans as
 * ordered steps in JpegContents; it records everything else in the shared CleanedImage as removed
 * findings. ComposeJpeg then writes a fresh SOI, the JFIF values, the look's Exif and colour
 * profile and the Adobe transform. JpegWriter replays the steps, writing tables just before the
 * scan that first uses them, once per definition, and adding each scan's coded data as a span of
 * the source.
 */
#include "ImageCleaning.h"

#include "BigEndian.h"
#include "ByteCursor.h"
#include "IccAnonymiser.h"

#include <QCoreApplication>
#include <QHash>

#include <map>
#include <vector>

namespace {

// 0xFFFF minus the two bytes of the length field itself.
constexpr qsizetype LargestPayload = 0xFFFF - 2;
// A frame or scan header listing more than four components is rejected as malformed.
constexpr int MostComponents = 4;

QString at(qsizetype offset)
{
    return QString::number(offset);
}

QByteArray segment(quint8 marker, QByteArrayView payload)
{
    QByteArray bytes;
    // The length field counts itself: a 14-byte payload gives FF, the marker, 00 10.
    const qsizetype length = payload.size() + 2;
    bytes.append(char(0xFF)).append(char(marker));
    AppendBigEndian16(bytes, quint32(length));
    bytes.append(payload);
    return bytes;
}

// One table of a DQT, DHT or DAC segment: its slot and its bytes as a
// segment holds them (the class and slot byte first).
struct Table
{
    // Quantisation tables use only the destination, as their high nibble is the precision; Huffman
    // and conditioning use class 0 (DC) or 1 (AC). Example: a Huffman AC table for destination 1
    // has slot 5.
    int slot = 0; // class * 4 + destination
    QByteArray bytes;
    // The count runs over every table of every kind, so it orders any two definitions.
    int definition = 0; // which definition in the file it is, counted from 0
};

struct FrameComponent
{
    quint8 id = 0;
    quint8 sampling = 0;
    quint8 quantTable = 0;
};

struct Frame
{
    quint8 marker = 0;
    quint8 precision = 0;
    quint16 height = 0;
    quint16 width = 0;
    QList<FrameComponent> components;
};

struct ScanComponent
{
    quint8 id = 0;
    quint8 tables = 0; // DC destination << 4 | AC destination
};

struct Scan
{
    QList<ScanComponent> components;
    quint8 start = 0;
    quint8 end = 0;
    quint8 approximation = 0;
    QByteArrayView codedData;
};

enum class TableKind
{
    Quantisation,
    Huffman,
    Conditioning
};

// What the file holds, read from its segments' contents.
struct JpegContents
{
    std::optional<QByteArray> jfif; // version, units, densities
    std::optional<quint8> adobeTransform;
    std::optional<Frame> frame;
    // Tables whose definition number is below this were defined before the frame header.
    int frameDefinition = 0; // the number of table definitions before the frame
    struct Step
    {
        enum class Kind
        {
            Tables,
            Restart,
            Scan,
            Lines
        } kind;
        TableKind tableKind = TableKind::Quantisation;
        QList<Table> tables;
        quint16 number = 0; // the restart interval or the number of lines
        Scan scan;
    };
    std::vector<Step> steps;
};

// Reads one structure's parts in order; read is called once, then contents is taken.
class JpegReading
{
public:
    JpegReading(QByteArrayView file, CleanedImage &cleaned)
        : m_file(file)
        , m_cleaned(cleaned)
    {
    }

    // Empty when every part was read; otherwise why the copy cannot be made.
    QString read(const ImageStructure &structure);
    // Filled by read, and left partly filled when read fails.
    JpegContents contents;

private:
    QString readPart(const StructurePart &part);
    QString readFrame(const StructurePart &part);
    QString readScan(const StructurePart &part);
    void readTables(const StructurePart &part, TableKind kind);
    void readApp(const StructurePart &part);
    void dropped(const StructurePart &part, qsizetype bytes);

    QByteArrayView m_file;
    // Findings are appended straight to the caller's result while reading.
    CleanedImage &m_cleaned;
    int m_definitions = 0;
};

void JpegReading::dropped(const StructurePart &part, qsizetype bytes)
{
    // A count of zero or less is not recorded, so a segment with no surplus adds nothing.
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
    // SOI and EOI are skipped, as ComposeJpeg writes its own.
    if (marker == 0xD8 || marker == 0xD9)
        return {};
    // A hierarchical frame; DHP and EXP, which only such an image uses, go with the rest.
    if ((marker >= 0xC5 && marker <= 0xC7) || (marker >= 0xCD && marker <= 0xCF))
        return QCoreApplication::translate("CleanImage",
                                           "The JPEG is stored in hierarchical mode, which no common program shows");
    // Huffman frames C0 to C3 and arithmetic frames C9 to CB; every other marker falls through to
    // the tests below.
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
        ByteCursor cursor(part.dataIn(m_file));
        const auto number = cursor.bigEndian16();
        using Kind = JpegContents::Step::Kind;
        // The optional holds a value even for 0, so an interval of 0 is recorded too and switches
        // restarts off again.
        if (number)
            contents.steps.push_back({marker == 0xDD ? Kind::Restart : Kind::Lines, {}, {}, *number, {}});
        // Bytes after the 16-bit number are surplus; a segment too short for the number goes
        // whole.
        dropped(part, number ? part.dataSize - 2 : part.size);
    } else if (marker >= 0xE0 && marker <= 0xEF) {
        readApp(part);
    } else {
        // Comments and reserved or unknown markers are all removed.
        m_cleaned.removed.append(FindingForRemovedPart(ImageFormat::Jpeg, part, m_file));
    }
    return {};
}

// JFIF and Adobe are read for their values alone, before the frame; every
// other APPn goes.
void JpegReading::readApp(const StructurePart &part)
{
    ByteCursor cursor(part.dataIn(m_file));
    // Only the first JFIF segment before the frame is read; a later one, or one failing the tests
    // below, is removed with the other APPn segments.
    if (part.marker == 0xE0 && !contents.jfif && !contents.frame && part.identifier == "JFIF") {
        (void)cursor.skip(5);
        const auto version = cursor.take(2);
        const auto units = cursor.byte();
        const auto densities = cursor.take(4);
        // Major version 1, units 0 to 2 and two nonzero densities are required.
        if (version && units && densities && version->at(0) == 1 && *units <= 2
            && ByteCursor(*densities).bigEndian16() != quint16(0) && ByteCursor(*densities, 2).bigEndian16() != quint16(0)) {
            // Seven bytes are kept: version (2), units (1), densities (4).
            contents.jfif = version->toByteArray() + char(*units) + densities->toByteArray();
            // 14 is the identifier (5), these seven bytes and the two thumbnail size bytes;
            // anything beyond is thumbnail pixels.
            if (part.dataSize > 14)
                m_cleaned.removed.append({StructureFinding::Kind::Thumbnail, QStringLiteral("APP0 JFIF"),
                                          part.dataSize - 14});
            return;
        }
    }
    if (part.marker == 0xEE && !contents.adobeTransform && !contents.frame && part.identifier.startsWith("Adobe")) {
        // The transform flag sits at data offset 11; only 0, 1 or 2 is kept, and the rest of the
        // segment counts as dropped.
        const auto transform = cursor.skip(11) ? cursor.byte() : std::nullopt;
        if (transform && *transform <= 2) {
            contents.adobeTransform = transform;
            dropped(part, part.dataSize - 12);
            return;
        }
    }
    // The look's own segments are written anew from the photo's values.
    const bool look = (part.marker == 0xE1 && part.identifier == "Exif")
        || (part.marker == 0xE2 && part.identifier == "ICC_PROFILE");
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
        // The loop guard ensures a byte is there.
        const quint8 head = *cursor.byte();
        const int tableClass = head >> 4;
        const int destination = head & 0x0F;
        // For quantisation the high nibble is the precision: 0 means 64 one-byte values, 1 means
        // 128 bytes of 16-bit values.
        if (tableClass > 1 || destination > 3)
            break;
        qsizetype size = 0;
        if (kind == TableKind::Quantisation) {
            size = tableClass == 0 ? 64 : 128;
        } else if (kind == TableKind::Huffman) {
            // Sixteen counts, one per code length; their sum is the number of symbol bytes that
            // follow, at most 256. Example: counts summing to 12 give 16 + 12 = 28 bytes after the
            // head.
            const auto counts = cursor.take(16);
            if (!counts)
                break;
            for (const char count : *counts)
                size += quint8(count);
            if (size > 256)
                break;
            // The 16 is the counts themselves; the cursor then goes back to just after the head
            // byte, so the skip below covers counts and symbols alike.
            size += 16;
            (void)cursor.seek(start + 1);
        } else {
            // peek leaves the value in place for the skip below to take.
            const auto value = cursor.peek();
            // DC conditioning holds two bounds, L <= U; AC one value, 1-63.
            if (!value || (tableClass == 0 && (*value & 0x0F) > (*value >> 4))
                || (tableClass == 1 && (*value < 1 || *value > 63)))
                break;
            size = 1;
        }
        // A table cut short by the segment's end stops the walk like a bad head byte.
        if (!cursor.skip(size))
            break;
        // consumed marks the end of the last complete table; later bytes are dropped as surplus.
        consumed = cursor.offset();
        const int slot = (kind == TableKind::Quantisation ? 0 : tableClass * 4) + destination;
        // The stored bytes include the head byte, hence size + 1; each table takes the next
        // definition number.
        step.tables.append({slot, cursor.bytes().sliced(start, size + 1).toByteArray(), m_definitions++});
    }
    // A segment holding no valid table goes whole.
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
        QCoreApplication::translate("CleanImage", "The JPEG's frame header at byte %1 is malformed").arg(at(part.offset));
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
    // Height may be 0, since a DNL segment can give it later; width and component count may not.
    if (!precision || !height || !width || !count || *width == 0 || *count == 0 || *count > MostComponents)
        return malformed;
    // Lossless frames (C3, CB) accept any precision; the others need 8 or 12 bits.
    if (*precision != 8 && *precision != 12 && !(part.marker == 0xC3 || part.marker == 0xCB))
        return malformed;
    frame.precision = *precision;
    frame.height = *height;
    frame.width = *width;
    for (int i = 0; i < *count; ++i) {
        const auto id = cursor.byte();
        const auto sampling = cursor.byte();
        const auto table = cursor.byte();
        // Both sampling factors must be 1 to 4 and the quantisation selector 0 to 3.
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
    // The number of definitions so far splits the tables into those before and after the frame.
    contents.frameDefinition = m_definitions;
    return {};
}

QString JpegReading::readScan(const StructurePart &part)
{
    const QString malformed =
        QCoreApplication::translate("CleanImage", "The JPEG's scan header at byte %1 is malformed").arg(at(part.offset));
    ByteCursor cursor(part.dataIn(m_file));
    Scan scan;
    const auto count = cursor.byte();
    // A scan that comes before any frame header is malformed as well.
    if (!count || *count == 0 || *count > MostComponents || !contents.frame)
        return malformed;
    for (int i = 0; i < *count; ++i) {
        const auto id = cursor.byte();
        const auto tables = cursor.byte();
        // The DC and AC table selectors must each be 0 to 3.
        if (!id || !tables || (*tables >> 4) > 3 || (*tables & 0x0F) > 3)
            return malformed;
        const bool inFrame = std::any_of(contents.frame->components.cbegin(), contents.frame->components.cend(),
                                         [&](const FrameComponent &component) { return component.id == *id; });
        const bool repeated = std::any_of(scan.components.cbegin(), scan.components.cend(),
                                          [&](const ScanComponent &component) { return component.id == *id; });
        // Each scan component must be in the frame and appear once in the scan.
        if (!inFrame || repeated)
            return malformed;
        scan.components.append({*id, *tables});
    }
    const auto start = cursor.byte();
    const auto end = cursor.byte();
    const auto approximation = cursor.byte();
    // The spectral and approximation bytes need only be present.
    if (!start || !end || !approximation)
        return malformed;
    scan.start = *start;
    scan.end = *end;
    scan.approximation = *approximation;
    dropped(part, cursor.remaining());
    const qsizetype coded = part.dataOffset + part.dataSize;
    // The coded data runs from the end of the header to the end of the part. Example: a part at
    // offset 100 of size 5000 whose header data ends at 114 gives 4986 coded bytes.
    scan.codedData = m_file.sliced(coded, part.offset + part.size - coded);
    contents.steps.push_back({JpegContents::Step::Kind::Scan, {}, {}, 0, scan});
    return {};
}

bool isProgressive(quint8 marker)
{
    return marker == 0xC2 || marker == 0xCA;
}

bool isArithmetic(quint8 marker)
{
    // Used only with accepted frame markers, of which C9, CA and CB are the arithmetic ones.
    return marker >= 0xC9;
}

bool isLossless(quint8 marker)
{
    return marker == 0xC3 || marker == 0xCB;
}

// The entropy-coding tables a scan decodes with: slot (class * 4 +
// destination) of the Huffman or conditioning tables.
QList<int> codingTablesOf(const Frame &frame, const Scan &scan)
{
    // In progressive mode only a first DC scan (start 0, high approximation nibble 0) uses DC
    // tables, and only AC scans (start above 0) use AC tables. Sequential scans use both and
    // lossless scans only DC. Example: a sequential component with tables 0x11 gives slots 1 and
    // 5.
    const bool dc = isProgressive(frame.marker) ? scan.start == 0 && (scan.approximation >> 4) == 0 : true;
    const bool ac = isProgressive(frame.marker) ? scan.start > 0 : !isLossless(frame.marker);
    QList<int> slots;
    for (const ScanComponent &component : scan.components) {
        if (dc)
            slots.append(component.tables >> 4);
        if (ac)
            slots.append(4 + (component.tables & 0x0F));
    }
    return slots;
}

// Replays the steps in two passes; its maps tie each slot to the table in force and to the
// definition written last.
class JpegWriter
{
public:
    JpegWriter(const JpegContents &contents, ComposedBytes &out)
        : m_contents(contents)
        , m_out(out)
    {
    }

    void write();

private:
    void writeTables(quint8 marker, const QList<const Table *> &tables);
    void writeFrame();
    void writeScan(const Scan &scan);
    QList<const Table *> latchedQuantisation(const Scan &scan, bool beforeFrame);
    void takeTables(const JpegContents::Step &step);

    const JpegContents &m_contents;
    ComposedBytes &m_out;
    // The tables in force at this point of the file, and those written.
    std::map<int, const Table *> m_current[3];
    // Indexed by TableKind; a slot is written again only when the definition in force differs from
    // the one written last.
    std::map<int, int> m_written[3]; // slot -> definition
    // Cleared between the two passes of write.
    QHash<quint8, bool> m_latched; // components whose first scan has come
    quint16 m_restart = 0;
    // Both start at 0, so a DRI is written only once a nonzero interval comes into force or the
    // interval changes.
    quint16 m_restartWritten = 0;
    // Counts scans written, so a DNL can be placed after the first.
    int m_scans = 0;
};

void JpegWriter::writeTables(quint8 marker, const QList<const Table *> &tables)
{
    // An empty list writes no segment.
    if (tables.isEmpty())
        return;
    QByteArray payload;
    for (const Table *table : tables)
        payload.append(table->bytes);
    m_out.append(segment(marker, payload));
}

void JpegWriter::writeFrame()
{
    const Frame &frame = *m_contents.frame;
    QByteArray payload(1, char(frame.precision));
    AppendBigEndian16(payload, frame.height);
    AppendBigEndian16(payload, frame.width);
    payload.append(char(frame.components.size()));
    for (const FrameComponent &component : frame.components)
        payload.append(char(component.id)).append(char(component.sampling)).append(char(component.quantTable));
    m_out.append(segment(frame.marker, payload));
}

// A quantisation table is taken by a decoder when the first scan of a
// component that uses it starts; a later definition of it is never used.
QList<const Table *> JpegWriter::latchedQuantisation(const Scan &scan, bool beforeFrame)
{
    // Example: DQT slot 0 before the frame, then a scan of component 1, puts the table ahead of
    // the frame. A later DQT for slot 0 is written before a scan of component 2 that uses it, but
    // not before another scan of component 1 alone.
    QList<const Table *> tables;
    const auto quantised = int(TableKind::Quantisation);
    for (const ScanComponent &component : scan.components) {
        if (m_latched.value(component.id))
            continue;
        for (const FrameComponent &frameComponent : m_contents.frame->components) {
            if (frameComponent.id != component.id)
                continue;
            const auto current = m_current[quantised].find(frameComponent.quantTable);
            if (current == m_current[quantised].end())
                continue;
            const Table *table = current->second;
            // defined tells whether this definition precedes the frame; only tables of the pass
            // asked for are written here.
            const bool defined = table->definition < m_contents.frameDefinition;
            const auto written = m_written[quantised].find(table->slot);
            // Skipped when the slot's last written definition is this one, or when another
            // component of the same scan already listed it.
            if (defined == beforeFrame && (written == m_written[quantised].end() || written->second != table->definition)
                && !tables.contains(table)) {
                tables.append(table);
                m_written[quantised][table->slot] = table->definition;
            }
        }
        // The component counts as latched even when its table belongs to the other pass or is
        // missing, so each pass treats it once.
        m_latched.insert(component.id, true);
    }
    return tables;
}

void JpegWriter::writeScan(const Scan &scan)
{
    const Frame &frame = *m_contents.frame;
    // A DRI goes before a scan only when the interval in force differs from the one written last.
    if (m_restart != m_restartWritten) {
        m_out.append(segment(0xDD, BigEndian16(m_restart)));
        m_restartWritten = m_restart;
    }
    const auto coding = int(isArithmetic(frame.marker) ? TableKind::Conditioning : TableKind::Huffman);
    QList<const Table *> codingTables;
    for (const int slot : codingTablesOf(frame, scan)) {
        const auto current = m_current[coding].find(slot);
        // A slot with no definition in force is passed over.
        if (current == m_current[coding].end())
            continue;
        const auto written = m_written[coding].find(slot);
        // Skipped when this definition was written before, which also covers two components of one
        // scan sharing a slot.
        if (written != m_written[coding].end() && written->second == current->second->definition)
            continue;
        m_written[coding][slot] = current->second->definition;
        codingTables.append(current->second);
    }
    writeTables(coding == int(TableKind::Huffman) ? 0xC4 : 0xCC, codingTables);
    // Quantisation tables defined after the frame go before the scan that first latches them;
    // those defined earlier were written ahead of the frame.
    writeTables(0xDB, latchedQuantisation(scan, false));
    QByteArray payload(1, char(scan.components.size()));
    for (const ScanComponent &component : scan.components)
        payload.append(char(component.id)).append(char(component.tables));
    payload.append(char(scan.start)).append(char(scan.end)).append(char(scan.approximation));
    m_out.append(segment(0xDA, payload));
    // The coded data is added as a span of the source rather than as new bytes.
    m_out.appendSpan(scan.codedData);
    ++m_scans;
}

// The tables a step defines are in force from here on.
void JpegWriter::takeTables(const JpegContents::Step &step)
{
    for (const Table &table : step.tables)
        m_current[int(step.tableKind)][table.slot] = &table;
}

void JpegWriter::write()
{
    using Kind = JpegContents::Step::Kind;
    // First the tables defined before the frame that its scans will use.
    for (const auto &step : m_contents.steps) {
        // This first pass only tracks which tables are in force, so the pre-frame tables each scan
        // latches can be written ahead of the frame; m_written then keeps them from being written
        // again.
        if (step.kind == Kind::Tables)
            takeTables(step);
        else if (step.kind == Kind::Scan)
            writeTables(0xDB, latchedQuantisation(step.scan, true));
    }
    // The tables in force and the latching start over for the second pass, while m_written is
    // kept.
    for (auto &current : m_current)
        current.clear();
    m_latched.clear();
    writeFrame();
    bool linesWritten = false;
    for (const auto &step : m_contents.steps) {
        switch (step.kind) {
        case Kind::Tables:
            takeTables(step);
            break;
        case Kind::Restart:
            m_restart = step.number;
            break;
        case Kind::Scan:
            writeScan(step.scan);
            break;
        case Kind::Lines:
            // Only a frame that left its height open needs it, after its first scan.
            if (m_contents.frame->height == 0 && m_scans == 1 && !linesWritten && step.number > 0) {
                m_out.append(segment(0xDC, BigEndian16(step.number)));
                linesWritten = true;
            }
            break;
        }
    }
}

} // namespace

CleanedImage ComposeJpeg(const ImageStructure &structure, QByteArrayView file, const ImageLook &look)
{
    CleanedImage cleaned;
    JpegReading reading(file, cleaned);
    if (QString problem = reading.read(structure); !problem.isEmpty()) {
        cleaned.error = problem;
        return cleaned;
    }
    const JpegContents &contents = reading.contents;
    ComposedBytes &out = cleaned.bytes;
    // SOI first; the APPn segments follow in a fixed order before the tables and the frame.
    out.append(QByteArrayView("\xFF\xD8", 2));
    if (contents.jfif)
        out.append(segment(0xE0, QByteArray("JFIF\0", 5) + *contents.jfif + QByteArray(2, '\0')));
    const QByteArray exif = WriteLookExif(look);
    // Exif too large for one segment is left out.
    if (!exif.isEmpty() && exif.size() + 6 <= LargestPayload)
        out.append(segment(0xE1, QByteArray("Exif\0\0", 6) + exif));
    const KeptProfile profile = KeepProfile(look);
    if (profile.finding)
        cleaned.removed.append(*profile.finding);
    // One APP2 segment per payload; there are none when no profile bytes are kept.
    for (const QByteArray &payload : JpegProfilePayloads(profile.bytes))
        out.append(segment(0xE2, payload));
    if (contents.adobeTransform)
        out.append(segment(0xEE, QByteArray("Adobe\0\x64\0\0\0\0", 11) + char(*contents.adobeTransform)));
    // The writer appends the frame, tables and scans to the same bytes before EOI closes them.
    JpegWriter(contents, out).write();
    out.append(QByteArrayView("\xFF\xD9", 2));
    return cleaned;
}
