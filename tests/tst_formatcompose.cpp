/*
 * Builds small WebP, GIF, TIFF and HEIF/AVIF files in memory, places a marker string in each spot
 * where metadata can hide, and checks that ComposeCopy writes a copy without the marker that still
 * holds the image part. Every accepted copy must pass ProveComposedCopy and read back with the
 * orientation it was given, where the format has a place for one. Malformed files must come back
 * with a reason and no bytes, every prefix of each well-formed file must go through reading and
 * composing, and an ICC profile must keep its colour space while losing its name. The builders
 * come from FormatFixtures and LcmsFixtures; the helpers here combine them into the files under
 * test.
 */
#include "image/CleanImage.h"
#include "image/ImageLook.h"
#include "image/IsoBmffStructure.h"
#include "inspect/metadata/MetadataReader.h"
#include "testsupport/FormatFixtures.h"
#include "testsupport/LcmsFixtures.h"
#include "testsupport/TestSupport.h"

#include <QTest>

#include <algorithm>

using namespace FormatFixtures;

namespace {

// The marker every test searches for; any copy that still contains these bytes has kept metadata
// it should have dropped.
const QByteArray Planted = QByteArrayLiteral("Jane Planted");

QByteArray frame(const QByteArray &chunks)
{
    // Position 0,0; a 16 x 16 frame; 100 ms; reserved bits set, to be cleared.
    const QByteArray header =
        QByteArray(6, '\0') + QByteArray("\x0F\0\0\x0F\0\0", 6) + QByteArray("\x64\0\0", 3) + QByteArray(1, char(0xFD));
    // The header is 16 bytes, 6 + 6 + 3 + 1, with width and height stored minus one (0x0F gives
    // 16) and a duration of 0x64, which is 100; "frame shorter than its header" relies on this
    // length.
    return riffChunk("ANMF", header + chunks);
}

QByteArray stillWebp()
{
    // Marker placed in the Exif chunk after a big-endian byte-order mark, in the XMP chunk and in
    // an unknown chunk, while the VP8 image chunk must survive.
    return webp(vp8x(0x0C) + vp8() + riffChunk("EXIF", "MM\0*" + Planted) + riffChunk("XMP ", Planted)
                + riffChunk("zzZZ", Planted));
}

QByteArray gif(const QByteArray &blocks, const QByteArray &after = {})
{
    // Blocks come between the header and the 0x3B trailer; any bytes in after sit past the
    // trailer, where the copy must not carry them.
    return gifHeader() + blocks + '\x3B' + after;
}

// A page of 16 x 16 with two strips, an Artist and an Exif directory.
QByteArray plantedTiff(bool littleEndian, const QList<TiffBuilder::Field> &more = {})
{
    // Strip data is appended first, so its offsets are known when the directory fields are built;
    // sizes 4 and 6 match "AAAA" and "BBBBBB".
    TiffBuilder tiff(littleEndian);
    const quint32 first = tiff.append("AAAA");
    const quint32 second = tiff.append("BBBBBB");
    // The Exif directory is written before the main one so that its offset can go into tag 34665.
    const quint32 exif = tiff.addIfd({TiffBuilder::ascii(36867, "2024:01:01 " + Planted)});
    QList<TiffBuilder::Field> fields{tiff.shorts(256, {16}),   tiff.shorts(257, {16}),
                                     tiff.shorts(259, {1}),    tiff.longs(273, {first, second}),
                                     tiff.shorts(279, {4, 6}), TiffBuilder::ascii(315, Planted),
                                     tiff.longs(34665, {exif})};
    fields += more;
    // TIFF directories list their fields in ascending tag order, so the extra fields are sorted in
    // among the standard ones rather than left at the end.
    std::sort(fields.begin(), fields.end(), [](const auto &a, const auto &b) { return a.tag < b.tag; });
    tiff.setFirstIfd(tiff.addIfd(fields));
    return tiff.bytes();
}

QByteArray twoPageTiff()
{
    TiffBuilder tiff(false);
    const quint32 tile = tiff.append("TILE");
    // The second page is built first, as a tiled page with the marker in private tag 65000, so its
    // offset can be linked from the first page.
    const quint32 second =
        tiff.addIfd({tiff.shorts(256, {16}), tiff.shorts(257, {16}), tiff.shorts(322, {16}), tiff.shorts(323, {16}),
                     tiff.longs(324, {tile}), tiff.longs(325, {4}), TiffBuilder::ascii(65000, Planted)});
    const quint32 strip = tiff.append("STRIP");
    // The first page is striped, carries the marker in tag 305, and names the tiled page as the
    // next directory.
    tiff.setFirstIfd(tiff.addIfd({tiff.shorts(256, {16}), tiff.shorts(257, {16}), tiff.longs(273, {strip}),
                                  tiff.shorts(279, {5}), TiffBuilder::ascii(305, Planted)},
                                 second));
    return tiff.bytes();
}

// A JPEG-compressed page whose strip's stream begins with an Exif APP1.
QByteArray jpegStripTiff()
{
    TiffBuilder tiff;
    // 14 bytes, the count written into tag 279, so the strip's byte count covers its whole stream.
    const QByteArray strip("\xFF\xD8\xFF\xE1\x00\x06JaneXX\xFF\xDA", 14);
    const quint32 at = tiff.append(strip);
    tiff.setFirstIfd(tiff.addIfd({tiff.shorts(259, {7}), tiff.longs(273, {at}), tiff.longs(279, {14})}));
    return tiff.bytes();
}

// A striped page that also points at a JPEG thumbnail (513, 514) holding a name.
QByteArray thumbnailTiff()
{
    TiffBuilder tiff;
    const quint32 strip = tiff.append("STRIP");
    // The thumbnail's length, Planted.size() + 4, covers the marker plus the two 2-byte markers
    // around it.
    const quint32 thumbnail = tiff.append("\xFF\xD8" + Planted + "\xFF\xD9");
    tiff.setFirstIfd(
        tiff.addIfd({tiff.shorts(256, {16}), tiff.shorts(257, {16}), tiff.longs(273, {strip}), tiff.shorts(279, {5}),
                     tiff.longs(513, {thumbnail}), tiff.longs(514, {quint32(Planted.size() + 4)})}));
    return tiff.bytes();
}

// A grid of two hidden tiles (its description in idat) with an alpha image,
// and a thumbnail whose bytes hold a name.
QByteArray gridHeif()
{
    // Only the grid item sets inItemData, so its description goes to idat while the tiles,
    // thumbnail and alpha go to mdat.
    const QList<HeifItem> items{{1, "grid", QByteArray("\0\0\0\1\0\x20\0\x10", 8), true},
                                {2, "hvc1", "tileA"},
                                {3, "hvc1", "tileB"},
                                {4, "hvc1", "thumb " + Planted},
                                {5, "hvc1", "alpha"}};
    QByteArrayList entries;
    QByteArray mdat, idat;
    for (const HeifItem &item : items) {
        // The last argument is set only for items 2 and 3, the tiles, marking them hidden in their
        // item entries.
        entries.append(infe(item.id, item.type, {}, 2, item.id == 2 || item.id == 3 ? 1 : 0));
        (item.inItemData ? idat : mdat) += item.data;
    }
    // Each reference is a from-item, a count, then the target ids: the grid 1 points to tiles 2
    // and 3, the thumbnail 4 and the alpha 5 each point to item 1.
    const QByteArray references = box("dimg", bigEndian16(1) + bigEndian16(2) + bigEndian16(2) + bigEndian16(3))
        + box("thmb", bigEndian16(4) + bigEndian16(1) + bigEndian16(1))
        + box("auxl", bigEndian16(5) + bigEndian16(1) + bigEndian16(1));
    // Properties are numbered from 1 in this order: hvcC, ispe, auxC and the unknown zzzz holding
    // the marker.
    const QByteArray properties = box("hvcC", QByteArray(23, '\1'))
        + fullBox("ispe", 0, 0, bigEndian32(16) + bigEndian32(16))
        + fullBox("auxC", 0, 0, QByteArray("urn:mpeg:hevc:2015:auxid:1\0", 27)) + fullBox("zzzz", 0, 0, Planted);
    // Item, then (property, essential) ties: the unknown property tied to the grid, not essential.
    QByteArray ties = bigEndian32(5);
    // Five items follow; the grid has two ties, 0x02 for ispe and 0x04 for the unknown property,
    // neither with the high essential bit set.
    ties += bigEndian16(1) + "\x02\x02\x04";
    // Tiles, thumbnail and alpha each tie hvcC as essential (0x81) and ispe as not essential.
    for (const quint16 tile : {2, 3, 4})
        ties += bigEndian16(tile) + "\x02\x81\x02";
    // The alpha item also ties auxC as essential (0x83), which marks it as an auxiliary image.
    ties += bigEndian16(5) + "\x03\x81\x02\x83";
    const QByteArray rest = fullBox("iref", 0, 0, references)
        + box("iprp", box("ipco", properties) + fullBox("ipma", 0, 0, ties)) + box("idat", idat);
    // Built as a function of where mdat's data starts, because the item locations inside meta must
    // point past meta itself.
    const auto meta = [&](quint32 dataStart) {
        return fullBox("meta", 0, 0,
                       HandlerBox + fullBox("pitm", 0, 0, bigEndian16(1)) + iinf(entries) + iloc(items, 1, dataStart)
                           + rest);
    };
    const QByteArray start = ftyp();
    const QByteArray mdatHeader = bigEndian32(quint32(8 + mdat.size())) + "mdat";
    // meta(0) is built only to measure meta's size, then meta is built again with the real data
    // start, ftyp plus meta plus the 8-byte mdat header; this works only if meta's size does not
    // depend on the offset written into it.
    return start + meta(quint32(start.size() + meta(0).size() + mdatHeader.size())) + mdatHeader + mdat;
}

ImageLook turned()
{
    ImageLook look;
    // A non-default orientation, which composesWhatHolds expects to read back as 6 in every format
    // but GIF.
    look.orientation = 6;
    return look;
}

} // namespace

