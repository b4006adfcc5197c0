/*
 * Tests the walkers of WebP, GIF, TIFF and HEIF files on small fixtures built byte by byte. Each
 * walk runs over an exact-size copy of the bytes, and its structure is turned into text lines by
 * the describe overload for its type, so every check compares lines or looks for marks in them.
 * Well-formed rows must walk without error and give exactly the expected lines. Malformed rows
 * must give an error holding a given fragment. A third test cuts and randomly damages good files.
 * In every walk that ends with an error, no line may carry "<outside>" or end in " misplaced".
 */
#include "image/GifStructure.h"
#include "image/IsoBmffStructure.h"
#include "image/TiffStructure.h"
#include "image/WebpStructure.h"
#include "testsupport/FormatFixtures.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace FormatFixtures;

// Chooses which walker a row runs; Q_DECLARE_METATYPE lets it be a column of test data.
enum class Walker
{
    Webp,
    Gif,
    Tiff,
    Heif
};
Q_DECLARE_METATYPE(Walker)

// The walkers of WebP, GIF, TIFF and HEIF files find every part of a
// well-formed file where it is, and give a reason for anything they cannot
// walk, never reading outside the bytes they are given.
class TestFormatWalkers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walksWellFormedFiles_data();
    void walksWellFormedFiles();
    void givesReasonsForMalformedFiles_data();
    void givesReasonsForMalformedFiles();
    void refusesCutFilesAndStaysInsideDamagedOnes_data();
    void refusesCutFilesAndStaysInsideDamagedOnes();
};

