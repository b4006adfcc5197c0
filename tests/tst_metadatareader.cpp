#include "copy/CleaningArguments.h"
#include "image/CleanImage.h"
#include "image/ImageLook.h"
#include "image/ImageStructure.h"
#include "inspect/CopyCheck.h"
#include "inspect/MetadataRead.h"
#include "inspect/SourceSummary.h"
#include "inspect/metadata/MetadataReader.h"
#include "testsupport/ExifToolArgs.h"
#include "testsupport/ExifToolFields.h"
#include "testsupport/TestSupport.h"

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

// ExifTool's read as the run gets it, but without the fields of the EXIF
// structure (family 0 EXIF, MakerNotes, PrintIM) when withExif is false.
QByteArray exiftoolRead(const QString &path, bool withExif)
{
    if (withExif)
        return exiftoolRead(path);
    QProcess process;
    process.start(QStringLiteral("exiftool"),
                  QStringList{QStringLiteral("-args"), QStringLiteral("-G0:1"), QStringLiteral("-a"),
                              QStringLiteral("-u"), QStringLiteral("-n"), path});
    process.waitForFinished(60000);
    QByteArray read;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        const QList<QByteArray> names = line.left(equals).split(':');
        if (equals < 0 || names.size() < 2)
            continue;
        if (names.size() == 3 && (names.at(0) == "-EXIF" || names.at(0) == "-MakerNotes"))
            continue;
        if (names.at(0) == "-PrintIM")
            continue;
        read += '-' + names.at(names.size() - 2).mid(names.size() == 3 ? 0 : 1) + ':' + names.last() + line.mid(equals)
            + '\n';
    }
    return read;
}

