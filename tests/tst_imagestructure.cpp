/*
 * Tests the reader that walks a JPEG or PNG part by part, checked against byte strings the
 * fixtures build or corrupt one case at a time. Each data function pairs bytes with the part
 * names, error text or end a walk must give, and its test runs ReadImageStructure, or
 * ReadJpegStructure directly, and compares. Malformed input must fail with the same reason when a
 * copy is composed from it. Other tests check that a walk stopped at the image data agrees with a
 * whole walk, and that coded data is read the same however it falls against 16-byte steps or a
 * supplied extent.
 */
#include "image/CleanImage.h"
#include "image/ImageStructure.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/LcmsFixtures.h"
#include "testsupport/StructureFixtures.h"

#include <QTest>

using namespace ImageFixtures;
using namespace StructureFixtures;

// The structural reader walks JPEGs and PNGs from their signature to their
// end, and gives a reason for anything it cannot walk, never reading outside
// the bytes it is given.
class TestImageStructure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walksWellFormedImages_data();
    void walksWellFormedImages();
    void countsBytesAfterTheEnd_data();
    void countsBytesAfterTheEnd();
    void givesReasonsForMalformedStructures_data();
    void givesReasonsForMalformedStructures();
    void stopsAtImageData_data();
    void stopsAtImageData();
    void codedDataEndsAtItsMarker_data();
    void codedDataEndsAtItsMarker();
    void walkedCodedDataIsTakenOnlyWhereAScanStarts();
};

namespace {

// Gives the walked parts' names in file order, so a walk can be compared with a plain list.
QByteArrayList names(const StructureRead &read)
{
    QByteArrayList list;
    for (const StructurePart &part : read.structure.parts)
        list.append(part.name);
    return list;
}

// Drops the last cut bytes, for example the two-byte end marker of a JPEG.
QByteArray withoutEnd(const QByteArray &bytes, qsizetype cut)
{
    return bytes.left(bytes.size() - cut);
}

} // namespace

void TestImageStructure::walksWellFormedImages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("expected");
    // The expected lists run from the first part the walk reports; for PNG that is IHDR, since the
    // 8-byte signature is not a part.
    QTest::newRow("hand-made JPEG with restarts and stuffing")
        << handMadeJpeg() << QByteArrayList{"SOI", "SOF0", "DRI", "SOS", "EOI"};
    QTest::newRow("JPEG with a comment and an APP15")
        << withSegments(handMadeJpeg(), jpegSegment(0xFE, "hello") + jpegSegment(0xEF, "x"))
        << QByteArrayList{"SOI", "COM", "APP15", "SOF0", "DRI", "SOS", "EOI"};
    QTest::newRow("PNG with a private chunk")
        << withChunks(png(), pngChunk("prVt", "secret"), true) + "" << QByteArrayList{"IHDR", "prVt"};
    QTest::newRow("animated PNG") << animatedPng()
                                  << QByteArrayList{"IHDR", "acTL", "fcTL", "IDAT", "fcTL", "fdAT", "IEND"};
}

void TestImageStructure::walksWellFormedImages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, expected);
    const StructureRead read = ReadImageStructure(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // Only the leading names are compared, so a PNG with more chunks after prVt still passes its
    // two-name list.
    QCOMPARE(names(read).mid(0, expected.size()), expected);
    // A well-formed file ends exactly at its last byte, with nothing counted as trailing.
    QCOMPARE(read.structure.imageEnd, bytes.size());
    QCOMPARE(read.structure.trailingBytes, 0);
    // The parts and the fill bytes between them make up the file.
    qsizetype covered = read.structure.format == ImageFormat::Png ? 8 : 0;
    for (const StructurePart &part : read.structure.parts)
        covered += part.size;
    // Parts may not add up to more than the file, since none may overlap or reach outside it.
    QVERIFY(covered <= bytes.size());
    // In a run FF FF FF D9 only the final FF D9 is the end marker; the two FF before it belong to
    // no part, so parts cover all but 2 bytes.
    const qsizetype fillBytes = bytes.contains(QByteArrayView("\xFF\xFF\xFF\xD9", 4)) ? 2 : 0;
    QCOMPARE(bytes.size() - covered, fillBytes);
}

