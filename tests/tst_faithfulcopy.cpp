#include "copy/CopyCheck.h"
#include "copy/FaithfulArguments.h"
#include "copy/MetadataRead.h"
#include "copy/SourceSummary.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Corpus = QStringLiteral(KELVANE_CORPUS);
const QString Fixtures = QStringLiteral(KELVANE_CORPUS "/../fixtures");

int exiftool(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"), arguments);
    process.waitForFinished(60000);
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QList<MetadataField> readFields(const QString &path)
{
    QByteArray json;
    exiftool(MetadataReadArguments() << path, &json);
    return ParseMetadataRead(json);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decoded(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

// A faithful copy keeps what decides how the picture looks and nothing else:
// the written-back values give the same bytes as ExifTool's own copying, the
// decoded picture (orientation and colour space applied) equals the
// source's, and no other field is left.
class TestFaithfulCopy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString made(const QString &name, const QString &from, const QStringList &arguments)
    {
        const QString path = m_folder.filePath(name);
        if (!QFile::exists(path))
            exiftool(QStringList{QStringLiteral("-q")} + arguments + QStringList{QStringLiteral("-o"), path, from});
        return path;
    }

private Q_SLOTS:
    void copies_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("leftovers"); // what the copy still holds, "" for nothing
        const QString hopper = Corpus + QStringLiteral("/hopper.jpg");
        for (int orientation = 2; orientation <= 8; ++orientation) {
            const QString name = QStringLiteral("orientation%1.jpg").arg(orientation);
            QTest::newRow(qPrintable(name))
                << made(name, hopper, {QStringLiteral("-IFD0:Orientation#=%1").arg(orientation)}) << QString();
        }
        QTest::newRow("Adobe RGB profile") << made(
            QStringLiteral("adobergb.jpg"), hopper,
            {QStringLiteral("-tagsFromFile"), Corpus + QStringLiteral("/Reagan.jpg"), QStringLiteral("-ICC_Profile")})
                                           << QString();
        QTest::newRow("Adobe RGB, turned, R03") << made(
            QStringLiteral("adobergb-turned.jpg"), hopper,
            {QStringLiteral("-tagsFromFile"), Corpus + QStringLiteral("/Reagan.jpg"), QStringLiteral("-ICC_Profile"),
             QStringLiteral("-IFD0:Orientation#=6"), QStringLiteral("-ExifIFD:ColorSpace#=65535"),
             QStringLiteral("-InteropIndex=R03"), QStringLiteral("-GPSLatitude=10"), QStringLiteral("-Artist=Someone")})
                                                << QString();
        QTest::newRow("CMYK with a CMYK profile")
            << made(QStringLiteral("cmyk-profile.jpg"), Corpus + QStringLiteral("/pil_sample_cmyk.jpg"),
                    {QStringLiteral("-ICC_Profile<=") + Fixtures + QStringLiteral("/cmyk-test.icc"),
                     QStringLiteral("-IFD0:Orientation#=8")})
            << QString();
        QTest::newRow("16-bit PNG, gAMA and cHRM") << Fixtures + QStringLiteral("/png16-gama-chrm.png") << QString();
        QTest::newRow("16-bit PNG, cICP and text") << Fixtures + QStringLiteral("/png16-cicp-text.png") << QString();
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
                                 QStringLiteral("dirty.png")};
        for (const QString &name : corpus)
            QTest::newRow(qPrintable(name)) << Corpus + u'/' + name << QString();
        QTest::newRow("pngtest.png")
            << Corpus + QStringLiteral("/pngtest.png")
            << QStringLiteral("PNG (StereoMode, VirtualImageWidth, VirtualImageHeight, VirtualPageUnits, ImageOffset");
        QTest::newRow("exiv2-bug922.png") << Corpus + QStringLiteral("/exiv2-bug922.png") << QString();
    }

    void copies()
    {
        QFETCH(QString, source);
        QFETCH(QString, leftovers);
        QVERIFY2(QFile::exists(source), qPrintable(source));
        const QList<MetadataField> fields = readFields(source);
        const LookValues values = LookValuesOf(fields);
        const QString cheap = m_folder.filePath(QStringLiteral("cheap-") + QFileInfo(source).fileName());
        const QString copied = m_folder.filePath(QStringLiteral("copied-") + QFileInfo(source).fileName());
        QFile::remove(cheap);
        QFile::remove(copied);
        const QStringList cheapArguments = FaithfulArguments(cheap, source, values);
        QVERIFY2(!cheapArguments.contains(QStringLiteral("-Orientation")), qPrintable(cheapArguments.join(u' ')));
        QCOMPARE(exiftool(cheapArguments), 0);
        QCOMPARE(exiftool(FaithfulArguments(copied, source, std::nullopt)), 0);
        QVERIFY2(contents(cheap) == contents(copied),
                 qPrintable(source + QStringLiteral(": ") + cheapArguments.join(u' ')));

        const QImage original = decoded(source);
        const QImage copy = decoded(cheap);
        QVERIFY2(!original.isNull(), qPrintable(source));
        QCOMPARE(copy.size(), original.size());
        QVERIFY2(copy == original, qPrintable(source));
        QCOMPARE(copy.colorSpace(), original.colorSpace());
        QCOMPARE(copy.colorSpace().iccProfile(), original.colorSpace().iccProfile());
        QByteArray sourceProfile;
        QByteArray copyProfile;
        exiftool({QStringLiteral("-b"), QStringLiteral("-ICC_Profile"), source}, &sourceProfile);
        exiftool({QStringLiteral("-b"), QStringLiteral("-ICC_Profile"), cheap}, &copyProfile);
        QVERIFY2(copyProfile == sourceProfile, qPrintable(source));

        const QString found = CopyLeftovers(readFields(cheap)).join(QStringLiteral("; "));
        if (leftovers.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(source + QStringLiteral(" still holds ") + found));
        else
            QVERIFY2(found.startsWith(leftovers), qPrintable(source + QStringLiteral(" holds ") + found));
    }

    // The plain removal loses the orientation: the picture the user gets is turned.
    void plainRemovalTurnsThePicture()
    {
        const QString source = made(QStringLiteral("orientation6.jpg"), Corpus + QStringLiteral("/hopper.jpg"),
                                    {QStringLiteral("-IFD0:Orientation#=6")});
        const QString plain = m_folder.filePath(QStringLiteral("plain.jpg"));
        QCOMPARE(exiftool({QStringLiteral("-all="), QStringLiteral("-o"), plain, source}), 0);
        QVERIFY(decoded(plain) != decoded(source));
    }
};

QTEST_GUILESS_MAIN(TestFaithfulCopy)
#include "tst_faithfulcopy.moc"
