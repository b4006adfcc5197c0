/*
 * Turns the segments of an already walked JPEG into named metadata fields. ReadJpegFields feeds
 * each structure part, in order, to a JpegRead. Its segment() dispatches on the marker to small
 * readers for one format each, or to the EXIF, XMP, Photoshop, ICC and MPF readers, and otherwise
 * records the segment as one binary field. Data that spans several segments is only collected
 * along the way: consecutive Photoshop APP13 payloads, numbered ICC chunks, and extended XMP parts
 * by GUID. It is parsed in finish(), which must run after the last segment so that the main XMP
 * has already named its extended GUID.
 */
#include "JpegFields.h"

#include "ExifReader.h"
#include "FieldList.h"
#include "IccFields.h"
#include "IptcReader.h"
#include "NumberAt.h"
#include "PhotoshopReader.h"
#include "XmpReader.h"
#include "image/ByteCursor.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace {

// Each header is matched with startsWith, and its size is what gets sliced off; the explicit
// lengths keep the trailing NUL bytes, where a plain literal would stop.
const QByteArrayView ExifHeader("Exif\0\0", 6);
const QByteArrayView XmpHeader("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArrayView ExtendedXmpHeader("http://ns.adobe.com/xmp/extension/\0", 35);
const QByteArrayView IccHeader("ICC_PROFILE\0", 12);
const QByteArrayView PhotoshopHeader("Photoshop 3.0\0", 14);
const QByteArrayView MpfHeader("MPF\0", 4);

// Reads the fixed layout after the 5-byte identifier: version bytes at 5 and 6, unit at 7,
// big-endian densities at 8 and 10. Version bytes 1 and 2 print as "1 2". A segment shorter than
// 12 bytes adds nothing.
void readJfif(QByteArrayView data, FieldList &out)
{
    if (data.size() < 12)
        return;
    const QString group = QStringLiteral("JFIF");
    out.add(group, QStringLiteral("JFIFVersion"),
            QStringLiteral("%1 %2").arg(quint8(data.at(5))).arg(quint8(data.at(6))));
    out.add(group, QStringLiteral("ResolutionUnit"), QString::number(quint8(data.at(7))));
    out.add(group, QStringLiteral("XResolution"), QString::number(U16At(data, 8)));
    out.add(group, QStringLiteral("YResolution"), QString::number(U16At(data, 10)));
}

// After the 5-byte identifier come three big-endian 16-bit values at 5, 7 and 9 and the transform
// byte at 11; shorter data adds nothing.
void readAdobe(QByteArrayView data, FieldList &out)
{
    if (data.size() < 12)
        return;
    const QString group = QStringLiteral("Adobe");
    out.add(group, QStringLiteral("DCTEncodeVersion"), QString::number(U16At(data, 5)));
    out.add(group, QStringLiteral("APP14Flags0"), QString::number(U16At(data, 7)));
    out.add(group, QStringLiteral("APP14Flags1"), QString::number(U16At(data, 9)));
    out.add(group, QStringLiteral("ColorTransform"), QString::number(quint8(data.at(11))));
}

// The MPF index: a TIFF structure whose image offsets count from its header.
void readMpf(qsizetype tiffStart, QByteArrayView tiff, FieldList &out)
{
    // The byte-order mark decides how every later number is read; anything but II or MM, or fewer
    // than 8 bytes, gives one warning field and nothing else.
    if (tiff.size() < 8 || (tiff.first(2) != "II" && tiff.first(2) != "MM"))
        return out.addWarning(QStringLiteral("Invalid MPF header"));
    const bool little = tiff.first(2) == "II";
    const qsizetype ifd = U32At(tiff, 4, little);
    const quint16 count = U16At(tiff, ifd, little);
    // The directory offset counts from the TIFF header; the check keeps all count entries of 12
    // bytes inside the data, so the entry reads below stay in range, and an offset below 8 would
    // overlap the header.
    if (ifd < 8 || ifd + 2 + qsizetype(count) * 12 > tiff.size())
        return out.addWarning(QStringLiteral("Bad MPF directory"));
    const QString group = QStringLiteral("MPF0");
    bool previewFound = false;
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype entry = ifd + 2 + qsizetype(i) * 12;
        const quint16 tag = U16At(tiff, entry, little);
        // Each 12-byte entry holds the tag, a type, a count used here as the byte size, and four
        // bytes that are the value itself when it fits, else its offset from the header. A value
        // running past the end gives an empty view, and the image loop then adds nothing.
        const quint32 size = U32At(tiff, entry + 4, little);
        const QByteArrayView inline_ = tiff.sliced(entry + 8, 4);
        const qsizetype at = size > 4 ? qsizetype(U32At(tiff, entry + 8, little)) : -1;
        const QByteArrayView value = size <= 4
            ? inline_.first(size)
            : (at + qsizetype(size) <= tiff.size() ? tiff.sliced(at, size) : QByteArrayView());
        // NumberOfImages is taken straight from the entry's four value bytes.
        if (tag == 0xB000)
            out.add(group, QStringLiteral("MPFVersion"), QString::fromLatin1(value));
        else if (tag == 0xB001)
            out.add(group, QStringLiteral("NumberOfImages"), QString::number(U32At(tiff, entry + 8, little)));
        if (tag != 0xB002)
            continue;
        // The index is an array of 16-byte records, one per image, read while a whole record
        // remains and for at most 1000 images.
        for (qsizetype n = 0; (n + 1) * 16 <= value.size() && n < 1000; ++n) {
            const QString image = QStringLiteral("MPImage%1").arg(n + 1);
            const quint32 attributes = U32At(value, n * 16, little);
            const quint32 length = U32At(value, n * 16 + 4, little);
            // start counts from the TIFF header and is shown as a file offset: with the header at
            // file byte 1000 and start 500, MPImageStart is 1500; a start of 0 stays 0.
            const quint32 start = U32At(value, n * 16 + 8, little);
            // The attribute word is split by bits: the top five are flags, the next three the
            // format, and the low 24 the type.
            out.add(image, QStringLiteral("MPImageFlags"), QString::number(attributes >> 27));
            out.add(image, QStringLiteral("MPImageFormat"), QString::number((attributes >> 24) & 7));
            out.add(image, QStringLiteral("MPImageType"), QString::number(attributes & 0xFFFFFF));
            out.add(image, QStringLiteral("MPImageLength"), QString::number(length));
            // ExifTool gives the start as an offset in the file.
            out.add(image, QStringLiteral("MPImageStart"), QString::number(start ? tiffStart + start : 0));
            out.add(image, QStringLiteral("DependentImage1EntryNumber"),
                    QString::number(U16At(value, n * 16 + 12, little)));
            out.add(image, QStringLiteral("DependentImage2EntryNumber"),
                    QString::number(U16At(value, n * 16 + 14, little)));
            // Shown whether or not the image lies inside the file, as ExifTool does.
            if (start == 0 || length == 0)
                continue;
            // Only the first image with data whose bits 16 to 19 equal 1 is named PreviewImage;
            // the others keep their MPImageN name.
            const bool preview = !previewFound && (attributes & 0x0F0000) == 0x010000;
            previewFound = previewFound || preview;
            out.addBinary(image, preview ? QStringLiteral("PreviewImage") : image, length);
        }
    }
}