namespace {

// Written with a subtraction rather than offset + size, so huge values cannot overflow. For
// example, a 10-byte file with offset 8 and size 3 fails, because 3 is more than 10 - 8.
bool inside(QByteArrayView file, qsizetype offset, qsizetype size)
{
    return offset >= 0 && size >= 0 && offset <= file.size() && size <= file.size() - offset;
}

// The bytes a walk points at, or a mark where it points outside the file.
QByteArray bytesAt(QByteArrayView file, qsizetype offset, qsizetype size)
{
    // The mark is the same text staysInside looks for, so a part outside the file fails that
    // check.
    return inside(file, offset, size) ? file.sliced(offset, size).toByteArray() : QByteArray("<outside>");
}

// The bytes after the image's end; the end itself marks the last part
// misplaced when it is not where that part (`next`) ends.
template <typename Structure> QByteArrayList endOf(const Structure &structure, QByteArrayList lines, qsizetype next)
{
    // An image end of 0 is not checked. Any other value must equal the end of the last part, or
    // that part's line is marked.
    if (structure.imageEnd != 0 && structure.imageEnd != next)
        lines.last() += " misplaced";
    return structure.trailingBytes > 0 ? lines << "trailing " + QByteArray::number(structure.trailingBytes) : lines;
}

// What a walk found, a line a part: " misplaced" marks a part that does not
// start where the one before it ends, "<outside>" one outside the file.
QByteArrayList describe(const WebpStructure &structure, QByteArrayView file)
{
    // Indexed by the kind's integer value, so the order here must follow the order of the kinds.
    const char *const kinds[] = {"image", "look", "metadata", "unknown"};
    QByteArrayList lines;
    qsizetype next = 12; // after "RIFF", its size and "WEBP"
    for (const WebpChunk &chunk : structure.chunks) {
        // A chunk is in place when it starts where the last one ended, its data starts 8 bytes
        // later after the name and length, and its size adds a pad byte for odd data. For example,
        // 3 bytes of data give a size of 8 + 3 + 1 = 12.
        const bool placed = chunk.offset == next && chunk.dataOffset == next + 8
            && chunk.size == 8 + chunk.dataSize + chunk.dataSize % 2 && inside(file, chunk.offset, chunk.size);
        lines.append(chunk.fourCC.trimmed() + ' ' + kinds[int(chunk.kind)] + (placed ? "" : " misplaced"));
        // The next position follows the chunk found, not the one expected, so one chunk out of
        // place marks only itself.
        next = chunk.offset + chunk.size;
    }
    // From the rows below, " flagged" marks a feature flag with no chunk, and " unflagged" marks a
    // chunk that no flag announces.
    for (const WebpFlagMismatch &mismatch : structure.flagMismatches)
        lines.append(mismatch.fourCC.trimmed() + (mismatch.flagged ? " flagged" : " unflagged"));
    return endOf(structure, lines, next);
}

QByteArrayList describe(const GifStructure &structure, QByteArrayView file)
{
    // Indexed by the block kind's integer value, as for WebP.
    const char *const kinds[] = {"header",     "global colour table", "image",     "graphic control", "comment",
                                 "plain text", "application",         "extension", "trailer"};
    QByteArrayList lines;
    // The header starts at byte 0, so the first block must start there.
    qsizetype next = 0;
    for (const GifBlock &block : structure.blocks) {
        // A block with data must have that data end exactly where the block is expected to end;
        // for example, a block at byte 25 of 20 bytes must have its data end at 45.
        const bool subBlocksLast = block.dataSize == 0 || block.dataOffset + block.dataSize == next + block.size;
        const bool placed = block.offset == next && subBlocksLast && inside(file, block.offset, block.size);
        // The identifier of an application extension is added, as in "application NETSCAPE2.0".
        const QByteArray name = block.identifier.isEmpty() ? QByteArray() : ' ' + block.identifier;
        lines.append(kinds[int(block.kind)] + name + (placed ? "" : " misplaced"));
        next = block.offset + block.size;
    }
    // The frame count goes in before endOf, so the trailing byte count, if any, comes last.
    return endOf(structure, lines << "frames " + QByteArray::number(structure.frameCount), next);
}

// Directories, the values that lie outside their entries (ASCII here), then all image data.
QByteArrayList describe(const TiffStructure &structure, QByteArrayView file)
{
    const char *const kinds[] = {"page", "sub", "exif", "gps", "interop"};
    // Each has a leading space, because they are appended to a directory's line.
    const char *const dataKinds[] = {" strip", " tile", " jpeg"};
    QByteArrayList lines;
    // Image data from every directory is gathered, in walk order, into one final line.
    QByteArray data = "data ";
    for (const TiffIfd &ifd : structure.ifds) {
        // A directory reached from another names its parent's index, as in "exif of 0".
        QByteArray line = kinds[int(ifd.kind)] + (ifd.parent >= 0 ? " of " + QByteArray::number(ifd.parent) : "");
        line += " entries=" + QByteArray::number(ifd.entries.size());
        for (const TiffDataExtent &extent : ifd.imageData) {
            line += dataKinds[int(extent.kind)];
            data += bytesAt(file, extent.offset, extent.size);
        }
        // Only the directory's own bytes are checked here; its data is checked through bytesAt.
        lines.append(inside(file, ifd.offset, ifd.size) ? line : line + " <outside>");
        for (const TiffEntry &entry : ifd.entries) {
            const QByteArray value = bytesAt(file, entry.valueOffset, entry.valueSize);
            // Only ASCII values stored outside the entry are listed, plus any value outside the
            // file. One final NUL is dropped, so the stored text compares as plain text.
            if ((entry.valueOutside && entry.type == 2) || value == "<outside>")
                lines.append(QByteArray::number(entry.tag) + " = " + value.chopped(value.endsWith('\0') ? 1 : 0));
        }
    }
    // TIFF has no image end or trailing count, so endOf is not used and the page count is last.
    return lines << data << "pages " + QByteArray::number(structure.pageCount);
}

// Handler, primary item and top boxes, then each item, its bytes and its
// properties, the essential ones marked ("1 hvc1  'bytes' hvcC! ispe"), and
// the references.
QByteArrayList describe(const IsoBmffStructure &structure, QByteArrayView file)
{
    // The handler type and the primary item's id, or 0 when there is none.
    QByteArray top = structure.handlerType + ' ' + QByteArray::number(structure.primaryItem.value_or(0));
    for (const IsoBmffBox &box : structure.boxes) {
        // Only top-level boxes are named; "+" marks a box with an extended type, which is how a
        // uuid box shows as "uuid+".
        top += box.depth == 0 ? ' ' + box.type + (box.extendedType.isEmpty() ? "" : "+") : QByteArray();
        // Boxes at every depth are checked against the file, and a mark goes on the top line.
        top += inside(file, box.offset, box.size) ? "" : " <outside>";
    }
    QByteArrayList lines{top};
    for (const IsoBmffItem &item : structure.items) {
        // Items without a content type leave it empty, which gives the double space in the
        // expected lines.
        QByteArray line = QByteArray::number(item.id) + ' ' + item.type + ' ' + item.contentType + " '";
        for (const ByteExtent &extent : item.extents)
            line += bytesAt(file, extent.offset, extent.size);
        line += '\'';
        for (const IsoBmffAssociation &tie : item.properties)
            line += ' ' + structure.properties.value(tie.property - 1).type + (tie.essential ? "!" : "");
        lines.append(line);
    }
    for (const IsoBmffReference &reference : structure.references)
        lines.append(reference.type + ' ' + QByteArray::number(reference.from) + '>'
                     + QByteArray::number(reference.to.value(0)));
    return lines;
}

// A walk's error and what it found, over a copy of exactly the bytes so that
// the sanitizers see any read past the last one.
struct Walk
{
    // Empty when the walk succeeded.
    QString error;
    QByteArrayList lines;