int exiftool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"), arguments);
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray ourRead(const QString &path)
{
    return MetadataReadingAsArgs(ReadMetadata(readAll(path)));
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

QString valueIn(const QList<MetadataField> &fields, const char *group, const char *tag)
{
    for (const MetadataField &field : fields) {
        if (field.group == QLatin1String(group) && field.tag == QLatin1String(tag))
            return field.text();
    }
    return {};
}

// A gamma to four places: ExifTool rounds the one it reads from gAMA.
QString gammaText(double gamma)
{
    return QString::number(gamma, 'f', 4);
}

QString gammaIn(const QList<MetadataField> &fields, const char *group)
{
    const QString text = valueIn(fields, group, "Gamma");
    return text.isEmpty() ? text : gammaText(text.toDouble());
}

// The fields that decide how the picture looks, as a read gives them.
QStringList lookFacts(const QList<MetadataField> &fields)
{
    return {QStringLiteral("orientation: ") + valueIn(fields, "IFD0", "Orientation"),
            QStringLiteral("colorSpace: ") + valueIn(fields, "ExifIFD", "ColorSpace"),
            QStringLiteral("exifGamma: ") + gammaIn(fields, "ExifIFD"),
            QStringLiteral("interopIndex: ") + valueIn(fields, "InteropIFD", "InteropIndex"),
            QStringLiteral("pngGamma: ") + gammaIn(fields, "PNG"),
            QStringLiteral("pngSrgbRendering: ") + valueIn(fields, "PNG", "SRGBRendering")};
}

// The same facts from the look the program reads to compose a copy.
QStringList lookFacts(const ImageLook &look)
{
    const auto number = [](const auto &value) { return value ? QString::number(*value) : QString(); };
    // ExifIFD Gamma is the gamma itself, gAMA its inverse, both in hundred-thousandths.
    const QString exifGamma = look.exifGamma ? gammaText(*look.exifGamma / 100000.0) : QString();
    const QString pngGamma = look.pngGamma && *look.pngGamma ? gammaText(100000.0 / *look.pngGamma) : QString();
    return {QStringLiteral("orientation: ") + number(look.orientation),
            QStringLiteral("colorSpace: ") + number(look.colorSpace),
            QStringLiteral("exifGamma: ") + exifGamma,
            QStringLiteral("interopIndex: ") + QString::fromLatin1(look.interopIndex),
            QStringLiteral("pngGamma: ") + pngGamma,
            QStringLiteral("pngSrgbRendering: ") + number(look.pngSrgbIntent)};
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
// fixtures and the copies the program composes of them, the fields that
// decide the look, the summary of the source and the check of the copy come
// out the same from either read, and the look the program reads to compose a
// copy is the one ExifTool reads.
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
            // ExifTool's copies keep these empty or unusual chunks, and both
            // reads see the same leftovers: the run refuses such copies either way.
            {QStringLiteral("copy-empty_ancillary_chunks.png"), {QStringLiteral("leftovers")}},
            {QStringLiteral("copy-pngtest.png"), {QStringLiteral("leftovers")}},
            // An MP4 named .jpg: ExifTool reads it as a video; this program
            // cleans JPEG and PNG only, so the file is failed.
            {QStringLiteral("issue_ghsa_hrw9_ggg3_3r4r_poc.jpg"), {QStringLiteral("complete")}},
            // Not read yet, only counted as one field a segment: FlashPix's
            // preview and JPEG-HDR's ratio image (ExifTool.jpg), FLIR's
            // records with the camera's serial, dates and thermal image.
            {QStringLiteral("ExifTool.jpg"), {QStringLiteral("previews")}},
            // The preview in the Nikon maker notes' PreviewIFD, which the EXIF
            // reader does not walk.
            {QStringLiteral("pr_1994_poc2.jpg"), {QStringLiteral("previews")}},
            // EXIF kept in a "Raw profile type exif" text chunk, which
            // decoders do not apply: the program reads a PNG's look from
            // eXIf only. The values there are the defaults anyway.
            {QStringLiteral("exiv2-bug922.png"), {QStringLiteral("look orientation")}},
            {QStringLiteral("ReaganSmallPng.png"),
             {QStringLiteral("look orientation"), QStringLiteral("look colorSpace")}},
            {QStringLiteral("FLIR.jpg"),
             {QStringLiteral("camera"), QStringLiteral("serial"), QStringLiteral("dates"), QStringLiteral("previews")}},
        };
        return allowed.value(name);
    }

    // The sources of which no copy is made, and the step that refuses it:
    // ExifTool will not write a file it cannot read whole.
    static QString expectedRefusal(const QString &name)
    {
        static const QHash<QString, QString> refused{
            // An MP4 named .jpg.
            {QStringLiteral("issue_ghsa_hrw9_ggg3_3r4r_poc.jpg"), QStringLiteral("ExifTool")},
            // Corrupted JPEG, a PNG cut short, a JPEG without its EOI marker.
            {QStringLiteral("table.jpg"), QStringLiteral("ExifTool")},
            {QStringLiteral("truncated_image.png"), QStringLiteral("ExifTool")},
            {QStringLiteral("truncated_jpeg.jpg"), QStringLiteral("ExifTool")},
        };
        return refused.value(name);
    }

    // The copy as the run makes it: ExifTool's removal, composed with the
    // source's look. Empty when made; otherwise the step that refused it.
    QString makeCopy(const QString &source, const QString &copy) const
    {
        const QString written = m_folder.filePath(QStringLiteral("written-") + QFileInfo(source).fileName());
        QFile::remove(copy);
        QFile::remove(written);
        if (exiftool(CleaningArguments(written, source)) != 0 || !QFile::exists(written))
            return QStringLiteral("ExifTool");
        const QByteArray bytes = readAll(written);
        const CleanedImage composed = ComposeCopy(bytes, ReadImageLook(readAll(source)));
        if (!composed.ok())
            return QStringLiteral("composing: ") + composed.error;
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly) || file.write(composed.changed ? composed.bytes.joined() : bytes) <= 0)
            return QStringLiteral("writing: ") + file.errorString();
        return {};
    }