// Decodes big-endian UTF-16 code units two bytes at a time; a trailing odd byte is dropped.
QString utf16(QByteArrayView data)
{
    QString text;
    for (qsizetype at = 0; at + 2 <= data.size(); at += 2)
        text.append(QChar(char16_t(U16At(data, at))));
    return text;
}

// Photoshop's "Save for Web" segment: quality, comment and copyright records.
void readDucky(QByteArrayView data, FieldList &out)
{
    const QString group = QStringLiteral("Ducky");
    // Records start after the 5-byte "Ducky" identifier; each is a big-endian tag and length
    // followed by that many bytes. A zero tag or a length running past the end stops the read, and
    // the records before it are kept.
    for (qsizetype at = 5; at + 4 <= data.size();) {
        const quint16 tag = U16At(data, at);
        const quint16 length = U16At(data, at + 2);
        at += 4;
        if (tag == 0 || at + length > data.size())
            return;
        const QByteArrayView value = data.sliced(at, length);
        at += length;
        if (tag == 1)
            out.add(group, QStringLiteral("Quality"), QString::number(U32At(value, 0)));
        else if (tag == 2 || tag == 3)
            out.add(group, QString::fromLatin1(tag == 2 ? "Comment" : "Copyright"),
                    utf16(value.sliced(qMin<qsizetype>(4, value.size()))));
        else
            out.addBinary(group, QStringLiteral("Ducky_0x%1").arg(tag, 4, 16, QChar(u'0')), length);
    }
}

