#pragma once

// Small WebP, GIF, TIFF and HEIF files written byte by byte for the format
// walkers' tests, well-formed or broken on purpose.

#include "testsupport/ImageFixtures.h"

#include <QByteArray>
#include <QList>

namespace FormatFixtures {

using ImageFixtures::bigEndian16;
using ImageFixtures::bigEndian32;

inline QByteArray littleEndian32(quint32 value)
{
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8 & 0xFF) + char(value >> 16 & 0xFF) + char(value >> 24);
}

inline QByteArray bigEndian64(quint64 value)
{
    return bigEndian32(quint32(value >> 32)) + bigEndian32(quint32(value & 0xFFFFFFFF));
}

// WebP: a RIFF container of chunks, each padded to an even length.

inline QByteArray riffChunk(const QByteArray &fourCC, const QByteArray &payload)
{
    const QByteArray chunk = fourCC + littleEndian32(quint32(payload.size())) + payload;
    return payload.size() % 2 ? chunk + '\0' : chunk;
}

inline QByteArray webp(const QByteArray &chunks)
{
    return "RIFF" + littleEndian32(quint32(4 + chunks.size())) + "WEBP" + chunks;
}

// A 16 x 16 canvas with the given flags (0x20 ICCP, 0x10 alpha, 0x08 EXIF, 0x04 XMP, 0x02 animation).
inline QByteArray vp8x(quint8 flags)
{
    return riffChunk("VP8X", char(flags) + QByteArray(3, '\0') + QByteArray("\x0F\0\0\x0F\0\0", 6));
}

inline QByteArray vp8() // of an odd length, so a pad byte follows
{
    return riffChunk("VP8 ", QByteArray("\x30\x01\x00\x9D\x01\x2A\x10\x00\x10\x00\x01", 11));
}

inline QByteArray vp8l()
{
    return riffChunk("VP8L", QByteArray("\x2F\x0F\xC0\x03\x00\x07\x10\x00", 8));
}

// GIF: blocks of data sub-blocks, each a length byte and up to 255 bytes.

inline QByteArray subBlocks(const QByteArray &data)
{
    QByteArray blocks;
    for (qsizetype at = 0; at < data.size(); at += 255)
        blocks += char(qMin<qsizetype>(255, data.size() - at)) + data.mid(at, 255);
    return blocks + '\0';
}

// The flags for a colour table of 2^(bits + 1) colours (none for bits -1), and the table.
inline QByteArray colourTable(int bits)
{
    return bits < 0 ? QByteArray(1, '\0') : char(0x80 | bits) + QByteArray(3 << (bits + 1), '\x11');
}

inline QByteArray gifHeader(const QByteArray &version = "89a", int tableBits = 1)
{
    const QByteArray table = colourTable(tableBits);
    return "GIF" + version + littleEndian32(0x00100010) + table.left(1) + QByteArray(2, '\0') + table.mid(1);
}

inline QByteArray gifImage(const QByteArray &data = "LZW", int tableBits = -1)
{
    return '\x2C' + littleEndian32(0) + littleEndian32(0x00100010) + colourTable(tableBits) + '\x02' + subBlocks(data);
}

inline QByteArray gifExtension(quint8 label, const QByteArray &data)
{
    return '\x21' + QByteArray(1, char(label)) + subBlocks(data);
}

inline QByteArray graphicControl()
{
    return gifExtension(0xF9, QByteArray("\x00\x0A\x00\x00", 4));
}

// The identifier is a sub-block of its own, before the data's.
inline QByteArray gifApplication(const QByteArray &identifier, const QByteArray &data)
{
    return QByteArray("\x21\xFF") + char(identifier.size()) + identifier + subBlocks(data);
}

// XMP is written as it stands, not in sub-blocks, and ends in a 258-byte
// trailer that leads a sub-block walk, wherever it lands, to a terminator.
inline QByteArray gifXmp(const QByteArray &packet)
{
    QByteArray trailer(1, '\x01');
    for (int value = 0xFF; value >= 0x01; --value)
        trailer += char(value);
    return "\x21\xFF\x0BXMP DataXMP" + packet + trailer + QByteArray(2, '\0');
}

// TIFF: a header, then whatever is appended, each directory with its longer
// values right after it.
class TiffBuilder
{
public:
    struct Field
    {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray value; // as written, so a test can make it disagree with the count
    };

    explicit TiffBuilder(bool littleEndian = true)
        : m_little(littleEndian)
        , m_bytes(littleEndian ? QByteArray("II*\0\0\0\0\0", 8) : QByteArray("MM\0*\0\0\0\0", 8))
    {
    }

