#include "copy/CopyCheck.h"
#include "copy/CleanImage.h"
#include "copy/CleaningArguments.h"
#include "copy/ImageLook.h"
#include "copy/ImageStructure.h"
#include "copy/MetadataRead.h"
#include "copy/SourceSummary.h"
#include "copy/ZlibStream.h"
#include "copy/metadata/IccFields.h"
#include "copy/metadata/IptcReader.h"
#include "copy/metadata/MetadataReader.h"
#include "copy/metadata/PhotoshopReader.h"
#include "copy/metadata/PngFields.h"
#include "copy/metadata/XmpReader.h"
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

QStringList fieldLines(const QList<MetadataField> &fields)
{
    QStringList lines;
    for (const MetadataField &field : fields)
        lines.append(field.group + u':' + field.tag + u'=' + field.text());
    return lines;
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

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk;
    const quint32 length = quint32(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(char(length >> shift));
    chunk += type + data;
    const quint32 crc = PngChunkCrc(type + data);
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(char(crc >> shift));
    return chunk;
}

// A small PNG of the fixtures with the chunk put before its end.
QByteArray pngWith(const QByteArray &chunk)
{
    QByteArray png = readAll(Fixtures + QStringLiteral("/png16-gama-chrm.png"));
    png.insert(png.size() - 12, chunk);
    return png;
}

// A small JPEG of the corpus with the segment put after its start marker.
QByteArray jpegWith(quint8 marker, const QByteArray &payload)
{
    QByteArray jpeg = readAll(Corpus + QStringLiteral("/Landscape_6.jpg"));
    QByteArray segment("\xFF");
    segment.append(char(marker));
    segment.append(char((payload.size() + 2) >> 8));
    segment.append(char((payload.size() + 2) & 0xFF));
    jpeg.insert(2, segment + payload);
    return jpeg;
}

QStringList texts(std::initializer_list<const char *> items)
{
    QStringList result;
    for (const char *item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift));
    return bytes;
}

// An ICC profile's header and tag table: `count` entries, the first at
// offset and size; the profile is as long as the header says.
QByteArray iccProfile(quint32 count, quint32 offset, quint32 size)
{
    QByteArray profile(128, '\0');
    profile.replace(36, 4, "acsp");
    profile += bigEndian32(count) + "desc" + bigEndian32(offset) + bigEndian32(size);
    profile += QByteArray("desc\0\0\0\0") + bigEndian32(4) + "abc";
    profile.replace(0, 4, bigEndian32(quint32(profile.size())));
    return profile;
}

