/*
 * Tests the structural reader and the composed cleaning: ReadImageStructure walks a JPEG or PNG
 * into parts, and composed() gives a CleanedImage whose bytes are a ComposedBytes mix of written
 * pieces and spans of the source. ProveComposedCopy, ReadImageLook and a pixel comparison then
 * check the copy. Robustness cases feed every truncation and every single-byte change through
 * exactCopy. ImageLook's EXIF writer and reader must round-trip, ComposedBytes must compare as its
 * joined bytes, and malformed images that still read must be refused with a reason and no bytes.
 */
#include "image/CleanImage.h"
#include "image/ImageLook.h"
#include "image/ImageStructure.h"
#include "image/ZlibStream.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/LcmsFixtures.h"
#include "testsupport/StructureFixtures.h"

#include <QDir>
#include <QTest>

using namespace ImageFixtures;
using namespace StructureFixtures;

// Copies composed from what the structural reader walked: every corpus photo
// composed shows the same picture, the look's EXIF reads back its values, the
// composed pieces compare as the bytes they stand for, and what cannot be
// accounted for is refused with its reason. No image cut short or changed in
// any byte crashes the walk or the cleaning.
class TestComposedCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void survivesEveryTruncation_data();
    void survivesEveryTruncation();
    void survivesEveryByteChanged_data();
    void survivesEveryByteChanged();
    void walksEveryCorpusFile();
    void lookExifReadsBackItsValues_data();
    void lookExifReadsBackItsValues();
    void composedBytesFindTheirFirstDifference_data();
    void composedBytesFindTheirFirstDifference();
    void aSpanInItsOwnPlaceCountsAsTheSame();
    void composingRefusesWhatItCannotAccountFor_data();
    void composingRefusesWhatItCannotAccountFor();
};

void TestComposedCopy::survivesEveryTruncation_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("JPEG with a profile") << withSegments(jpeg({8, 8}),
                                                         iccSegments(LcmsFixtures::namedProfile("x"), 400));
    QTest::newRow("hand-made JPEG") << handMadeJpeg();
    QTest::newRow("animated PNG") << animatedPng();
}

void TestComposedCopy::survivesEveryTruncation()
{
    QFETCH(QByteArray, image);
    // The whole image must read, so any refusal in the loop comes from the cut.
    QVERIFY(ReadImageStructure(image).ok());
    // Every proper prefix, from zero bytes up to one short of the whole.
    for (qsizetype length = 0; length < image.size(); ++length) {
        const auto copy = exactCopy(image.first(length));
        const StructureRead read = ReadImageStructure(QByteArrayView(copy.get(), length));
        // A full walk must refuse every cut image.
        QVERIFY2(!read.ok(), qPrintable(QStringLiteral("cut at %1").arg(length)));
        (void)ReadImageStructure(QByteArrayView(copy.get(), length), WalkDepth::UpToImageData);
    }
}

void TestComposedCopy::survivesEveryByteChanged_data()
{
    // Reuses the truncation column and rows, then adds more.
    survivesEveryTruncation_data();
    // iCCP data: the profile name ended by NUL, a zero compression method byte, and qCompress
    // output without its four-byte length prefix, which leaves a zlib stream.
    QTest::newRow("PNG with a profile") << withChunks(
        png({4, 4}),
        pngChunk("iCCP", QByteArray("Jane", 5) + '\0' + qCompress(LcmsFixtures::namedProfile("x")).mid(4)));
    // The look's own readers and writers: EXIF with every kept field, PNG colour chunks.
    ImageLook look;
    // Setting every field the look keeps makes WriteLookExif write each of them, so changed bytes
    // reach each field's reader.
    look.orientation = 6;
    look.colorSpace = 0xFFFF;
    look.exifGamma = 220000;
    look.interopIndex = "R03";
    const QByteArray exif = WriteLookExif(look);
    // The EXIF goes in an APP1 segment after its Exif\0\0 header, beside a DRI segment (0xDD).
    QTest::newRow("progressive JPEG with its look") << withSegments(progressiveJpeg({8, 8}),
                                                                    jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + exif)
                                                                        + jpegSegment(0xDD, QByteArray("\0\x01", 2)));
    QImage indexed = noise({4, 4}).convertToFormat(QImage::Format_Indexed8);
    indexed.setColor(0, qRgba(1, 2, 3, 4));
    QTest::newRow("palette PNG with its look")
        << withChunks(encoded(indexed, "PNG"),
                      pngChunk("eXIf", exif) + pngChunk("gAMA", bigEndian32(45455)) + pngChunk("sRGB", "\x00")
                          + pngChunk("cICP", QByteArray("\x01\x0D\x00\x01", 4)),
                      true);
}

