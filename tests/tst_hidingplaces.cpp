/*
 * Runs the real removal over photos that hide a planted name where an ordinary tag reader does not
 * look, and over photos whose look depends on orientation, ICC profiles or PNG colour chunks.
 * Helpers at the top build each photo by splicing segments or chunks into fixtures, at offsets
 * read back through ReadImageStructure and ReadPngStructure. verdictsOfRun drives one HeadlessRun
 * and collects its verdicts. Both test slots then read the copy at OutputPathFor(source) and
 * compare it with the photo. keepsTheLook sets orientation with ExifTool, which initTestCase
 * requires to be installed.
 */
#include "app/RemovalRun.h"
#include "image/CleanImage.h"
#include "image/IccLayout.h"
#include "image/ImageLook.h"
#include "image/ImageStructure.h"
#include "image/LcmsProfile.h"
#include "image/ZlibStream.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/LcmsFixtures.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ImageFixtures;

namespace {

// This text is placed in every hiding place, and every copy is searched for it.
const QByteArray Planted = "Jane Doe";

// Every byte of the file, and inside every compressed chunk, that may hold text.
QByteArray searchable(const QByteArray &file)
{
    // The raw bytes come first, then the inflated payloads of compressed chunks. The stream is
    // taken to start two bytes past the keyword's NUL, the method byte of iCCP and zTXt. A payload
    // that fails to inflate adds nothing, so its text is searched only as raw bytes.
    QByteArray text = file;
    const StructureRead read = ReadImageStructure(file);
    for (const StructurePart &part : read.structure.parts) {
        if (part.name == "iCCP" || part.name == "zTXt" || part.name == "iTXt") {
            const QByteArrayView data = part.dataIn(file);
            const qsizetype nameEnd = data.indexOf('\0');
            if (nameEnd >= 0 && nameEnd + 2 <= data.size())
                text += InflateZlib(data.sliced(nameEnd + 2)).value_or(QByteArray());
        }
    }
    return text;
}

// The JPEG with one segment's payload grown by `extra`.
QByteArray withPayloadAppended(const QByteArray &image, const QByteArray &name, const QByteArray &extra)
{
    for (const StructurePart &part : ReadImageStructure(image).structure.parts) {
        if (part.name != name)
            continue;
        const QByteArray segment = jpegSegment(part.marker, part.dataIn(image).toByteArray() + extra);
        // header spans from the part's offset to the end of its payload. For example, offset 100,
        // dataOffset 104 and dataSize 10 give 14, so everything from byte 114 on, such as the scan
        // data after an SOS, is kept. jpegSegment writes the new length.
        const qsizetype header = part.dataOffset + part.dataSize - part.offset;
        return image.left(part.offset) + segment + image.mid(part.offset + header);
    }
    // An empty result, when no part has that name, fails the row later, when the photo is written
    // and read.
    return {};
}

// The segments put right before the JPEG's n-th scan header (from 0), or before its EOI.
QByteArray beforeScan(const QByteArray &image, int scan, const QByteArray &segments)
{
    int seen = 0;
    for (const StructurePart &part : ReadImageStructure(image).structure.parts) {
        // seen++ counts SOS parts. Scan 1 therefore means before the second scan, and a baseline
        // image with one scan falls through to its EOI; that is how the DNL row puts its segment
        // after the only scan.
        if ((part.name == "SOS" && seen++ == scan) || part.name == "EOI")
            return image.left(part.offset) + segments + image.mid(part.offset);
    }
    return {};
}

// A scan damaged by a byte pair that is no marker: image data to a decoder.
QByteArray damagedScan()
{
    const QByteArray image = jpeg({64, 64});
    for (const StructurePart &part : ReadImageStructure(image).structure.parts) {
        if (part.name != "SOS")
            continue;
        // Starts halfway through the part's bytes beyond its payload and four more; for example,
        // size 1004 with dataSize 10 gives 495 bytes past the header payload.
        qsizetype at = part.dataOffset + part.dataSize + (part.size - part.dataSize - 4) / 2;
        // The start moves forward while it sits next to an 0xFF, so the inserted pair neither
        // joins a stuffed byte nor splits an existing marker.
        while (image.at(at - 1) == '\xFF' || image.at(at) == '\xFF')
            ++at;
        return image.left(at) + "\xFF\x9F" + image.mid(at);
    }
    return {};
}

// The PNG with the data of the last chunk of that type grown by `extra`.
QByteArray withChunkDataAppended(const QByteArray &image, const QByteArray &type, const QByteArray &extra)
{
    const StructureRead read = ReadPngStructure(image);
    // The walk goes in reverse so that the last chunk of the type is the one grown. pngChunk
    // rebuilds it from the old data plus extra.
    for (auto part = read.structure.parts.crbegin(); part != read.structure.parts.crend(); ++part) {
        if (part->name == type)
            return image.left(part->offset) + pngChunk(type, part->dataIn(image).toByteArray() + extra)
                + image.mid(part->offset + part->size);
    }
    return {};
}

// The PNG with its image data replaced by these chunks.
QByteArray withImageData(const QByteArray &image, const QByteArray &chunks)
{
    const StructureRead read = ReadPngStructure(image);
    // The first 8 bytes are the PNG signature. Every other chunk is copied in order.
    QByteArray bytes = image.left(8);
    bool written = false;
    for (const StructurePart &part : read.structure.parts) {
        if (part.name != "IDAT")
            bytes += part.bytesIn(image).toByteArray();
        else if (!std::exchange(written, true))
            bytes += chunks;
    }
    return bytes;
}

QByteArray imageStream(const QByteArray &image)
{
    QByteArray stream;
    // The image's single zlib stream, split across its IDAT chunks, is joined back together.
    for (const QByteArray &data : chunksOf(image, "IDAT"))
        stream += data;
    return stream;
}

// An Exif APP1 whose Interop IFD holds a sentence as its index.
QByteArray interopSentence(const QByteArray &sentence)
{
    const QByteArray text = sentence + '\0';
    // Offsets count from the "MM" header. IFD0 at 8 holds one entry (2 + 12 + 4 = 18 bytes), so
    // the next IFD starts at 26. That IFD has two entries (2 + 24 + 4 = 30), so the one after
    // starts at 56. Its one entry (18 bytes) puts the text at 74.
    QByteArray tiff = QByteArray("MM\0\x2A", 4) + bigEndian32(8);
    tiff += bigEndian16(1) + bigEndian16(0x8769) + bigEndian16(4) + bigEndian32(1) + bigEndian32(26) + bigEndian32(0);
    tiff += bigEndian16(2) + bigEndian16(0xA001) + bigEndian16(3) + bigEndian32(1) + bigEndian32(0xFFFF0000);
    tiff += bigEndian16(0xA005) + bigEndian16(4) + bigEndian32(1) + bigEndian32(56) + bigEndian32(0);
    tiff += bigEndian16(1) + bigEndian16(0x0001) + bigEndian16(2) + bigEndian32(quint32(text.size())) + bigEndian32(74)
        + bigEndian32(0);
    tiff += text;
    return jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Returns false rather than failing, so each caller wraps it in QVERIFY.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool setOrientation(const QString &path, int orientation)
{
    QProcess exiftool;
    // The trailing # makes ExifTool write the number as given, not a printed value. A run slower
    // than 30 seconds, or a non-zero exit, counts as failure.
    exiftool.start(InstalledExifTool(),
                   {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                    QStringLiteral("-IFD0:Orientation#=%1").arg(orientation), path});
    return exiftool.waitForFinished(30000) && exiftool.exitCode() == 0;
}

// The decoded pixels alone: the colours the profile gives them are compared through Little CMS.
QImage pixelsOf(const QByteArray &image)
{
    QImage decoded = QImage::fromData(image);
    decoded.setColorSpace(QColorSpace());
    // Both sides are converted to one format, so that QImage equality compares pixels and not
    // storage formats.
    return decoded.convertToFormat(QImage::Format_ARGB32);
}

QByteArray greyJpeg()
{
    // A noise image is converted to 8-bit grey and encoded at quality 90, to carry the grey
    // profile in the keepsTheLook rows.
    QImage grey = noise({24, 16}).convertToFormat(QImage::Format_Grayscale8);
    return encoded(grey, "JPG", 90);
}

} // namespace

// Photos that hide a name where a tag reader does not look, cleaned by the
// real run: every copy is called cleaned, holds none of the name, looks the
// same, and the summary says what only the program's own reader saw.
class TestHidingPlaces : public QObject
{
    Q_OBJECT

