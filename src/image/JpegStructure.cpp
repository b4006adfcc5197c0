/*
 * Walks a JPEG marker by marker into an ImageStructure, one StructurePart for each marker with its
 * offset, size, data extent, marker, name and, for an APPn, its identifier. JpegWalk::run checks
 * the start of image, then alternates readMarker and readSegment until the end-of-image marker,
 * where finish records where the image ends and how many bytes trail it. After a scan header a
 * whole walk skips the entropy-coded data, by an extent already known or by searching for the next
 * real marker, and counts it in the SOS part's size; a walk up to the image data returns after the
 * first scan header. The first problem becomes the read's translated error.
 */
#include "ByteCursor.h"
#include "ImageStructure.h"

#include <QCoreApplication>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr quint8 SOI = 0xD8;
constexpr quint8 EOI = 0xD9;
constexpr quint8 SOS = 0xDA;

// RST0-RST7, which may stand inside coded data.
bool isRestart(quint8 marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

bool isFrameHeader(quint8 marker)
{
    // Includes the hierarchical SOF5-7 and SOF13-15 but leaves out DHT, JPG and DAC.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Every marker the JPEG standard defines, in use or reserved: TEM, the
// frame, table and scan markers, APPn, JPGn and COM. 0x02-0xBF are not.
bool isDefinedMarker(quint8 marker)
{
    return marker == 0x01 || marker >= 0xC0;
}

// For example 0xC2 gives "SOF2", 0xE1 "APP1", 0xF3 "JPG3", and an undefined 0x4F gives "RES4F" in
// upper case.
QByteArray markerName(quint8 marker)
{
    if (isFrameHeader(marker))
        return "SOF" + QByteArray::number(marker - 0xC0);
    if (marker >= 0xE0 && marker <= 0xEF)
        return "APP" + QByteArray::number(marker - 0xE0);
    if (marker >= 0xF0 && marker <= 0xFD)
        return "JPG" + QByteArray::number(marker - 0xF0);
    switch (marker) {
    case 0x01:
        return "TEM";
    case 0xC4:
        return "DHT";
    case 0xC8:
        return "JPG";
    case 0xCC:
        return "DAC";
    case SOI:
        return "SOI";
    case EOI:
        return "EOI";
    case SOS:
        return "SOS";
    case 0xDB:
        return "DQT";
    case 0xDC:
        return "DNL";
    case 0xDD:
        return "DRI";
    case 0xDE:
        return "DHP";
    case 0xDF:
        return "EXP";
    case 0xFE:
        return "COM";
    }
    return "RES" + QByteArray::number(marker, 16).toUpper();
}

// An APPn's identifier: its leading printable bytes up to the first NUL.
QByteArray identifierOf(QByteArrayView payload)
{
    QByteArray identifier;
    // At most 80 bytes are looked at; "Exif" followed by NUL bytes gives "Exif".
    for (qsizetype i = 0; i < payload.size() && i < 80; ++i) {
        const char c = payload.at(i);
        if (c < 0x20 || c > 0x7E)
            break;
        identifier.append(c);
    }
    return identifier;
}

QString at(qsizetype offset)
{
    return QString::number(offset);
}

QString endsInsideImageData(qsizetype offset)
{
    return QCoreApplication::translate("ImageStructure",
                                       "The JPEG ends inside the image data that begins at byte %1, before its end "
                                       "marker")
        .arg(at(offset));
}

// The offset of the first 0xFF at or after `from` that is not a stuffed
// 0xFF00 (or is the last byte), -1 when there is none. Coded image data is
// most of a photo and holds a stuffed pair every few hundred bytes, so it is
// looked at 16 bytes a step rather than one 0xFF at a time.
qsizetype findUnstuffedFF(QByteArrayView bytes, qsizetype from)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i ff = _mm_set1_epi8(char(0xFF));
    const __m128i zero = _mm_setzero_si128();
    // Each step needs 17 bytes because the second load starts one byte later; the last bytes go to
    // the loop below.
    for (; i + 17 <= size; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const int isFF = _mm_movemask_epi8(_mm_cmpeq_epi8(here, ff));
        if (isFF == 0)
            continue;
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 1));
        // A bit stays set where a 0xFF is followed by a non-zero byte; with 0xFF at positions 3
        // and 9 and 0x00 after position 3 only, bit 9 is the lowest left and i + 9 is returned.
        const int unstuffed = isFF & ~_mm_movemask_epi8(_mm_cmpeq_epi8(next, zero));
        if (unstuffed != 0)
            return i + qCountTrailingZeroBits(quint32(unstuffed));
    }
