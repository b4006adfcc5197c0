#include "copy/CleanImage.h"
#include "copy/ImageLook.h"
#include "copy/ImageStructure.h"
#include "copy/ZlibStream.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/LcmsFixtures.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace ImageFixtures;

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
    void survivesEveryTruncation_data();
    void survivesEveryTruncation();
    void survivesEveryByteChanged_data();
    void survivesEveryByteChanged();
    void walksEveryCorpusFile();
    void stopsAtImageData_data();
    void stopsAtImageData();
    void lookExifReadsBackItsValues_data();
    void lookExifReadsBackItsValues();
    void composedBytesFindTheirFirstDifference_data();
    void composedBytesFindTheirFirstDifference();
    void aSpanInItsOwnPlaceCountsAsTheSame();
    void composingRefusesWhatItCannotAccountFor_data();
    void composingRefusesWhatItCannotAccountFor();
    void codedDataEndsAtItsMarker_data();
    void codedDataEndsAtItsMarker();
    void walkedCodedDataIsTakenOnlyWhereAScanStarts();
};

namespace {

QByteArrayList names(const StructureRead &read)
{
    QByteArrayList list;
    for (const StructurePart &part : read.structure.parts)
        list.append(part.name);
    return list;
}


// A frame header, a scan whose coded data holds stuffed 0xFF00, restart
// markers and fill bytes before the end marker.
QByteArray handMadeJpeg()
{
    // One 257 x 257 component; the scan header has two spare bytes at its end.
    const QByteArray frame("\x08\x01\x01\x01\x01\x01\x01\x11\x00", 9);
    const QByteArray scan("\x01\x01\x00\x00\x3F\x00\x01\x01", 8);
    return QByteArray("\xFF\xD8", 2) + jpegSegment(0xC0, frame) + jpegSegment(0xDD, "\0\x08")
        + jpegSegment(0xDA, scan) + QByteArray("\x12\xFF\x00\x34\xFF\xD0\x56\xFF\xFF\xFF\xD9", 11);
}

QByteArray withoutEnd(const QByteArray &bytes, qsizetype cut)
{
    return bytes.left(bytes.size() - cut);
}

} // namespace

namespace {

// A copy composed from the bytes as ExifTool's output and as the photo both.
CleanedImage composed(QByteArrayView bytes)
{
    return ComposeCopy(bytes, ReadImageLook(bytes));
}

} // namespace

void TestImageStructure::walksWellFormedImages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("expected");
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
    QCOMPARE(names(read).mid(0, expected.size()), expected);
    QCOMPARE(read.structure.imageEnd, bytes.size());
    QCOMPARE(read.structure.trailingBytes, 0);
    // The parts and the fill bytes between them make up the file.
    qsizetype covered = read.structure.format == ImageFormat::Png ? 8 : 0;
    for (const StructurePart &part : read.structure.parts)
        covered += part.size;
    QVERIFY(covered <= bytes.size());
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
    const QByteArray frame = jpegSegment(0xC0, QByteArray(9, '\1'));
    const QByteArray good = jpeg();
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("The file is empty");
    QTest::newRow("text file") << QByteArray("hello, world") << QStringLiteral("neither a JPEG nor a PNG");
    QTest::newRow("JPEG: start marker only") << soi << QStringLiteral("ends at byte 2 without its end marker");
    QTest::newRow("JPEG: length past the end")
        << soi + QByteArray("\xFF\xE1\xFF\xFF", 4) + QByteArray(10, 'x') << QStringLiteral("claims 65533 bytes");
    QTest::newRow("JPEG: zero length") << soi + QByteArray("\xFF\xE1\x00\x00", 4) + frame
                                       << QStringLiteral("impossible length of 0");
    QTest::newRow("JPEG: length of one") << soi + QByteArray("\xFF\xE1\x00\x01", 4) + frame
                                         << QStringLiteral("impossible length of 1");
    QTest::newRow("JPEG: cut inside a length")
        << soi + QByteArray("\xFF\xE1\x00", 3) << QStringLiteral("ends inside the APP1 segment");
    QTest::newRow("JPEG: marker run at the end")
        << soi + QByteArray("\xFF\xFF\xFF", 3) << QStringLiteral("run of fill bytes");
    QTest::newRow("JPEG: garbage between segments")
        << soi + "garbage" + good.mid(2) << QStringLiteral("Unexpected data at byte 2");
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
    const QByteArray signature = good16.left(8);
    const QByteArray header = pngChunk("IHDR", chunksOf(good16, "IHDR").value(0));
    const QByteArray data = pngChunk("IDAT", chunksOf(good16, "IDAT").value(0));
    const QByteArray end = pngChunk("IEND", {});
    QTest::newRow("PNG: signature only") << signature << QStringLiteral("without its end chunk");
    QTest::newRow("PNG: wrong signature")
        << QByteArray("\x89PNX\r\n\x1a\n") + header << QStringLiteral("neither a JPEG nor a PNG");
    QTest::newRow("PNG: length past the end")
        << signature + header + bigEndian32(1000) + "tEXtabc" << QStringLiteral("claims 1000 bytes");
    QTest::newRow("PNG: huge length") << signature + header + bigEndian32(0xFFFFFFFF) + "tEXt"
                                      << QStringLiteral("impossible length of 4294967295");
    QByteArray badCrc = signature + header + data + end;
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
    QTest::newRow("PNG: short header") << signature + pngChunk("IHDR", "short") + data + end
                                       << QStringLiteral("header chunk has the wrong length");
}