private Q_SLOTS:
    void comparison_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("source"); // the file the copy was made of; empty for a source
        QTest::addColumn<QString>("refusal"); // why no copy was made of the source; empty when one was
        for (const QString &path : sources()) {
            const QString name = QFileInfo(path).fileName();
            QTest::newRow(qPrintable(name)) << path << QString() << QString();
            const QString copy = m_folder.filePath(QStringLiteral("copy-") + name);
            QTest::newRow(qPrintable(QStringLiteral("copy of ") + name)) << copy << path << makeCopy(path, copy);
        }
    }

    void comparison()
    {
        QFETCH(QString, path);
        QFETCH(QString, source);
        QFETCH(QString, refusal);
        // A copy is made of every source but those known to be refused, and
        // those are refused still, by the step that refuses them.
        if (!source.isEmpty()) {
            const QString expected = expectedRefusal(QFileInfo(source).fileName());
            QVERIFY2(refusal.section(u':', 0, 0) == expected,
                     qPrintable(QStringLiteral("refusal expected: \"%1\", found: \"%2\"").arg(expected, refusal)));
            if (!refusal.isEmpty())
                return;
        }
        // Until the EXIF structure is read here, its fields are left out of ExifTool's read.
        static const bool exifRead = [] {
            const MetadataReading nikon = ReadMetadata(readAll(Corpus + QStringLiteral("/Nikon.jpg")));
            return std::any_of(nikon.fields.begin(), nikon.fields.end(),
                               [](const MetadataField &field) { return field.group == QLatin1String("IFD0"); });
        }();
        if (!exifRead)
            qInfo("The EXIF structure is not read yet: its fields are left out of the comparison");
        const QByteArray ours = ourRead(path);
        const QByteArray theirs = exiftoolRead(path, exifRead);
        const QList<MetadataField> ourFields = ParseMetadataRead(ours);
        // A read up to the image data, as a copy is read, gives the same fields.
        const QByteArray shallow = MetadataReadingAsArgs(ReadMetadata(readAll(path), WalkDepth::UpToImageData));
        QCOMPARE(ExifToolFields::fieldLines(ParseMetadataRead(shallow)), ExifToolFields::fieldLines(ourFields));
        const QList<MetadataField> theirFields = ParseMetadataRead(theirs);
        const QString name = QFileInfo(source.isEmpty() ? path : path).fileName();
        const QStringList allowed = allowedDifferences(name);

        QStringList found;
        if (IsCompleteRead(ours) != IsCompleteRead(theirs))
            found.append(QStringLiteral("complete: %1 | %2").arg(IsCompleteRead(ours)).arg(IsCompleteRead(theirs)));
        found += differences(lookFacts(ourFields), lookFacts(theirFields));
        const QStringList lookRead = lookFacts(ReadImageLook(readAll(path)));
        for (const QString &line : differences(lookRead, lookFacts(theirFields)))
            found.append(QStringLiteral("look ") + line);
        const SourceSummary ourSummary = SummariseSource(ourFields);
        const SourceSummary theirSummary = SummariseSource(theirFields);
        found += differences(facts(ourSummary), facts(theirSummary));
        if (!source.isEmpty()) {
            const QStringList ourLeftovers = CopyLeftovers(ourFields);
            const QStringList theirLeftovers = CopyLeftovers(theirFields);
            if (ourLeftovers != theirLeftovers || !ourLeftovers.isEmpty())
                found.append(
                    QStringLiteral("leftovers: %1 | %2")
                        .arg(ourLeftovers.join(QStringLiteral("; ")), theirLeftovers.join(QStringLiteral("; "))));
        }
        found.removeIf([&](const QString &line) { return allowed.contains(line.section(u':', 0, 0)); });
        qInfo("%s: other fields %d (ours) and %d (ExifTool's)", qPrintable(name), ourSummary.otherFields,
              theirSummary.otherFields);
        QVERIFY2(found.isEmpty(), qPrintable(path + QStringLiteral(":\n  ") + found.join(QStringLiteral("\n  "))));
    }
};

QTEST_GUILESS_MAIN(TestMetadataReader)

#include "tst_metadatareader.moc"
