/*
 * Pulls out of an image what decides how it looks: orientation, the Exif colour space, gamma and
 * interoperability index, the ICC profile, and PNG's own colour chunks. ReadImageLook walks the
 * file (or uses a walk already made) and hands the parts to one reader per format. The JPEG, PNG,
 * WebP and TIFF readers pass TIFF-structured Exif bytes to ReadLookExif, which follows IFD0 to the
 * Exif IFD and on to the interoperability IFD. WriteLookExif writes those values back as a small
 * big-endian TIFF whose offsets are worked out before any byte is written. JpegProfilePayloads
 * cuts a profile into APP2 payloads in the numbered form that assembledProfile joins again.
 */
#include "ImageLook.h"
#include "GifStructure.h"
#include "IsoBmffStructure.h"
#include "TiffStructure.h"

#include "BigEndian.h"
#include "ByteCursor.h"
#include "ImageStructure.h"
#include "TiffCursor.h"
#include "ZlibStream.h"

#include <QList>

#include <cmath>

namespace {

const QByteArrayView ExifIdentifier("Exif\0\0", 6);
const QByteArrayView IccIdentifier("ICC_PROFILE\0", 12);
// 65535 − 2 − 14 = 65519 profile bytes per segment. The segment's 2-byte length, the 12-byte
// identifier, the sequence byte and the count byte take the rest.
constexpr qsizetype IccChunkSize = 0xFFFF - 2 - 14; // a segment's length, identifier, sequence number and count

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ExifPointerTag = 0x8769;
constexpr quint16 ColorSpaceTag = 0xA001;
constexpr quint16 InteropPointerTag = 0xA005;
constexpr quint16 GammaTag = 0xA500;
constexpr quint16 InteropIndexTag = 0x0001;

constexpr quint16 Short = 3;
constexpr quint16 Long = 4;
constexpr quint16 Ascii = 2;
constexpr quint16 Rational = 5;

// Gamma is kept scaled by 100000, so 2.2 is stored as 220000; this is also the scale of PNG's gAMA
// and cHRM values.
constexpr quint32 GammaScale = 100000;
// Limits how many entries one lookup will scan.
constexpr int MostEntries = 1000;

struct Entry
{
    quint16 type = 0;
    quint32 count = 0;
    // An entry's value lies inside the entry when it fits in four bytes; otherwise it lies at the
    // offset the entry holds.
    qint64 valueOffset = 0; // where the value lies: in the entry, or where it points
};

// The entry of `tag` in the IFD at `ifd`; nothing when it is absent or out of bounds.
std::optional<Entry> entryOf(const TiffCursor &tiff, quint32 ifd, quint16 tag)
{
    // The entry count comes first, and the 12-byte entries follow it.
    const auto count = tiff.u16(ifd);
    if (!count || *count > MostEntries)
        return std::nullopt;
    for (quint32 i = 0; i < *count; ++i) {
        // Offsets are worked in 64 bits, so a large IFD offset plus an entry index cannot
        // overflow.
        const qint64 at = qint64(ifd) + 2 + 12 * qint64(i);
        const auto entryTag = tiff.u16(at);
        const auto type = tiff.u16(at + 2);
        const auto values = tiff.u32(at + 4);
        // An entry that cannot be read ends the lookup, even when the tag sought comes later.
        if (!entryTag || !type || !values)
            return std::nullopt;
        if (*entryTag != tag)
            continue;
        // For example, one SHORT is 2 bytes and fits in the entry, so its value lies at at + 8.
        // One RATIONAL is 8 bytes, so the entry's last four bytes are read as the value's offset.
        const qint64 size = TiffTypeSize(*type) * qint64(*values);
        const auto pointed = size > 4 ? tiff.u32(at + 8) : std::optional<quint32>(quint32(at + 8));
        // The value must lie inside the bytes, whether it is in the entry or pointed to.
        if (!pointed || !tiff.contains(*pointed, size))
            return std::nullopt;
        // Only the first entry with the tag is used.
        return Entry{*type, *values, qint64(*pointed)};
    }
    return std::nullopt;
}

std::optional<quint32> shortValue(const TiffCursor &tiff, quint32 ifd, quint16 tag)
{
    const auto entry = entryOf(tiff, ifd, tag);
    if (!entry || entry->type != Short || entry->count != 1)
        return std::nullopt;
    // A single SHORT sits left-justified in the value field, so it is read at the field's start in
    // the file's own byte order.
    return tiff.u16(entry->valueOffset);
}

std::optional<quint32> pointer(const TiffCursor &tiff, quint32 ifd, quint16 tag)
{
    const auto entry = entryOf(tiff, ifd, tag);
    // A pointer may be typed LONG or IFD, and it must be a single value.
    if (!entry || (entry->type != Long && entry->type != 13) || entry->count != 1) // 13: IFD
        return std::nullopt;
    return tiff.u32(entry->valueOffset);
}

// A gamma between 0.1 and 10, rounded to the precision PNG's gAMA has.
std::optional<quint32> gammaValue(const TiffCursor &tiff, quint32 ifd)
{
    const auto entry = entryOf(tiff, ifd, GammaTag);
    if (!entry || entry->type != Rational || entry->count != 1)
        return std::nullopt;
    const auto numerator = tiff.u32(entry->valueOffset);
    const auto denominator = tiff.u32(entry->valueOffset + 4);
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    // For example, 22/10 gives 2.2, which is stored as 220000. A zero denominator was already
    // refused.
    const double gamma = double(*numerator) / double(*denominator);
    if (gamma < 0.1 || gamma > 10)
        return std::nullopt;
    return quint32(std::lround(gamma * GammaScale));
}

QByteArray interopIndex(const TiffCursor &tiff, quint32 ifd)
{
    const auto entry = entryOf(tiff, ifd, InteropIndexTag);
    if (!entry || entry->type != Ascii || entry->count != 4)
        return {};
    const QByteArrayView value = tiff.slice(entry->valueOffset, 4).value_or(QByteArrayView());
    // Only these two indexes are kept, without their closing NUL, as three characters.
    if (value == QByteArrayView("R98\0", 4) || value == QByteArrayView("R03\0", 4))
        return value.first(3).toByteArray();
    return {};
}

// The profile put together from its APP2 segments, each numbered 1..count
// once; nothing when they do not make one whole.
std::optional<QByteArray> assembledProfile(const QList<QByteArrayView> &segments)
{
    // Slots are indexed by sequence − 1, and a null view marks a slot not yet filled. With the
    // count equal to the number of segments and no sequence used twice, every slot ends up filled.
    QList<QByteArrayView> pieces(segments.size());
    for (const QByteArrayView segment : segments) {
        ByteCursor cursor(segment, IccIdentifier.size());
        const auto sequence = cursor.byte();
        const auto count = cursor.byte();
        if (!sequence || !count || *count != segments.size() || *sequence == 0 || *sequence > *count
            || !pieces.at(*sequence - 1).isNull())
            return std::nullopt;
        // A segment with nothing after its count bytes gets a non-null empty view, so its slot
        // still counts as filled.
        pieces[*sequence - 1] = cursor.take(cursor.remaining()).value_or(QByteArrayView(""));
    }
    QByteArray profile;
    for (const QByteArrayView piece : pieces)
        profile.append(piece);
    return profile;
}

// Only what stands before the image data counts.
void readJpegLook(QByteArrayView file, const ImageStructure &walked, ImageLook &look)
{
    constexpr quint8 SOS = 0xDA;
    QList<QByteArrayView> profileSegments;
    bool exifRead = false;
    for (const StructurePart &part : walked.parts) {
        if (part.marker == SOS)
            break;
        const QByteArrayView data = part.dataIn(file);
        // Only the first Exif APP1 is read; std::exchange both tests and sets the flag.
        if (part.marker == 0xE1 && data.startsWith(ExifIdentifier) && !std::exchange(exifRead, true))
            ReadLookExif(data.sliced(ExifIdentifier.size()), look);
        else if (part.marker == 0xE2 && data.startsWith(IccIdentifier))
            profileSegments.append(data);
    }
    if (profileSegments.isEmpty())
        return;
    const auto profile = assembledProfile(profileSegments);
    look.iccProfile = profile.value_or(QByteArray());
    // The profile counts as damaged when the segments do not make one whole or join to nothing.
    look.damagedProfile = !profile || profile->isEmpty();
}

// cHRM holds eight big-endian 4-byte values, each at most 100000 (1.0 at gamma's scale). The size
// check keeps every read inside the data.
bool isChromaticities(QByteArrayView data)
{
    if (data.size() != 32)
        return false;
    for (qsizetype at = 0; at < 32; at += 4) {
        if (*TiffCursor(data, false).u32(at) > GammaScale)
            return false;
    }
    return true;
}

std::optional<QByteArray> inflatedProfile(QByteArrayView data)
{
    const qsizetype nameEnd = data.indexOf('\0');
    // iCCP holds a name of 1 to 79 bytes, its NUL, a compression method byte that must be 0, and
    // then the zlib stream.
    if (nameEnd < 1 || nameEnd > 79 || nameEnd + 2 > data.size() || data.at(nameEnd + 1) != 0)
        return std::nullopt;
    return InflateZlib(data.sliced(nameEnd + 2));
}

void readPngLook(QByteArrayView file, const ImageStructure &walked, ImageLook &look)
{
    bool profileRead = false;
    for (const StructurePart &part : walked.parts) {
        const QByteArrayView data = part.dataIn(file);
        if (part.name == "eXIf" && !look.hasExif()) {
            ReadLookExif(data, look);
        } else if (part.name == "iCCP" && !std::exchange(profileRead, true)) {
            // Only the first iCCP is used, and one that does not inflate marks the profile
            // damaged.
            const auto profile = inflatedProfile(data);
            look.iccProfile = profile.value_or(QByteArray());
            look.damagedProfile = !profile || profile->isEmpty();
        } else if (part.name == "gAMA" && data.size() == 4) {
            const auto gamma = TiffCursor(data, false).u32(0);
            // The value is kept only between 1 and 1000000, that is, a gamma of up to 10 at this
            // scale.
            if (gamma && *gamma > 0 && *gamma <= 10 * GammaScale)
                look.pngGamma = gamma;
        } else if (part.name == "cHRM" && isChromaticities(data)) {
            look.pngChromaticities = data.toByteArray();
        } else if (part.name == "sRGB" && data.size() == 1 && quint8(data.at(0)) <= 3) {
            look.pngSrgbIntent = quint8(data.at(0));
        } else if (part.name == "cICP" && data.size() == 4 && quint8(data.at(0)) <= 22 && quint8(data.at(1)) <= 18
                   && data.at(2) == 0 && quint8(data.at(3)) <= 1) {
            look.pngCicp = data.toByteArray();
        }
    }
}

void readWebpLook(QByteArrayView file, const ImageStructure &walked, ImageLook &look)
{
    bool profileRead = false;
    for (const StructurePart &part : walked.parts) {
        QByteArrayView data = part.dataIn(file);
        if (part.name == "EXIF" && !look.hasExif()) {
            // Some writers put JPEG's "Exif\0\0" before the TIFF structure.
            if (data.startsWith(QByteArrayView("Exif\0\0", 6)))
                data = data.sliced(6);
            ReadLookExif(data, look);
        } else if (part.name == "ICCP" && !std::exchange(profileRead, true)) {
            // WebP's ICCP holds the profile uncompressed, so its data is the profile itself.
            look.iccProfile = data.toByteArray();
            look.damagedProfile = data.isEmpty();
        }
    }
}

// A GIF's profile: the data sub-blocks of its ICCRGBG1012 application
// extension after the name, joined.
void readGifLook(QByteArrayView file, const ImageStructure &walked, ImageLook &look)
{
    for (const StructurePart &part : walked.parts) {
        if (part.name != "Application" || part.identifier != "ICCRGBG1012")
            continue;
        // afterFirst passes over the name sub-block, so only the profile bytes are joined.
        const QByteArray profile = GifSubBlocks(part.dataIn(file), true);
        look.iccProfile = profile;
        look.damagedProfile = profile.isEmpty();
        // Only the first ICCRGBG1012 extension is used.
        return;
    }
}

// A TIFF's look is its first page's: the orientation and the Exif colour
// fields as in any EXIF, and the profile its tag 34675 holds.
void readTiffLook(QByteArrayView file, const TiffStructure &walked, ImageLook &look)
{
    // A TIFF file is itself the TIFF structure Exif uses, so the same reader starts at byte 0.
    ReadLookExif(file, look);
    for (const TiffIfd &ifd : walked.ifds) {
        if (ifd.kind != TiffIfdKind::Page)
            continue;
        for (const TiffEntry &entry : ifd.entries) {
            // Types 1 and 7 are BYTE and UNDEFINED. The value's place comes from the walk, which
            // found it inside the file.
            if (entry.tag == TiffProfileTag && (entry.type == 1 || entry.type == 7)) {
                look.iccProfile = file.sliced(entry.valueOffset, entry.valueSize).toByteArray();
                look.damagedProfile = look.iccProfile.isEmpty();
            }
        }
        // Only the first page is looked at; within it, the last matching entry wins.
        return;
    }
}

// A HEIF's profile is its primary image's; its turn and mirror are
// properties of their own, which a copy keeps as they stand.
void readHeifLook(QByteArrayView file, const IsoBmffStructure &walked, ImageLook &look)
{
    for (const IsoBmffItem &item : walked.items) {
        if (item.id != walked.primaryItem)
            continue;
        for (const IsoBmffAssociation &association : item.properties) {
            const IsoBmffBox *property = walked.propertyOf(association);
            if (!property)
                continue;
            const QByteArrayView data = file.sliced(property->dataOffset, property->dataSize);
            // The four bytes skipped are the colour type that opens a colr box; the profile
            // follows them.
            if (property->type == "colr" && IsHeifIccColour(data)) {
                look.iccProfile = data.sliced(4).toByteArray();
                look.damagedProfile = look.iccProfile.isEmpty();
            }
        }
    }
}

struct OutEntry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    // A SHORT or three ASCII characters sit in the high bytes of this big-endian field.
    quint32 value; // the value itself (left-justified for SHORT and ASCII) or the offset of it
};

