/*
 * Builds an Inspection from ExifTool's fields and carries it between processes as a binary frame.
 * encode writes a magic, a version, texts each after a big-endian 32-bit byte length, a flag byte,
 * counts and the leftover pairs. decode reads them back in exactly that order, so a field added to
 * one must go at the same place in the other. toLine and fromLine wrap the frame in a single
 * base64 line.
 */
#include "Inspection.h"

#include "CopyCheck.h"
#include "image/BigEndian.h"
#include "image/ByteCursor.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char Magic[] = "KVIN";
// Only the four letters are written, not the literal's closing NUL.
constexpr qsizetype MagicSize = 4;

void appendText(QByteArray &frame, const QString &text)
{
    // The length counts UTF-8 bytes, not characters: "é" is written as a length of 2 followed by
    // two bytes.
    const QByteArray bytes = text.toUtf8();
    AppendBigEndian32(frame, quint32(bytes.size()));
    frame += bytes;
}

void appendCount(QByteArray &frame, int count)
{
    // A negative count is stored as 0, because as an unsigned number it would read back above
    // int's range and break the frame.
    AppendBigEndian32(frame, quint32(std::max(count, 0)));
}

// The reading side: each value checks that its bytes are there; the first
// that is not marks the frame broken and every later read gives nothing.
class FrameReader
{
public:
    explicit FrameReader(QByteArrayView frame)
        : m_cursor(frame)
    {
    }

    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] bool atEnd() const { return m_cursor.atEnd(); }
    [[nodiscard]] qsizetype remaining() const { return m_cursor.remaining(); }

    // Once the reader is broken, no read touches the cursor and each gives 0 or an empty value, so
    // decode can read on and check ok() where it needs to.
    quint8 byte()
    {
        const auto value = m_ok ? m_cursor.byte() : std::nullopt;
        m_ok = m_ok && value.has_value();
        return value.value_or(0);
    }

    quint32 number()
    {
        const auto value = m_ok ? m_cursor.bigEndian32() : std::nullopt;
        m_ok = m_ok && value.has_value();
        return value.value_or(0);
    }

    // A count no larger than a C++ int holds.
    int count()
    {
        const quint32 value = number();
        // A value such as 0x80000000 would turn negative as an int, so it breaks the frame
        // instead.
        m_ok = m_ok && value <= quint32(std::numeric_limits<int>::max());
        return m_ok ? int(value) : 0;
    }

    QString text()
    {
        const quint32 size = number();
        // A length larger than the bytes left makes the take fail and breaks the frame rather than
        // reading past the end.
        const auto bytes = m_ok ? m_cursor.take(qsizetype(size)) : std::nullopt;
        m_ok = m_ok && bytes.has_value();
        return m_ok ? QString::fromUtf8(*bytes) : QString();
    }

    QByteArrayView raw(qsizetype size)
    {
        const auto bytes = m_ok ? m_cursor.take(size) : std::nullopt;
        m_ok = m_ok && bytes.has_value();
        return bytes.value_or(QByteArrayView());
    }

private:
    ByteCursor m_cursor;
    bool m_ok = true;
};

// Bits of the frame's flag byte; decode ignores any bit above 16.
enum Flag : quint8
{
    Gps = 1,
    Camera = 2,
    Dates = 4,
    People = 8,
    Software = 16
};

quint8 flagsOf(const SourceFacts &facts)
{
    return quint8((facts.gps ? Gps : 0) | (facts.camera ? Camera : 0) | (facts.dates ? Dates : 0)
                  | (facts.people ? People : 0) | (facts.software ? Software : 0));
}

} // namespace

Inspection Inspect(const QString &fileType, const QString &error, const QList<MetadataField> &fields,
                   InspectionPurpose purpose)
{
    Inspection inspection;
    inspection.fileType = fileType;
    inspection.error = error;
    QList<MetadataField> content = fields;
    // This drops file-system and ExifTool fields from both the facts and the leftovers, while a
    // JPEG's File:Comment stays.
    content.removeIf(DescribesFile);
    if (purpose == InspectionPurpose::Source) {
        inspection.carried = FindSourceFacts(content);
        return inspection;
    }
    for (const MetadataField &field : std::as_const(content)) {
        // Values are left empty, so the frame carries only each leftover's group and tag.
        if (!IsKeptField(field))
            inspection.leftovers.append({field.group, field.tag, {}});
    }
    return inspection;
}

namespace InspectionFrame {

QByteArray encode(const Inspection &inspection)
{
    QByteArray frame(Magic, MagicSize);
    frame += char(Version);
    appendText(frame, inspection.fileType);
    appendText(frame, inspection.error);
    const SourceFacts &facts = inspection.carried;
    frame += char(flagsOf(facts));
    // decode reads these six texts back in the same order.
    for (const QString *text :
         {&facts.gpsPosition, &facts.cameraModel, &facts.serialNumber, &facts.date, &facts.person, &facts.softwareName})
        appendText(frame, *text);
    appendCount(frame, facts.previews);
    appendCount(frame, facts.descriptions);
    appendCount(frame, facts.otherFields);
    appendCount(frame, int(inspection.leftovers.size()));
    for (const MetadataField &field : inspection.leftovers) {
        appendText(frame, field.group);
        appendText(frame, field.tag);
    }
    return frame;
}

std::optional<Inspection> decode(QByteArrayView frame)
{
    FrameReader reader(frame);
    // A frame shorter than the magic gives an empty view, which cannot match.
    if (reader.raw(MagicSize) != QByteArrayView(Magic, MagicSize) || reader.byte() != Version)
        return std::nullopt;
    Inspection inspection;
    inspection.fileType = reader.text();
    inspection.error = reader.text();
    SourceFacts &facts = inspection.carried;
    const quint8 flags = reader.byte();
    facts.gps = flags & Gps;
    facts.camera = flags & Camera;
    facts.dates = flags & Dates;
    facts.people = flags & People;
    facts.software = flags & Software;
    for (QString *text :
         {&facts.gpsPosition, &facts.cameraModel, &facts.serialNumber, &facts.date, &facts.person, &facts.softwareName})
        *text = reader.text();
    facts.previews = reader.count();
    facts.descriptions = reader.count();
    facts.otherFields = reader.count();
    const int leftovers = reader.count();
    // Each leftover takes at least its two lengths: a count the frame cannot
    // hold is refused before anything is kept for it.
    if (!reader.ok() || qsizetype(leftovers) > reader.remaining() / 8)
        return std::nullopt;
    // The check above bounds this reserve: with 80 bytes left, at most 10 leftovers are allowed.
    inspection.leftovers.reserve(leftovers);
    for (int i = 0; i < leftovers && reader.ok(); ++i) {
        MetadataField field;
        field.group = reader.text();
        field.tag = reader.text();
        inspection.leftovers.append(std::move(field));
    }
    // Bytes after the last leftover mean the record is longer than this version writes, so the
    // frame is refused.
    if (!reader.ok() || !reader.atEnd())
        return std::nullopt;
    return inspection;
}

QByteArray toLine(const Inspection &inspection)
{
    // The base64 alphabet has no line break, so the '\n' can only mark the end of the answer.
    return encode(inspection).toBase64() + '\n';
}

std::optional<Inspection> fromLine(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    const QByteArray::FromBase64Result frame =
        QByteArray::fromBase64Encoding(line.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!frame)
        return std::nullopt;
    return decode(*frame);
}

} // namespace InspectionFrame
