/*
 * Walks a Photoshop image-resource block record by record and turns each resource into fields
 * under the Photoshop group. Embedded IPTC, XMP, EXIF and ICC resources go to their own readers,
 * and readStructured splits a few known resources into parts. The rest are printed as integers,
 * text or a binary size, following the kind in the resource-name table. The IPTC counter is shared
 * by reference with the caller, so IPTC blocks in later Photoshop blocks keep numbering on.
 */
#include "PhotoshopReader.h"

#include "ExifReader.h"
#include "ExifToolNames.h"
#include "FieldList.h"
#include "IccFields.h"
#include "IptcReader.h"
#include "XmpReader.h"
#include "image/ByteCursor.h"

#include <cstring>

namespace {

const QString Photoshop = QStringLiteral("Photoshop");

// Both helpers read big-endian values and give 0 when fewer bytes remain than needed.
quint32 bigEndian32(QByteArrayView data, qsizetype at)
{
    ByteCursor cursor(data, at);
    return cursor.bigEndian32().value_or(0);
}

quint16 bigEndian16(QByteArrayView data, qsizetype at)
{
    ByteCursor cursor(data, at);
    return cursor.bigEndian16().value_or(0);
}

// A count of UTF-16 characters and the characters, moving at past them.
QString unicodeString(QByteArrayView data, qsizetype &at)
{
    // The count is in UTF-16 units, not bytes. at moves past the 4-byte count and then two bytes
    // per unit read, stopping early at the end of the data, so a count of 3 advances at by 10.
    const qsizetype count = bigEndian32(data, at);
    at += 4;
    QString text;
    for (qsizetype i = 0; i < count && at + 2 <= data.size(); ++i, at += 2)
        text.append(QChar(char16_t(bigEndian16(data, at))));
    return text;
}

QString floatAt(QByteArrayView data, qsizetype at)
{
    // The 32 bits are reinterpreted as an IEEE single and printed with 7 significant digits.
    const quint32 bits = bigEndian32(data, at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return QString::number(double(value), 'g', 7);
}

// Big-endian integers of `width` bytes each, space-separated.
QString integers(QByteArrayView data, qsizetype width)
{
    QStringList values;
    // Bytes 00 01 00 02 at width 2 give "1 2". A trailing partial value is dropped, and at most
    // 1000 values are printed.
    for (qsizetype at = 0; at + width <= data.size() && values.size() < 1000; at += width) {
        quint32 value = 0;
        for (qsizetype i = 0; i < width; ++i)
            value = value << 8 | quint8(data.at(at + i));
        values.append(QString::number(value));
    }
    return values.join(u' ');
}

// The resources whose parts ExifTool shows as fields of their own.
bool readStructured(quint16 id, QByteArrayView data, FieldList &out)
{
    switch (id) {
    case 0x03ED: // ResolutionInfo
        // A false return for data too short to split sends the resource to the generic printing in
        // ReadPhotoshopFields.
        if (data.size() < 16)
            return false;
        // Resolutions are 16.16 fixed point: 0x00480000 divided by 65536 gives 72.
        out.add(Photoshop, QStringLiteral("XResolution"), bigEndian32(data, 0) / 65536.0);
        out.add(Photoshop, QStringLiteral("DisplayedUnitsX"), QString::number(bigEndian16(data, 4)));
        out.add(Photoshop, QStringLiteral("YResolution"), bigEndian32(data, 8) / 65536.0);
        out.add(Photoshop, QStringLiteral("DisplayedUnitsY"), QString::number(bigEndian16(data, 12)));
        return true;
    case 0x0406: // JPEG_Quality
        if (data.size() < 6)
            return false;
        out.add(Photoshop, QStringLiteral("PhotoshopQuality"), QString::number(qint16(bigEndian16(data, 0))));
        out.add(Photoshop, QStringLiteral("PhotoshopFormat"), QString::number(qint16(bigEndian16(data, 2))));
        // The scan count is read only when the format word is 0x0101.
        if (bigEndian16(data, 2) == 0x0101)
            out.add(Photoshop, QStringLiteral("ProgressiveScans"), QString::number(qint16(bigEndian16(data, 4))));
        return true;
    case 0x0421: { // VersionInfo
        if (data.size() < 9)
            return false;
        out.add(Photoshop, QStringLiteral("HasRealMergedData"), QString::number(quint8(data.at(4))));
        qsizetype at = 5;
        out.add(Photoshop, QStringLiteral("WriterName"), unicodeString(data, at));
        out.add(Photoshop, QStringLiteral("ReaderName"), unicodeString(data, at));
        return true;
    }
    case 0x041A: { // SliceInfo
        // The group name starts at byte 20, and the slice count follows right after its
        // characters, wherever the name ends.
        qsizetype at = 20;
        if (data.size() < 28)
            return false;
        out.add(Photoshop, QStringLiteral("SlicesGroupName"), unicodeString(data, at));
        out.add(Photoshop, QStringLiteral("NumSlices"), QString::number(bigEndian32(data, at)));
        return true;
    }
    case 0x0426: // PrintScaleInfo
        if (data.size() < 14)
            return false;
        out.add(Photoshop, QStringLiteral("PrintStyle"), QString::number(bigEndian16(data, 0)));
        out.add(Photoshop, QStringLiteral("PrintPosition"),
                QStringLiteral("%1 %2").arg(floatAt(data, 2), floatAt(data, 6)));
        out.add(Photoshop, QStringLiteral("PrintScale"), floatAt(data, 10));
        return true;
    case 0x0428: { // PixelInfo
        if (data.size() < 12)
            return false;
        // Bytes 4 to 11 are joined big-endian into 64 bits and reinterpreted as a double.
        const quint64 bits = quint64(bigEndian32(data, 4)) << 32 | bigEndian32(data, 8);
        double ratio = 0;
        std::memcpy(&ratio, &bits, sizeof ratio);
        out.add(Photoshop, QStringLiteral("PixelAspectRatio"), ratio);
        return true;
    }
    case 0x03F3: { // PrintFlags
        QStringList flags;
        for (const char c : data)
            flags.append(QString::number(quint8(c)));
        out.add(Photoshop, QStringLiteral("PrintFlags"), flags.join(u' '));
        return true;
    }
    case 0x040A: // CopyrightFlag
    case 0x0400: // TargetLayerID
        if (data.isEmpty())
            return false;
        out.add(Photoshop, QString::fromLatin1(id == 0x040A ? "CopyrightFlag" : "TargetLayerID"),
                QString::number(id == 0x040A ? quint8(data.at(0)) : bigEndian16(data, 0)));
        return true;
    case 0x040D: // GlobalAngle
    case 0x0414: // IDsBaseValue
    case 0x0419: // GlobalAltitude
        if (data.size() < 4)
            return false;
        out.add(Photoshop,
                QString::fromLatin1(id == 0x040D       ? "GlobalAngle"
                                        : id == 0x0414 ? "IDsBaseValue"
                                                       : "GlobalAltitude"),
                QString::number(bigEndian32(data, 0)));
        return true;
    case 0x040B: // URL
        out.addText(Photoshop, QStringLiteral("URL"), data);
        return true;
    case 0x0425: // IPTCDigest
        out.add(Photoshop, QStringLiteral("IPTCDigest"), QString::fromLatin1(data.toByteArray().toHex()));
        return true;
    case 0x0409: // thumbnails, after a 28-byte header
    case 0x040C:
        // The size shown leaves out the 28-byte header and never goes below 0.
        out.addBinary(Photoshop, QString::fromLatin1(id == 0x0409 ? "PhotoshopBGRThumbnail" : "PhotoshopThumbnail"),
                      qMax<qsizetype>(0, data.size() - 28));
        return true;
    }
    return false;
}

} // namespace

QString ReadPhotoshopFields(QByteArrayView resources, int &iptcBlocks, QList<MetadataField> &fields)
{
    FieldList out(fields);
    ByteCursor cursor(resources);
    // A record needs at least a 4-byte type, a 2-byte id, the name's length byte and a 4-byte
    // size, so with 12 bytes left the type and id reads just below always have their bytes.
    while (cursor.remaining() >= 12) {
        const qsizetype start = cursor.offset();
        const auto type = cursor.take(4);
        if (*type != "8BIM" && *type != "PHUT" && *type != "DCSR" && *type != "AgHg" && *type != "MeSa")
            break; // ExifTool stops at anything else too
        const quint16 id = *cursor.bigEndian16();
        // The skip covers the name plus a pad byte where needed: a length of 0 skips 1, 3 skips 3
        // and 4 skips 5, which keeps length byte and name together even.
        const auto nameLength = cursor.byte();
        // The name is a Pascal string padded to an even size with its length byte.
        if (!nameLength || !cursor.skip(*nameLength + ((*nameLength + 1) % 2)))
            return QStringLiteral("The Photoshop resource at byte %1 is cut short").arg(start);
        const auto size = cursor.bigEndian32();
        const auto data = size ? cursor.take(qsizetype(*size)) : std::nullopt;
        // A cut record ends the whole walk with its reason; fields from earlier records stay in
        // the list.
        if (!data)
            return QStringLiteral("The Photoshop resource at byte %1 claims %2 bytes, but only %3 remain")
                .arg(start)
                .arg(size.value_or(0))
                .arg(cursor.remaining());
        // An odd size is followed by one pad byte; a missing pad at the very end is ignored.
        if (*size % 2)
            (void)cursor.skip(1);
        QString problem;
        if (id == 0x0404) {
            // The counter goes up before the call, so the first IPTC block read is numbered 1.
            problem = ReadIptcFields(*data, ++iptcBlocks, fields);
        } else if (id == 0x0424) {
            problem = ReadXmpFields(*data, fields);
        } else if (id == 0x0422) {
            problem = ReadExifFields(*data, fields);
        } else if (id == 0x040F) {
            problem = ReadIccFields(*data, fields);
        } else if (!readStructured(id, *data, out)) {
            const NumberedName *name = FindName(PhotoshopResourceNames(), id);
            const QString tag =
                name ? QString::fromLatin1(name->name) : QStringLiteral("Photoshop_0x%1").arg(id, 4, 16, QChar(u'0'));
            // ExifTool prints what it does not mark as binary as the bytes stand.
            const char kind = name ? name->kind : 's';
            // A kind of '1', '2' or '4' is the integer width in bytes, 'b' shows only the size,
            // and a resource missing from the table is printed as text.
            if (kind == '1' || kind == '2' || kind == '4')
                out.add(Photoshop, tag, integers(*data, kind - '0'));
            else if (kind == 'b')
                out.addBinary(Photoshop, tag, data->size());
            else
                out.addText(Photoshop, tag, *data);
        }
        // A damaged part inside is a warning to ExifTool, not a failure.
        if (!problem.isEmpty())
            out.add(QStringLiteral("ExifTool"), QStringLiteral("Warning"), problem);
    }
    // Stopping at an unknown record type returns no reason; only a cut record does.
    return {};
}