#endif
    while (i < size) {
        const void *found = std::memchr(data + i, 0xFF, size_t(size - i));
        if (!found)
            return -1;
        i = static_cast<const unsigned char *>(found) - data;
        // A 0xFF that is the last byte counts as unstuffed.
        if (i + 1 == size || data[i + 1] != 0x00)
            return i;
        i += 2;
    }
    return -1;
}

// Moves past a scan's entropy-coded data: everything up to the next marker
// that is neither a restart marker nor a stuffed 0xFF00. Fill bytes before
// that marker are left for the marker to skip. Empty when it ends.
QString skipCodedData(ByteCursor &cursor, const QList<ByteExtent> &walked)
{
    const qsizetype start = cursor.offset();
    // A coded-data extent from an earlier walk that starts exactly here is jumped over without
    // searching.
    for (const ByteExtent &known : walked) {
        if (known.offset == start && known.size >= 0 && cursor.seek(start + known.size))
            return {};
    }
    for (;;) {
        const qsizetype ff = findUnstuffedFF(cursor.bytes(), cursor.offset());
        if (ff < 0 || !cursor.seek(ff + 1))
            return endsInsideImageData(start);
        // Fill bytes after the 0xFF are skipped, so in FF FF D9 the byte looked at is D9.
        while (cursor.peek() == quint8(0xFF))
            (void)cursor.skip(1);
        const auto next = cursor.peek();
        if (!next)
            return endsInsideImageData(start);
        // A stuffed zero, a restart marker, or a pair that is no marker at
        // all (a damaged scan) is image data to every decoder.
        if (isRestart(*next) || !isDefinedMarker(*next)) {
            (void)cursor.skip(1);
            continue;
        }
        (void)cursor.seek(ff);
        return {};
    }
}

class JpegWalk
{
public:
    JpegWalk(QByteArrayView file, WalkDepth depth, const QList<ByteExtent> &walkedCodedData)
        : m_cursor(file)
        , m_depth(depth)
        , m_walkedCodedData(walkedCodedData)
    {
    }

    StructureRead run();

private:
    QString readMarker(quint8 &marker, qsizetype &markerOffset);
    QString readSegment(quint8 marker, qsizetype markerOffset);
    QString finish();

    ByteCursor m_cursor;
    WalkDepth m_depth;
    // A reference to the caller's list, which must outlive the walk.
    const QList<ByteExtent> &m_walkedCodedData;
    StructureRead m_read;
    bool m_sawFrame = false;
    bool m_sawScan = false;
};

StructureRead JpegWalk::run()
{
    m_read.structure.format = ImageFormat::Jpeg;
    // Anything but FF D8 at the very start is refused.
    if (m_cursor.peek(0) != quint8(0xFF) || m_cursor.peek(1) != SOI) {
        m_read.error = QCoreApplication::translate("ImageStructure", "The file does not begin as a JPEG does");
        return m_read;
    }
    (void)m_cursor.skip(2);
    // The start of image as a two-byte part with no data.
    m_read.structure.parts.append({0, 2, 2, 0, SOI, markerName(SOI), {}});
    for (;;) {
        quint8 marker = 0;
        qsizetype markerOffset = 0;
        if (QString problem = readMarker(marker, markerOffset); !problem.isEmpty()) {
            m_read.error = problem;
            return m_read;
        }
        if (marker == EOI) {
            m_read.structure.parts.append({markerOffset, 2, markerOffset + 2, 0, EOI, markerName(EOI), {}});
            m_read.error = finish();
            return m_read;
        }
        if (QString problem = readSegment(marker, markerOffset); !problem.isEmpty()) {
            m_read.error = problem;
            return m_read;
        }
        // A walk up to the image data stops after the first scan header with no error and without
        // setting imageEnd.
        if (m_sawScan && m_depth == WalkDepth::UpToImageData)
            return m_read;
    }
}