    [[nodiscard]] bool staysInside() const
    {
        // Any line with either mark makes the walk count as having left the bytes.
        return std::none_of(lines.cbegin(), lines.cend(), [](const QByteArray &line) {
            return line.contains("<outside>") || line.endsWith(" misplaced");
        });
    }
};

Walk walk(Walker walker, const QByteArray &bytes)
{
    // A QByteArray always has a NUL after its last byte, so a read one past the end would go
    // unseen; the exact copy has nothing past its end.
    const auto copy = ImageFixtures::exactCopy(bytes);
    const QByteArrayView file(copy.get(), bytes.size());
    // Each reader returns an error and a structure; the describe overload is chosen by the
    // structure's type.
    const auto walkOf = [&](const auto &read) { return Walk{read.error, describe(read.structure, file)}; };
    if (walker == Walker::Webp)
        return walkOf(ReadWebpStructure(file));
    if (walker == Walker::Gif)
        return walkOf(ReadGifStructure(file));
    if (walker == Walker::Tiff)
        return walkOf(ReadTiffStructure(file));
    // Any other walker value reads the file as ISO BMFF, the container of HEIF.
    return walkOf(ReadIsoBmffStructure(file));
}

// The lines a walk should find, written "one|another".
void wellFormed(const char *name, Walker walker, const QByteArray &bytes, const QByteArray &lines)
{
    // The expected lines are written as one string and split at each '|'.
    QTest::newRow(name) << walker << bytes << lines.split('|');
}

void malformed(const char *name, Walker walker, const QByteArray &bytes, const char *reason)
{
    // The reason is a fragment of the error, matched with contains.
    QTest::newRow(name) << walker << bytes << QString::fromLatin1(reason);
}

// The lines expected from the fixture heicItems builds, shared by rows that change only how mdat's
// size is written.
const QByteArray HeicLines("pict 1 ftyp meta mdat|1 hvc1  'coded picture' hvcC! ispe colr irot!|2 Exif  'Exif-data'|"
                           "3 mime application/rdf+xml '<x:xmpmeta/>'|cdsc 2>1|cdsc 3>1");

} // namespace