// What a reader said went wrong: its reason, the file's error and every warning.
QString problemsOf(const QString &reason, const MetadataReading &reading, const QList<MetadataField> &fields)
{
    QStringList problems{reason, reading.error};
    for (const MetadataField &field : reading.fields + fields) {
        if (field.group == QLatin1String("ExifTool"))
            problems.append(field.text());
    }
    problems.removeAll(QString());
    return problems.join(QStringLiteral("; "));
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
            {QStringLiteral("ReaganSmallPng.png"), {QStringLiteral("look orientation"), QStringLiteral("look colorSpace")}},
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
        QCOMPARE(fieldLines(ParseMetadataRead(shallow)), fieldLines(ourFields));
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
    // Hostile and broken parts: each read stops with a reason or keeps what
    // came before the fault, and never reads outside its bytes (the table runs
    // under the sanitizers too).
    void malformed_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // part of the reason given

        const QByteArray rdf("<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                             "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
                             "xmlns:dc='http://purl.org/dc/elements/1.1/'>");
        QTest::newRow("XMP cut short") << QStringLiteral("xmp") << rdf + "<dc:title><rdf:Alt><rdf:li>Tit"
                                       << QStringLiteral("not well-formed");
        QByteArray bomb("<?xml version='1.0'?><!DOCTYPE x [<!ENTITY a 'aaaaaaaaaa'>");
        for (char level = 'b'; level <= 'k'; ++level)
            bomb += "<!ENTITY " + QByteArray(1, level) + " '"
                + QByteArray(1, char(level - 1)).prepend('&').append(';').repeated(10) + "'>";
        bomb += "]>" + rdf + "<dc:title>&k;</dc:title></rdf:Description></rdf:RDF></x:xmpmeta>";
        QTest::newRow("XMP entity bomb") << QStringLiteral("xmp") << bomb << QStringLiteral("document type");
        QByteArray deep = rdf + "<dc:creator rdf:parseType='Resource'>";
        deep += QByteArray("<dc:a rdf:parseType='Resource'>").repeated(200) + "x" + QByteArray("</dc:a>").repeated(200)
            + "</dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>";
        QTest::newRow("XMP nested too deep") << QStringLiteral("xmp") << deep << QStringLiteral("deeper");
        QTest::newRow("XMP too large") << QStringLiteral("xmp") << QByteArray(LargestXmpSize + 1, ' ')
                                       << QStringLiteral("larger");
        QTest::newRow("XMP not XML") << QStringLiteral("xmp") << QByteArray("\x00\xFF\xFE<<<>>>")
                                     << QStringLiteral("not well-formed");

        QTest::newRow("IPTC length past the end") << QStringLiteral("iptc")
                                                  << QByteArray("\x1C\x02\x05\x00\x04Test\x1C\x02\x19\x00\x50"
                                                                "abc",
                                                                17)
                                                  << QStringLiteral("claims 80 bytes");
        QTest::newRow("IPTC extended length huge") << QStringLiteral("iptc")
                                                   << QByteArray("\x1C\x02\x19\x80\x04\xFF\xFF\xFF\xFF"
                                                                 "abc",
                                                                 12)
                                                   << QStringLiteral("claims");
        QTest::newRow("IPTC extended length of 9 bytes")
            << QStringLiteral("iptc") << QByteArray("\x1C\x02\x19\x80\x09\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 14)
            << QStringLiteral("extended length");

        QTest::newRow("8BIM length past the end") << QStringLiteral("photoshop")
                                                  << QByteArray("8BIM\x04\x04\x00\x00\x00\x00\x10\x00"
                                                                "abcd",
                                                                16)
                                                  << QStringLiteral("claims 4096 bytes");
        QTest::newRow("8BIM name past the end") << QStringLiteral("photoshop")
                                                << QByteArray("8BIM\x04\x04\xF0"
                                                              "abcdefgh",
                                                              15)
                                                << QStringLiteral("cut short");
        QTest::newRow("8BIM holding broken IPTC")
            << QStringLiteral("photoshop")
            << QByteArray("8BIM\x04\x04\x00\x00\x00\x00\x00\x06\x1C\x02\x19\x00\x40"
                          "a",
                          18)
            << QStringLiteral("claims 64");

        QTest::newRow("ICC tag table past the end")
            << QStringLiteral("icc") << iccProfile(1, 144, 4000) << QStringLiteral("runs past");
        QTest::newRow("ICC tag count huge")
            << QStringLiteral("icc") << iccProfile(0xFFFFFFFF, 144, 15) << QStringLiteral("damaged");
        QTest::newRow("ICC shorter than its header")
            << QStringLiteral("icc") << QByteArray(100, '\0') << QStringLiteral("cut short");

        QTest::newRow("zTXt inflating huge")
            << QStringLiteral("png")
            << pngWith(pngChunk("zTXt",
                                QByteArray("Comment\0\0", 9) + DeflateZlib(QByteArray(LargestInflatedText + 1, 'a'))))
            << QStringLiteral("Error inflating Comment");
        QTest::newRow("zTXt damaged") << QStringLiteral("png")
                                      << pngWith(pngChunk("zTXt", QByteArray("Comment\0\0xyz", 12)))
                                      << QStringLiteral("Error inflating Comment");
        QTest::newRow("iTXt with bad flags")
            << QStringLiteral("png") << pngWith(pngChunk("iTXt", QByteArray("Title\0\x07\x00\0\0text", 14)))
            << QStringLiteral("");
        QTest::newRow("iTXt without its language")
            << QStringLiteral("png") << pngWith(pngChunk("iTXt", QByteArray("Title\0\x00\x00en", 10)))
            << QStringLiteral("");
        QTest::newRow("iCCP with a broken profile")
            << QStringLiteral("png")
            << pngWith(pngChunk("iCCP", QByteArray("icc\0\0", 5) + DeflateZlib(iccProfile(1, 144, 4000))))
            << QStringLiteral("runs past");
        QTest::newRow("PNG cut inside a chunk")
            << QStringLiteral("png") << pngWith(pngChunk("tEXt", "Comment\0hello")).first(70)
            << QStringLiteral("claims");

        QTest::newRow("MPF entry count huge")
            << QStringLiteral("jpeg") << jpegWith(0xE2, QByteArray("MPF\0MM\0\x2A\0\0\0\x08\xFF\xFF", 14))
            << QStringLiteral("Bad MPF");
        QTest::newRow("APP13 8BIM past the end")
            << QStringLiteral("jpeg")
            << jpegWith(0xED,
                        QByteArray("Photoshop 3.0\0008BIM\x04\x04\0\0\x7F\xFF\xFF\xFF"
                                   "ab",
                                   28))
            << QStringLiteral("claims");
        QTest::newRow("JPEG-HDR without its ratio image")
            << QStringLiteral("jpeg") << jpegWith(0xEB, QByteArray("HDR_RI ver=11 ln0=")) << QString();
        QTest::newRow("ICC chunks of a broken profile")
            << QStringLiteral("jpeg")
            << jpegWith(0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + iccProfile(300, 144, 4))
            << QStringLiteral("damaged");
    }

    void malformed()
    {
        QFETCH(QString, reader);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QList<MetadataField> fields;
        MetadataReading reading;
        QString problem;
        int blocks = 0;
        if (reader == QLatin1String("xmp"))
            problem = ReadXmpFields(bytes, fields);
        else if (reader == QLatin1String("iptc"))
            problem = ReadIptcFields(bytes, 1, fields);
        else if (reader == QLatin1String("photoshop"))
            problem = ReadPhotoshopFields(bytes, blocks, fields);
        else if (reader == QLatin1String("icc"))
            problem = ReadIccFields(bytes, fields);
        else
            reading = ReadMetadata(bytes);
        const QString problems = problemsOf(problem, reading, fields);
        QVERIFY2(problems.contains(reason), qPrintable(problems));
        if (reason.isEmpty())
            QVERIFY2(problems.isEmpty() || !reading.fields.isEmpty(), qPrintable(problems));
    }

    void partialFieldsKept()
    {
        // The dataset before the broken one is still read.
        QList<MetadataField> fields;
        const QString problem = ReadIptcFields(QByteArray("\x1C\x02\x05\x00\x04Test\x1C\x02\x19\x00\x50"
                                                          "abc",
                                                          17),
                                               1, fields);
        QVERIFY(!problem.isEmpty());
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields.first().tag, QStringLiteral("ObjectName"));
        QCOMPARE(fields.first().text(), QStringLiteral("Test"));
    }

    // What MetadataReadingAsArgs prints reads back through the engine's parser.
    void argsRoundTrip_data()
    {
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("fields"); // group, tag, value, ...
        QTest::addColumn<QStringList>("parsed"); // what comes back, the same form
        QTest::newRow("plain") << QStringLiteral("JPEG") << QString()
                               << texts({"IFD0", "Orientation", "6", "XMP-dc", "Creator", "Someone"})
                               << texts({"IFD0", "Orientation", "6", "XMP-dc", "Creator", "Someone"});
        QTest::newRow("line breaks") << QStringLiteral("PNG") << QString()
                                     << texts({"PNG", "Comment", "one\ntwo\r\nthree"})
                                     << texts({"PNG", "Comment", "one.two..three"});
        QTest::newRow("equals and colons in values")
            << QStringLiteral("JPEG") << QString() << texts({"IPTC", "Caption-Abstract", "a=b: c"})
            << texts({"IPTC", "Caption-Abstract", "a=b: c"});
        QTest::newRow("comment kept, warnings left out")
            << QStringLiteral("JPEG") << QString() << texts({"File", "Comment", "hello", "ExifTool", "Warning", "odd"})
            << texts({"File", "Comment", "hello"});
        QTest::newRow("failed") << QStringLiteral("PNG")
                                << QStringLiteral("The PNG ends at byte 40\nwithout its end chunk")
                                << texts({"PNG", "ImageWidth", "16"}) << texts({"PNG", "ImageWidth", "16"});
        QTest::newRow("neither JPEG nor PNG")
            << QString() << QStringLiteral("The file is neither a JPEG nor a PNG") << QStringList() << QStringList();
    }

    void argsRoundTrip()
    {
        QFETCH(QString, fileType);
        QFETCH(QString, error);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, parsed);
        MetadataReading reading{fileType, error, {}};
        for (qsizetype i = 0; i + 2 < fields.size(); i += 3)
            reading.fields.append({fields.at(i), fields.at(i + 1), fields.at(i + 2)});
        const QByteArray args = MetadataReadingAsArgs(reading);
        QVERIFY2(args.isEmpty() || fileType.isEmpty() || args.startsWith("-File:FileType=" + fileType.toUtf8() + '\n'),
                 args.constData());
        QStringList back;
        for (const MetadataField &field : ParseMetadataRead(args))
            back << field.group << field.tag << field.text();
        QCOMPARE(back, parsed);
        QCOMPARE(IsCompleteRead(args), error.isEmpty() && !fileType.isEmpty());
        QCOMPARE(MetadataReadError(args), QString(error).replace(u'\n', u'.'));
    }

    void realFileRoundTrip()
    {
        const MetadataReading reading = ReadMetadata(readAll(Corpus + QStringLiteral("/IPTC.jpg")));
        QCOMPARE(reading.fileType, QStringLiteral("JPEG"));
        QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
        const QByteArray args = MetadataReadingAsArgs(reading);
        QVERIFY(IsCompleteRead(args));
        QList<MetadataField> expected = reading.fields;
        expected.removeIf([](const MetadataField &field) { return field.group == QLatin1String("ExifTool"); });
        const QList<MetadataField> back = ParseMetadataRead(args);
        QCOMPARE(back.size(), expected.size());
        for (qsizetype i = 0; i < back.size(); ++i) {
            QCOMPARE(back.at(i).group, expected.at(i).group);
            QCOMPARE(back.at(i).tag, expected.at(i).tag);
            QCOMPARE(back.at(i).text(), expected.at(i).text());
        }
    }
};

QTEST_GUILESS_MAIN(TestMetadataReader)

#include "tst_metadatareader.moc"