void TestImageStructure::givesReasonsForMalformedStructures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const auto copy = exactCopy(bytes);
    const StructureRead read = ReadImageStructure(QByteArrayView(copy.get(), bytes.size()));
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    const CleanedImage cleaned = composed(QByteArrayView(copy.get(), bytes.size()));
    QCOMPARE(cleaned.error, read.error);
    QVERIFY(cleaned.bytes.isEmpty());
}

void TestImageStructure::survivesEveryTruncation_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("JPEG with a profile") << withSegments(jpeg({8, 8}), iccSegments(LcmsFixtures::namedProfile("x"), 400));
    QTest::newRow("hand-made JPEG") << handMadeJpeg();
    QTest::newRow("animated PNG") << animatedPng();
}

void TestImageStructure::survivesEveryTruncation()
{
    QFETCH(QByteArray, image);
    QVERIFY(ReadImageStructure(image).ok());
    for (qsizetype length = 0; length < image.size(); ++length) {
        const auto copy = exactCopy(image.first(length));
        const StructureRead read = ReadImageStructure(QByteArrayView(copy.get(), length));
        QVERIFY2(!read.ok(), qPrintable(QStringLiteral("cut at %1").arg(length)));
        (void)ReadImageStructure(QByteArrayView(copy.get(), length), WalkDepth::UpToImageData);
    }
}

void TestImageStructure::survivesEveryByteChanged_data()
{
    survivesEveryTruncation_data();
    QTest::newRow("PNG with a profile") << withChunks(
        png({4, 4}), pngChunk("iCCP", QByteArray("Jane", 5) + '\0' + qCompress(LcmsFixtures::namedProfile("x")).mid(4)));
    // The look's own readers and writers: EXIF with every kept field, PNG colour chunks.
    ImageLook look;
    look.orientation = 6;
    look.colorSpace = 0xFFFF;
    look.exifGamma = 220000;
    look.interopIndex = "R03";
    const QByteArray exif = WriteLookExif(look);
    QTest::newRow("progressive JPEG with its look")
        << withSegments(progressiveJpeg({8, 8}), jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + exif)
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
void TestImageStructure::survivesEveryByteChanged()
{
    QFETCH(QByteArray, image);
    const ImageStructure original = ReadImageStructure(image).structure;
    int cleaned = 0;
    for (qsizetype at = 0; at < image.size(); ++at) {
        for (const quint8 change : {quint8(0x01), quint8(0x80), quint8(0xFF)}) {
            QByteArray changed = image;
            changed[at] = char(quint8(changed.at(at)) ^ change);
            if (original.format == ImageFormat::Png)
                changed = withCrcsFixed(changed, original);
            const auto copy = exactCopy(changed);
            const CleanedImage result = composed(QByteArrayView(copy.get(), changed.size()));
            QVERIFY(result.ok() || result.bytes.isEmpty());
            cleaned += result.ok() ? 1 : 0;
        }
    }
    QVERIFY(cleaned > 0);
}

void TestImageStructure::walksEveryCorpusFile()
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
        const QByteArray copy = cleaned.changed ? cleaned.bytes.joined() : bytes;
        QVERIFY2(ProveComposedCopy(copy).isEmpty(), qPrintable(name + u' ' + ProveComposedCopy(copy)));
        QCOMPARE(ReadImageLook(copy).orientation, ReadImageLook(bytes).orientation);
        const QImage before = QImage::fromData(bytes);
        const QImage after = QImage::fromData(copy);
        QVERIFY2(!after.isNull(), qPrintable(name));
        QVERIFY2(before.convertToFormat(QImage::Format_ARGB32) == after.convertToFormat(QImage::Format_ARGB32),
                 qPrintable(name));
    }
}

