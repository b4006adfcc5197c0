/*
 * Checks how ExifTool's metadata lines for a source photo become a readable summary, and which
 * fields a cleaned copy may still hold. `readFields` runs the installed exiftool with
 * `MetadataReadArguments` on a corpus file, while `fields` parses literal lines in the same
 * `-Group:Tag=value` form, so some cases need no tool. `ParseMetadataRead` turns the lines into
 * fields, and `SummariseSource` builds the summary lines with camera, serial and GPS facts.
 * `CopyLeftovers` names the fields left after removal, grouped by family. `ReadImageLook` reads
 * orientation, gamma, rendering intent and ICC data straight from the image bytes.
 */
#include "image/ImageLook.h"
#include "inspect/CopyCheck.h"
#include "inspect/MetadataRead.h"
#include "inspect/SourceSummary.h"
#include "testsupport/ExifToolArgs.h"
#include "testsupport/TestSupport.h"

#include <QProcess>
#include <QTest>

namespace {

// Runs exiftool synchronously and waits up to 60 seconds; whatever standard output was collected,
// possibly nothing if the tool could not start, is what gets parsed.
QList<MetadataField> readFields(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"), MetadataReadArguments() << path);
    process.waitForFinished(60000);
    return ParseMetadataRead(process.readAllStandardOutput());
}

// Parses literal text as if exiftool had printed it, so a test controls every field exactly.
QList<MetadataField> fields(const char *lines)
{
    return ParseMetadataRead(QByteArray(lines));
}

} // namespace