void TestFormatWalkers::walksWellFormedFiles_data()
{
    QTest::addColumn<Walker>("walker");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("lines");
    // Short names for the walker keep each row to a line or two.
    const Walker W = Walker::Webp;
    const QByteArray exif = riffChunk("EXIF", "Exif-data");
    const QByteArray frame = riffChunk("ANMF", QByteArray(16, '\0') + vp8());
    wellFormed("WebP: lossy", W, webp(vp8()), "VP8 image");
    wellFormed("WebP: profile, alpha, Exif, XMP", W, extendedWebp(),
               "VP8X image|ICCP look|ALPH image|VP8 image|EXIF metadata|XMP metadata");
    wellFormed("WebP: animation", W, webp(vp8x(0x02) + riffChunk("ANIM", QByteArray(6, '\0')) + frame + frame),
               "VP8X image|ANIM image|ANMF image|ANMF image");
    wellFormed("WebP: bytes after the RIFF size", W, webp(vp8l()) + "trailer", "VP8L image|trailing 7");
    wellFormed("WebP: flags announce what is missing", W, webp(vp8x(0x3E) + vp8()),
               "VP8X image|VP8 image|ICCP flagged|EXIF flagged|XMP flagged|ANIM flagged");
    wellFormed("WebP: chunks unannounced, unknown", W,
               webp(vp8x(0) + riffChunk("ALPH", "a") + vp8() + exif + riffChunk("zzzz", "?")),
               "VP8X image|ALPH image|VP8 image|EXIF metadata|zzzz unknown|ALPH unflagged|EXIF unflagged");
    wellFormed("WebP: metadata in the simple form", W, webp(vp8() + exif), "VP8 image|EXIF metadata|EXIF unflagged");

    const Walker G = Walker::Gif;
    const QByteArray still("header|global colour table|graphic control|image|trailer|frames 1");
    const QByteArray gifFrame = graphicControl() + gifImage();
    wellFormed("GIF: still image", G, stillGif(), still);
    wellFormed("GIF: GIF87a, a local colour table", G, gifHeader("87a", -1) + gifImage("pixels", 2) + ';',
               "header|image|trailer|frames 1");
    wellFormed("GIF: animation", G, gifHeader() + gifApplication("NETSCAPE2.0", "\1\1\1") + gifFrame + gifFrame + ';',
               "header|global colour table|application NETSCAPE2.0|graphic control|image|graphic control|image|trailer|"
               "frames 2");
    wellFormed("GIF: comment, XMP, profile", G, annotatedGif(),
               "header|global colour table|comment|application XMP DataXMP|application ICCRGBG1012|"
               "graphic control|image|trailer|frames 1");
    wellFormed("GIF: plain text, unknown extension, long image data", G,
               gifHeader() + gifExtension(0x01, QByteArray(14, 't')) + gifExtension(0x99, "?")
                   + gifImage(QByteArray(1000, 'z')) + ';',
               "header|global colour table|plain text|extension|image|trailer|frames 1");
    wellFormed("GIF: bytes after the trailer", G, stillGif() + "after", still + "|trailing 5");

    const Walker T = Walker::Tiff;
    // One expected result serves both byte orders, so the order must not change what the walk
    // finds.
    const QByteArray onePage("page entries=5 strip strip|305 = Kelvane|data AAAABBBBBB|pages 1");
    wellFormed("TIFF: one page", T, onePageTiff(), onePage);
    wellFormed("TIFF: big-endian", T, onePageTiff(false), onePage);
    wellFormed("TIFF: Exif, GPS, Interop, a thumbnail", T, exifTiff(),
               "page entries=2|exif of 0 entries=2|36867 = 2024:01:01|gps of 0 entries=1|page entries=2 jpeg|"
               "interop of 1 entries=1|data <thumb>|pages 2");
    wellFormed("TIFF: SubIFDs, a zero GPS offset", T, subIfdTiff(),
               "page entries=2|sub of 0 entries=2 tile|sub of 0 entries=2 strip|data tilestrip|pages 1");

    const Walker H = Walker::Heif;
    wellFormed("HEIF: HEIC", H, heif(heicItems()), HeicLines);
    wellFormed("HEIF: AVIF, item locations version 0", H, heif({{1, "av01", "av1 data"}}, "avif", 0),
               "pict 1 ftyp meta mdat|1 av01  'av1 data' av1C! ispe colr irot!");
    wellFormed(
        "HEIF: 32-bit item ids", H, heif({{70000, "hvc1", "coded"}, {70001, "Exif", "Exif"}}, "heic", 2),
        "pict 70000 ftyp meta mdat|70000 hvc1  'coded' hvcC! ispe colr irot!|70001 Exif  'Exif'|cdsc 70001>70000");
    wellFormed("HEIF: a grid in idat", H, heif({{1, "grid", "grid-data", true}, {2, "hvc1", "tile"}}),
               "pict 1 ftyp meta mdat|1 grid  'grid-data' hvcC! ispe colr irot!|2 hvc1  'tile'");
    // A 64-bit size and a size running to the end of the file must give the same lines as the
    // plain form.
    wellFormed("HEIF: 64-bit mdat size", H, heif(heicItems(), "heic", 1, 64), HeicLines);
    wellFormed("HEIF: mdat to the end of the file", H, heif(heicItems(), "heic", 1, 0), HeicLines);
    // A uuid box after mdat should add only "uuid+" to the top line; everything else is unchanged.
    wellFormed("HEIF: a uuid box", H, heif(heicItems()) + box("uuid", QByteArray(16, 'Z') + "private"),
               QByteArray(HeicLines).replace("mdat|", "mdat uuid+|"));
}