// An IFD of the given entries at `offset`, with no next IFD.
void appendIfd(QByteArray &tiff, const QList<OutEntry> &entries)
{
    // Entry count, the 12-byte entries and a zero next-IFD offset: the same size ifdSize gives.
    AppendBigEndian16(tiff, quint32(entries.size()));
    for (const OutEntry &entry : entries) {
        AppendBigEndian16(tiff, entry.tag);
        AppendBigEndian16(tiff, entry.type);
        AppendBigEndian32(tiff, entry.count);
        AppendBigEndian32(tiff, entry.value);
    }
    AppendBigEndian32(tiff, 0);
}

// For example, one entry gives 2 + 12 + 4 = 18 bytes.
constexpr quint32 ifdSize(qsizetype entries)
{
    return quint32(2 + 12 * entries + 4);
}

} // namespace

void ReadLookExif(QByteArrayView tiffBytes, ImageLook &look)
{
    // The first two bytes give the byte order, and 42 must follow in that order; otherwise nothing
    // is read.
    const bool bigEndian = tiffBytes.startsWith("MM");
    const TiffCursor tiff(tiffBytes, !bigEndian);
    const bool valid = (bigEndian || tiffBytes.startsWith("II")) && tiff.u16(2) == quint16(42);
    const auto ifd0 = valid ? tiff.u32(4) : std::nullopt;
    if (!ifd0)
        return;
    // Only the eight defined orientations are kept.
    if (const auto orientation = shortValue(tiff, *ifd0, OrientationTag);
        orientation && *orientation >= 1 && *orientation <= 8)
        look.orientation = quint16(*orientation);
    const auto exif = pointer(tiff, *ifd0, ExifPointerTag);
    if (!exif)
        return;
    // Only the values 1, 2 and 0xFFFF are kept as the colour space.
    if (const auto space = shortValue(tiff, *exif, ColorSpaceTag);
        space && (*space == 1 || *space == 2 || *space == 0xFFFF))
        look.colorSpace = quint16(*space);
    // This is assigned even when absent, so an Exif without gamma clears any value read before.
    look.exifGamma = gammaValue(tiff, *exif);
    if (const auto interop = pointer(tiff, *exif, InteropPointerTag))
        look.interopIndex = interopIndex(tiff, *interop);
}

