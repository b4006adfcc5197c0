/*
 * Builds WebP, GIF, TIFF and HEIF fixtures with outside tools, plants a known name and other
 * metadata in each, then runs the program without a window on a copy of each fixture and checks
 * what it writes. initTestCase must run first: it makes the fixture folder, the named profile and
 * the two PNGs that copies_data builds every row from. Each row of copies gets its own numbered
 * folder. It checks that the run ended with "Done." and that the row was reported cleaned. It then
 * compares the cleaned copy with its source by bytes, by two metadata readings, by decoded frames,
 * by orientation and loop counts, and by profile colours.
 */
#include "copy/CleanCopy.h"
#include "image/ImageLook.h"
#include "inspect/CopyCheck.h"
#include "inspect/MetadataRead.h"
#include "inspect/metadata/MetadataReader.h"
#include "testsupport/ExifToolArgs.h"
#include "testsupport/LcmsFixtures.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTest>

namespace {

// The name planted in every fixture; copies looks for these bytes, and for its first word alone,
// in each cleaned copy.
const QByteArray Planted = QByteArrayLiteral("Jane Planted");

// A tool the fixtures are made with; its output, or a failure that names it.
bool tool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    // The process is local, so it ends when the function returns; nothing here outlives the call.
    QProcess process;
    process.start(program, arguments);
    // A run that takes longer than 60 seconds, crashes or exits non-zero counts as failed, and its
    // stderr is printed so the failing tool and arguments show in the log.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return false;
    }
    // Output is read only on success; on failure the caller's buffer is left as it was.
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// ExifTool's reading, with the arguments and parser the program uses itself. A failed run leaves
// the output empty, and that empty output is parsed as it is.
QList<MetadataField> exiftoolFields(const QString &path)
{
    QByteArray output;
    tool(QStringLiteral("exiftool"), MetadataReadArguments() << path, &output);
    return ParseMetadataRead(output);
}

// The text of the first field with this group and tag. When none matches, the result is an empty
// string, so two files that both lack a tag compare equal.
QString valueIn(const QList<MetadataField> &fields, const char *group, const char *tag)
{
    // Group and tag must both match, because a tag name such as Orientation can occur in more than
    // one group.
    for (const MetadataField &field : fields) {
        if (field.group == QLatin1String(group) && field.tag == QLatin1String(tag))
            return field.text();
    }
    return {};
}

// Every frame as decoded, in one pixel format; a HEIF, which Qt does not
// read, as ImageMagick (through libheif) decodes it. Premultiplied, so that
// a see-through pixel is one value whatever colour it holds.
QList<QImage> frames(const QString &path)
{
    // The reader is opened once and used for every frame, so jumpToNextImage moves through one
    // file.
    QImageReader reader(path);
    QList<QImage> images;
    // Only when Qt has no reader for the file is ImageMagick asked for an 8-bit PPM on stdout.
    // That path yields at most one image, and none if convert fails.
    if (!reader.canRead()) {
        QByteArray pixels;
        if (tool(QStringLiteral("convert"),
                 {path, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("ppm:-")}, &pixels))
            images.append(QImage::fromData(pixels, "PPM").convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return images;
    }
    // At most 100 frames are read, so a reader that never reports its end cannot loop forever.
    for (int i = 0; i < 100; ++i) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // For a single-image file this returns false after the first frame, which ends the loop.
        if (!reader.jumpToNextImage())
            break;
    }
    return images;
}