    [[nodiscard]] QByteArray u16(quint16 value) const
    {
        return m_little ? littleEndian32(value).left(2) : bigEndian16(value);
    }
    [[nodiscard]] QByteArray u32(quint32 value) const { return m_little ? littleEndian32(value) : bigEndian32(value); }
    [[nodiscard]] Field shorts(quint16 tag, const QList<quint32> &values) const { return numbers(tag, 3, values); }
    [[nodiscard]] Field longs(quint16 tag, const QList<quint32> &values) const { return numbers(tag, 4, values); }
    [[nodiscard]] static Field ascii(quint16 tag, const QByteArray &text)
    {
        return {tag, 2, quint32(text.size() + 1), text + '\0'};
    }

    [[nodiscard]] Field numbers(quint16 tag, quint16 type, const QList<quint32> &values) const
    {
        QByteArray value;
        for (const quint32 number : values)
            value += type == 3 ? u16(quint16(number)) : u32(number);
        return {tag, type, quint32(values.size()), value};
    }

    quint32 append(const QByteArray &bytes) // answers where they start
    {
        m_bytes += bytes;
        return quint32(m_bytes.size() - bytes.size());
    }

    quint32 addIfd(const QList<Field> &fields, quint32 next = 0)
    {
        const quint32 offset = quint32(m_bytes.size());
        const quint32 outside = offset + 2 + 12 * quint32(fields.size()) + 4;
        QByteArray entries = u16(quint16(fields.size()));
        QByteArray values;
        for (const Field &field : fields) {
            entries += u16(field.tag) + u16(field.type) + u32(field.count);
            const bool inEntry = field.value.size() <= 4;
            entries += inEntry ? field.value + QByteArray(4 - field.value.size(), '\0')
                               : u32(outside + quint32(values.size()));
            values += inEntry ? QByteArray() : field.value;
        }
        m_bytes += entries + u32(next) + values;
        return offset;
    }

    void setFirstIfd(quint32 offset) { m_bytes.replace(4, 4, u32(offset)); }
    [[nodiscard]] QByteArray bytes() const { return m_bytes; }

private:
    bool m_little;
    QByteArray m_bytes;
};

// HEIF: boxes of a size, a type and their payload.

inline QByteArray box(const QByteArray &type, const QByteArray &payload)
{
    return bigEndian32(quint32(8 + payload.size())) + type + payload;
}

inline QByteArray fullBox(const QByteArray &type, quint8 version, quint32 flags, const QByteArray &payload)
{
    return box(type, bigEndian32(quint32(version) << 24 | flags) + payload);
}

inline QByteArray ftyp(const QByteArray &major = "heic", const QByteArrayList &compatible = {"mif1", "heic"})
{
    return box("ftyp", major + bigEndian32(0) + compatible.join());
}

// flags 1: a hidden item, such as a grid's tile.
inline QByteArray infe(quint32 id, const QByteArray &type, const QByteArray &contentType = {}, quint8 version = 2,
                       quint32 flags = 0)
{
    const QByteArray itemId = version == 3 ? bigEndian32(id) : bigEndian16(quint16(id));
    const QByteArray content = type == "mime" ? contentType + '\0' : QByteArray();
    return fullBox("infe", version, flags, itemId + bigEndian16(0) + type + QByteArray("name\0", 5) + content);
}

inline QByteArray iinf(const QByteArrayList &entries)
{
    return fullBox("iinf", 0, 0, bigEndian16(quint16(entries.size())) + entries.join());
}

// A HEIF item, its bytes in mdat or in idat.
struct HeifItem
{
    quint32 id;
    QByteArray type;
    QByteArray data;
    bool inItemData = false;
    QByteArray contentType = {};
};

// iloc of a version (0, 1 or 2), each item's bytes at `mdatData` (where
// mdat's contents start) or in idat, the first item's in two extents.
inline QByteArray iloc(const QList<HeifItem> &items, quint8 version, quint32 mdatData)
{
    const bool wide = version == 2;
    const auto number = [&](quint64 value) { return wide ? bigEndian64(value) : bigEndian32(quint32(value)); };
    const auto id = [&](quint32 value) { return wide ? bigEndian32(value) : bigEndian16(quint16(value)); };
    QByteArray body = QByteArray(1, wide ? '\x88' : '\x44') + char(version == 1 ? 0x40 : 0) + id(quint32(items.size()));
    quint32 places[2] = {0, 0}; // in mdat, in idat
    for (const HeifItem &item : items) {
        quint32 &place = places[item.inItemData];
        body += id(item.id) + (version >= 1 ? bigEndian16(item.inItemData) : QByteArray()) + bigEndian16(0);
        // Version 1 gives a base offset, the others offsets from the start.
        const quint32 base = item.inItemData ? 0 : mdatData;
        body += version == 1 ? bigEndian32(base) : QByteArray();
        const quint32 start = (version == 1 ? 0 : base) + place;
        const quint32 half = &item == &items.first() ? quint32(item.data.size() / 2) : 0;
        body += bigEndian16(half > 0 ? 2 : 1) + (half > 0 ? number(start) + number(half) : QByteArray());
        body += number(start + half) + number(quint32(item.data.size()) - half);
        place += quint32(item.data.size());
    }
    return fullBox("iloc", version, 0, body);
}