void TestImageStructure::countsBytesAfterTheEnd_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("Qt's JPEG") << jpeg();
    QTest::newRow("progressive JPEG") << progressiveJpeg();
    QTest::newRow("Qt's PNG") << png();
}

void TestImageStructure::countsBytesAfterTheEnd()
{
    QFETCH(QByteArray, image);
    // The text "after the end" is 13 bytes, which must all be counted as trailing while imageEnd
    // stays at the image's own size.
    const StructureRead read = ReadImageStructure(image + "after the end");
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.structure.imageEnd, image.size());
    QCOMPARE(read.structure.trailingBytes, qsizetype(13));
}

void TestImageStructure::givesReasonsForMalformedStructures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray soi("\xFF\xD8", 2);
    // A SOF0 segment whose nine payload bytes are all 1, put after a bad length so the walk has
    // something to reach.
    const QByteArray frame = jpegSegment(0xC0, QByteArray(9, '\1'));
    const QByteArray good = jpeg();
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("The file is empty");
    QTest::newRow("text file") << QByteArray("hello, world")
                               << QStringLiteral("not a JPEG, PNG, WebP, GIF, TIFF or HEIF");
    // Twelve bytes whose ftyp box says it is 24 bytes long, so the box runs past the end of the
    // file.
    QTest::newRow("HEIC cut in its ftyp") << QByteArray("\0\0\0\x18"
                                                        "ftypheic",
                                                        12)
                                          << QStringLiteral("The HEIF's ftyp box at byte 0 claims 24 bytes");
    QTest::newRow("JPEG: start marker only") << soi << QStringLiteral("ends at byte 2 without its end marker");
    // A length of FFFF counts its own two bytes, so the segment claims 65535 - 2 = 65533 bytes
    // while only 10 follow.
    QTest::newRow("JPEG: length past the end")
        << soi + QByteArray("\xFF\xE1\xFF\xFF", 4) + QByteArray(10, 'x') << QStringLiteral("claims 65533 bytes");
    // A JPEG length includes its own two bytes, so 0 and 1 can never be valid, even with a frame
    // after them.
    QTest::newRow("JPEG: zero length") << soi + QByteArray("\xFF\xE1\x00\x00", 4) + frame
                                       << QStringLiteral("impossible length of 0");
    QTest::newRow("JPEG: length of one") << soi + QByteArray("\xFF\xE1\x00\x01", 4) + frame
                                         << QStringLiteral("impossible length of 1");
    // The file ends after the first byte of the APP1 length.
    QTest::newRow("JPEG: cut inside a length")
        << soi + QByteArray("\xFF\xE1\x00", 3) << QStringLiteral("ends inside the APP1 segment");
    QTest::newRow("JPEG: marker run at the end")
        << soi + QByteArray("\xFF\xFF\xFF", 3) << QStringLiteral("run of fill bytes");
    QTest::newRow("JPEG: garbage between segments")
        << soi + "garbage" + good.mid(2) << QStringLiteral("Unexpected data at byte 2");
    // Dropping the two-byte end marker leaves the walk inside the coded data when the bytes run
    // out.
    QTest::newRow("JPEG: end marker missing") << withoutEnd(good, 2) << QStringLiteral("inside the image data");
    QTest::newRow("JPEG: cut in the middle")
        << good.left(good.size() / 2) << QStringLiteral("more than the file has left");
    QTest::newRow("JPEG: second start") << soi + soi << QStringLiteral("second start of image");
    QTest::newRow("JPEG: scan before frame")
        << soi + jpegSegment(0xDA, "x") + "\xFF\xD9" << QStringLiteral("before its frame header");
    QTest::newRow("JPEG: no image") << soi + QByteArray("\xFF\xD9", 2) << QStringLiteral("holds no image data");
    QTest::newRow("JPEG: stuffed zero outside a scan")
        << soi + QByteArray("\xFF\x00", 2) << QStringLiteral("Unexpected data at byte 2");
    QTest::newRow("JPEG: restart outside a scan")
        << soi + QByteArray("\xFF\xD3", 2) << QStringLiteral("Unexpected data at byte 2");
    const QByteArray good16 = png();
    // The first 8 bytes of png() are its signature; the chunks below are rebuilt from png()'s own
    // IHDR and IDAT data.
    const QByteArray signature = good16.left(8);
    const QByteArray header = pngChunk("IHDR", chunksOf(good16, "IHDR").value(0));
    const QByteArray data = pngChunk("IDAT", chunksOf(good16, "IDAT").value(0));
    const QByteArray end = pngChunk("IEND", {});
    QTest::newRow("PNG: signature only") << signature << QStringLiteral("without its end chunk");
    QTest::newRow("PNG: wrong signature")
        << QByteArray("\x89PNX\r\n\x1a\n") + header << QStringLiteral("not a JPEG, PNG, WebP, GIF, TIFF or HEIF");
    QTest::newRow("PNG: length past the end")
        << signature + header + bigEndian32(1000) + "tEXtabc" << QStringLiteral("claims 1000 bytes");
    QTest::newRow("PNG: huge length") << signature + header + bigEndian32(0xFFFFFFFF) + "tEXt"
                                      << QStringLiteral("impossible length of 4294967295");
    QByteArray badCrc = signature + header + data + end;
    // IEND has no data, so it is 12 bytes; index size - 13 is the last byte of IDAT's CRC, and
    // flipping a bit at size - 14 spoils that CRC.
    badCrc[badCrc.size() - 13 - 1] = char(badCrc.at(badCrc.size() - 13 - 1) ^ 1);
    QTest::newRow("PNG: bad CRC") << badCrc << QStringLiteral("IDAT chunk at byte");
    QTest::newRow("PNG: end chunk missing") << signature + header + data << QStringLiteral("without its end chunk");
    QTest::newRow("PNG: cut inside a chunk header")
        << signature + header + data.left(6) << QStringLiteral("inside the chunk header");
    QTest::newRow("PNG: garbage between chunks")
        << signature + header + "garbage!" + data + end << QStringLiteral("Unexpected data at byte 33");
    QTest::newRow("PNG: no header first") << signature + data + end << QStringLiteral("does not begin with its header");
    QTest::newRow("PNG: second header") << signature + header + header + data + end
                                        << QStringLiteral("second header chunk");
    QTest::newRow("PNG: no image data") << signature + header + end << QStringLiteral("holds no image data");
    // "short" gives IHDR 5 data bytes instead of 13.
    QTest::newRow("PNG: short header") << signature + pngChunk("IHDR", "short") + data + end
                                       << QStringLiteral("header chunk has the wrong length");
}