// Old cameras' APP12 text: "[section]" headers and "Key=Value" items. False
// when none is there.
bool readPictureInfo(QByteArrayView data, FieldList &out)
{
    // A token is a bracketed section or a key=value item. Its printable value ends lazily before
    // optional whitespace followed by a line break, NUL, the next key=, a '[' or the end, so
    // several items on one line split apart.
    static const QRegularExpression token(
        QStringLiteral("(\\[.*?\\]|[\\w#-]+=[\\x20-\\x7e]+?(?=\\s*([\\n\\r\\0]|[\\w#-]+=|\\[|$)))"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression leadingLetters(QStringLiteral("^[A-Za-z ]*"));
    static const QHash<QString, QString> names{
        {QStringLiteral("TimeDate"), QStringLiteral("DateTimeOriginal")},
        {QStringLiteral("Shutter"), QStringLiteral("ExposureTime")},
        {QStringLiteral("shtr"), QStringLiteral("ExposureTime")},
        {QStringLiteral("Serial#"), QStringLiteral("SerialNumber")},
        {QStringLiteral("Ytarget"), QStringLiteral("YTarget")},
        {QStringLiteral("ylevel"), QStringLiteral("YLevel")},
        {QStringLiteral("ExpBias"), QStringLiteral("ExposureCompensation")},
        {QStringLiteral("FWare"), QStringLiteral("FirmwareVersion")},
        {QStringLiteral("Type"), QStringLiteral("CameraType")},
    };
    const QString group = QStringLiteral("PictureInfo");
    bool found = false;
    // Latin-1 maps each byte to one character, so every byte reaches the pattern.
    QRegularExpressionMatchIterator it = token.globalMatch(QString::fromLatin1(data));
    while (it.hasNext()) {
        const QString item = it.next().captured(1);
        // Any token, even a lone section header, makes the segment count as PictureInfo; sections
        // themselves add no field.
        found = true;
        if (item.startsWith(u'['))
            continue;
        const qsizetype equals = item.indexOf(u'=');
        const QString key = item.left(equals);
        QString value = item.mid(equals + 1);
        // Shutter values are microseconds, so "8000" becomes 0.008. FNumber loses leading letters
        // and spaces, so "F 2.8" becomes "2.8". An all-digit TimeDate is Unix seconds printed in
        // UTC, so "0" becomes "1970:01:01 00:00:00"; other values pass unchanged.
        if (key == QLatin1String("Shutter") || key == QLatin1String("shtr"))
            value = FieldList::PerlNumber(value.toDouble() * 1e-6);
        else if (key == QLatin1String("FNumber"))
            value.remove(leadingLetters);
        else if (key == QLatin1String("TimeDate") && !value.isEmpty()
                 && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); }))
            value = QDateTime::fromSecsSinceEpoch(value.toLongLong(), Qt::UTC)
                        .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        // Known keys take their mapped name; others get their first letter upper-cased, so "zoom"
        // becomes "Zoom".
        out.add(group, names.value(key, key.left(1).toUpper() + key.mid(1)), value);
    }
    return found;
}

// JPEG-HDR's APP11: "key=value" parameters up to "~\0", then the ratio image.
bool readJpegHdr(QByteArrayView data, FieldList &out)
{
    // The parameters lie between the 7-byte "HDR_RI " identifier and the first "~\0". Without that
    // terminator at or after byte 7, the segment is left to the generic APP field.
    const qsizetype end = data.indexOf(QByteArrayView("~\0", 2));
    if (end < 7)
        return false;
    static const QHash<QString, QString> names{
        {QStringLiteral("ver"), QStringLiteral("JPEG-HDRVersion")},
        {QStringLiteral("ln0"), QStringLiteral("Ln0")},
        {QStringLiteral("ln1"), QStringLiteral("Ln1")},
        {QStringLiteral("s2n"), QStringLiteral("S2n")},
        {QStringLiteral("alp"), QStringLiteral("Alpha")},
        {QStringLiteral("bet"), QStringLiteral("Beta")},
        {QStringLiteral("cor"), QStringLiteral("CorrectionMethod")},
    };
    static const QRegularExpression item(QStringLiteral("(\\w+)=([^,\\s]*)"));
    const QString group = QStringLiteral("JPEG-HDR");
    QRegularExpressionMatchIterator it = item.globalMatch(QString::fromLatin1(data.sliced(7, end - 7)));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out.add(group, names.value(match.captured(1), match.captured(1)), match.captured(2));
    }
    // Everything after the two terminator bytes is the ratio image: in a 1000-byte segment whose
    // terminator starts at 50, that is 948 bytes.
    out.addBinary(group, QStringLiteral("RatioImage"), data.size() - end - 2);
    return true;
}