// The next marker, after any fill bytes; a reason when something else stands there.
QString JpegWalk::readMarker(quint8 &marker, qsizetype &markerOffset)
{
    const qsizetype start = m_cursor.offset();
    const auto first = m_cursor.byte();
    if (!first)
        return QCoreApplication::translate("ImageStructure", "The JPEG ends at byte %1 without its end marker")
            .arg(at(start));
    if (*first != 0xFF)
        return QCoreApplication::translate("ImageStructure",
                                           "Unexpected data at byte %1 of the JPEG, where a segment should begin")
            .arg(at(start));
    while (m_cursor.peek() == quint8(0xFF))
        (void)m_cursor.skip(1);
    // The marker's offset is that of the last fill byte, so in FF FF FF E1 at byte 100 the part
    // begins at 102.
    markerOffset = m_cursor.offset() - 1;
    const auto value = m_cursor.byte();
    if (!value)
        return QCoreApplication::translate("ImageStructure", "The JPEG ends in a run of fill bytes at byte %1")
            .arg(at(start));
    marker = *value;
    // Zero and restart markers belong only inside coded data; reading one here means stray bytes.
    if (marker == 0x00 || isRestart(marker))
        return QCoreApplication::translate("ImageStructure",
                                           "Unexpected data at byte %1 of the JPEG, where a segment should begin")
            .arg(at(markerOffset));
    if (marker == SOI)
        return QCoreApplication::translate("ImageStructure", "A second start of image at byte %1 of the JPEG")
            .arg(at(markerOffset));
    return {};
}

QString JpegWalk::readSegment(quint8 marker, qsizetype markerOffset)
{
    if (marker == 0x01) { // TEM stands alone, without a length
        m_read.structure.parts.append({markerOffset, 2, markerOffset + 2, 0, marker, markerName(marker), {}});
        return {};
    }
    // The length counts its own two bytes: FF DB 00 43 gives 65 data bytes and, with no coded
    // data, a part of 69 bytes.
    const auto length = m_cursor.bigEndian16();
    if (!length)
        return QCoreApplication::translate("ImageStructure", "The JPEG ends inside the %1 segment at byte %2")
            .arg(QString::fromLatin1(markerName(marker)), at(markerOffset));
    if (*length < 2)
        return QCoreApplication::translate("ImageStructure",
                                           "The JPEG's %1 segment at byte %2 gives an impossible length of %3 byte(s)",
                                           nullptr, *length)
            .arg(QString::fromLatin1(markerName(marker)), at(markerOffset))
            .arg(*length);
    const qsizetype dataOffset = m_cursor.offset();
    const auto data = m_cursor.take(*length - 2);
    const int claimed = *length - 2;
    if (!data)
        return QCoreApplication::translate(
                   "ImageStructure",
                   "The JPEG's %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)", nullptr,
                   claimed)
            .arg(QString::fromLatin1(markerName(marker)), at(markerOffset))
            .arg(claimed)
            .arg(m_cursor.remaining());
    StructurePart part{markerOffset, 0, dataOffset, data->size(), marker, markerName(marker), {}};
    if (marker >= 0xE0 && marker <= 0xEF)
        part.identifier = identifierOf(*data);
    if (isFrameHeader(marker))
        m_sawFrame = true;
    // Any frame header counts here, hierarchical ones included.
    if (marker == SOS) {
        if (!m_sawFrame)
            return QCoreApplication::translate("ImageStructure",
                                               "The JPEG's image data at byte %1 comes before its frame header")
                .arg(at(markerOffset));
        m_sawScan = true;
        // Only a whole walk skips the coded data; otherwise the part covers the scan header alone.
        if (m_depth == WalkDepth::Whole) {
            if (QString problem = skipCodedData(m_cursor, m_walkedCodedData); !problem.isEmpty())
                return problem;
        }
    }
    // The part runs from its marker to wherever the cursor stopped, coded data included.
    part.size = m_cursor.offset() - markerOffset;
    m_read.structure.parts.append(part);
    return {};
}

QString JpegWalk::finish()
{
    ImageStructure &structure = m_read.structure;
    // The image ends just after the end-of-image marker; the bytes after it are counted as
    // trailing.
    structure.imageEnd = m_cursor.offset();
    structure.trailingBytes = m_cursor.remaining();
    // The structure stays filled even when this reason is returned.
    if (!m_sawFrame || !m_sawScan)
        return QCoreApplication::translate("ImageStructure", "The JPEG holds no image data");
    return {};
}

} // namespace

StructureRead ReadJpegStructure(QByteArrayView file, WalkDepth depth, const QList<ByteExtent> &walkedCodedData)
{
    return JpegWalk(file, depth, walkedCodedData).run();
}