void TestImageStructure::givesReasonsForMalformedStructures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const auto copy = exactCopy(bytes);
    // The reader gets a view of copy that is exactly bytes.size() long, not the QByteArray itself.
    const StructureRead read = ReadImageStructure(QByteArrayView(copy.get(), bytes.size()));
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    // Composing a cleaned copy from the same bytes must stop with the walk's own error and give no
    // bytes at all.
    const CleanedImage cleaned = composed(QByteArrayView(copy.get(), bytes.size()));
    QCOMPARE(cleaned.error, read.error);
    QVERIFY(cleaned.bytes.isEmpty());
}

void TestImageStructure::stopsAtImageData_data()
{
    QTest::addColumn<QByteArray>("image");
    // A small JPEG with an ICC profile spread over segments, reused by the trailer and the cut
    // rows.
    const QByteArray profiled = withSegments(jpeg({8, 8}), iccSegments(LcmsFixtures::namedProfile("x"), 400));
    QTest::newRow("JPEG with a profile") << profiled;
    QTest::newRow("hand-made JPEG") << handMadeJpeg();
    QTest::newRow("progressive JPEG") << progressiveJpeg();
    QTest::newRow("trailer") << profiled + QByteArray("trailing secrets");
    // Cutting 40 bytes off the end breaks the coded data, which a walk that stops at the scan
    // header never reaches.
    QTest::newRow("cut in the image data") << withoutEnd(profiled, 40);
    QTest::newRow("PNG") << png({4, 4});
}

