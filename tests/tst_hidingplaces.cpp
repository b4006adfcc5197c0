#include "copy/IccLayout.h"
#include "copy/ImageStructure.h"
#include "copy/ZlibStream.h"
#include "run/RemovalRun.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace ImageFixtures;

namespace {

const QByteArray Planted = "Jane Doe";

// Every byte of the file, and inside every compressed chunk, that may hold text.
QByteArray searchable(const QByteArray &file)
{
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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Photos that hide a name where a tag reader does not look, cleaned by the
// real run: every copy is called cleaned, holds none of the name, looks the
// same, and the summary says what only the program's own reader saw.
class TestHidingPlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!InstalledExifTool().isEmpty(), "ExifTool is not installed");
    }

    void hidingPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<QString>("summarySays"); // what the summary names; empty for nothing
        const QByteArray profile = namedProfile(Planted);
        QTest::newRow("JPEG, profile naming its owner") << "profile.jpg" << withSegments(jpeg(), iccSegments(profile, 60000))
                                                        << "colour profile named";
        QTest::newRow("JPEG, profile split over segments")
            << "split.jpg" << withSegments(jpeg(), iccSegments(profile, 200)) << "colour profile named";
        QTest::newRow("JPEG, bytes after the end") << "trailing.jpg" << jpeg() + "Jane Doe was here" << QString();
        QByteArray iccp = QByteArray("icc") + '\0' + '\0' + DeflateZlib(profile);
        QTest::newRow("PNG, compressed profile naming its owner")
            << "profile.png" << withChunks(png(), pngChunk("iCCP", iccp), true) << "colour profile named";
        QTest::newRow("PNG, private chunk") << "private.png" << withChunks(png(), pngChunk("prVt", Planted))
                                            << "prVt";
        QTest::newRow("PNG, content credentials")
            << "c2pa.png" << withChunks(png(), pngChunk("caBX", "jumb c2pa " + Planted)) << "caBX";
        QTest::newRow("PNG, unknown public chunk") << "public.png" << withChunks(png(), pngChunk("abCd", Planted))
                                                   << "abCd";
        QTest::newRow("PNG, signature and virtual page")
            << "dsig.png" << withChunks(png(), pngChunk("dSIG", Planted) + pngChunk("vpAg", QByteArray(9, '\1')))
            << "dSIG";
        QTest::newRow("PNG, bytes after the end") << "trailing.png" << png() + Planted << QString();
        QTest::newRow("animated PNG with a private chunk")
            << "animated.png" << withChunks(animatedPng(), pngChunk("prVt", Planted)) << "prVt";
    }

    void hidingPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, photo);
        QFETCH(QString, summarySays);
        TemporaryTemp temp; // the run's own tool folder
        QTemporaryDir folder;
        const QString source = folder.filePath(name);
        QVERIFY(writeFile(source, photo));
        HeadlessRun run({source}, QStringLiteral(KELVANE_PROGRAM_FOLDER));
        QList<FileVerdict> verdicts;
        connect(&run.removal, &RemovalRun::fileFinished, this,
                [&](const FileVerdict &verdict) { verdicts.append(verdict); });
        QVERIFY(run.runToEnd());
        QCOMPARE(verdicts.size(), 1);
        QVERIFY2(verdicts.first().outcome == FileVerdict::Outcome::Cleaned,
                 qPrintable(verdicts.first().reason));
        if (!summarySays.isEmpty())
            QVERIFY2(verdicts.first().summary.contains(summarySays), qPrintable(verdicts.first().summary));

        const QByteArray copy = readAll(OutputPathFor(source));
        QVERIFY(!searchable(copy).contains(Planted));
        QVERIFY(ReadImageStructure(copy).ok());
        QCOMPARE(ReadImageStructure(copy).structure.trailingBytes, 0);
        QCOMPARE(QImage::fromData(copy), QImage::fromData(photo));
        if (name.startsWith(QLatin1String("animated")))
            QCOMPARE(chunksOf(copy, "fdAT"), chunksOf(photo, "fdAT"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestHidingPlaces)
#include "tst_hidingplaces.moc"