void TestFormatWalkers::walksWellFormedFiles()
{
    QFETCH(Walker, walker);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, lines);
    const Walk found = walk(walker, bytes);
    // The error is printed when it is not empty, and the lines must then match exactly, in order.
    QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
    QCOMPARE(found.lines, lines);
}

void TestFormatWalkers::givesReasonsForMalformedFiles_data()
{
    QTest::addColumn<Walker>("walker");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const Walker W = Walker::Webp;
    malformed("WebP: empty", W, {}, "does not begin as a WebP");
    malformed("WebP: a RIFF of another kind", W, "RIFF" + littleEndian32(4) + "WAVE", "does not begin as a WebP");
    malformed("WebP: RIFF size past the end", W, "RIFF" + littleEndian32(100) + "WEBP" + vp8(), "size of 100, more");
    malformed("WebP: RIFF size too small", W, "RIFF" + littleEndian32(2) + "WEBP", "impossible size of 2");
    malformed("WebP: no chunks", W, webp({}), "holds no image data");
    malformed("WebP: chunk past the end", W, webp("VP8 " + littleEndian32(1000) + "abcd"), "claims a length of 1000");
    malformed("WebP: chunk size 2^32-1", W, webp("VP8 " + littleEndian32(0xFFFFFFFF) + "ab"), "length of 4294967295");
    malformed("WebP: no pad byte at the end", W, webp("VP8L" + littleEndian32(3) + "abc"), "no pad byte");
    malformed("WebP: cut chunk header", W, webp(vp8l() + "EXIF"), "inside the chunk header at byte 28");
    malformed("WebP: short VP8X", W, webp(riffChunk("VP8X", "ab") + vp8()), "(VP8X) has the wrong length");
    malformed("WebP: second VP8X", W, webp(vp8x(0) + vp8() + vp8x(0)), "after its first chunk");
    malformed("WebP: metadata first", W, webp(riffChunk("EXIF", "e") + vp8()), "does not begin with its image");
    // A hundred thousand empty unknown chunks after the image must be refused by a count limit.
    malformed("WebP: too many chunks", W, webp(vp8() + riffChunk("zzzz", {}).repeated(100000)), "more than 100000");

    const Walker G = Walker::Gif;
    malformed("GIF: not a GIF", G, "GIF90a" + gifHeader().mid(6), "does not begin as a GIF");
    malformed("GIF: no trailer", G, gifHeader() + gifImage(), "ends at byte 41 without its trailer");
    malformed("GIF: no image", G, gifHeader() + ';', "holds no image");
    malformed("GIF: unknown block", G, gifHeader() + 'Q' + gifImage() + ';', "Unexpected data at byte 25");
    malformed("GIF: sub-block past the end", G, gifHeader() + gifImage().left(11) + "\x50xyz;", "block at byte 25");
    malformed("GIF: cut local colour table", G, gifHeader() + gifImage("x", 7).left(40), "inside the block at byte 25");
    // The trailer is removed and one three-byte block is repeated a hundred thousand times, to
    // reach the block limit.
    malformed("GIF: too many blocks", G, stillGif().chopped(1) + QByteArray("!\xFE\0", 3).repeated(100000), "100000");

    const Walker T = Walker::Tiff;
    // The start of a little-endian header, reused by rows that add only the first directory's
    // offset.
    const QByteArray ii("II*\0", 4);
    const auto longs = [](quint16 tag, const QList<quint32> &values) { return TiffBuilder().longs(tag, values); };
    const auto text = &TiffBuilder::ascii;
    malformed("TIFF: empty", T, {}, "does not begin as a TIFF");
    malformed("TIFF: wrong magic", T, "II\x2A\x01" + littleEndian32(8), "does not begin as a TIFF");
    malformed("TIFF: BigTIFF", T, QByteArray("II+\0\x08\0\0\0", 8), "BigTIFF");
    malformed("TIFF: first directory in the header", T, ii + littleEndian32(4), "offset of 4");
    malformed("TIFF: first directory offset zero", T, ii + littleEndian32(0), "offset of 0");
    malformed("TIFF: first directory past the end", T, ii + littleEndian32(99), "at byte 99 runs past");
    // A chain whose next offset leads back to a directory already walked must be refused, not
    // followed without end.
    malformed("TIFF: next directory itself", T, tiffChain(1, 8), "at byte 8 is reached a second time");
    malformed("TIFF: chain back to the first page", T, tiffChain(2, 8), "at byte 8 is reached a second time");
    // An Exif pointer back to the page's own directory is also caught as a second visit.
    malformed("TIFF: Exif directory is the page", T, tiff({longs(34665, {8})}), "at byte 8 is reached a second time");
    malformed("TIFF: value past the end", T, tiff({{305, 2, 100, "Kelvane"}}), "tag 305 at byte 10 lies outside");
    // The count times the type's size runs past 32 bits; the walker must refuse it instead of
    // wrapping round.
    malformed("TIFF: count times size past 4 GB", T, tiff({{305, 12, 0xFFFFFFFF, "12345678"}}), "more than a TIFF");
    malformed("TIFF: strip past the end", T, tiff({longs(273, {5000}), longs(279, {10})}), "(10 bytes at byte 5000)");
    malformed("TIFF: strip past 4 GB", T, tiff({longs(273, {8}), longs(279, {0xFFFFFFF0})}), "image data outside");
    malformed("TIFF: offsets without lengths", T, tiff({longs(273, {8})}), "has tag 273 without tag 279");
    malformed("TIFF: more offsets than lengths", T, tiff({longs(273, {8, 8}), longs(279, {1})}), "2 image data");
    malformed("TIFF: offsets as text", T, tiff({text(273, "x"), longs(279, {1})}), "should hold offsets");
    malformed("TIFF: Exif offset as text", T, tiff({text(34665, "abc")}), "should hold directory");
    malformed("TIFF: Exif past the end", T, tiff({longs(34665, {9999})}), "at byte 9999 runs past");
    // Five thousand chained directories go past the limit of 4096.
    malformed("TIFF: too many directories", T, tiffChain(5000, 0), "more than 4096 directories");
    malformed("TIFF: too many entries", T, overlappingTiff(17), "more than 1048576 directory entries");

    const Walker H = Walker::Heif;
    // A single item info, shared by several rows.
    const QByteArray one = iinf({infe(1, "hvc1")});
    // Item 1 located, with offsets and lengths of 4 bytes.
    const auto item1 = [](quint8 version, const char *hex, const QByteArray &more = {}) {
        return heifLocating(version, "4400 0001 0001" + QByteArray(hex), more);
    };
    // A size of 1 means a 64-bit size follows the type; these rows then add only that size, or
    // part of it.
    const QByteArray mdat64 = ftyp() + bigEndian32(1) + "mdat";
    malformed("HEIF: empty", H, {}, "does not begin as a HEIF");
    malformed("HEIF: ftyp not first", H, box("free", {}) + ftyp(), "does not begin as a HEIF");
    malformed("HEIF: an MP4", H, ftyp("isom", {"isom", "mp41"}) + box("mdat", "x"), "image (brand isom)");
    malformed("HEIF: short ftyp", H, box("ftyp", "heic"), "ftyp box at byte 0 is too short");
    malformed("HEIF: box past the end", H, ftyp() + bigEndian32(1000) + "meta", "claims 1000 bytes of 8 left");
    malformed("HEIF: size smaller than a header", H, ftyp() + bigEndian32(4) + "free", "claims 4 bytes");
    malformed("HEIF: size 0 inside a box", H, heifWith(bigEndian32(0) + "iinf"), "iinf box at byte 69 claims 0 bytes");
    malformed("HEIF: 64-bit size too small", H, mdat64 + bigEndian64(8), "claims 8 bytes");
    // 2^62 and 2^64-1 test that a 64-bit size is checked against the bytes left without overflow.
    malformed("HEIF: 64-bit size past the end", H, mdat64 + bigEndian64(1ull << 62), "claims 4611686018427387904");
    malformed("HEIF: 64-bit size 2^64-1", H, mdat64 + bigEndian64(~0ull), "claims 18446744073709551615");
    malformed("HEIF: cut 64-bit size", H, mdat64 + "\0\0", "inside the box header at byte 24");
    malformed("HEIF: cut uuid type", H, ftyp() + bigEndian32(40) + "uuid" + "short", "box header at byte 24");
    malformed("HEIF: no meta", H, ftyp() + box("mdat", "x"), "holds 0 meta boxes");
    malformed("HEIF: two metas", H, heifWith(one) + fullBox("meta", 0, 0, {}), "holds 2 meta boxes");
    malformed("HEIF: nested too deep", H, ftyp() + nestedBoxes(20), "nested more than 12 deep");
    malformed("HEIF: two ilocs", H, heifLocating(0, "4400 0000", fullBox("iloc", 0, 0, {})), "more than one iloc");
    malformed("HEIF: item described twice", H, heifWith(iinf({infe(1, "hvc1"), infe(1, "Exif")})), "item 1 twice");
    malformed("HEIF: infe version 4", H, heifWith(iinf({infe(1, "hvc1", {}, 4)})), "unknown version (4)");
    malformed("HEIF: cut infe", H, heifWith(iinf({fullBox("infe", 2, 0, "\1")})), "infe box at byte 83 is too short");
    malformed("HEIF: iloc version 3", H, heifLocating(3, ""), "unknown version (3)");
    malformed("HEIF: numbers 3 bytes wide", H, heifLocating(1, "3400 0000"), "are 3 bytes wide");
    malformed("HEIF: undescribed item located", H, heifLocating(0, "4400 0001 0009 0000 0001 00000000 00000004"),
              "item 9 twice");
    malformed("HEIF: item located twice", H, heifLocating(0, "4400 0002 0001 0000 0000 0001 0000 0000"),
              "item 1 twice");
    malformed("HEIF: extent past the end", H, item1(0, "0000 0001 0000270f 00000004"), "file (4 bytes at 9999)");
    malformed("HEIF: extent length past the end", H, item1(0, "0000 0001 00000000 ffffffff"), "outside the file");
    malformed("HEIF: base and offset wrapping", H,
              heifLocating(1, "8880 0001 0001 0000 0000 ffffffffffffffff 0001 0000000000000002 0000000000000001"),
              "outside the file");
    malformed("HEIF: outside idat", H, item1(1, "0001 0000 0001 00000000 00000004", box("idat", "abc")),
              "(4 bytes at 0)");
    malformed("HEIF: idat extent without idat", H, item1(1, "0001 0000 0001 00000000 00000004"), "outside its idat");
    malformed("HEIF: from another item", H, item1(1, "0002 0000 0001 00000000 00000004"), "method 2)");
    malformed("HEIF: in another file", H, item1(0, "0001 0001 00000000 00000004"), "(reference 1, method 0)");
    // An item count of 2^32-1 must fail on the box's length, before any entries are read.
    malformed("HEIF: huge item count", H, heifLocating(2, "4400 ffffffff"), "iloc box at byte 108 is too short");
    malformed("HEIF: a million empty extents", H, heifEmptyExtents(17), "more than 1048576 item entries");
    malformed("HEIF: property past ipco", H, heifTying("00000001 0001 01 05"), "ties item 1 to property 5");
    malformed("HEIF: undescribed item tied", H, heifTying("00000001 0009 01 81"), "item 9 to property 1");
    malformed("HEIF: cut reference", H, heifWith(one + fullBox("iref", 0, 0, box("cdsc", QByteArray("\0\1\0\2\0", 5)))),
              "cdsc box at");
    malformed("HEIF: primary undescribed", H, heifWith(one + fullBox("pitm", 0, 0, bigEndian16(7))), "item 7 is not");
}