namespace {

// The PNG's CRCs made right again where the chunks stood, so that a changed
// byte reaches the rules and the profile, not only the CRC check.
QByteArray withCrcsFixed(QByteArray changed, const ImageStructure &original)
{
    // Each part's offset is its chunk's length field: the CRC covers type and data, from 4 bytes
    // in to 4 before the end, and overwrites the last 4 bytes.
    for (const StructurePart &part : original.parts) {
        const QByteArray crc = bigEndian32(PngChunkCrc(QByteArrayView(changed).sliced(part.offset + 4, part.size - 8)));
        changed.replace(part.offset + part.size - 4, 4, crc);
    }
    return changed;
}

} // namespace

// Every byte changed in turn, through the whole cleaning: the walk, the
// rules, the profile and the rewrite. A change may make the image
// unreadable, never the program crash.
void TestComposedCopy::survivesEveryByteChanged()
{
    QFETCH(QByteArray, image);
    // Chunk positions come from the unchanged image, so CRCs are rewritten where the chunks first
    // stood.
    const ImageStructure original = ReadImageStructure(image).structure;
    int cleaned = 0;
    for (qsizetype at = 0; at < image.size(); ++at) {
        // Each byte is flipped in its low bit, its high bit and all bits, giving three altered
        // images per byte.
        for (const quint8 change : {quint8(0x01), quint8(0x80), quint8(0xFF)}) {
            QByteArray changed = image;
            changed[at] = char(quint8(changed.at(at)) ^ change);
            if (original.format == ImageFormat::Png)
                changed = withCrcsFixed(changed, original);
            const auto copy = exactCopy(changed);
            const CleanedImage result = composed(QByteArrayView(copy.get(), changed.size()));
            // A refused image must carry no bytes.
            QVERIFY(result.ok() || result.bytes.isEmpty());
            cleaned += result.ok() ? 1 : 0;
        }
    }
    // Some altered image must still clean, so the loop reached the cleaning and not only refusals.
    QVERIFY(cleaned > 0);
}

void TestComposedCopy::walksEveryCorpusFile()
{
    const QDir corpus(QStringLiteral(KELVANE_CORPUS));
    const QStringList files = corpus.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        QFile file(corpus.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const CleanedImage cleaned = composed(bytes);
        qInfo().noquote() << name
                          << (cleaned.ok() ? StructureFindingWords(cleaned.removed).join(QStringLiteral("; "))
                                           : QStringLiteral("cannot be cleaned: ") + cleaned.error);
        if (!cleaned.ok())
            continue;
        // An unchanged result stands for the original bytes.
        const QByteArray copy = cleaned.changed ? cleaned.bytes.joined() : bytes;
        // ProveComposedCopy returns an empty string when the copy passes, otherwise the words of
        // what it found.
        QVERIFY2(ProveComposedCopy(copy).isEmpty(), qPrintable(name + u' ' + ProveComposedCopy(copy)));
        QCOMPARE(ReadImageLook(copy).orientation, ReadImageLook(bytes).orientation);
        const QImage before = QImage::fromData(bytes);
        const QImage after = QImage::fromData(copy);
        QVERIFY2(!after.isNull(), qPrintable(name));
        // Both are converted to ARGB32 so pixels compare even if the decoded formats differ.
        QVERIFY2(before.convertToFormat(QImage::Format_ARGB32) == after.convertToFormat(QImage::Format_ARGB32),
                 qPrintable(name));
    }
}

void TestComposedCopy::lookExifReadsBackItsValues_data()
{
    // 0 in a number column leaves that field unset.
    QTest::addColumn<int>("orientation"); // 0: none
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("gamma");
    QTest::addColumn<QByteArray>("interop");
    QTest::newRow("nothing") << 0 << 0 << 0 << QByteArray();
    QTest::newRow("orientation") << 8 << 0 << 0 << QByteArray();
    QTest::newRow("colour space") << 0 << 1 << 0 << QByteArray();
    QTest::newRow("gamma") << 0 << 0 << 100000 << QByteArray();
    QTest::newRow("Adobe RGB by its index") << 3 << 0xFFFF << 0 << QByteArray("R03");
    QTest::newRow("every field") << 6 << 2 << 220000 << QByteArray("R98");
}