    // The verdicts of the real run over one photo.
    QList<FileVerdict> verdictsOfRun(const QString &source)
    {
        // The signal is connected before runToEnd so every verdict is caught. A failed run gives
        // an empty list, which the callers' check for exactly one verdict turns into a failure.
        HeadlessRun run({source}, QStringLiteral(KELVANE_PROGRAM_FOLDER));
        QList<FileVerdict> verdicts;
        connect(&run.removal, &RemovalRun::fileFinished, this,
                [&](const FileVerdict &verdict) { verdicts.append(verdict); });
        return run.runToEnd() ? verdicts : QList<FileVerdict>();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(!InstalledExifTool().isEmpty(), "ExifTool is not installed"); }

    void hidingPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<QString>("summarySays"); // what the summary names; empty for nothing
        QTest::addColumn<QByteArray>("shown"); // the image whose pixels the copy shows; empty: the photo's
        // A profile whose name is the planted text.
        const QByteArray profile = LcmsFixtures::namedProfile(Planted);
        // iccSegments gets 60000 in one row and 200 in the next; the row names show that 200
        // splits the profile over several segments.
        QTest::newRow("JPEG, profile naming its owner")
            << "profile.jpg" << withSegments(jpeg(), iccSegments(profile, 60000)) << "colour profile named"
            << QByteArray();
        QTest::newRow("JPEG, profile split over segments")
            << "split.jpg" << withSegments(jpeg(), iccSegments(profile, 200)) << "colour profile named" << QByteArray();
        QTest::newRow("JPEG, bytes after the end")
            << "trailing.jpg" << jpeg() + "Jane Doe was here" << QString() << QByteArray();
        // An iCCP payload: the keyword, its NUL, a zero method byte, then the zlib stream. This is
        // the layout searchable() inflates two bytes past the NUL.
        QByteArray iccp = QByteArray("icc") + '\0' + '\0' + DeflateZlib(profile);
        QTest::newRow("PNG, compressed profile naming its owner")
            << "profile.png" << withChunks(png(), pngChunk("iCCP", iccp), true) << "colour profile named"
            << QByteArray();
        QTest::newRow("PNG, private chunk")
            << "private.png" << withChunks(png(), pngChunk("prVt", Planted)) << "prVt" << QByteArray();
        QTest::newRow("PNG, content credentials")
            << "c2pa.png" << withChunks(png(), pngChunk("caBX", "jumb c2pa " + Planted)) << "caBX" << QByteArray();
        QTest::newRow("PNG, unknown public chunk")
            << "public.png" << withChunks(png(), pngChunk("abCd", Planted)) << "abCd" << QByteArray();
        QTest::newRow("PNG, signature and virtual page")
            << "dsig.png" << withChunks(png(), pngChunk("dSIG", Planted) + pngChunk("vpAg", QByteArray(9, '\1')))
            << "dSIG" << QByteArray();
        QTest::newRow("PNG, bytes after the end") << "trailing.png" << png() + Planted << QString() << QByteArray();
        QTest::newRow("animated PNG with a private chunk")
            << "animated.png" << withChunks(animatedPng(), pngChunk("prVt", Planted)) << "prVt" << QByteArray();