// The embedded ICC profile as raw bytes; empty when the file has none or ExifTool fails.
QByteArray profileOf(const QString &path)
{
    QByteArray profile;
    tool(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-ICC_Profile"), path}, &profile);
    return profile;
}

// A picture with a gradient and a see-through corner, so that colours,
// alpha and a turn all show in the decoded pixels.
bool writePicture(const QString &path, int shade)
{
    // 24 by 16 pixels. The top 12 rows are striped by column and the bottom 4 rows stay
    // transparent, so the picture is not symmetric and a turn changes its pixels.
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Column x gets red x*10, the given green and blue 255-x*10; for example, x = 23 gives red 230
    // and blue 25, so no channel leaves 0 to 255.
    for (int x = 0; x < 24; ++x)
        painter.fillRect(x, 0, 1, 12, QColor(x * 10, shade, 255 - x * 10));
    // The painter must end before save, so that every fill is in the image when it is written.
    painter.end();
    return image.save(path);
}

// A chunk no reader knows, holding a name, at the end of a WebP.
bool appendWebpChunk(const QString &path)
{
    // The file is read whole, changed in memory and written back over itself.
    QByteArray bytes = readAll(path);
    // Four bytes of chunk name, a little-endian length equal to the planted name's 12 bytes, then
    // the name. The length is even, so no pad byte is needed.
    bytes += "zzZZ" + QByteArray("\x0C\0\0\0", 4) + Planted;
    // The RIFF size counts everything after the "RIFF" tag and its own four bytes. For example, a
    // 1000-byte file grows to 1020 bytes, and 1012 is written.
    const quint32 size = quint32(bytes.size() - 8);
    // The size is stored little-endian in bytes 4 to 7, the lowest byte first.
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char(size >> (8 * i) & 0xFF);
    QFile file(path);
    // Fails if the file cannot be opened or if not every byte is written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// WebPs, GIFs, TIFFs and HEIFs through the run: each copy is cleaned with nothing planted
// left (by a byte search, and by ExifTool's reading and the program's own),
// shows the same frames, keeps its orientation, its profile's colours and its
// looping.
class TestFormatCopies : public QObject
{
    Q_OBJECT

    TemporaryTemp m_temp;
    QString m_made; // the fixtures
    QString m_profile; // a named laptop profile
    // Counts the rows run so far; each row's folder takes the next number, run1, run2 and so on.
    int m_runs = 0;

    // A fixture's full path inside the made folder.
    QString path(const QString &name) const { return m_made + u'/' + name; }

    // EXIF with a position, an author, a camera and an orientation; XMP.
    bool plantMetadata(const QString &file, bool exif, bool turned = true)
    {
        // XMP's creator is planted in every call, whatever the other arguments.
        QStringList arguments{QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                              QStringLiteral("-XMP-dc:Creator=") + QString::fromLatin1(Planted)};
        // In ExifTool's syntax, "#=6" writes the number as it stands, and an empty "Orientation="
        // deletes the tag. Without EXIF, a comment carries the name instead.
        if (exif)
            arguments << QStringLiteral("-GPSLatitude=51.5") << QStringLiteral("-GPSLatitudeRef=N")
                      << QStringLiteral("-Artist=") + QString::fromLatin1(Planted) << QStringLiteral("-Make=Planted")
                      << (turned ? QStringLiteral("-IFD0:Orientation#=6") : QStringLiteral("-IFD0:Orientation="));
        else
            arguments << QStringLiteral("-Comment=") + QString::fromLatin1(Planted);
        // The file goes last. -overwrite_original stops ExifTool from leaving a backup copy beside
        // the fixture.
        return tool(QStringLiteral("exiftool"), arguments << file);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both checks fail the whole test at once, before any fixture is built, when a needed tool
        // or plugin is absent.
        QVERIFY2(!InstalledExifTool().isEmpty(), "ExifTool is not installed");
        QVERIFY2(QImageReader::supportedImageFormats().contains("webp"), "Qt's WebP plugin is not installed");
        m_made = m_temp.filePath(QStringLiteral("made"));
        QVERIFY(QDir().mkpath(m_made));
        // The profile's bytes name the planted name, so a profile kept whole in a copy would fail
        // the byte search.
        m_profile = path(QStringLiteral("laptop.icc"));
        QFile profile(m_profile);
        QVERIFY(profile.open(QIODevice::WriteOnly));
        profile.write(LcmsFixtures::namedProfile(Planted));
        profile.close();
        // The two pictures differ only in green (40 and 200), so the two frames of an animation
        // can be told apart.
        QVERIFY(writePicture(path(QStringLiteral("a.png")), 40));
        QVERIFY(writePicture(path(QStringLiteral("b.png")), 200));
    }

    // Fixtures are built here, one tool step after another. A failing step ends this data function
    // before any row runs.
    void copies_data()
    {
        QTest::addColumn<QString>("source");
        const QString a = path(QStringLiteral("a.png"));
        const QString b = path(QStringLiteral("b.png"));
        const QString icc = m_profile;

        const QString lossy = path(QStringLiteral("lossy.webp"));
        // cwebp writes a lossy WebP that keeps the PNG's alpha.
        QVERIFY(tool(QStringLiteral("cwebp"), {QStringLiteral("-quiet"), a, QStringLiteral("-o"), lossy}));
        // webpmux writes its output over its own input, adding the profile in place.
        QVERIFY(tool(QStringLiteral("webpmux"),
                     {QStringLiteral("-set"), QStringLiteral("icc"), icc, lossy, QStringLiteral("-o"), lossy}));
        QVERIFY(plantMetadata(lossy, true));
        // The unknown chunk is appended after ExifTool has written, so it stays at the very end of
        // the file.
        QVERIFY(appendWebpChunk(lossy));
        QTest::newRow("WebP lossy with alpha: EXIF, XMP, a named profile, an unknown chunk") << lossy;

        // webpmux, unlike ExifTool 12.57, keeps VP8X's alpha flag when it adds EXIF
        // to a lossless image with alpha, so decoders that go by the flag show both alike.
        const QString lossless = path(QStringLiteral("lossless.webp"));
        QVERIFY(tool(QStringLiteral("cwebp"),
                     {QStringLiteral("-quiet"), QStringLiteral("-lossless"), a, QStringLiteral("-o"), lossless}));
        // EXIF and XMP are read raw from the lossy fixture, saved to files named after their kind,
        // and set into the lossless one with webpmux, which takes the kind in lower case.
        for (const char *kind : {"EXIF", "XMP"}) {
            const QString extracted = path(QString::fromLatin1(kind));
            QByteArray bytes;
            QVERIFY(tool(QStringLiteral("exiftool"), {QStringLiteral("-b"), u'-' + QString::fromLatin1(kind), lossy},
                         &bytes));
            QFile file(extracted);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            file.close();
            QVERIFY(tool(QStringLiteral("webpmux"),
                         {QStringLiteral("-set"), QString::fromLatin1(kind).toLower(), extracted, lossless,
                          QStringLiteral("-o"), lossless}));
        }
        QTest::newRow("WebP lossless with alpha: EXIF and XMP") << lossless;

        // Opaque frames over the whole canvas: Qt's WebP plugin leaves what a
        // canvas without the alpha flag does not cover as it found the memory.
        const QString animatedWebp = path(QStringLiteral("animated.webp"));
        QStringList opaque;
        // Each PNG is flattened onto white and saved beside it as an opaque PNG; the two outputs
        // become the animation's frames in order.
        for (const QString &picture : {a, b}) {
            opaque.append(picture + QStringLiteral(".opaque.png"));
            QVERIFY(tool(QStringLiteral("convert"),
                         {picture, QStringLiteral("-background"), QStringLiteral("white"), QStringLiteral("-flatten"),
                          opaque.constLast()}));
        }
        // Three loops and 80 milliseconds a frame; copies later compares the loop count that
        // ExifTool reads.
        QVERIFY(
            tool(QStringLiteral("img2webp"),
                 QStringList{QStringLiteral("-loop"), QStringLiteral("3"), QStringLiteral("-d"), QStringLiteral("80")}
                     + opaque + QStringList{QStringLiteral("-o"), animatedWebp}));
        QVERIFY(tool(
            QStringLiteral("webpmux"),
            {QStringLiteral("-set"), QStringLiteral("icc"), icc, animatedWebp, QStringLiteral("-o"), animatedWebp}));
        QVERIFY(plantMetadata(animatedWebp, false));
        QTest::newRow("WebP animated: XMP and a named profile") << animatedWebp;

        const QString still = path(QStringLiteral("still.gif"));
        // The first picture only; a still GIF of one frame.
        QVERIFY(tool(QStringLiteral("convert"), {a, still}));
        QVERIFY(plantMetadata(still, false));
        // "<=" makes ExifTool read the profile's bytes from the named file.
        QVERIFY(tool(QStringLiteral("exiftool"),
                     {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                      QStringLiteral("-ICC_Profile<=") + icc, still}));
        QTest::newRow("GIF: a comment, XMP and a named profile") << still;

        const QString animatedGif = path(QStringLiteral("animated.gif"));
        // Two frames, a delay of 10 for each, and a loop count of 4, which copies compares.
        QVERIFY(tool(QStringLiteral("convert"),
                     {QStringLiteral("-delay"), QStringLiteral("10"), a, b, QStringLiteral("-loop"),
                      QStringLiteral("4"), animatedGif}));
        QVERIFY(plantMetadata(animatedGif, false));
        QTest::newRow("GIF animated: a comment and XMP") << animatedGif;

        const QString tiff = path(QStringLiteral("scan.tif"));
        // The PNG's alpha is kept, which the row's name records.
        QVERIFY(tool(QStringLiteral("convert"), {a, QStringLiteral("-compress"), QStringLiteral("lzw"), tiff}));
        QVERIFY(plantMetadata(tiff, true));
        // IPTC and the Software tag carry the name as well, in places that only a TIFF here holds.
        QVERIFY(
            tool(QStringLiteral("exiftool"),
                 {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-ICC_Profile<=") + icc,
                  QStringLiteral("-IPTC:By-line=") + QString::fromLatin1(Planted),
                  QStringLiteral("-Software=") + QString::fromLatin1(Planted), tiff}));
        QTest::newRow("TIFF with alpha: IFD0 texts, EXIF, GPS, XMP, IPTC, a named profile") << tiff;

        const QString pages = path(QStringLiteral("pages.tiff"));
        // Both pictures become two pages, so the frame comparison covers a second page.
        QVERIFY(tool(QStringLiteral("convert"), {a, b, QStringLiteral("-compress"), QStringLiteral("zip"), pages}));
        QVERIFY(plantMetadata(pages, true));
        QTest::newRow("TIFF of two pages") << pages;

        const QString jpeg = path(QStringLiteral("jpeg.tif"));
        // Alpha is turned off before the JPEG compression is applied.
        QVERIFY(tool(QStringLiteral("convert"),
                     {a, QStringLiteral("-alpha"), QStringLiteral("off"), QStringLiteral("-compress"),
                      QStringLiteral("jpeg"), jpeg}));
        QVERIFY(plantMetadata(jpeg, true));
        QTest::newRow("TIFF, JPEG-compressed") << jpeg;

        const QString tiled = path(QStringLiteral("tiled.tif"));
        // 16 by 16 tiles over a 24-wide picture make two tiles across, the second only partly
        // filled.
        QVERIFY(tool(QStringLiteral("convert"),
                     {a, QStringLiteral("-define"), QStringLiteral("tiff:tile-geometry=16x16"), tiled}));
        QVERIFY(plantMetadata(tiled, false));
        QTest::newRow("TIFF in tiles") << tiled;

        // A HEIF turns by its irot property; an EXIF orientation in it is not
        // to be followed, so none is planted.
        for (const char *format : {"heic", "avif"}) {
            const QString heif = path(QStringLiteral("photo.") + QLatin1String(format));
            // ImageMagick writes both kinds, chosen by the file extension; the pixels of both are
            // read back through ImageMagick too.
            QVERIFY(tool(QStringLiteral("convert"), {a, QStringLiteral("-quality"), QStringLiteral("60"), heif}));
            // EXIF is planted but its orientation is deleted, as the comment above requires.
            QVERIFY(plantMetadata(heif, true, false));
            QTest::newRow(qPrintable(QStringLiteral("%1: EXIF with GPS, XMP").arg(QLatin1String(format)))) << heif;
        }
        // ImageMagick 6 writes no profile into a HEIF; heif-enc takes the PNG's.
        const QString profiled = path(QStringLiteral("profiled.png"));
        // The profile is embedded in a PNG first, since heif-enc takes it from there.
        QVERIFY(tool(QStringLiteral("convert"), {a, QStringLiteral("-profile"), icc, profiled}));
        const QString heicProfiled = path(QStringLiteral("profiled.heic"));
        QVERIFY(tool(QStringLiteral("heif-enc"),
                     {QStringLiteral("-q"), QStringLiteral("60"), profiled, QStringLiteral("-o"), heicProfiled}));
        // This checks that the profile really reached the HEIF, so the profile comparison in
        // copies has something to test.
        QVERIFY(!profileOf(heicProfiled).isEmpty());
        QVERIFY(plantMetadata(heicProfiled, true, false));
        QTest::newRow("heic: a named profile, EXIF with GPS, XMP") << heicProfiled;
    }

    void copies()
    {
        QFETCH(QString, source);
        // The source must still hold the name, or the later search of the copy would prove
        // nothing.
        QVERIFY(readAll(source).contains(Planted));
        // A fresh folder for each row keeps one row's output from being found by another.
        const QString place = m_temp.filePath(QStringLiteral("run%1").arg(++m_runs));
        QVERIFY(QDir().mkpath(place));
        const QString photo = place + u'/' + QFileInfo(source).fileName();
        // The program works on a copy, so the source stays as it was for the comparisons below.
        QVERIFY(QFile::copy(source, photo));
        HeadlessRun run({photo}, QStringLiteral(KELVANE_PROGRAM_FOLDER));
        QVERIFY(run.runToEnd());
        // The last prompt must read "Done."; otherwise its text and details are printed.
        QVERIFY(!run.prompts.asked.isEmpty());
        const ScriptedPrompts::Asked &closing = run.prompts.asked.constLast();
        QVERIFY2(closing.text == QStringLiteral("Done."), qPrintable(closing.text + u'\n' + closing.details));
        // The row says what the file carried: every fixture names its author in XMP.
        const RowVerdict verdict = run.list.verdict(1); // positions count from 1
        // Cast to int because QCOMPARE needs both sides printable.
        QCOMPARE(int(verdict.kind), int(RowVerdict::Kind::Cleaned));
        QVERIFY2(verdict.details.contains(QStringLiteral("People and copyright")), qPrintable(verdict.details));
        const QString copy = OutputPathFor(photo);
        const QByteArray copyBytes = readAll(copy);
        QVERIFY2(!copyBytes.isEmpty(), qPrintable(copy));
        // The first word alone is searched for too, so a part of the name left behind fails as
        // well.
        QVERIFY2(!copyBytes.contains(Planted) && !copyBytes.contains("Jane"), qPrintable(copy));

        // Nothing either reader names is left.
        const QList<MetadataField> byExifTool = exiftoolFields(copy);
        // Leftovers are joined into one string and compared with an empty one, so a failure prints
        // every leftover found.
        QCOMPARE(CopyLeftovers(byExifTool).join(u';'), QString());
        // The program's own reader must read the copy without error and name nothing left either.
        const MetadataReading byProgram = ReadMetadata(copyBytes);
        QVERIFY2(byProgram.error.isEmpty(), qPrintable(byProgram.error));
        QCOMPARE(CopyLeftovers(byProgram.fields).join(u';'), QString());

        // The same frames, the same turn, the same looping.
        const QList<QImage> before = frames(source);
        const QList<QImage> after = frames(copy);
        // A source that decodes to no frames would otherwise pass beside an empty copy.
        QVERIFY(!before.isEmpty());
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            QVERIFY2(after.at(i) == before.at(i), qPrintable(QStringLiteral("frame %1").arg(i)));
        const QList<MetadataField> sourceFields = exiftoolFields(source);
        // The values are empty on both sides when a format has no such tag, so each format checks
        // only its own.
        QCOMPARE(valueIn(byExifTool, "IFD0", "Orientation"), valueIn(sourceFields, "IFD0", "Orientation"));
        QCOMPARE(valueIn(byExifTool, "GIF", "AnimationIterations"),
                 valueIn(sourceFields, "GIF", "AnimationIterations"));
        QCOMPARE(valueIn(byExifTool, "RIFF", "AnimationLoopCount"),
                 valueIn(sourceFields, "RIFF", "AnimationLoopCount"));

        // The profile's colours stay, without its names.
        const QByteArray sourceProfile = profileOf(source);
        const QByteArray copyProfile = profileOf(copy);
        // A profile is kept exactly when the source had one.
        QCOMPARE(copyProfile.isEmpty(), sourceProfile.isEmpty());
        if (!sourceProfile.isEmpty()) {
            // A grid of 5 samples per channel of the source profile's colour space. A difference
            // is accepted only from 0 to 1, so a negative result fails as well.
            const QList<quint16> grid = LcmsFixtures::sampleGrid(LcmsFixtures::channelsOf(sourceProfile), 5);
            const int difference =
                LcmsFixtures::largestColourDifference(sourceProfile, copyProfile, grid, {INTENT_RELATIVE_COLORIMETRIC});
            QVERIFY2(difference >= 0 && difference <= 1, qPrintable(QString::number(difference)));
        }
    }
};

QTEST_MAIN(TestFormatCopies)
#include "tst_formatcopies.moc"