// The EXIF the program writes holds exactly the look's values: read back,
// they are the same, and written again, the same bytes.
void TestComposedCopy::lookExifReadsBackItsValues()
{
    QFETCH(int, orientation);
    QFETCH(int, colorSpace);
    QFETCH(int, gamma);
    QFETCH(QByteArray, interop);
    ImageLook look;
    if (orientation != 0)
        look.orientation = quint16(orientation);
    if (colorSpace != 0)
        look.colorSpace = quint16(colorSpace);
    if (gamma != 0)
        look.exifGamma = quint32(gamma);
    look.interopIndex = interop;
    const QByteArray tiff = WriteLookExif(look);
    // An empty result must go with hasExif() being false, as in the row where nothing is set.
    QCOMPARE(tiff.isEmpty(), !look.hasExif());
    ImageLook read;
    ReadLookExif(tiff, read);
    QCOMPARE(read.orientation, look.orientation);
    QCOMPARE(read.colorSpace, look.colorSpace);
    QCOMPARE(read.exifGamma, look.exifGamma);
    QCOMPARE(read.interopIndex, look.interopIndex);
    // Writing what was read gives the same bytes, so the output depends on the values alone.
    QCOMPARE(WriteLookExif(read), tiff);
}

void TestComposedCopy::composedBytesFindTheirFirstDifference_data()
{
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<int>("difference"); // -1: the same
    // The composed value is he + ad + DATA (source bytes 2 to 5) + tail, 12 bytes. heaD differs at
    // 3, DAtA at 6 inside the span, headDA at its own length 6, one extra byte at 12, and empty at
    // 0.
    QTest::newRow("the same") << QByteArray("headDATAtail") << -1;
    QTest::newRow("in written bytes") << QByteArray("heaDDATAtail") << 3;
    QTest::newRow("in a span") << QByteArray("headDAtAtail") << 6;
    QTest::newRow("shorter") << QByteArray("headDA") << 6;
    QTest::newRow("longer") << QByteArray("headDATAtail!") << 12;
    QTest::newRow("empty") << QByteArray() << 0;
}

// Pieces written and pieces referred to compare as the bytes they stand for.
void TestComposedCopy::composedBytesFindTheirFirstDifference()
{
    QFETCH(QByteArray, other);
    QFETCH(int, difference);
    const QByteArray source("xxDATAxx");
    ComposedBytes composed;
    composed.append("he");
    composed.append("ad");
    composed.appendSpan(QByteArrayView(source).sliced(2, 4));
    composed.append("tail");
    QCOMPARE(composed.size(), 12);
    QCOMPARE(composed.joined(), QByteArray("headDATAtail"));
    QCOMPARE(composed.firstDifference(other), qsizetype(difference));
}

// A span in its own place is not compared, and still counts as the same.
void TestComposedCopy::aSpanInItsOwnPlaceCountsAsTheSame()
{
    const QByteArray whole("headDATAtail");
    ComposedBytes inPlace;
    inPlace.append("head");
    inPlace.appendSpan(QByteArrayView(whole).sliced(4, 4));
    inPlace.append("tail");
    // The span is whole's own bytes 4 to 7 and stands at offset 4, the same place.
    QCOMPARE(inPlace.firstDifference(whole), qsizetype(-1));
}