QByteArray WriteLookExif(const ImageLook &look)
{
    if (!look.hasExif())
        return {};
    QList<OutEntry> ifd0;
    QList<OutEntry> exif;
    QList<OutEntry> interop;
    if (!look.interopIndex.isEmpty()) {
        // The index is cut or padded to three characters; the fourth byte of the value stays zero
        // as the ASCII NUL.
        const QByteArray index = look.interopIndex.left(3).leftJustified(3, ' ');
        interop.append({InteropIndexTag, Ascii, 4,
                        quint32(quint8(index.at(0))) << 24 | quint32(quint8(index.at(1))) << 16
                            | quint32(quint8(index.at(2))) << 8});
    }
    // The Exif IFD is written only when one of its values exists, and with it the pointer from
    // IFD0.
    const bool hasExifIfd = look.colorSpace || look.exifGamma || !interop.isEmpty();
    if (look.orientation)
        ifd0.append({OrientationTag, Short, 1, quint32(*look.orientation) << 16});
    const quint32 ifd0At = 8;
    // With an orientation and a pointer, IFD0 has two entries: 8 + 30 puts the Exif IFD at 38.
    const quint32 exifAt = ifd0At + ifdSize(hasExifIfd ? ifd0.size() + 1 : ifd0.size());
    if (hasExifIfd)
        ifd0.append({ExifPointerTag, Long, 1, exifAt});
    // The data follows in this order: the Exif IFD, the 8-byte gamma rational, then the interop
    // IFD. For example, a colour space plus gamma gives a 30-byte Exif IFD at 38, so the gamma
    // lands at 68.
    const qsizetype exifEntries = (look.colorSpace ? 1 : 0) + (interop.isEmpty() ? 0 : 1) + (look.exifGamma ? 1 : 0);
    const quint32 exifEnd = exifAt + (hasExifIfd ? ifdSize(exifEntries) : 0);
    const quint32 gammaAt = exifEnd;
    const quint32 interopAt = gammaAt + (look.exifGamma ? 8 : 0);
    // The entries are appended in ascending tag order (0xA001, 0xA005, 0xA500), as TIFF IFDs list
    // them.
    if (look.colorSpace)
        exif.append({ColorSpaceTag, Short, 1, quint32(*look.colorSpace) << 16});
    if (!interop.isEmpty())
        exif.append({InteropPointerTag, Long, 1, interopAt});
    if (look.exifGamma)
        exif.append({GammaTag, Rational, 1, gammaAt});

    // The big-endian header and 42, then IFD0's offset of 8, directly after the header.
    QByteArray tiff("MM\0\x2A", 4);
    AppendBigEndian32(tiff, ifd0At);
    appendIfd(tiff, ifd0);
    if (hasExifIfd) {
        // The pieces are written in the order their offsets were computed; writing them in any
        // other order would leave the pointers aimed at the wrong bytes.
        appendIfd(tiff, exif);
        if (look.exifGamma) {
            AppendBigEndian32(tiff, *look.exifGamma);
            AppendBigEndian32(tiff, GammaScale);
        }
        if (!interop.isEmpty())
            appendIfd(tiff, interop);
    }
    return tiff;
}

