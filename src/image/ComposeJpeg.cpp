/*
 * Rebuilds a JPEG from what ReadJpegContents kept, writing fresh segments rather than copying the
 * old ones. The order is SOI, optional JFIF, the look's Exif and ICC profile, optional Adobe
 * segment, JpegWriter's tables, frame and scans, then EOI. JpegWriter replays the recorded steps
 * in file order and tracks which table each slot holds and which definition of it was last
 * written. That way each table goes out once, just before the first scan that decodes with it.
 * Quantisation tables defined before the frame are placed ahead of it, and later ones just before
 * the scan where a component first appears.
 */
#include "ImageCleaning.h"

#include "BigEndian.h"
#include "JpegContents.h"

#include <QHash>

#include <map>

namespace {

// A segment's 16-bit length counts its own two bytes, so a payload may hold at most 0xFFFD.
constexpr qsizetype LargestPayload = 0xFFFF - 2;

using namespace JpegParts;

QByteArray segment(quint8 marker, QByteArrayView payload)
{
    QByteArray bytes;
    // Example: 14 payload bytes give a length field of 16.
    const qsizetype length = payload.size() + 2;
    bytes.append(char(0xFF)).append(char(marker));
    AppendBigEndian16(bytes, quint32(length));
    bytes.append(payload);
    return bytes;
}

bool isProgressive(quint8 marker)
{
    return marker == 0xC2 || marker == 0xCA;
}

bool isArithmetic(quint8 marker)
{
    // Meant for frame markers, of which C9 and above are the arithmetic ones.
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
    // A progressive scan decodes DC only in a first DC scan (start 0, high approximation nibble
    // 0), so DC refinement and AC scans need no DC table; sequential scans always need one.
    const bool dc = isProgressive(frame.marker) ? scan.start == 0 && (scan.approximation >> 4) == 0 : true;
    // Progressive AC scans start past 0; sequential scans need AC tables unless lossless, which
    // codes with DC tables alone.
    const bool ac = isProgressive(frame.marker) ? scan.start > 0 : !isLossless(frame.marker);
    QList<int> slots;
    for (const ScanComponent &component : scan.components) {
        // Example: component tables 0x10 give DC slot 1 and AC slot 4.
        if (dc)
            slots.append(component.tables >> 4);
        if (ac)
            slots.append(4 + (component.tables & 0x0F));
    }
    return slots;
}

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
    std::map<int, int> m_written[3]; // slot -> definition
    QHash<quint8, bool> m_latched; // components whose first scan has come
    // The restart interval in force and the one last written as DRI; they differ only between a
    // Restart step and the next scan.
    quint16 m_restart = 0;
    quint16 m_restartWritten = 0;
    // Counts written scans, so DNL can go right after the first.
    int m_scans = 0;
};

// All tables of one kind share a single segment under marker; nothing is written when there are
// none.
void JpegWriter::writeTables(quint8 marker, const QList<const Table *> &tables)
{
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
    QList<const Table *> tables;
    const auto quantised = int(TableKind::Quantisation);
    for (const ScanComponent &component : scan.components) {
        // A component latches once, at its first scan; later scans leave its table alone even
        // after a redefinition.
        if (m_latched.value(component.id))
            continue;
        for (const FrameComponent &frameComponent : m_contents.frame->components) {
            if (frameComponent.id != component.id)
                continue;
            const auto current = m_current[quantised].find(frameComponent.quantTable);
            if (current == m_current[quantised].end())
                continue;
            const Table *table = current->second;
            // Comparing with frameDefinition tells whether this table was defined before the
            // frame.
            const bool defined = table->definition < m_contents.frameDefinition;
            const auto written = m_written[quantised].find(table->slot);
            // Only tables from this pass's side of the frame are gathered, skipping one already
            // written with the same definition and one named twice in this scan.
            if (defined == beforeFrame
                && (written == m_written[quantised].end() || written->second != table->definition)
                && !tables.contains(table)) {
                tables.append(table);
                m_written[quantised][table->slot] = table->definition;
            }
        }
        // Marked even when no table was found, so each component is looked at once per pass.
        m_latched.insert(component.id, true);
    }
    return tables;
}

void JpegWriter::writeScan(const Scan &scan)
{
    const Frame &frame = *m_contents.frame;
    // DRI is written only when the interval changed, just before the scan it governs.
    if (m_restart != m_restartWritten) {
        m_out.append(segment(0xDD, BigEndian16(m_restart)));
        m_restartWritten = m_restart;
    }
    const auto coding = int(isArithmetic(frame.marker) ? TableKind::Conditioning : TableKind::Huffman);
    QList<const Table *> codingTables;
    for (const int slot : codingTablesOf(frame, scan)) {
        const auto current = m_current[coding].find(slot);
        if (current == m_current[coding].end())
            continue;
        const auto written = m_written[coding].find(slot);
        // A slot whose current definition is already written needs no repeat.
        if (written != m_written[coding].end() && written->second == current->second->definition)
            continue;
        m_written[coding][slot] = current->second->definition;
        codingTables.append(current->second);
    }
    writeTables(coding == int(TableKind::Huffman) ? 0xC4 : 0xCC, codingTables);
    // Quantisation tables defined after the frame go just before the scan that latches them.
    writeTables(0xDB, latchedQuantisation(scan, false));
    QByteArray payload(1, char(scan.components.size()));
    for (const ScanComponent &component : scan.components)
        payload.append(char(component.id)).append(char(component.tables));
    payload.append(char(scan.start)).append(char(scan.end)).append(char(scan.approximation));
    m_out.append(segment(0xDA, payload));
    // The entropy-coded data is copied as the file holds it.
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
        if (step.kind == Kind::Tables)
            takeTables(step);
        else if (step.kind == Kind::Scan)
            writeTables(0xDB, latchedQuantisation(step.scan, true));
    }
    // Cleared so the second pass replays definitions from the start and latches components anew;
    // m_written is kept, so tables placed before the frame are not repeated.
    for (auto &current : m_current)
        current.clear();
    m_latched.clear();
    writeFrame();
    bool linesWritten = false;
    // Second pass: tables take effect as they come, and each scan writes what it needs just ahead
    // of it.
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
    JpegContents contents;
    // On failure the message becomes the error and this function writes no bytes.
    if (QString problem = ReadJpegContents(structure, file, contents, cleaned); !problem.isEmpty()) {
        cleaned.error = problem;
        return cleaned;
    }
    ComposedBytes &out = cleaned.bytes;
    out.append(QByteArrayView("\xFF\xD8", 2));
    if (contents.jfif)
        out.append(segment(0xE0, QByteArray("JFIF\0", 5) + *contents.jfif + QByteArray(2, '\0')));
    const QByteArray exif = WriteLookExif(look);
    // An Exif too large for one APP1 together with its 6-byte header is left out.
    if (!exif.isEmpty() && exif.size() + 6 <= LargestPayload)
        out.append(segment(0xE1, QByteArray("Exif\0\0", 6) + exif));
    const KeptProfile profile = KeepProfile(look);
    if (profile.finding)
        cleaned.removed.append(*profile.finding);
    // The profile may be split over several APP2 segments.
    for (const QByteArray &payload : JpegProfilePayloads(profile.bytes))
        out.append(segment(0xE2, payload));
    if (contents.adobeTransform)
        out.append(segment(0xEE, QByteArray("Adobe\0\x64\0\0\0\0", 11) + char(*contents.adobeTransform)));
    JpegWriter(contents, out).write();
    out.append(QByteArrayView("\xFF\xD9", 2));
    return cleaned;
}