void TestComposedCopy::composingRefusesWhatItCannotAccountFor_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("reason");
    // Kept the same in every JPEG row, so each refusal comes from the frame or scan that row
    // changes; coded ends with the end-of-image marker FF D9.
    const QByteArray scan("\x01\x01\x00\x00\x3F\x00", 6);
    const QByteArray coded("\x12\x34\xFF\xD9", 4);
    // Frame errors name byte 2, right after the two SOI bytes; scan errors name byte 15, that is 2
    // plus the frame segment's 13 bytes of marker, length and nine frame bytes.
    const auto jpegOf = [&](quint8 frameMarker, const QByteArray &frame, const QByteArray &scanHeader) {
        return QByteArray("\xFF\xD8", 2) + jpegSegment(frameMarker, frame) + jpegSegment(0xDA, scanHeader) + coded;
    };
    const QByteArray frame("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9);
    // 0xC5 is a hierarchical (differential) frame marker.
    QTest::newRow("hierarchical frame") << jpegOf(0xC5, frame, scan) << QStringLiteral("hierarchical");
    // Each malformed frame differs from frame in the field its row name gives.
    QTest::newRow("frame of no width") << jpegOf(0xC0, QByteArray("\x08\x00\x10\x00\x00\x01\x01\x11\x00", 9), scan)
                                       << QStringLiteral("frame header at byte 2 is malformed");
    QTest::newRow("frame of six-bit samples")
        << jpegOf(0xC0, QByteArray("\x06\x00\x10\x00\x10\x01\x01\x11\x00", 9), scan)
        << QStringLiteral("frame header at byte 2 is malformed");
    QTest::newRow("frame with a component twice")
        << jpegOf(0xC0, QByteArray("\x08\x00\x10\x00\x10\x02\x01\x11\x00\x01\x11\x00", 12), scan)
        << QStringLiteral("frame header at byte 2 is malformed");
    QTest::newRow("second frame") << withSegments(jpegOf(0xC0, frame, scan), jpegSegment(0xC0, frame))
                                  << QStringLiteral("second frame header");
    QTest::newRow("scan of a component the frame lacks")
        << jpegOf(0xC0, frame, QByteArray("\x01\x07\x00\x00\x3F\x00", 6))
        << QStringLiteral("scan header at byte 15 is malformed");
    QTest::newRow("scan cut short") << jpegOf(0xC0, frame, QByteArray("\x01\x01", 2))
                                    << QStringLiteral("scan header at byte 15 is malformed");

    const QByteArray image = png({4, 4});
    // The IHDR data of a 4×4 PNG, and its image data joined from every IDAT chunk, reused under
    // changed headers.
    const QByteArray header = chunksOf(image, "IHDR").value(0);
    QByteArray stream;
    for (const QByteArray &data : chunksOf(image, "IDAT"))
        stream += data;
    const auto pngOf = [&](const QByteArray &ihdr, const QByteArray &chunks) {
        return image.left(8) + pngChunk("IHDR", ihdr) + chunks + pngChunk("IEND", {});
    };
    QByteArray badDepth = header;
    // Byte 8 of the IHDR data is the bit depth, and PNG allows no depth of 3.
    badDepth[8] = 3;
    QTest::newRow("PNG of three-bit samples")
        << pngOf(badDepth, pngChunk("IDAT", stream)) << QStringLiteral("header chunk is malformed");
    QByteArray palette = header;
    // Colour type 3 is palette, with depth 8, but no PLTE chunk follows.
    palette[8] = 8;
    palette[9] = 3;
    QTest::newRow("palette PNG without a palette")
        << pngOf(palette, pngChunk("IDAT", stream)) << QStringLiteral("palette is missing");
    QTest::newRow("image data short") << pngOf(header, pngChunk("IDAT", stream.left(stream.size() / 2)))
                                      << QStringLiteral("image data ends before the image does");
    QByteArray damaged = stream;
    // The last byte of a zlib stream is part of its Adler-32 checksum, so flipping it damages the
    // data without cutting it short.
    damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x55);
    QTest::newRow("image data damaged") << pngOf(header, pngChunk("IDAT", damaged))
                                        << QStringLiteral("image data is damaged");
    QTest::newRow("image data of another size")
        << pngOf(header, pngChunk("IDAT", DeflateZlib(QByteArray(10, '\0')))) << QStringLiteral("ends before");
    QTest::newRow("unknown critical chunk")
        << pngOf(header, pngChunk("ABCD", "x") + pngChunk("IDAT", stream)) << QStringLiteral("critical chunk 'ABCD'");
}

// A copy that cannot be composed from parts the program has read is refused
// with its reason, and no bytes.
void TestComposedCopy::composingRefusesWhatItCannotAccountFor()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, reason);
    // The structural read must succeed, so the refusal comes from composing.
    QVERIFY2(ReadImageStructure(image).ok(), qPrintable(ReadImageStructure(image).error));
    const auto copy = exactCopy(image);
    const CleanedImage cleaned = composed(QByteArrayView(copy.get(), image.size()));
    // Matched by containment, so a row may give only part of the reason.
    QVERIFY2(cleaned.error.contains(reason), qPrintable(cleaned.error));
    QVERIFY(cleaned.bytes.isEmpty());
}

QTEST_GUILESS_MAIN(TestComposedCopy)
#include "tst_composedcopy.moc"
