#include "copy/CopyCheck.h"
#include "copy/FaithfulArguments.h"
#include "copy/MetadataRead.h"
#include "copy/SourceSummary.h"
#include "copy/metadata/IccFields.h"
#include "copy/metadata/IptcReader.h"
#include "copy/metadata/MetadataReader.h"
#include "copy/metadata/PngFields.h"
#include "copy/metadata/XmpReader.h"
#include "copy/ZlibStream.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Corpus = QStringLiteral(KELVANE_CORPUS);
const QString Fixtures = QStringLiteral(KELVANE_CORPUS "/../fixtures");

QByteArray exiftoolRead(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"), MetadataReadArguments() << path);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

int exiftool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"), arguments);
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ourRead(const QString &path)
{
    return MetadataReadingAsArgs(ReadMetadata(contents(path)));
}

// The summary's facts, one "name: value" a line, without the count of other
// fields (ExifTool unfolds maker notes into hundreds of fields).
QStringList facts(const SourceSummary &summary)
{
    return {QStringLiteral("gps: %1").arg(summary.gps),
            QStringLiteral("gpsPosition: ") + summary.gpsPosition,
            QStringLiteral("camera: ") + summary.camera,
            QStringLiteral("serial: %1").arg(summary.serial),
            QStringLiteral("dates: %1").arg(summary.dates),
            QStringLiteral("people: %1").arg(summary.people),
            QStringLiteral("software: %1").arg(summary.software),
            QStringLiteral("previews: %1").arg(summary.previews),
            QStringLiteral("descriptions: %1").arg(summary.descriptions)};
}

QStringList lookFacts(const LookValues &values)
{
    return {QStringLiteral("orientation: ") + values.orientation,
            QStringLiteral("colorSpace: ") + values.colorSpace,
            QStringLiteral("exifGamma: ") + values.exifGamma,
            QStringLiteral("interopIndex: ") + values.interopIndex,
            QStringLiteral("pngGamma: ") + values.pngGamma,
            QStringLiteral("pngSrgbRendering: ") + values.pngSrgbRendering,
            QStringLiteral("pngIccProfile: %1").arg(values.pngIccProfile)};
}

// The lines of ours that differ from theirs, as "ours | theirs".
QStringList differences(const QStringList &ours, const QStringList &theirs)
{
    QStringList result;
    for (qsizetype i = 0; i < ours.size() && i < theirs.size(); ++i) {
        if (ours.at(i) != theirs.at(i))
            result.append(ours.at(i) + QStringLiteral(" | ") + theirs.at(i));
    }
    return result;
}

} // namespace

// The program's own reader against ExifTool: over the corpus, the PNG
// fixtures and the faithful copies ExifTool makes of them, the values a copy
// writes back, the summary of the source and the check of the copy come out
// the same from either read.
class TestMetadataReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    static QStringList sources()
    {
        QStringList paths;
        const QDir corpus(Corpus);
        for (const QString &name : corpus.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files))
            paths.append(corpus.filePath(name));
        const QDir fixtures(Fixtures);
        for (const QString &name : fixtures.entryList({QStringLiteral("*.png")}, QDir::Files))
            paths.append(fixtures.filePath(name));
        return paths;
    }

    // Where our reading differs from ExifTool's and we hold ours right (or the
    // difference cannot matter), by file and by fact.
    static QStringList allowedDifferences(const QString &name)
    {
        static const QHash<QString, QStringList> allowed{
        };
        return allowed.value(name);
    }

private Q_SLOTS:
    void comparison_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("source"); // the file the copy was made of; empty for a source
        for (const QString &path : sources()) {
            const QString name = QFileInfo(path).fileName();
            QTest::newRow(qPrintable(name)) << path << QString();
            const QString copy = m_folder.filePath(QStringLiteral("copy-") + name);
            QFile::remove(copy);
            exiftool(FaithfulArguments(copy, path, LookValuesOfRead(exiftoolRead(path))));
            if (QFile::exists(copy))
                QTest::newRow(qPrintable(QStringLiteral("copy of ") + name)) << copy << path;
        }
    }

    void comparison()
    {
        QFETCH(QString, path);
        QFETCH(QString, source);
        const QByteArray ours = ourRead(path);
        const QByteArray theirs = exiftoolRead(path);
        const QList<MetadataField> ourFields = ParseMetadataRead(ours);
        const QList<MetadataField> theirFields = ParseMetadataRead(theirs);
        const QString name = QFileInfo(source.isEmpty() ? path : path).fileName();
        const QStringList allowed = allowedDifferences(name);

        QStringList found;
        if (IsCompleteRead(ours) != IsCompleteRead(theirs))
            found.append(QStringLiteral("complete: %1 | %2").arg(IsCompleteRead(ours)).arg(IsCompleteRead(theirs)));
        found += differences(lookFacts(LookValuesOf(ourFields)), lookFacts(LookValuesOf(theirFields)));
        const SourceSummary ourSummary = SummariseSource(ourFields);
        const SourceSummary theirSummary = SummariseSource(theirFields);
        found += differences(facts(ourSummary), facts(theirSummary));
        if (!source.isEmpty()) {
            const QStringList ourLeftovers = CopyLeftovers(ourFields);
            const QStringList theirLeftovers = CopyLeftovers(theirFields);
            if (ourLeftovers != theirLeftovers || !ourLeftovers.isEmpty())
                found.append(QStringLiteral("leftovers: %1 | %2")
                                 .arg(ourLeftovers.join(QStringLiteral("; ")), theirLeftovers.join(QStringLiteral("; "))));
        }
        found.removeIf([&](const QString &line) {
            return allowed.contains(line.section(u':', 0, 0));
        });
        qInfo("%s: other fields %d (ours) and %d (ExifTool's)", qPrintable(name), ourSummary.otherFields,
              theirSummary.otherFields);
        QVERIFY2(found.isEmpty(), qPrintable(path + QStringLiteral(":\n  ") + found.join(QStringLiteral("\n  "))));
    }
};

QTEST_GUILESS_MAIN(TestMetadataReader)

#include "tst_metadatareader.moc"
