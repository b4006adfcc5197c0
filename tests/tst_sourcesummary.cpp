#include "run/CopyCheck.h"
#include "run/MetadataRead.h"
#include "run/SourceSummary.h"

#include <QProcess>
#include <QTest>

namespace {

QList<MetadataField> readFields(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"),
                  {QStringLiteral("-j"), QStringLiteral("-G1"), QStringLiteral("-a"), QStringLiteral("-u"),
                   QStringLiteral("-n"), path});
    process.waitForFinished(60000);
    return ParseMetadataRead(process.readAllStandardOutput());
}

QList<MetadataField> fields(const char *json)
{
    return ParseMetadataRead(QByteArray(json));
}

} // namespace

// What a source carried, in words, and what a copy may still hold.
class TestSourceSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corpus_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lines"); // the summary's first lines
        QTest::addColumn<QString>("camera");
        QTest::addColumn<bool>("gps");
        QTest::newRow("phone with GPS") << QStringLiteral("Apple.jpg")
                                        << QStringList{QStringLiteral("GPS position: 53.38285, -1.45668"),
                                                       QStringLiteral("Camera: Apple iPhone 7"),
                                                       QStringLiteral("Dates: 2016:09:28 18:18:05"),
                                                       QStringLiteral("Software: 10.0.2"),
                                                       QStringLiteral("Thumbnails and previews: 1")}
                                        << QStringLiteral("Apple iPhone 7") << true;
        QTest::newRow("west of Greenwich, east")
            << QStringLiteral("Google.jpg") << QStringList{QStringLiteral("GPS position: 40.40007, -3.71465")}
            << QStringLiteral("Google Pixel 8 Pro") << true;
        QTest::newRow("serial in the maker notes")
            << QStringLiteral("Canon1DmkIII.jpg")
            << QStringList{QStringLiteral("GPS data"), QStringLiteral("Camera: Canon EOS-1D Mark III, serial 500292")}
            << QStringLiteral("Canon EOS-1D Mark III, serial 500292") << true;
        QTest::newRow("north-east, serial") << QStringLiteral("pr_1994_poc2.jpg")
                                            << QStringList{QStringLiteral("GPS position: 47.83180, 12.98806"),
                                                           QStringLiteral("Camera: NIKON CORPORATION NIKON D800, "
                                                                          "serial 6005896")}
                                            << QStringLiteral("NIKON CORPORATION NIKON D800, serial 6005896") << true;
        QTest::newRow("IPTC: people and captions")
            << QStringLiteral("IPTC.jpg")
            << QStringList{QStringLiteral("Dates: 2004:02:26"), QStringLiteral("People and copyright: Phil Harvey"),
                           QStringLiteral("Descriptions and comments: 5")}
            << QString() << false;
        QTest::newRow("PNG text") << QStringLiteral("PNG.png")
                                  << QStringList{QStringLiteral("People and copyright: Phil Harvey"),
                                                 QStringLiteral("Descriptions and comments: 1")}
                                  << QString() << false;
        QTest::newRow("only an orientation")
            << QStringLiteral("Landscape_6.jpg") << QStringList() << QString() << false;
    }

    void corpus()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, lines);
        QFETCH(QString, camera);
        QFETCH(bool, gps);
        const SourceSummary summary = SummariseSource(readFields(QStringLiteral(KELVANE_CORPUS "/") + file));
        QVERIFY2(summary.lines.mid(0, lines.size()) == lines, qPrintable(file + u'\n' + summary.text()));
        QCOMPARE(summary.isEmpty(), lines.isEmpty());
        QCOMPARE(summary.camera, camera);
        QCOMPARE(summary.gps, gps);
    }

    void lookValues()
    {
        const LookValues values = LookValuesOf(readFields(QStringLiteral(KELVANE_CORPUS "/pngtest.png")));
        QCOMPARE(values.orientation, QStringLiteral("5"));
        QCOMPARE(values.pngGamma, QStringLiteral("2.2"));
        QCOMPARE(values.pngSrgbRendering, QStringLiteral("1"));
        QVERIFY(!values.pngIccProfile);
        QVERIFY(LookValuesOf(readFields(QStringLiteral(KELVANE_CORPUS "/icc_profile.png"))).pngIccProfile);
    }

    void southAndWest()
    {
        const SourceSummary summary = SummariseSource(fields(R"([{"GPS:GPSLatitudeRef":"S","GPS:GPSLatitude":33.8688,
            "GPS:GPSLongitudeRef":"W","GPS:GPSLongitude":70.5,"IFD0:Make":"Acme","IFD0:Model":"Acme Z"}])"));
        QCOMPARE(summary.gpsPosition, QStringLiteral("-33.86880, -70.50000"));
        QCOMPARE(summary.camera, QStringLiteral("Acme Z"));
    }

    void leftovers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("leftovers");
        QTest::newRow("kept fields only")
            << QByteArray(R"([{"SourceFile":"a.jpg","File:FileSize":9,"IFD0:Orientation":6,"IFD0:XResolution":72,
               "ExifIFD:ColorSpace":65535,"InteropIFD:InteropIndex":"R03","ICC_Profile:ProfileDescription":"x",
               "ICC-header:ProfileDateTime":"2000","Adobe:ColorTransform":2,"JFIF:JFIFVersion":"1 1",
               "Composite:ImageSize":"1x1","PNG-cICP:ColorPrimaries":9,"PNG:Gamma":2.2}])")
            << QStringList();
        QTest::newRow("GPS and XMP") << QByteArray(
            R"([{"GPS:GPSLatitude":1,"GPS:GPSLongitude":2,"XMP-dc:Creator":"me","IFD0:Artist":"me"}])")
                                     << QStringList{QStringLiteral("GPS position (GPSLatitude, GPSLongitude)"),
                                                    QStringLiteral("IFD0 (Artist)"), QStringLiteral("XMP (Creator)")};
        QTest::newRow("PNG text and a stereo mode")
            << QByteArray(R"([{"PNG:TextualData":"x","PNG:CompressedText":"y","PNG:StereoMode":0}])")
            << QStringList{QStringLiteral("PNG text (CompressedText, TextualData)"),
                           QStringLiteral("PNG (StereoMode)")};
        QTest::newRow("other EXIF beside kept ones")
            << QByteArray(R"([{"ExifIFD:ColorSpace":1,"ExifIFD:DateTimeOriginal":"2001"}])")
            << QStringList{QStringLiteral("ExifIFD (DateTimeOriginal)")};
        QTest::newRow("not JSON") << QByteArray("Error: oops") << QStringList();
    }

    void leftovers()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, leftovers);
        QCOMPARE(CopyLeftovers(ParseMetadataRead(json)), leftovers);
    }

    void reasonAndError()
    {
        QCOMPARE(LeftoverReason({QStringLiteral("PNG text (Comment)"), QStringLiteral("IFD0 (Artist)")}),
                 QStringLiteral("copy still holds: PNG text (Comment); IFD0 (Artist)"));
        QCOMPARE(MetadataReadError(R"([{"SourceFile":"a","ExifTool:Error":"File not found"}])"),
                 QStringLiteral("File not found"));
    }
};

QTEST_GUILESS_MAIN(TestSourceSummary)
#include "tst_sourcesummary.moc"