// A walk up to the image data gives the whole walk's parts up to the first
// scan's header, and nothing of the rest, broken or not.
void TestImageStructure::stopsAtImageData()
{
    QFETCH(QByteArray, image);
    const StructureRead whole = ReadImageStructure(image);
    const StructureRead head = ReadImageStructure(image, WalkDepth::UpToImageData);
    QVERIFY2(head.ok(), qPrintable(head.error));
    // For a PNG the shorter walk gives the same chunk names as the whole walk.
    if (whole.structure.format == ImageFormat::Png) {
        QCOMPARE(names(head), names(whole));
        return;
    }
    const QList<StructurePart> &parts = head.structure.parts;
    QVERIFY(!parts.isEmpty());
    QCOMPARE(parts.constLast().name, QByteArray("SOS"));
    // The last part is SOS, and its size runs from its offset to the end of the data it describes.
    QCOMPARE(parts.constLast().size,
             parts.constLast().dataOffset + parts.constLast().dataSize - parts.constLast().offset);
    // A whole walk that breaks in the image data has no scan part.
    QCOMPARE(names(head).first(parts.size() - 1), names(whole).first(parts.size() - 1));
    // A walk stopped at the image data sets no image end and counts no trailing bytes.
    QCOMPARE(head.structure.imageEnd, 0);
    QCOMPARE(head.structure.trailingBytes, 0);
}

// Coded data is looked at 16 bytes at a time: a pair that ends it or not,
// wherever it falls against those steps, must be read as a byte-by-byte walk
// would read it.
void TestImageStructure::codedDataEndsAtItsMarker_data()
{
    QTest::addColumn<QByteArray>("codedData");
    QTest::addColumn<bool>("ends"); // at the EOI after the coded data
    const QByteArray filler(40, '\x5A');
    // The offsets put a pair at the start, just before, on, across and just after the 16-byte
    // steps at 16 and 32 (15 and 31 straddle them), and at 38, the last pair in the 40 bytes.
    for (const int at : {0, 1, 14, 15, 16, 17, 31, 32, 38}) {
        const QByteArray place = QByteArray::number(at);
        QByteArray stuffed = filler;
        stuffed.replace(at, 2, QByteArray("\xFF\x00", 2));
        QTest::newRow("stuffed pair at " + place) << stuffed << true;
        QByteArray restart = filler;
        restart.replace(at, 2, QByteArray("\xFF\xD3", 2));
        QTest::newRow("restart marker at " + place) << restart << true;
        QByteArray damaged = filler;
        damaged.replace(at, 2, QByteArray("\xFF\x9F", 2));
        // An undefined pair inside coded data does not end it, so the scan still runs on to the
        // EOI.
        QTest::newRow("undefined pair at " + place) << damaged << true;
        QByteArray early = filler;
        early.replace(at, 2, QByteArray("\xFF\xFE", 2)); // a COM marker ends the scan early
        QTest::newRow("marker at " + place) << early << false;
    }
    // Seventeen FF bytes, more than one 16-byte step, come before the end marker and are left to
    // it rather than to the scan.
    QTest::newRow("fill bytes before the end") << filler + QByteArray(17, '\xFF') << true;
    QTest::newRow("a stuffed pair just before the end") << filler + QByteArray("\xFF\x00", 2) << true;
    // A scan with no coded data must also end at the EOI straight after its header.
    QTest::newRow("none") << QByteArray() << true;
}