// A WebP's or a GIF's copy holds its image and the look put back, nothing
// else; composed again from itself it comes out the same; and a file whose
// parts do not make one image gets a reason, never a copy.
class TestFormatCompose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composesWhatHolds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("withLook");
        QTest::addColumn<QByteArray>("kept"); // a part the copy keeps as it stands
        // Each row gives the file, whether the turned look is put back, and a part the copy must
        // still contain unchanged.
        QTest::newRow("WebP, planted everywhere") << stillWebp() << true << vp8();
        QTest::newRow("WebP lossless, no VP8X, turned") << webp(vp8l()) << true << vp8l();
        QTest::newRow("WebP lossless, no VP8X, as it is") << webp(vp8l()) << false << vp8l();
        QTest::newRow("WebP with alpha") << webp(vp8x(0x10) + riffChunk("ALPH", "\x00\x01\x02") + vp8()) << false
                                         << riffChunk("ALPH", "\x00\x01\x02");
        QTest::newRow("WebP animated, a planted chunk in a frame")
            << webp(vp8x(0x02) + riffChunk("ANIM", QByteArray(6, '\x01')) + frame(vp8() + riffChunk("zzZZ", Planted))
                    + frame(vp8l()))
            << true << vp8l();
        QTest::newRow("GIF, planted everywhere")
            << gif(gifExtension(0xFE, Planted) + gifApplication("XMP DataXMP", Planted) + graphicControl()
                       + gifExtension(0x01, QByteArray(12, '\0') + Planted) + gifImage() + gifExtension(0x99, Planted),
                   Planted)
            << true << gifImage().mid(10);
        QTest::newRow("GIF animated, looping kept")
            << gif(gifApplication("NETSCAPE2.0", QByteArray("\x01\x05\x00", 3)) + graphicControl() + gifImage()
                   + graphicControl() + gifImage("ZWL", 1))
            << false << gifApplication("NETSCAPE2.0", QByteArray("\x01\x05\x00", 3));
        // Built by hand, as the 87a header has no global colour table and gifHeader would not fit.
        QTest::newRow("GIF87a, no colour table") << "GIF87a" + littleEndian32(0x00100010) + QByteArray(3, '\0')
                + gifImage() + '\x3B' << false << gifImage().mid(10);
        QTest::newRow("TIFF little-endian, planted tags and Exif") << plantedTiff(true) << true << QByteArray("BBBBBB");
        QTest::newRow("TIFF big-endian, as it is") << plantedTiff(false) << false << QByteArray("AAAABBBBBB");
        QTest::newRow("TIFF of two pages, striped and tiled") << twoPageTiff() << true << QByteArray("TILE");
        QTest::newRow("TIFF with a JPEG thumbnail") << thumbnailTiff() << false << QByteArray("STRIP");
        QTest::newRow("HEIC grid with alpha: the thumbnail and an unknown property out")
            << gridHeif() << false << QByteArray("tileAtileBalpha");
        const QList<HeifItem> planted{
            {1, "hvc1", "coded picture"},
            {2, "Exif", "\0\0\0\0MM\0*" + Planted},
            {3, "mime", "<x:xmpmeta>" + Planted + "</x:xmpmeta>", false, "application/rdf+xml"},
            {4, "zzzz", Planted}};
        QTest::newRow("HEIC, its turn kept, Exif, XMP and an unknown item out")
            << heif(planted) << false << box("irot", "\1");
        QTest::newRow("AVIF, 32-bit ids, mdat of 64 bits")
            << heif(planted, "avif", 2, 64) << false << QByteArray("coded picture");
        QList<HeifItem> inItemData = planted;
        inItemData[0].inItemData = true;
        QTest::newRow("HEIC, its picture in idat")
            << heif(inItemData, "heic", 1, 0) << false << QByteArray("coded picture");
    }

    void composesWhatHolds()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, withLook);
        QFETCH(QByteArray, kept);
        const CleanedImage composed = ComposeCopy(file, withLook ? turned() : ImageLook());
        QVERIFY2(composed.ok(), qPrintable(composed.error));
        // When nothing needs changing the original file stands in as the copy, so the same checks
        // apply to it.
        const QByteArray copy = composed.changed ? composed.bytes.joined() : file;
        QVERIFY2(!copy.contains(Planted), copy.toHex().constData());
        QVERIFY(copy.contains(kept));
        QCOMPARE(ProveComposedCopy(copy), QString());
        // A GIF has no place for an orientation.
        const bool turnable = !copy.startsWith("GIF");
        // A missing orientation reads as 0, so a file turned by no look, or a GIF, must read back
        // 0.
        QCOMPARE(ReadImageLook(copy).orientation.value_or(0), withLook && turnable ? 6 : 0);
    }

    // A grid's tiles are not pictures of their own: a copy that showed them
    // would show the photo in pieces.
    void heifTilesStayHidden()
    {
        // The composed bytes refer to the file's own.
        const QByteArray file = gridHeif();
        const CleanedImage composed = ComposeCopy(file, ImageLook());
        QVERIFY2(composed.ok(), qPrintable(composed.error));
        const QByteArray copy = composed.changed ? composed.bytes.joined() : file;
        const IsoBmffStructureRead walked = ReadIsoBmffStructure(copy);
        QVERIFY2(walked.ok(), qPrintable(walked.error));
        QStringList hidden;
        for (const IsoBmffItem &item : walked.structure.items)
            hidden.append(QStringLiteral("%1:%2").arg(item.id).arg(item.hidden));
        // Grid 1 and alpha 5 stay visible, tiles 2 and 3 stay hidden, and the thumbnail 4 is gone
        // from the copy.
        QCOMPARE(hidden.join(u' '), QStringLiteral("1:0 2:1 3:1 5:0"));
    }

    void refusesWhatDoesNotHold_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // Each row gives a malformed file and a phrase its refusal must contain.
        QTest::newRow("two images") << webp(vp8() + vp8l()) << QStringLiteral("does not hold one image");
        QTest::newRow("alpha alone") << webp(vp8x(0x10) + riffChunk("ALPH", "\x00") + riffChunk("zzZZ", "x"))
                                     << QStringLiteral("no image data");
        QTest::newRow("alpha after its image")
            << webp(vp8x(0x10) + vp8() + riffChunk("ALPH", "\x00")) << QStringLiteral("does not hold one image");
        QTest::newRow("long VP8X") << webp(riffChunk("VP8X", QByteArray(12, '\0')) + vp8())
                                   << QStringLiteral("wrong length");
        QTest::newRow("unreadable VP8 header")
            << webp(riffChunk("VP8 ", QByteArray(10, '\x01'))) << QStringLiteral("header this program can read");
        QTest::newRow("frame shorter than its header")
            << webp(vp8x(0x02) + riffChunk("ANIM", QByteArray(6, '\0')) + riffChunk("ANMF", QByteArray(8, '\0')))
            << QStringLiteral("shorter than its header");
        QTest::newRow("frame's chunk runs past it")
            << webp(vp8x(0x02) + riffChunk("ANIM", QByteArray(6, '\0'))
                    + riffChunk("ANMF", QByteArray(16, '\0') + "VP8 " + littleEndian32(400) + "abc"))
            << QStringLiteral("runs past its end");
        QTest::newRow("frame without an image")
            << webp(vp8x(0x02) + riffChunk("ANIM", QByteArray(6, '\0')) + frame(riffChunk("ALPH", "\x00")))
            << QStringLiteral("does not hold one image");
        QTest::newRow("frames without ANIM") << webp(vp8x(0x02) + frame(vp8())) << QStringLiteral("lacks its header");
        QTest::newRow("two ANIMs") << webp(vp8x(0x02) + riffChunk("ANIM", QByteArray(6, '\0'))
                                           + riffChunk("ANIM", QByteArray(6, '\0')) + frame(vp8()))
                                   << QStringLiteral("not one of the right length");
        QTest::newRow("GIF graphic control of the wrong length")
            << gif(gifExtension(0xF9, QByteArray("\x00\x0A\x00\x00\x00", 5)) + gifImage())
            << QStringLiteral("wrong length");
        QTest::newRow("GIF cut in an image") << gifHeader() + gifImage().left(12) << QStringLiteral("ends inside");
        // Only used to build fields for tiff(), which assembles the file; its own bytes are never
        // read.
        const TiffBuilder numbers;
        QTest::newRow("TIFF width as text")
            << plantedTiff(true, {TiffBuilder::ascii(256, "16")}) << QStringLiteral("has a type it cannot have");
        QTest::newRow("TIFF old-style JPEG")
            << tiff({numbers.shorts(259, {6}), numbers.longs(273, {8}), numbers.shorts(279, {4})})
            << QStringLiteral("old-style JPEG");
        QTest::newRow("TIFF JPEG tables with a comment")
            << plantedTiff(true, {{347, 7, 12, QByteArray("\xFF\xD8\xFF\xFE\x00\x06Jane\xFF\xD9", 12)}})
            << QStringLiteral("JPEG tables");
        QTest::newRow("TIFF JPEG strip with an APP1") << jpegStripTiff() << QStringLiteral("strip or tile");
        QTest::newRow("HEIF whose picture is a JPEG item")
            << heif({{1, "jpeg", "\xFF\xD8 Jane"}}) << QStringLiteral("an item this program cannot copy");
        QTest::newRow("TIFF without image data")
            << tiff({numbers.shorts(256, {16})}) << QStringLiteral("has no image data");
    }

    void refusesWhatDoesNotHold()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const CleanedImage composed = ComposeCopy(file, turned());
        // Matched as a substring, so a refusal may say more than the phrase in the row.
        QVERIFY2(composed.error.contains(reason), qPrintable(composed.error));
        QVERIFY(composed.bytes.isEmpty());
        // The proof also rejects the malformed original, so the checker and the composer agree on
        // these files.
        QVERIFY(!ProveComposedCopy(file).isEmpty());
    }

    // Every cut of every well-formed file is read and composed without a
    // read outside its bytes (the sanitizer build shows any), and never
    // composes into a copy that holds what was planted.
    void cutFilesNeverCrashOrLeak()
    {
        const QList<QByteArray> files{stillWebp(),
                                      webp(vp8x(0x02) + riffChunk("ANIM", QByteArray(6, '\x01')) + frame(vp8())),
                                      gif(gifExtension(0xFE, Planted) + gifApplication("ICCRGBG1012", Planted)
                                          + gifXmp("<x:xmpmeta>" + Planted + "</x:xmpmeta>") + graphicControl()
                                          + gifImage()),
                                      plantedTiff(true),
                                      twoPageTiff(),
                                      thumbnailTiff(),
                                      heif({{1, "hvc1", "coded"}, {2, "Exif", "\0\0\0\0" + Planted}}),
                                      gridHeif()};
        for (const QByteArray &file : files) {
            // Every prefix from empty to the whole file, so each length the parsers must stop at
            // is reached.
            for (qsizetype size = 0; size <= file.size(); ++size) {
                const QByteArray cut = file.left(size);
                // The reading is discarded; running the reader over the cut is the check.
                const MetadataReading reading = ReadMetadata(cut);
                Q_UNUSED(reading);
                const CleanedImage composed = ComposeCopy(cut, ReadImageLook(cut));
                // A cut that is refused, or that needs no change, writes no copy, so only a
                // changed copy is searched for the marker.
                if (composed.ok() && composed.changed)
                    QVERIFY2(!composed.bytes.joined().contains(Planted), cut.toHex().constData());
            }
        }
    }

    // A named profile goes in anonymised, where each format keeps it.
    void keepsTheProfileWhereItsFormatDoes()
    {
        ImageLook look;
        look.iccProfile = LcmsFixtures::namedProfile(Planted);
        QVERIFY(look.iccProfile.contains(Planted));
        // One file per format that has a place for a profile: WebP, GIF, TIFF and AVIF.
        for (const QByteArray &file :
             {webp(vp8l()), gif(gifImage()), plantedTiff(false), heif({{1, "av01", "coded"}}, "avif")}) {
            const CleanedImage composed = ComposeCopy(file, look);
            QVERIFY2(composed.ok(), qPrintable(composed.error));
            // Joined without checking changed, since putting a profile in always writes a new
            // copy.
            const QByteArray copy = composed.bytes.joined();
            const ImageLook again = ReadImageLook(copy);
            QVERIFY(!again.iccProfile.isEmpty());
            QCOMPARE(again.iccProfile.mid(16, 4), look.iccProfile.mid(16, 4)); // the colour space
            QVERIFY(!copy.contains(Planted));
            QCOMPARE(ProveComposedCopy(copy), QString());
        }
    }
};

QTEST_GUILESS_MAIN(TestFormatCompose)
#include "tst_formatcompose.moc"