inline const QByteArray HandlerBox = fullBox("hdlr", 0, 0, bigEndian32(0) + "pict" + QByteArray(13, '\0'));

// ftyp, meta (hdlr, pitm, iinf, iloc, iref, iprp, idat) and mdat (its size
// field 32 bits, 64 bits or 0 for up to the end of the file), the first item
// the primary one, tied to every property, the metadata items about it. With
// iloc version 2 every box gives item ids of 32 bits.
inline QByteArray heif(const QList<HeifItem> &items, const QByteArray &brand = "heic", quint8 ilocVersion = 1,
                       int mdatSize = 32)
{
    QByteArrayList entries;
    QByteArray references;
    QByteArray data[2]; // mdat's and idat's
    const quint8 wide = ilocVersion == 2;
    const auto id = [&](quint32 value) { return wide ? bigEndian32(value) : bigEndian16(quint16(value)); };
    const QByteArray primary = id(items.first().id);
    for (const HeifItem &item : items) {
        entries.append(infe(item.id, item.type, item.contentType, wide ? 3 : 2));
        if (item.type == "Exif" || item.type == "mime")
            references += box("cdsc", id(item.id) + bigEndian16(1) + primary);
        data[item.inItemData] += item.data;
    }
    const QByteArray codec =
        brand == "avif" ? box("av1C", QByteArray("\x81\0\x0C\0", 4)) : box("hvcC", QByteArray(23, '\1'));
    const QByteArray properties = box("ipco",
                                      codec + fullBox("ispe", 0, 0, bigEndian64(0x0000001000000010))
                                          + box("colr", QByteArray("nclx\0\1\0\r\0\6\x80", 11)) + box("irot", "\1"));
    const QByteArray iprp =
        box("iprp", properties + fullBox("ipma", wide, 0, bigEndian32(1) + primary + "\x04\x81\x02\x03\x84"));
    const QByteArray rest =
        fullBox("iref", wide, 0, references) + iprp + (data[1].isEmpty() ? QByteArray() : box("idat", data[1]));
    const QByteArray mdat = mdatSize == 64 ? bigEndian32(1) + "mdat" + bigEndian64(16 + data[0].size())
        : mdatSize == 0                    ? bigEndian32(0) + "mdat"
                                           : bigEndian32(quint32(8 + data[0].size())) + "mdat";
    const auto meta = [&](quint32 dataStart) {
        return fullBox("meta", 0, 0,
                       HandlerBox + fullBox("pitm", wide, 0, primary) + iinf(entries)
                           + iloc(items, ilocVersion, dataStart) + rest);
    };
    const QByteArray start = ftyp(brand, {"mif1", brand});
    const quint32 dataStart = quint32(start.size() + meta(0).size() + mdat.size());
    return start + meta(dataStart) + mdat + data[0];
}

// A meta box of the given children, for tests that break one of them.
inline QByteArray heifWith(const QByteArray &metaChildren, const QByteArray &after = box("mdat", QByteArray(16, 'd')))
{
    return ftyp() + fullBox("meta", 0, 0, HandlerBox + metaChildren) + after;
}

// Sample files, well-formed.

inline QByteArray stillGif()
{
    return gifHeader() + graphicControl() + gifImage() + ';';
}

inline QByteArray onePageTiff(bool littleEndian = true)
{
    TiffBuilder tiff(littleEndian);
    const quint32 first = tiff.append("AAAA");
    const quint32 second = tiff.append("BBBBBB");
    tiff.setFirstIfd(tiff.addIfd({tiff.shorts(256, {16}), tiff.shorts(257, {16}), tiff.longs(273, {first, second}),
                                  tiff.shorts(279, {4, 6}), TiffBuilder::ascii(305, "Kelvane")}));
    return tiff.bytes();
}