void TestFormatWalkers::givesReasonsForMalformedFiles()
{
    QFETCH(Walker, walker);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const Walk found = walk(walker, bytes);
    QVERIFY2(found.error.contains(reason), qPrintable(found.error));
    // Even a walk that fails may report only parts that lie inside the bytes.
    QVERIFY(found.staysInside());
}

void TestFormatWalkers::refusesCutFilesAndStaysInsideDamagedOnes_data()
{
    QTest::addColumn<Walker>("walker");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("WebP") << Walker::Webp << extendedWebp();
    QTest::newRow("GIF") << Walker::Gif << annotatedGif();
    QTest::newRow("TIFF, one page") << Walker::Tiff << onePageTiff(false);
    QTest::newRow("TIFF, Exif") << Walker::Tiff << exifTiff();
    QTest::newRow("TIFF, SubIFDs") << Walker::Tiff << subIfdTiff();
    QTest::newRow("HEIF") << Walker::Heif << heif(heicItems());
    QTest::newRow("HEIF, open mdat") << Walker::Heif << heif(heicItems(), "heic", 1, 0);
    // The same grid fixture written with item locations version 2.
    QTest::newRow("HEIF, idat") << Walker::Heif
                                << heif({{1, "grid", "grid-data", true}, {2, "hvc1", "tile"}}, "heic", 2);
}

