/*
 * Runs the program headlessly on copies of corpus and fixture images and checks that each cleaned
 * output keeps exactly what decides the picture's look. Rows come from copies_data, some of them
 * variants that ExifTool writes into m_folder through made, which reuses any variant already
 * written. copies puts each source in its own numbered folder under m_temp and runs the program,
 * which must end on the "Done." prompt. It then compares decoded pixels, colour space, the
 * ReadImageLook facts, the EXIF orientation, the profile's colours and the leftover fields.
 * plainRemovalTurnsThePicture shows that stripping every tag is not enough.
 */
#include "copy/CleanCopy.h"
#include "image/ImageLook.h"
#include "inspect/CopyCheck.h"
#include "inspect/MetadataRead.h"
#include "testsupport/ExifToolArgs.h"
#include "testsupport/LcmsFixtures.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The corpus root comes from a build-time macro; Fixtures is its sibling folder, joined onto the
// same literal.
const QString Corpus = QStringLiteral(KELVANE_CORPUS);
const QString Fixtures = QStringLiteral(KELVANE_CORPUS "/../fixtures");

// Waits up to 60 seconds and captures only standard output. A crashed run returns -1 rather than
// its exit code.
int exiftool(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"), arguments);
    process.waitForFinished(60000);
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The exit code is ignored, so a failed read hands ParseMetadataRead whatever output exists,
// possibly none.
QList<MetadataField> readFields(const QString &path)
{
    QByteArray json;
    exiftool(MetadataReadArguments() << path, &json);
    return ParseMetadataRead(json);
}

// Returns the first field matching both group and tag, or an empty string, so an absent tag and an
// empty value look the same.
QString valueIn(const QList<MetadataField> &fields, const char *group, const char *tag)
{
    for (const MetadataField &field : fields) {
        if (field.group == QLatin1String(group) && field.tag == QLatin1String(tag))
            return field.text();
    }
    return {};
}

// Auto-transform applies the orientation, so equal pixels stored under different orientations
// decode differently; the pixel checks depend on this.
QImage decoded(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// -b writes the raw profile bytes; a file without a profile gives an empty array.
QByteArray iccProfileOf(const QString &path)
{
    QByteArray profile;
    exiftool({QStringLiteral("-b"), QStringLiteral("-ICC_Profile"), path}, &profile);
    return profile;
}

// What decides the look, besides the profile, as the program reads it.
QStringList lookFacts(const ImageLook &look)
{
    // An absent optional value shows as "-" so it can't be mistaken for zero; byte chunks show as
    // hex, empty when missing.
    const auto number = [](const auto &value) { return value ? QString::number(*value) : QStringLiteral("-"); };
    return {QStringLiteral("orientation ") + number(look.orientation),
            QStringLiteral("colour space ") + number(look.colorSpace),
            QStringLiteral("EXIF gamma ") + number(look.exifGamma),
            QStringLiteral("interop ") + QString::fromLatin1(look.interopIndex),
            QStringLiteral("gAMA ") + number(look.pngGamma),
            QStringLiteral("cHRM ") + QString::fromLatin1(look.pngChromaticities.toHex()),
            QStringLiteral("sRGB ") + number(look.pngSrgbIntent),
            QStringLiteral("cICP ") + QString::fromLatin1(look.pngCicp.toHex())};
}

} // namespace

// A copy made by the run keeps what decides how the picture looks and
// nothing else: the decoded picture (orientation applied) equals the
// source's, the orientation, colour fields and PNG colour chunks are the
// source's, its colour profile gives the same colours, and no other field is
// left.
class TestFaithfulCopy : public QObject
{
    Q_OBJECT

    TemporaryTemp m_temp;
    // Holds generated variants shared by the data rows and plainRemovalTurnsThePicture; m_runs
    // numbers the per-row run folders.
    QTemporaryDir m_folder;
    int m_runs = 0;

    // The caller's arguments go before -o so they edit the written copy. A file already present is
    // returned unchanged, and a failed write surfaces later as the QFile::exists check in copies.
    QString made(const QString &name, const QString &from, const QStringList &arguments)
    {
        const QString path = m_folder.filePath(name);
        if (!QFile::exists(path))
            exiftool(QStringList{QStringLiteral("-q")} + arguments + QStringList{QStringLiteral("-o"), path, from});
        return path;
    }

private Q_SLOTS:
    // Fails the whole case up front, since every row and test calls ExifTool.
    void initTestCase() { QVERIFY2(!InstalledExifTool().isEmpty(), "ExifTool is not installed"); }

    void copies_data()
    {
        QTest::addColumn<QString>("source");
        const QString hopper = Corpus + QStringLiteral("/hopper.jpg");
        // One row per orientation value 2 to 8, written numerically (#=) into IFD0.
        for (int orientation = 2; orientation <= 8; ++orientation) {
            const QString name = QStringLiteral("orientation%1.jpg").arg(orientation);
            QTest::newRow(qPrintable(name))
                << made(name, hopper, {QStringLiteral("-IFD0:Orientation#=%1").arg(orientation)});
        }
        QTest::newRow("Adobe RGB profile") << made(
            QStringLiteral("adobergb.jpg"), hopper,
            {QStringLiteral("-tagsFromFile"), Corpus + QStringLiteral("/Reagan.jpg"), QStringLiteral("-ICC_Profile")});
        // Mixes fields that must survive (profile, orientation 6, EXIF colour space 65535, interop
        // index R03) with fields that must go (GPS position, artist).
        QTest::newRow("Adobe RGB, turned, R03")
            << made(QStringLiteral("adobergb-turned.jpg"), hopper,
                    {QStringLiteral("-tagsFromFile"), Corpus + QStringLiteral("/Reagan.jpg"),
                     QStringLiteral("-ICC_Profile"), QStringLiteral("-IFD0:Orientation#=6"),
                     QStringLiteral("-ExifIFD:ColorSpace#=65535"), QStringLiteral("-InteropIndex=R03"),
                     QStringLiteral("-GPSLatitude=10"), QStringLiteral("-Artist=Someone")});
        // <= loads the profile from the fixture file; orientation 8 is added on top of a CMYK
        // picture.
        QTest::newRow("CMYK with a CMYK profile")
            << made(QStringLiteral("cmyk-profile.jpg"), Corpus + QStringLiteral("/pil_sample_cmyk.jpg"),
                    {QStringLiteral("-ICC_Profile<=") + Fixtures + QStringLiteral("/cmyk-test.icc"),
                     QStringLiteral("-IFD0:Orientation#=8")});
        // The PNG fixtures are used as they are, not generated.
        QTest::newRow("16-bit PNG, gAMA and cHRM") << Fixtures + QStringLiteral("/png16-gama-chrm.png");
        QTest::newRow("16-bit PNG, cICP and text") << Fixtures + QStringLiteral("/png16-cicp-text.png");
        const QStringList corpus{QStringLiteral("pil_sample_cmyk.jpg"),
                                 QStringLiteral("Landscape_6.jpg"),
                                 QStringLiteral("ExifTool.jpg"),
                                 QStringLiteral("Reagan.jpg"),
                                 QStringLiteral("Canon1DmkIII.jpg"),
                                 QStringLiteral("Google.jpg"),
                                 QStringLiteral("XMP.jpg"),
                                 QStringLiteral("dirty.jpg"),
                                 QStringLiteral("IPTC.jpg"),
                                 QStringLiteral("Apple.jpg"),
                                 QStringLiteral("icc_profile.png"),
                                 QStringLiteral("exif.png"),
                                 QStringLiteral("1343_exif.png"),
                                 QStringLiteral("ReaganSmallPng.png"),
                                 QStringLiteral("dirty.png"),
                                 QStringLiteral("pngtest.png"),
                                 QStringLiteral("exiv2-bug922.png")};
        // Each corpus row is named by its bare file name.
        for (const QString &name : corpus)
            QTest::newRow(qPrintable(name)) << Corpus + u'/' + name;
    }

    void copies()
    {
        QFETCH(QString, source);
        QVERIFY2(QFile::exists(source), qPrintable(source));
        // A fresh folder per row keeps OutputPathFor from finding an earlier row's output.
        const QString place = m_temp.filePath(QStringLiteral("run%1").arg(++m_runs));
        QVERIFY(QDir().mkpath(place));
        const QString photo = place + u'/' + QFileInfo(source).fileName();
        // The run works on a copy, leaving the source intact for comparison.
        QVERIFY(QFile::copy(source, photo));
        HeadlessRun run({photo}, QStringLiteral(KELVANE_PROGRAM_FOLDER));
        QVERIFY(run.runToEnd());
        // Checked first because constLast needs a non-empty list.
        QVERIFY(!run.prompts.asked.isEmpty());
        const ScriptedPrompts::Asked &closing = run.prompts.asked.constLast();
        QVERIFY2(closing.text == QStringLiteral("Done."), qPrintable(closing.text + u'\n' + closing.details));
        const QString cheap = OutputPathFor(photo);
        QVERIFY(QFile::exists(cheap));

        const QImage original = decoded(source);
        const QImage copy = decoded(cheap);
        // Only the source is checked for null; a null copy then fails the size comparison.
        QVERIFY2(!original.isNull(), qPrintable(source));
        QCOMPARE(copy.size(), original.size());
        // Exact pixel equality, with orientation already applied to both.
        QVERIFY2(copy == original, qPrintable(source));
        QCOMPARE(copy.colorSpace(), original.colorSpace());

        const ImageLook sourceLook = ReadImageLook(readAll(source));
        const ImageLook copyLook = ReadImageLook(readAll(cheap));
        // Comparing the lists makes a failure show which fact differs.
        QCOMPARE(lookFacts(copyLook), lookFacts(sourceLook));
        // ExifTool reads the orientation the copy's own EXIF gives.
        const QString orientation = valueIn(readFields(cheap), "IFD0", "Orientation");
        // The expected value is the source's orientation number, or empty when the source had
        // none.
        QCOMPARE(orientation, sourceLook.orientation ? QString::number(*sourceLook.orientation) : QString());

        // A profile is kept with its colours, if not its bytes; one that
        // holds no colours (the CMYK fixture's: a white point and names) has
        // nothing to keep.
        const QByteArray sourceProfile = iccProfileOf(source);
        const QByteArray copyProfile = iccProfileOf(cheap);
        // Samples five steps per channel of the source profile's channel count.
        const QList<quint16> grid = LcmsFixtures::sampleGrid(LcmsFixtures::channelsOf(sourceProfile), 5);
        // When the source profile converts no samples to sRGB, the copy must hold no profile at
        // all.
        if (LcmsFixtures::samplesInSrgb(sourceProfile, grid, INTENT_RELATIVE_COLORIMETRIC).isEmpty()) {
            QVERIFY2(copyProfile.isEmpty(), qPrintable(source));
        } else {
            // Compares both profiles over the grid at relative colorimetric intent. A negative
            // result fails, and up to one unit is accepted, so differently written bytes still
            // pass.
            const int difference =
                LcmsFixtures::largestColourDifference(sourceProfile, copyProfile, grid, {INTENT_RELATIVE_COLORIMETRIC});
            QVERIFY2(difference >= 0 && difference <= 1,
                     qPrintable(source + QStringLiteral(": colours differ by %1").arg(difference)));
        }

        // Fields CopyLeftovers still reports on the copy, joined for the failure message.
        const QString found = CopyLeftovers(readFields(cheap)).join(QStringLiteral("; "));
        QVERIFY2(found.isEmpty(), qPrintable(source + QStringLiteral(" still holds ") + found));
    }

    // The plain removal loses the orientation: the picture the user gets is turned.
    void plainRemovalTurnsThePicture()
    {
        // The same orientation6.jpg that copies_data made, reused by made.
        const QString source = made(QStringLiteral("orientation6.jpg"), Corpus + QStringLiteral("/hopper.jpg"),
                                    {QStringLiteral("-IFD0:Orientation#=6")});
        const QString plain = m_folder.filePath(QStringLiteral("plain.jpg"));
        // -all= removes every tag and must exit 0.
        QCOMPARE(exiftool({QStringLiteral("-all="), QStringLiteral("-o"), plain, source}), 0);
        // With orientation 6 gone, auto-transform no longer turns the picture, so the decoded
        // images differ.
        QVERIFY(decoded(plain) != decoded(source));
    }
};

QTEST_GUILESS_MAIN(TestFaithfulCopy)
#include "tst_faithfulcopy.moc"
