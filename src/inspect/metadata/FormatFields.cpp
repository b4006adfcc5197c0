/*
 * Turns a walked WebP, GIF, TIFF or HEIF structure into metadata fields. Each Read function goes
 * through the parts or items the structure lists and reads small values such as sizes itself. It
 * hands embedded EXIF, XMP, IPTC, Photoshop and ICC data to those formats' readers, which append
 * to the same field list. A sub-reader's returned problem becomes a Warning field through
 * addWarning, so an empty one adds nothing. Parts that are not shown are counted through addBinary
 * by their size in bytes.
 */
#include "FormatFields.h"

#include "ExifReader.h"
#include "FieldList.h"
#include "IccFields.h"
#include "IptcReader.h"
#include "NumberAt.h"
#include "PhotoshopReader.h"
#include "XmpReader.h"
#include "image/GifStructure.h"
#include "image/ImageLook.h"
#include "image/IsoBmffStructure.h"
#include "image/TiffStructure.h"
#include "image/WebpStructure.h"

#include <QSet>

namespace {

const QString Riff = QStringLiteral("RIFF");
const QString Gif = QStringLiteral("GIF");

// XMP in a GIF is written raw, its length bytes part of the text, and ends
// in a "magic trailer" of 257 bytes that only makes the sub-blocks hold.
QByteArrayView gifXmp(QByteArrayView data)
{
    // The first byte is a length, and both it and the bytes it counts are skipped before the XMP
    // text.
    QByteArrayView raw = data.sliced(1 + quint8(data.at(0)));
    const qsizetype end = raw.lastIndexOf(QByteArrayView("<?xpacket end="));
    // Cutting after the xpacket's closing "?>", or else after "</x:xmpmeta>" (12 characters, so a
    // match at 100 keeps 112 bytes), leaves the trailer out. With neither found, the whole rest is
    // passed on.
    if (end >= 0) {
        const qsizetype close = raw.indexOf(QByteArrayView("?>"), end);
        return close >= 0 ? raw.first(close + 2) : raw;
    }
    const qsizetype meta = raw.lastIndexOf(QByteArrayView("</x:xmpmeta>"));
    return meta >= 0 ? raw.first(meta + 12) : raw;
}

} // namespace

void ReadWebpFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields)
{
    FieldList out(fields);
    for (const StructurePart &part : structure.parts) {
        QByteArrayView data = part.dataIn(file);
        // Width and height are 24-bit little-endian values stored less one: width in bytes 4 to 6,
        // height in bytes 7 to 9, hence the shift by 8 of the 32-bit read at 6. Bytes FF 00 00 at
        // 4 give width 256.
        if (part.name == "VP8X" && data.size() >= 10) {
            out.add(Riff, QStringLiteral("ImageWidth"), QString::number((U32At(data, 4, true) & 0xFFFFFF) + 1));
            out.add(Riff, QStringLiteral("ImageHeight"), QString::number((U32At(data, 6, true) >> 8) + 1));
        } else if (part.name == "EXIF") {
            if (data.startsWith(QByteArrayView("Exif\0\0", 6)))
                data = data.sliced(6);
            out.addWarning(ReadExifFields(data, fields));
        } else if (part.name == "XMP ") {
            out.addWarning(ReadXmpFields(data, fields));
        } else if (part.name == "ICCP") {
            out.addWarning(ReadIccFields(data, fields));
        } else if (WebpChunkKindOf(part.name) != WebpChunkKind::Image) {
            out.addBinary(Riff, QStringLiteral("Chunk") + QString::fromLatin1(part.name).trimmed(), part.dataSize);
        }
    }
}

void ReadGifFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields)
{
    FieldList out(fields);
    int frames = 0;
    for (const StructurePart &part : structure.parts) {
        const QByteArrayView data = part.dataIn(file);
        if (part.name == "Header") {
            const QByteArrayView bytes = part.bytesIn(file);
            // The header holds the version as three characters at bytes 3 to 5, and the screen
            // width and height as little-endian 16-bit values at 6 and 8.
            out.add(Gif, QStringLiteral("GIFVersion"), QString::fromLatin1(bytes.sliced(3, 3)));
            out.add(Gif, QStringLiteral("ImageWidth"), QString::number(U16At(bytes, 6, true)));
            out.add(Gif, QStringLiteral("ImageHeight"), QString::number(U16At(bytes, 8, true)));
        } else if (part.name == "Image") {
            ++frames;
        } else if (part.name == "Comment") {
            out.addText(Gif, QStringLiteral("Comment"), GifSubBlocks(data, false));
        } else if (part.name == "PlainText") {
            out.addText(Gif, QStringLiteral("PlainText"), GifSubBlocks(data, true));
        } else if (part.name == "Application" && part.identifier == "XMP DataXMP") {
            out.addWarning(ReadXmpFields(gifXmp(data), fields));
        } else if (part.name == "Application" && part.identifier == "ICCRGBG1012") {
            out.addWarning(ReadIccFields(GifSubBlocks(data, true), fields));
        } else if (part.name == "Application" && part.identifier == "NETSCAPE2.0") {
            const QByteArray loop = GifSubBlocks(data, true);
            // The loop sub-block is a byte of 1 followed by a little-endian 16-bit count; any
            // other shape adds no field.
            if (loop.size() == 3 && loop.at(0) == 1)
                out.add(Gif, QStringLiteral("AnimationIterations"), QString::number(U16At(loop, 1, true)));
        } else if (part.name == "Application" || part.name == "Extension") {
            // An extension without an identifier is named by its marker in upper-case hex, so
            // marker 0xF9 gives "ExtensionF9".
            const QString name = part.identifier.isEmpty() ? QString::number(part.marker, 16).toUpper()
                                                           : FieldList::Latin(part.identifier);
            out.addBinary(Gif, QStringLiteral("Extension") + name, part.dataSize);
        }
    }
    // Added after the walk, and also when no frame was found, as 0.
    out.add(Gif, QStringLiteral("FrameCount"), QString::number(frames));
}

void ReadTiffFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields)
{
    FieldList out(fields);
    // The EXIF reader gets the whole file, since the file itself is the TIFF structure.
    out.addWarning(ReadExifFields(file, fields));
    // XMP, IPTC and Photoshop data live in the first page's own tags.
    if (structure.tiff && !structure.tiff->ifds.isEmpty()) {
        int iptcBlocks = 0;
        for (const TiffEntry &entry : structure.tiff->ifds.constFirst().entries) {
            const QByteArrayView value = file.sliced(entry.valueOffset, entry.valueSize);
            // 700, 33723 and 34377 are the TIFF tags for XMP, IPTC and Photoshop data. The counter
            // numbers each IPTC block for its group, and the Photoshop reader gets the count
            // reached so far.
            if (entry.tag == 700)
                out.addWarning(ReadXmpFields(value, fields));
            else if (entry.tag == 33723)
                out.addWarning(ReadIptcFields(value, ++iptcBlocks, fields));
            else if (entry.tag == 34377)
                out.addWarning(ReadPhotoshopFields(value, iptcBlocks, fields));
        }
    }
    // ReadImageLook finds the ICC profile, and it is read last, after the EXIF and first-page
    // data.
    const ImageLook look = ReadImageLook(file, structure);
    if (!look.iccProfile.isEmpty())
        out.addWarning(ReadIccFields(look.iccProfile, fields));
}

void ReadHeifFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields)
{
    if (!structure.heif)
        return;
    FieldList out(fields);
    QSet<quint32> thumbnails;
    for (const IsoBmffReference &reference : structure.heif->references) {
        // Items that a "thmb" reference starts from are thumbnails, reported below only by their
        // size.
        if (reference.type == "thmb")
            thumbnails.insert(reference.from);
    }
    for (const IsoBmffItem &item : structure.heif->items) {
        QByteArray data;
        // An item's bytes may lie in several extents; they are joined in the order listed.
        for (const ByteExtent &extent : item.extents)
            data.append(file.sliced(extent.offset, extent.size));
        if (item.type == "Exif") {
            // A HEIF's Exif item begins with the offset of its TIFF header.
            const quint32 header = U32At(data, 0);
            // An offset of 6 starts the TIFF data at byte 10, while an offset larger than the
            // bytes after the first four skips the item.
            if (data.size() >= 4 && header <= quint32(data.size() - 4))
                out.addWarning(ReadExifFields(QByteArrayView(data).sliced(4 + header), fields));
        } else if (item.type == "mime" && item.contentType.startsWith("application/rdf+xml")) {
            out.addWarning(ReadXmpFields(data, fields));
        } else if (thumbnails.contains(item.id)) {
            out.addBinary(QStringLiteral("Meta"), QStringLiteral("ThumbnailImage"), data.size());
        } else if (!IsHeifImageItem(item.type)) {
            out.addBinary(QStringLiteral("Meta"), QStringLiteral("Item") + FieldList::Latin(item.type).trimmed(),
                          data.size());
        }
    }
    const ImageLook look = ReadImageLook(file, structure);
    if (!look.iccProfile.isEmpty())
        out.addWarning(ReadIccFields(look.iccProfile, fields));
}