// A page with Exif (and Interop inside it) and GPS, then a thumbnail's page.
inline QByteArray exifTiff()
{
    TiffBuilder tiff;
    const quint32 interop = tiff.addIfd({TiffBuilder::ascii(1, "R98")});
    const quint32 exif = tiff.addIfd({tiff.longs(40965, {interop}), TiffBuilder::ascii(36867, "2024:01:01")});
    const quint32 gps = tiff.addIfd({tiff.shorts(0, {2, 3})});
    const quint32 thumbnail = tiff.append("<thumb>");
    const quint32 ifd1 = tiff.addIfd({tiff.longs(513, {thumbnail}), tiff.longs(514, {7})});
    tiff.setFirstIfd(tiff.addIfd({tiff.longs(34665, {exif}), tiff.longs(34853, {gps})}, ifd1));
    return tiff.bytes();
}

// SubIFDs (one tiled, one striped) of type IFD, and a GPS offset of zero.
inline QByteArray subIfdTiff()
{
    TiffBuilder tiff;
    const quint32 tiled = tiff.addIfd({tiff.longs(324, {tiff.append("tile")}), tiff.longs(325, {4})});
    const quint32 striped = tiff.addIfd({tiff.longs(273, {tiff.append("strip")}), tiff.shorts(279, {5})});
    tiff.setFirstIfd(tiff.addIfd({tiff.numbers(330, 13, {tiled, striped}), tiff.longs(34853, {0})}));
    return tiff.bytes();
}

inline const QByteArray Xmp("<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF/></x:xmpmeta>");

// Every chunk a WebP may hold, announced by its flags.
inline QByteArray extendedWebp()
{
    return webp(vp8x(0x3C) + riffChunk("ICCP", "prof!") + riffChunk("ALPH", "a") + vp8()
                + riffChunk("EXIF", "Exif-data") + riffChunk("XMP ", Xmp));
}

// A comment, XMP and a colour profile before the image and its graphic control.
inline QByteArray annotatedGif()
{
    return gifHeader("89a", 7) + gifExtension(0xFE, "Jane Doe") + gifXmp(Xmp)
        + gifApplication("ICCRGBG1012", QByteArray(300, 'p')) + graphicControl() + gifImage() + ';';
}

inline QList<HeifItem> heicItems()
{
    return {{1, "hvc1", "coded picture"},
            {2, "Exif", "Exif-data"},
            {3, "mime", "<x:xmpmeta/>", false, "application/rdf+xml"}};
}

// Broken on purpose.

inline QByteArray tiff(const QList<TiffBuilder::Field> &fields)
{
    TiffBuilder builder;
    builder.setFirstIfd(builder.addIfd(fields));
    return builder.bytes();
}

// Empty directories from byte 8 on, each pointing to the next, the last to `last`.
inline QByteArray tiffChain(quint32 count, quint32 last)
{
    TiffBuilder builder;
    for (quint32 i = 1; i <= count; ++i)
        builder.addIfd({}, i == count ? last : 8 + 6 * i);
    builder.setFirstIfd(8);
    return builder.bytes();
}

// SubIFDs two bytes apart over the same bytes, each of 65535 entries of no
// known type and a next offset of zero.
inline QByteArray overlappingTiff(quint32 count)
{
    QList<quint32> offsets;
    for (quint32 i = 0; i < count; ++i)
        offsets.append(8 + 18 + 4 * count + 2 * i); // after the page and its list of offsets
    return tiff({TiffBuilder().longs(330, offsets)}) + QByteArray(2 + 65535 * 12, '\xFF')
        + QByteArray(2 * count + 4, '\0');
}

inline QByteArray nestedBoxes(int depth)
{
    QByteArray nested = box("free", {});
    for (int level = 0; level < depth; ++level)
        nested = box("moov", nested);
    return nested;
}

// Item 1 and its locations (iloc) or properties (ipco with ispe, and ipma),
// their fields in hex after the box's version and flags.
inline QByteArray heifLocating(quint8 version, const QByteArray &hex, const QByteArray &more = {})
{
    return heifWith(iinf({infe(1, "hvc1")}) + fullBox("iloc", version, 0, QByteArray::fromHex(hex)) + more);
}

inline QByteArray heifTying(const char *hex)
{
    const QByteArray properties = box("ipco", box("ispe", QByteArray(12, '\0')));
    return heifWith(iinf({infe(1, "hvc1")})
                    + box("iprp", properties + fullBox("ipma", 0, 0, QByteArray::fromHex(hex))));
}

// Items whose locations give 65535 extents of no bytes each.
inline QByteArray heifEmptyExtents(quint16 count)
{
    QByteArrayList entries;
    QByteArray locations = QByteArray(2, '\0') + bigEndian16(count);
    for (quint16 id = 1; id <= count; ++id) {
        entries.append(infe(id, "hvc1"));
        locations += bigEndian16(id) + bigEndian16(0) + bigEndian16(0xFFFF);
    }
    return heifWith(iinf(entries) + fullBox("iloc", 0, 0, locations));
}

} // namespace FormatFixtures