void TestImageStructure::stopsAtImageData_data()
{
    QTest::addColumn<QByteArray>("image");
    const QByteArray profiled = withSegments(jpeg({8, 8}), iccSegments(LcmsFixtures::namedProfile("x"), 400));
    QTest::newRow("JPEG with a profile") << profiled;
    QTest::newRow("hand-made JPEG") << handMadeJpeg();
    QTest::newRow("progressive JPEG") << progressiveJpeg();
    QTest::newRow("trailer") << profiled + QByteArray("trailing secrets");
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
    if (whole.structure.format == ImageFormat::Png) {
        QCOMPARE(names(head), names(whole));
        return;
    }
    const QList<StructurePart> &parts = head.structure.parts;
    QVERIFY(!parts.isEmpty());
    QCOMPARE(parts.constLast().name, QByteArray("SOS"));
    QCOMPARE(parts.constLast().size, parts.constLast().dataOffset + parts.constLast().dataSize - parts.constLast().offset);
    // A whole walk that breaks in the image data has no scan part.
    QCOMPARE(names(head).first(parts.size() - 1), names(whole).first(parts.size() - 1));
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
        QTest::newRow("undefined pair at " + place) << damaged << true;
        QByteArray early = filler;
        early.replace(at, 2, QByteArray("\xFF\xFE", 2)); // a COM marker ends the scan early
        QTest::newRow("marker at " + place) << early << false;
    }
    QTest::newRow("fill bytes before the end") << filler + QByteArray(17, '\xFF') << true;
    QTest::newRow("a stuffed pair just before the end") << filler + QByteArray("\xFF\x00", 2) << true;
    QTest::newRow("none") << QByteArray() << true;
}