ImageLook ReadImageLook(QByteArrayView file)
{
    // The walk stops at the image data, since the look depends only on what stands before it.
    return ReadImageLook(file, ReadImageStructure(file, WalkDepth::UpToImageData).structure);
}

ImageLook ReadImageLook(QByteArrayView file, const ImageStructure &walked)
{
    ImageLook look;
    switch (walked.format) {
    case ImageFormat::Jpeg:
        readJpegLook(file, walked, look);
        break;
    case ImageFormat::Png:
        readPngLook(file, walked, look);
        break;
    case ImageFormat::Webp:
        readWebpLook(file, walked, look);
        break;
    case ImageFormat::Gif:
        readGifLook(file, walked, look);
        break;
    case ImageFormat::Tiff:
        if (walked.tiff)
            readTiffLook(file, *walked.tiff, look);
        break;
    case ImageFormat::Heif:
        if (walked.heif)
            readHeifLook(file, *walked.heif, look);
        break;
    case ImageFormat::Unknown:
        break;
    }
    return look;
}

QList<QByteArray> JpegProfilePayloads(const QByteArray &profile)
{
    // Rounds up: a 70000-byte profile needs 2 segments. More than 255 cannot be numbered in a
    // byte, so none are given; an empty profile also gives none.
    const qsizetype count = (profile.size() + IccChunkSize - 1) / IccChunkSize;
    if (count > 255)
        return {};
    QList<QByteArray> payloads;
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray payload = IccIdentifier.toByteArray();
        // Sequence numbers start at 1, as assembledProfile expects.
        payload.append(char(i + 1)).append(char(count)).append(profile.mid(i * IccChunkSize, IccChunkSize));
        payloads.append(payload);
    }
    return payloads;
}
