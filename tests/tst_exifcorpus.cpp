#include "image/ImageStructure.h"
#include "inspect/MetadataRead.h"
#include "inspect/metadata/ExifReader.h"
#include "testsupport/ExifToolFields.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <optional>
#include <utility>

using namespace ExifToolFields;

namespace {

// The EXIF structure of a corpus file and where it starts in the file.
std::optional<std::pair<QByteArray, qint64>> exifOf(const QByteArray &file)
{
    const StructureRead read = ReadImageStructure(file);
    for (const StructurePart &part : read.structure.parts) {
        if (part.marker == 0xe1 && part.identifier == "Exif" && part.dataSize > 6)
            return std::pair{file.mid(part.dataOffset + 6, part.dataSize - 6), qint64(part.dataOffset + 6)};
        if (part.name == "eXIf" && part.dataSize > 0)
            return std::pair{file.mid(part.dataOffset, part.dataSize), qint64(part.dataOffset)};
    }
    return std::nullopt;
}

} // namespace

// The EXIF of the corpus's photos, read here as ExifTool reads it, and the
// same structures damaged, read without a fault.
class TestExifCorpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damagedCorpusStructures_data();
    void damagedCorpusStructures();
    void corpusMatchesExifTool_data();
    void corpusMatchesExifTool();
};

void TestExifCorpus::damagedCorpusStructures_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"Canon1DmkIII.jpg", "Apple.jpg", "pr_1994_poc2.jpg", "exif.png"})
        QTest::newRow(name) << QDir(QStringLiteral(KELVANE_CORPUS)).filePath(QString::fromLatin1(name));
}

// Real structures with a few bytes changed or cut short, the same each run:
// every reading ends with fields of its own groups only, and the sanitizer
// build sees no read outside the bytes.
void TestExifCorpus::damagedCorpusStructures()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto exif = exifOf(file.readAll());
    QVERIFY(exif);
    QRandomGenerator random(20261213);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = exif->first;
        const int changes = 1 + int(random.bounded(4));
        for (int i = 0; i < changes; ++i)
            damaged[int(random.bounded(damaged.size()))] = char(random.bounded(256));
        if (round % 10 == 0)
            damaged.truncate(int(random.bounded(damaged.size())));
        QList<MetadataField> fields;
        // An empty directory is no fault: no reason and no field is a fair answer.
        const QString reason = ReadExifFields(damaged, fields);
        for (const MetadataField &field : std::as_const(fields))
            QVERIFY2(isExifField(field) || field.tag.startsWith(QLatin1String("MakerNote")),
                     qPrintable(QStringLiteral("round %1: %2:%3").arg(round).arg(field.group, field.tag)));
    }
}

void TestExifCorpus::corpusMatchesExifTool_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(KELVANE_CORPUS));
    const QStringList names =
        corpus.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        if (file.open(QIODevice::ReadOnly) && exifOf(file.readAll()))
            QTest::newRow(qPrintable(name)) << file.fileName();
    }
}

void TestExifCorpus::corpusMatchesExifTool()
{
    QFETCH(QString, path);

    // Where this reader and ExifTool part on purpose, by file and field
    // ("+" only this reader gives it, "-" only ExifTool).
    static const QStringList allowed{
        // ExifTool reads these maker notes into many fields of their own
        // groups and prints no field for the block; the reader keeps the
        // block as one field so that the summary counts it.
        QStringLiteral("Canon1DmkIII.jpg +ExifIFD:MakerNoteCanon"),
        QStringLiteral("smiley2.jpg +ExifIFD:MakerNoteCanon"),
        QStringLiteral("Nikon.jpg +ExifIFD:MakerNoteNikon"),
        QStringLiteral("pr_1994_poc2.jpg +ExifIFD:MakerNoteNikon"),
        // Maker notes Exiv2 does not know (Apple, FLIR): the block as
        // ExifTool names a maker note it does not know.
        QStringLiteral("Apple.jpg +ExifIFD:MakerNoteUnknown"),
        QStringLiteral("FLIR.jpg +ExifIFD:MakerNoteUnknown"),
    };

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto exif = exifOf(file.readAll());
    QVERIFY(exif);
    QList<MetadataField> ours;
    const QString reason = ReadExifFields(exif->first, ours, exif->second);
    QVERIFY2(reason.isEmpty(), qPrintable(reason));

    const QList<MetadataField> theirs = exifToolFields(path);

    QStringList ourLines = fieldLines(ours);
    QStringList theirLines = fieldLines(theirs);
    const QString name = QFileInfo(path).fileName();
    QStringList differences;
    const auto compare = [&](const QStringList &from, const QStringList &against, QChar sign) {
        for (const QString &line : from) {
            if (against.contains(line))
                continue;
            const QString field = line.section(u'=', 0, 0);
            if (!allowed.contains(name + u' ' + sign + field))
                differences.append(sign + line.left(160));
        }
    };
    compare(ourLines, theirLines, u'+');
    compare(theirLines, ourLines, u'-');
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestExifCorpus)
#include "tst_exifcorpus.moc"