void TestImageStructure::codedDataEndsAtItsMarker()
{
    QFETCH(QByteArray, codedData);
    QFETCH(bool, ends);
    const QByteArray frame("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9);
    const QByteArray scan("\x01\x01\x00\x00\x3F\x00", 6);
    // A start marker, a hand-made baseline frame and a scan header, with the coded data and an end
    // marker added after them.
    const QByteArray head = QByteArray("\xFF\xD8", 2) + jpegSegment(0xC0, frame) + jpegSegment(0xDA, scan);
    const QByteArray file = head + codedData + QByteArray("\xFF\xD9", 2);
    const auto copy = exactCopy(file);
    const StructureRead read = ReadJpegStructure(QByteArrayView(copy.get(), file.size()));
    if (!ends) {
        QVERIFY(!read.ok()); // the COM claims bytes the file does not have
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.structure.parts.constLast().name, QByteArray("EOI"));
    // With EOI last, the part before it is the scan.
    const StructurePart &scanPart = read.structure.parts.at(read.structure.parts.size() - 2);
    const qsizetype fill = codedData.endsWith(QByteArray(17, '\xFF')) ? 17 : 0; // left for the marker
    // The scan ends where the coded data ends, less any run of fill bytes left to the marker: with
    // 17 fill bytes it stops 17 bytes before head.size() + codedData.size().
    QCOMPARE(scanPart.offset + scanPart.size, head.size() + codedData.size() - fill);
    QCOMPARE(read.structure.imageEnd, file.size());
}

// Coded data known from the walk that composed a copy is skipped only where
// a scan of the copy starts; anywhere else the copy is walked through, so a
// marker hidden in it is still found.
void TestImageStructure::walkedCodedDataIsTakenOnlyWhereAScanStarts()
{
    const QByteArray photo = jpeg(QSize(64, 64));
    const CleanedImage first = composed(photo);
    QVERIFY2(first.ok(), qPrintable(first.error));
    const QByteArray copy = first.bytes.joined();
    // An empty string from ProveComposedCopy means the copy checks out against the pieces it was
    // joined from.
    QCOMPARE(ProveComposedCopy(copy, &first.bytes), QString());

    const QList<ByteExtent> walked = first.bytes.spanExtents();
    // A single scan gives a single extent of coded data known from composing.
    QCOMPARE(walked.size(), 1);
    // Passing that extent lets the walk take the coded data where the scan starts, and it must
    // still reach the end of the copy.
    const StructureRead skipped = ReadJpegStructure(copy, WalkDepth::Whole, walked);
    QVERIFY2(skipped.ok(), qPrintable(skipped.error));
    QCOMPARE(skipped.structure.imageEnd, copy.size());

    // Something after the end is found however the coded data was taken.
    QVERIFY(!ProveComposedCopy(copy + "trailer", &first.bytes).isEmpty());
    // A comment inside the coded data, with the known extent one byte off:
    // the scan is walked and the comment ends it.
    QByteArray planted = copy;
    const qsizetype middle = walked.constFirst().offset + walked.constFirst().size / 2;
    // The inserted COM segment falls in the middle of the known coded data.
    planted.insert(middle, jpegSegment(0xFE, "Jane Doe"));
    // Moving the extent one byte past the scan start means it no longer matches where a scan
    // starts, so the coded data must be walked byte by byte.
    const QList<ByteExtent> offByOne{{walked.constFirst().offset + 1, walked.constFirst().size}};
    const StructureRead walkedThrough = ReadJpegStructure(planted, WalkDepth::Whole, offByOne);
    QVERIFY(names(walkedThrough).contains("COM"));
}

QTEST_GUILESS_MAIN(TestImageStructure)
#include "tst_imagestructure.moc"