// Other application segments, named after the group ExifTool gives them.
QString otherGroup(quint8 marker, const QByteArray &identifier)
{
    // Prefixes are tried in order with a case-sensitive startsWith, and the first match wins. An
    // identifier matching none gives the marker's own name, so 0xE5 gives "APP5".
    static const QList<std::pair<const char *, const char *>> groups{
        {"JFXX", "JFXX"},
        {"AVI1", "AVI1"},
        {"FPXR", "FlashPix"},
        {"Ducky", "Ducky"},
        {"Adobe_CM", "AdobeCM"},
        {"SPIFF", "SPIFF"},
        {"HDR_RI", "JPEG-HDR"},
        {"RMETA", "RMETA"},
        {"NITF", "NITF"},
        {"Meta", "MetaIFD"},
        {"META", "MetaIFD"},
        {"Qualcomm", "Qualcomm"},
        {"[picture info]", "PictureInfo"},
        {"Media Jukebox", "MediaJukebox"},
        {"JP", "JUMBF"},
    };
    for (const auto &[prefix, group] : groups) {
        if (identifier.startsWith(prefix))
            return QString::fromLatin1(group);
    }
    return QStringLiteral("APP%1").arg(marker - 0xE0);
}

// Collects one JPEG's fields across its segments. The field readers write straight into the
// caller's list, either through m_fields or through m_out, so fields land in segment order.
class JpegRead
{
public:
    JpegRead(QByteArrayView file, QList<MetadataField> &fields)
        : m_file(file)
        , m_fields(fields)
        , m_out(fields)
    {
    }

    void segment(const StructurePart &part);
    void finish();

private:
    void application1(QByteArrayView data);
    void application2(qsizetype dataOffset, QByteArrayView data);

    QByteArrayView m_file;
    QList<MetadataField> &m_fields;
    FieldList m_out;
    // ICC chunks keyed by their sequence byte; the QMap keeps them sorted, so finish() joins them
    // in sequence order whatever order the segments came in.
    QMap<int, QByteArrayView> m_iccChunks;
    // Extended XMP parts, grouped by their 32-byte GUID and keyed by each part's offset within the
    // full packet.
    QMap<QByteArray, QMap<quint32, QByteArrayView>> m_extendedXmp;
    QByteArray m_photoshop; // consecutive APP13 segments form one block
    // Counts IPTC blocks across every Photoshop block read, so the second block found becomes
    // IPTC2.
    int m_iptcBlocks = 0;
};

void JpegRead::segment(const StructurePart &part)
{
    const QByteArrayView data = part.dataIn(m_file);
    // A Photoshop block ends at the first segment with another marker; it is read before that
    // segment's own fields, keeping the fields in file order.
    if (part.marker != 0xED && !m_photoshop.isEmpty()) {
        m_out.addWarning(ReadPhotoshopFields(m_photoshop, m_iptcBlocks, m_fields));
        m_photoshop.clear();
    }
    switch (part.marker) {
    case 0xE0:
        if (data.startsWith(QByteArrayView("JFIF\0", 5)))
            return readJfif(data, m_out);
        // A JFXX extension with 0x10 at byte 5 carries a thumbnail; its size is the segment minus
        // the 6 header bytes.
        if (data.startsWith(QByteArrayView("JFXX\0", 5)) && data.size() > 6 && data.at(5) == 0x10)
            return m_out.addBinary(QStringLiteral("JFXX"), QStringLiteral("ThumbnailImage"), data.size() - 6);
        break;
    case 0xE1:
        return application1(data);
    case 0xE2:
        return application2(part.dataOffset, data);
    case 0xEA:
        // This comment is big-endian UTF-16 after its 8-byte identifier.
        if (data.startsWith(QByteArrayView("UNICODE\0", 8)))
            return m_out.add(QStringLiteral("File"), QStringLiteral("Comment"), utf16(data.sliced(8)));
        break;
    case 0xEC:
        if (data.startsWith("Ducky"))
            return readDucky(data, m_out);
        // A segment that is neither Ducky nor PictureInfo text falls through to the generic field
        // below.
        if (readPictureInfo(data, m_out))
            return;
        break;
    case 0xEB:
        if (data.startsWith("HDR_RI ") && readJpegHdr(data, m_out))
            return;
        break;
    case 0xED:
        // Only the resources after the header are kept, and reading waits until the run of APP13
        // segments ends.
        if (data.startsWith(PhotoshopHeader)) {
            m_photoshop += data.sliced(PhotoshopHeader.size());
            return;
        }
        break;
    case 0xEE:
        if (data.startsWith("Adobe"))
            return readAdobe(data, m_out);
        break;
    case 0xFE:
        return m_out.addText(QStringLiteral("File"), QStringLiteral("Comment"), data);
    default:
        break;
    }
    // Each application segment from APP0 to APP15 that no reader above took still gets one binary
    // field with its size; other markers add nothing here.
    if (part.marker >= 0xE0 && part.marker <= 0xEF)
        m_out.addBinary(otherGroup(part.marker, part.identifier), QStringLiteral("APP%1").arg(part.marker - 0xE0),
                        data.size());
}