        // Structure that decodes the same without the planted bytes.
        const QByteArray base = jpeg({32, 32});
        const QByteArray table64 = Planted.leftJustified(64, ' ');
        // A DHT payload whose eighth count is the planted length, so the planted bytes serve as
        // eight symbols of code length 8.
        QByteArray huffman = QByteArray("\x13", 1) + QByteArray(7, '\0') + char(Planted.size()) + QByteArray(8, '\0');
        huffman += Planted;
        QTest::newRow("JPEG, unused quantisation table")
            << "dqt.jpg" << withSegments(base, jpegSegment(0xDB, "\x03" + table64)) << QString() << QByteArray();
        QTest::newRow("JPEG, unused Huffman tables")
            << "dht.jpg" << withSegments(base, jpegSegment(0xC4, huffman) + jpegSegment(0xC4, huffman)) << QString()
            << QByteArray();
        // The payload's first two bytes give 32, the height base already has, and the planted
        // bytes follow them.
        QTest::newRow("JPEG, DNL of a frame that knows its height")
            << "dnl.jpg" << beforeScan(base, 1, jpegSegment(0xDC, "\0\x20" + Planted)) << QString() << base;
        QTest::newRow("JPEG, bytes after the tables of a DQT")
            << "dqt-tail.jpg" << withPayloadAppended(base, "DQT", Planted) << QString() << base;
        QTest::newRow("JPEG, bytes after the tables of a DHT")
            << "dht-tail.jpg" << withPayloadAppended(base, "DHT", Planted) << QString() << base;
        QTest::newRow("JPEG, bytes after the frame header")
            << "sof-tail.jpg" << withPayloadAppended(base, "SOF0", Planted) << QString() << base;
        QTest::newRow("JPEG, bytes after the scan header")
            << "sos-tail.jpg" << withPayloadAppended(base, "SOS", Planted) << QString() << base;
        // Two zero bytes, then more: the segment runs longer than the usual four-byte DRI.
        QTest::newRow("JPEG, long restart interval segment")
            << "dri.jpg" << withSegments(base, jpegSegment(0xDD, "\0\0" + Planted)) << QString() << base;
        QTest::newRow("JPEG, DHP, EXP and DAC segments")
            << "dhp.jpg"
            << withSegments(base, jpegSegment(0xDE, Planted) + jpegSegment(0xDF, Planted) + jpegSegment(0xCC, Planted))
            << QString() << base;
        const QByteArray progressive = progressiveJpeg({32, 24});
        QTest::newRow("JPEG, Exif between two progressive scans")
            << "progressive.jpg"
            << beforeScan(progressive, 1, jpegSegment(0xE1, QByteArray("Exif\0\0MM\0\x2A", 10) + Planted)) << QString()
            << progressive;
        QTest::newRow("JPEG, InteropIndex holding a sentence")
            << "interop.jpg" << withSegments(base, interopSentence(Planted + " lives at 5 Elm Street")) << QString()
            << QByteArray();
        // shown is empty, so the copy must decode to the same image as the damaged photo itself.
        QTest::newRow("JPEG, damaged scan") << "damaged.jpg" << damagedScan() << QString() << QByteArray();