void TestImageStructure::codedDataEndsAtItsMarker()
{
    QFETCH(QByteArray, codedData);
    QFETCH(bool, ends);
    const QByteArray frame("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9);
    const QByteArray scan("\x01\x01\x00\x00\x3F\x00", 6);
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
    const StructurePart &scanPart = read.structure.parts.at(read.structure.parts.size() - 2);
    const qsizetype fill = codedData.endsWith(QByteArray(17, '\xFF')) ? 17 : 0; // left for the marker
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
    QCOMPARE(ProveComposedCopy(copy, &first.bytes), QString());

    const QList<ByteExtent> walked = first.bytes.spanExtents();
    QCOMPARE(walked.size(), 1);
    const StructureRead skipped = ReadJpegStructure(copy, WalkDepth::Whole, walked);
    QVERIFY2(skipped.ok(), qPrintable(skipped.error));
    QCOMPARE(skipped.structure.imageEnd, copy.size());

    // Something after the end is found however the coded data was taken.
    QVERIFY(!ProveComposedCopy(copy + "trailer", &first.bytes).isEmpty());
    // A comment inside the coded data, with the known extent one byte off:
    // the scan is walked and the comment ends it.
    QByteArray planted = copy;
    const qsizetype middle = walked.constFirst().offset + walked.constFirst().size / 2;
    planted.insert(middle, jpegSegment(0xFE, "Jane Doe"));
    const QList<ByteExtent> offByOne{{walked.constFirst().offset + 1, walked.constFirst().size}};
    const StructureRead walkedThrough = ReadJpegStructure(planted, WalkDepth::Whole, offByOne);
    QVERIFY(names(walkedThrough).contains("COM"));
}

void TestImageStructure::lookExifReadsBackItsValues_data()
{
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
void TestImageStructure::lookExifReadsBackItsValues()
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
    QCOMPARE(tiff.isEmpty(), !look.hasExif());
    ImageLook read;
    ReadLookExif(tiff, read);
    QCOMPARE(read.orientation, look.orientation);
    QCOMPARE(read.colorSpace, look.colorSpace);
    QCOMPARE(read.exifGamma, look.exifGamma);
    QCOMPARE(read.interopIndex, look.interopIndex);
    QCOMPARE(WriteLookExif(read), tiff);
}

void TestImageStructure::composedBytesFindTheirFirstDifference_data()
{
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<int>("difference"); // -1: the same
    QTest::newRow("the same") << QByteArray("headDATAtail") << -1;
    QTest::newRow("in written bytes") << QByteArray("heaDDATAtail") << 3;
    QTest::newRow("in a span") << QByteArray("headDAtAtail") << 6;
    QTest::newRow("shorter") << QByteArray("headDA") << 6;
    QTest::newRow("longer") << QByteArray("headDATAtail!") << 12;
    QTest::newRow("empty") << QByteArray() << 0;
}

// Pieces written and pieces referred to compare as the bytes they stand for.
void TestImageStructure::composedBytesFindTheirFirstDifference()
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
void TestImageStructure::aSpanInItsOwnPlaceCountsAsTheSame()
{
    const QByteArray whole("headDATAtail");
    ComposedBytes inPlace;
    inPlace.append("head");
    inPlace.appendSpan(QByteArrayView(whole).sliced(4, 4));
    inPlace.append("tail");
    QCOMPARE(inPlace.firstDifference(whole), qsizetype(-1));
}

void TestImageStructure::composingRefusesWhatItCannotAccountFor_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("reason");
    const QByteArray scan("\x01\x01\x00\x00\x3F\x00", 6);
    const QByteArray coded("\x12\x34\xFF\xD9", 4);
    const auto jpegOf = [&](quint8 frameMarker, const QByteArray &frame, const QByteArray &scanHeader) {
        return QByteArray("\xFF\xD8", 2) + jpegSegment(frameMarker, frame) + jpegSegment(0xDA, scanHeader) + coded;
    };
    const QByteArray frame("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9);
    QTest::newRow("hierarchical frame") << jpegOf(0xC5, frame, scan) << QStringLiteral("hierarchical");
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
    const QByteArray header = chunksOf(image, "IHDR").value(0);
    QByteArray stream;
    for (const QByteArray &data : chunksOf(image, "IDAT"))
        stream += data;
    const auto pngOf = [&](const QByteArray &ihdr, const QByteArray &chunks) {
        return image.left(8) + pngChunk("IHDR", ihdr) + chunks + pngChunk("IEND", {});
    };
    QByteArray badDepth = header;
    badDepth[8] = 3;
    QTest::newRow("PNG of three-bit samples") << pngOf(badDepth, pngChunk("IDAT", stream))
                                              << QStringLiteral("header chunk is malformed");
    QByteArray palette = header;
    palette[8] = 8;
    palette[9] = 3;
    QTest::newRow("palette PNG without a palette") << pngOf(palette, pngChunk("IDAT", stream))
                                                   << QStringLiteral("palette is missing");
    QTest::newRow("image data short") << pngOf(header, pngChunk("IDAT", stream.left(stream.size() / 2)))
                                      << QStringLiteral("image data ends before the image does");
    QByteArray damaged = stream;
    damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x55);
    QTest::newRow("image data damaged") << pngOf(header, pngChunk("IDAT", damaged))
                                        << QStringLiteral("image data is damaged");
    QTest::newRow("image data of another size")
        << pngOf(header, pngChunk("IDAT", DeflateZlib(QByteArray(10, '\0')))) << QStringLiteral("ends before");
    QTest::newRow("unknown critical chunk") << pngOf(header, pngChunk("ABCD", "x") + pngChunk("IDAT", stream))
                                            << QStringLiteral("critical chunk 'ABCD'");
}

// A copy that cannot be composed from parts the program has read is refused
// with its reason, and no bytes.
void TestImageStructure::composingRefusesWhatItCannotAccountFor()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, reason);
    QVERIFY2(ReadImageStructure(image).ok(), qPrintable(ReadImageStructure(image).error));
    const auto copy = exactCopy(image);
    const CleanedImage cleaned = composed(QByteArrayView(copy.get(), image.size()));
    QVERIFY2(cleaned.error.contains(reason), qPrintable(cleaned.error));
    QVERIFY(cleaned.bytes.isEmpty());
}

QTEST_GUILESS_MAIN(TestImageStructure)
#include "tst_imagestructure.moc"