void JpegRead::application1(QByteArrayView data)
{
    if (data.startsWith(ExifHeader))
        return m_out.addWarning(ReadExifFields(data.sliced(ExifHeader.size()), m_fields));
    if (data.startsWith(XmpHeader))
        return m_out.addWarning(ReadXmpFields(data.sliced(XmpHeader.size()), m_fields));
    if (data.startsWith(ExtendedXmpHeader) && data.size() >= ExtendedXmpHeader.size() + 40) {
        // A GUID, the full size, this part's offset, then the part.
        const QByteArrayView rest = data.sliced(ExtendedXmpHeader.size());
        // Parts of one GUID share a map; a part repeating an offset replaces the earlier one, and
        // at most 10000 parts are kept per GUID.
        auto &parts = m_extendedXmp[rest.first(32).toByteArray()];
        if (parts.size() < 10000)
            parts.insert(U32At(rest, 36), rest.sliced(40));
        return;
    }
    // Any other APP1 payload counts as one binary field under APP1.
    m_out.addBinary(QStringLiteral("APP1"), QStringLiteral("APP1"), data.size());
}

void JpegRead::application2(qsizetype dataOffset, QByteArrayView data)
{
    // The first byte after the identifier is the chunk's sequence number, and the chunk data
    // starts after both bytes. A repeated sequence number keeps the chunk seen first.
    if (data.startsWith(IccHeader) && data.size() >= IccHeader.size() + 2) {
        const int sequence = quint8(data.at(IccHeader.size()));
        if (!m_iccChunks.contains(sequence))
            m_iccChunks.insert(sequence, data.sliced(IccHeader.size() + 2));
        return;
    }
    if (data.startsWith(MpfHeader))
        return readMpf(dataOffset + MpfHeader.size(), data.sliced(MpfHeader.size()), m_out);
    // Only the first four bytes of an unrecognised APP2 are matched against the group prefixes.
    m_out.addBinary(otherGroup(0xE2, data.first(qMin<qsizetype>(data.size(), 4)).toByteArray()), QStringLiteral("APP2"),
                    data.size());
}

void JpegRead::finish()
{
    // A Photoshop block that runs up to the last segment had no later marker to end it, so it is
    // read here.
    if (!m_photoshop.isEmpty())
        m_out.addWarning(ReadPhotoshopFields(m_photoshop, m_iptcBlocks, m_fields));
    if (!m_iccChunks.isEmpty()) {
        QByteArray profile;
        for (const QByteArrayView chunk : std::as_const(m_iccChunks))
            profile += chunk;
        m_out.addWarning(ReadIccFields(profile, m_fields));
    }
    // Extended XMP is read when the main XMP names its GUID, as ExifTool does.
    QString wanted;
    // Only the last HasExtendedXMP value counts. The main XMP was read during segment(), which is
    // why this loop must follow all segments.
    for (const MetadataField &field : std::as_const(m_fields)) {
        if (field.group == QLatin1String("XMP-xmpNote") && field.tag == QLatin1String("HasExtendedXMP"))
            wanted = field.text();
    }
    for (auto it = m_extendedXmp.constBegin(); it != m_extendedXmp.constEnd(); ++it) {
        if (QString::fromLatin1(it.key()) != wanted)
            continue;
        QByteArray xmp;
        for (auto part = it->constBegin(); part != it->constEnd(); ++part) {
            // Parts join only while each starts exactly where the previous one ended, beginning at
            // offset 0, and the total stays within LargestXmpSize. With parts at 0 (65000 bytes)
            // and at 65000, both join; a next part at 70000 stops the join, and what was joined so
            // far is still read.
            if (part.key() != quint32(xmp.size()) || xmp.size() + part->size() > LargestXmpSize)
                break;
            xmp += *part;
        }
        m_out.addWarning(ReadXmpFields(xmp, m_fields));
    }
}

} // namespace

void ReadJpegFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields)
{
    JpegRead read(file, fields);
    for (const StructurePart &part : structure.parts)
        read.segment(part);
    read.finish();
}