// What a source carried, in words, and what a copy may still hold.
class TestSourceSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the expected leading summary lines in order, the expected camera text (empty
    // when none is reported) and whether GPS data counts as present.
    void corpus_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lines"); // the summary's first lines
        QTest::addColumn<QString>("camera");
        QTest::addColumn<bool>("gps");
        // Shows the order lines take: GPS position, camera, dates, software, then a count of
        // thumbnails and previews.
        QTest::newRow("phone with GPS") << QStringLiteral("Apple.jpg")
                                        << QStringList{QStringLiteral("GPS position: 53.38285, -1.45668"),
                                                       QStringLiteral("Camera: Apple iPhone 7"),
                                                       QStringLiteral("Dates: 2016:09:28 18:18:05"),
                                                       QStringLiteral("Software: 10.0.2"),
                                                       QStringLiteral("Thumbnails and previews: 1")}
                                        << QStringLiteral("Apple iPhone 7") << true;
        // A western longitude comes out as a negative number beside a positive latitude.
        QTest::newRow("west of Greenwich, east")
            << QStringLiteral("Google.jpg") << QStringList{QStringLiteral("GPS position: 40.40007, -3.71465")}
            << QStringLiteral("Google Pixel 8 Pro") << true;
        // GPS data without a usable position gives the bare line "GPS data" and still sets `gps`;
        // a serial found in the maker notes is appended to the camera as ", serial N".
        QTest::newRow("serial in the maker notes")
            << QStringLiteral("Canon1DmkIII.jpg")
            << QStringList{QStringLiteral("GPS data"), QStringLiteral("Camera: Canon EOS-1D Mark III, serial 500292")}
            << QStringLiteral("Canon EOS-1D Mark III, serial 500292") << true;
        QTest::newRow("north-east, serial") << QStringLiteral("pr_1994_poc2.jpg")
                                            << QStringList{QStringLiteral("GPS position: 47.83180, 12.98806"),
                                                           QStringLiteral("Camera: NIKON CORPORATION NIKON D800, "
                                                                          "serial 6005896")}
                                            << QStringLiteral("NIKON CORPORATION NIKON D800, serial 6005896") << true;
        // No camera line is expected, so `camera` is empty and the serial check at the end of
        // `corpus` expects false.
        QTest::newRow("IPTC: people and captions")
            << QStringLiteral("IPTC.jpg")
            << QStringList{QStringLiteral("Dates: 2004:02:26"), QStringLiteral("People and copyright: Phil Harvey"),
                           QStringLiteral("Descriptions and comments: 5")}
            << QString() << false;
        QTest::newRow("PNG text") << QStringLiteral("PNG.png")
                                  << QStringList{QStringLiteral("People and copyright: Phil Harvey"),
                                                 QStringLiteral("Descriptions and comments: 1")}
                                  << QString() << false;
        // A file carrying only an orientation gives no summary lines at all, and the summary then
        // reports itself empty.
        QTest::newRow("only an orientation")
            << QStringLiteral("Landscape_6.jpg") << QStringList() << QString() << false;
    }

    void corpus()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, lines);
        QFETCH(QString, camera);
        QFETCH(bool, gps);
        // `KELVANE_CORPUS` is a string literal joined at compile time with "/" to give the corpus
        // folder.
        const SourceSummary summary = SummariseSource(readFields(QStringLiteral(KELVANE_CORPUS "/") + file));
        // Only the first `lines.size()` lines are compared, so the summary may go on with more; on
        // failure the file name and full summary text are printed.
        QVERIFY2(summary.lines.mid(0, lines.size()) == lines, qPrintable(file + u'\n' + summary.text()));
        QCOMPARE(summary.isEmpty(), lines.isEmpty());
        QCOMPARE(summary.camera, camera);
        // A serial is expected exactly when the expected camera text contains ", serial ".
        QCOMPARE(summary.serial, camera.contains(QLatin1String(", serial ")));
        QCOMPARE(summary.gps, gps);
    }

    // The look the copy carries again, read by the program from the photo's bytes.
    void lookValues()
    {
        // The look is read from the file's bytes by the program itself, not through exiftool.
        const ImageLook look = ReadImageLook(readAll(QStringLiteral(KELVANE_CORPUS "/pngtest.png")));
        QCOMPARE(look.orientation, std::optional<quint16>(5));
        QCOMPARE(look.pngGamma, std::optional<quint32>(45455));
        QCOMPARE(look.pngSrgbIntent, std::optional<quint8>(1));
        QVERIFY(look.iccProfile.isEmpty());
        // This corpus file carries an embedded ICC profile, so the profile must come back
        // non-empty.
        QVERIFY(!ReadImageLook(readAll(QStringLiteral(KELVANE_CORPUS "/icc_profile.png"))).iccProfile.isEmpty());
    }

    void southAndWest()
    {
        // South and west references make both coordinates negative, and they are printed to five
        // decimals, so 70.5 becomes -70.50000; with make Acme and a model already starting with
        // it, the expected camera is the model alone.
        const SourceSummary summary = SummariseSource(fields("-GPS:GPSLatitudeRef=S\n-GPS:GPSLatitude=33.8688\n"
                                                             "-GPS:GPSLongitudeRef=W\n-GPS:GPSLongitude=70.5\n"
                                                             "-IFD0:Make=Acme\n-IFD0:Model=Acme Z\n"));
        QCOMPARE(summary.gpsPosition, QStringLiteral("-33.86880, -70.50000"));
        QCOMPARE(summary.camera, QStringLiteral("Acme Z"));
    }

    // Each expected leftover reads "Group (Tag, Tag)"; the first row lists fields that are allowed
    // to stay on a copy, so none of them is reported.
    void leftovers_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QStringList>("leftovers");
        QTest::newRow("kept fields only")
            << QByteArray("-ExifTool:ExifToolVersion=12.57\n-System:FileName=a.jpg\n-File:FileSize=9\n"
                          "-IFD0:Orientation=6\n-IFD0:XResolution=72\n-ExifIFD:ColorSpace=65535\n"
                          "-InteropIFD:InteropIndex=R03\n-ICC_Profile:ProfileDescription=x\n"
                          "-ICC-header:ProfileDateTime=2000\n-Adobe:ColorTransform=2\n-JFIF:JFIFVersion=1 1\n"
                          "-Composite:ImageSize=1x1\n-PNG-cICP:ColorPrimaries=9\n-PNG:Gamma=2.2\n")
            << QStringList();
        // GPS latitude and longitude are reported under one "GPS position" entry, and the XMP-dc
        // group is reported simply as XMP.
        QTest::newRow("GPS and XMP") << QByteArray("-GPS:GPSLatitude=1\n-GPS:GPSLongitude=2\n-IFD0:Artist=me\n"
                                                   "-XMP-dc:Creator=me\n")
                                     << QStringList{QStringLiteral("GPS position (GPSLatitude, GPSLongitude)"),
                                                    QStringLiteral("IFD0 (Artist)"), QStringLiteral("XMP (Creator)")};
        // PNG text chunks are listed apart from other PNG fields.
        QTest::newRow("PNG text and a stereo mode")
            << QByteArray("-PNG:CompressedText=y\n-PNG:TextualData=x\n-PNG:StereoMode=0\n")
            << QStringList{QStringLiteral("PNG text (CompressedText, TextualData)"),
                           QStringLiteral("PNG (StereoMode)")};
        // A kept tag in a group does not hide a non-kept tag from the same group.
        QTest::newRow("other EXIF beside kept ones")
            << QByteArray("-ExifIFD:ColorSpace=1\n-ExifIFD:DateTimeOriginal=2001\n")
            << QStringList{QStringLiteral("ExifIFD (DateTimeOriginal)")};
        QTest::newRow("a JPEG comment") << QByteArray("-File:FileType=JPEG\n-File:Comment=taken at home\n")
                                        << QStringList{QStringLiteral("File (Comment)")};
        // A value holding '=' and ':' still yields the tag Title in group XMP.
        QTest::newRow("a value with '=' and ':'")
            << QByteArray("-XMP-dc:Title=a=b: c\n") << QStringList{QStringLiteral("XMP (Title)")};
        // Lines not in ExifTool's `-Group:Tag=value` form produce no fields, so nothing is
        // reported.
        QTest::newRow("not ExifTool's lines") << QByteArray("Error: oops\n[{\"a\": 1}]") << QStringList();
    }

    void leftovers()
    {
        QFETCH(QByteArray, read);
        QFETCH(QStringList, leftovers);
        QCOMPARE(CopyLeftovers(ParseMetadataRead(read)), leftovers);
    }

    void reasonAndError()
    {
        // The reason is a fixed prefix followed by the leftovers joined with "; ".
        QCOMPARE(LeftoverReason({QStringLiteral("PNG text (Comment)"), QStringLiteral("IFD0 (Artist)")}),
                 QStringLiteral("could not be removed, so no copy was kept: PNG text (Comment); IFD0 (Artist)"));
        // The error text is the value of the ExifTool:Error field; other fields around it are
        // ignored.
        QCOMPARE(MetadataReadError("-ExifTool:ExifToolVersion=12.57\n-ExifTool:Error=File not found\n"),
                 QStringLiteral("File not found"));
    }
};

// Runs the tests with a core application only, since no window is shown.
QTEST_GUILESS_MAIN(TestSourceSummary)
#include "tst_sourcesummary.moc"