// Every cut of a small well-formed file fails with a reason; bytes changed
// at random end each walk, well or with a reason. Either way, what the walk
// found lies inside the bytes.
void TestFormatWalkers::refusesCutFilesAndStaysInsideDamagedOnes()
{
    QFETCH(Walker, walker);
    QFETCH(QByteArray, bytes);
    // The whole file must walk cleanly first, so that a failure in a cut means the cut itself.
    QVERIFY(walk(walker, bytes).error.isEmpty());
    // Every length from 0 bytes up to one byte short of the whole file must fail.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        const Walk found = walk(walker, bytes.left(length));
        QVERIFY2(!found.error.isEmpty() && found.staysInside(), qPrintable(QStringLiteral("cut at %1").arg(length)));
    }
    // Seeded with the file's size, so every run damages the same bytes and a failure repeats.
    QRandomGenerator random(quint32(bytes.size()));
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = bytes;
        // bounded(4) gives 0 to 3, and the loop runs while change <= changes, so 1 to 4 bytes
        // change, at random positions and to random values.
        for (int change = 0, changes = int(random.bounded(4)); change <= changes; ++change)
            damaged[qsizetype(random.bounded(int(damaged.size())))] = char(random.bounded(256));
        const Walk found = walk(walker, damaged);
        // A damaged file may still walk cleanly, so only staysInside is required; the error is
        // printed when it fails.
        QVERIFY2(found.staysInside(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(found.error)));
    }
}

// Only bytes are walked, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestFormatWalkers)
#include "tst_formatwalkers.moc"