        const QByteArray image = png({16, 16});
        const QByteArray stream = imageStream(image);
        const QByteArray pixels = InflateZlib(stream).value_or(QByteArray());
        // A complete image stream followed by a second IDAT that holds only the planted bytes.
        QTest::newRow("PNG, extra IDAT after the image data")
            << "idat.png" << withImageData(image, pngChunk("IDAT", stream) + pngChunk("IDAT", Planted)) << QString()
            << QByteArray();
        QTest::newRow("PNG, bytes after the image's stream")
            << "stream-tail.png" << withChunkDataAppended(image, "IDAT", Planted) << QString() << QByteArray();
        QTest::newRow("PNG, second zlib stream")
            << "second-stream.png" << withChunkDataAppended(image, "IDAT", DeflateZlib(Planted)) << QString()
            << QByteArray();
        // The stream inflates to more than the pixels need. The copy must decode as the unaltered
        // image.
        QTest::newRow("PNG, stream inflating past the image")
            << "long-stream.png" << withImageData(image, pngChunk("IDAT", DeflateZlib(pixels + Planted))) << QString()
            << image;
        // The 8 planted bytes plus "!" make 9, a PLTE length of three entries.
        QTest::newRow("PNG, palette and transparency in a truecolour image")
            << "plte.png" << withChunks(image, pngChunk("PLTE", Planted + "!") + pngChunk("tRNS", Planted)) << QString()
            << QByteArray();
        QTest::newRow("PNG, acTL, cLLI, mDCV and cHRM holding text")
            << "values.png"
            << withChunks(image,
                          pngChunk("acTL", Planted) + pngChunk("cLLI", Planted)
                              + pngChunk("mDCV", Planted + Planted + Planted) + pngChunk("cHRM", Planted.repeated(4)),
                          true)
            << QString() << QByteArray();
        QTest::newRow("PNG, text after an fdAT's stream")
            << "fdat.png" << withChunkDataAppended(animatedPng(), "fdAT", Planted) << QString() << QByteArray();
    }

    // Copies look as their photos do: the same pixels, orientation, colours.
    void keepsTheLook_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<int>("orientation"); // set by ExifTool on the photo; 0 for none
        // The same white point and primaries appear, scaled by 100000, in the cHRM built below.
        const QByteArray adobeRgb =
            LcmsFixtures::createRgbProfile({0.3127, 0.3290}, {0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, {563.0 / 256},
                                           QStringLiteral("Jane Doe's Adobe RGB"));
        const QByteArray wide = iccSegments(adobeRgb, 60000);
        QTest::newRow("rotated JPEG") << "rotated.jpg" << jpeg({40, 24}) << 6;
        QTest::newRow("rotated PNG") << "rotated.png" << png({40, 24}) << 6;
        QTest::newRow("mirrored wide-gamut JPEG") << "wide.jpg" << withSegments(jpeg(), wide) << 5;
        QTest::newRow("grey JPEG with a grey profile")
            << "grey.jpg"
            << withSegments(greyJpeg(),
                            iccSegments(LcmsFixtures::createGreyProfile({2.2}, QStringLiteral("Jane")), 60000))
            << 0;
        QTest::newRow("CMYK JPEG with a printer profile")
            << "cmyk.jpg"
            << withSegments(readAll(QStringLiteral(KELVANE_CORPUS "/pil_sample_cmyk.jpg")),
                            iccSegments(LcmsFixtures::createCmykProfile(0x02100000, QStringLiteral("Jane")), 60000))
            << 0;
        QTest::newRow("PNG with a wide-gamut profile")
            << "wide.png"
            << withChunks(png(), pngChunk("iCCP", QByteArray("Jane", 5) + '\0' + DeflateZlib(adobeRgb)), true) << 0;
        // cHRM values are the chromaticities times 100000; 31270 is 0.3127.
        const QByteArray chromaticities = bigEndian32(31270) + bigEndian32(32900) + bigEndian32(64000)
            + bigEndian32(33000) + bigEndian32(30000) + bigEndian32(60000) + bigEndian32(15000) + bigEndian32(6000);
        QTest::newRow("PNG with gamma, chromaticities and intent")
            << "chunks.png"
            << withChunks(png(),
                          pngChunk("sRGB", "\x01") + pngChunk("gAMA", bigEndian32(45455))
                              + pngChunk("cHRM", chromaticities),
                          true)
            << 3;
    }

    void keepsTheLook()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, photo);
        QFETCH(int, orientation);
        TemporaryTemp temp;
        QTemporaryDir folder;
        const QString source = folder.filePath(name);
        QVERIFY(writeFile(source, photo));
        if (orientation != 0)
            QVERIFY(setOrientation(source, orientation));
        const QList<FileVerdict> verdicts = verdictsOfRun(source);
        QCOMPARE(verdicts.size(), 1);
        // The verdict's reason is shown when the file was not cleaned.
        QVERIFY2(verdicts.first().outcome == FileVerdict::Outcome::Cleaned, qPrintable(verdicts.first().reason));

        const QByteArray original = readAll(source);
        const QByteArray copy = readAll(OutputPathFor(source));
        QCOMPARE(pixelsOf(copy), pixelsOf(original));
        const ImageLook before = ReadImageLook(original);
        const ImageLook after = ReadImageLook(copy);
        // What the photo was made with is read from it, so the comparisons below compare something.
        QCOMPARE(before.iccProfile.isEmpty(), !photo.contains("ICC_PROFILE") && !photo.contains("iCCP"));
        QCOMPARE(before.pngGamma.has_value(), photo.contains("gAMA"));
        QCOMPARE(before.pngChromaticities.isEmpty(), !photo.contains("cHRM"));
        QCOMPARE(after.orientation, before.orientation);
        // The exact orientation is checked only when ExifTool set one.
        if (orientation != 0)
            QCOMPARE(after.orientation, std::optional<quint16>(orientation));
        QCOMPARE(after.pngGamma, before.pngGamma);
        QCOMPARE(after.pngChromaticities, before.pngChromaticities);
        QCOMPARE(after.pngSrgbIntent, before.pngSrgbIntent);
        QCOMPARE(after.iccProfile.isEmpty(), before.iccProfile.isEmpty());
        // The profile's name as a version 4 profile holds it too, and inside a compressed iCCP.
        const QByteArray text = searchable(copy);
        // The search is done in UTF-16 as well as in plain bytes.
        QVERIFY(!text.contains("Jane") && !text.contains(utf16("Jane")));
        if (before.iccProfile.isEmpty())
            return;
        const auto profile = LcmsProfile::open(before.iccProfile);
        QVERIFY(profile);
        // Every channel at 0, a third, two thirds and full, in every combination.
        const QList<quint16> grid = LcmsFixtures::sampleGrid(profile->channelCount(), 4);
        const int difference =
            LcmsFixtures::largestColourDifference(before.iccProfile, after.iccProfile, grid, {INTENT_PERCEPTUAL});
        // A negative result fails too.
        QVERIFY2(difference >= 0 && difference <= 257, qPrintable(QString::number(difference)));
    }

    void hidingPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, photo);
        QFETCH(QString, summarySays);
        QFETCH(QByteArray, shown);
        TemporaryTemp temp; // the run's own tool folder
        QTemporaryDir folder;
        const QString source = folder.filePath(name);
        QVERIFY(writeFile(source, photo));
        const QList<FileVerdict> verdicts = verdictsOfRun(source);
        QCOMPARE(verdicts.size(), 1);
        QVERIFY2(verdicts.first().outcome == FileVerdict::Outcome::Cleaned, qPrintable(verdicts.first().reason));
        // An empty summarySays skips this check.
        if (!summarySays.isEmpty())
            QVERIFY2(verdicts.first().summary.contains(summarySays), qPrintable(verdicts.first().summary));

        const QByteArray copy = readAll(OutputPathFor(source));
        QVERIFY(!searchable(copy).contains(Planted));
        QVERIFY(ReadImageStructure(copy).ok());
        // The copy must parse, and it must end exactly where its structure ends.
        QCOMPARE(ReadImageStructure(copy).structure.trailingBytes, 0);
        QCOMPARE(QImage::fromData(copy), QImage::fromData(shown.isEmpty() ? photo : shown));
        // ProveComposedCopy gives an empty string on success and a message otherwise, which is
        // shown on failure.
        QVERIFY2(ProveComposedCopy(copy).isEmpty(), qPrintable(ProveComposedCopy(copy)));
        // Only rows whose name starts with "animated" must keep their fdAT frames byte for byte.
        if (name.startsWith(QLatin1String("animated")))
            QCOMPARE(chunksOf(copy, "fdAT"), chunksOf(photo, "fdAT"));
        // With Hidden in the filter, a leftover hidden copy would be counted, so exactly the photo
        // and its copy may remain.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestHidingPlaces)
#include "tst_hidingplaces.moc"
