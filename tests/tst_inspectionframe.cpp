/*
 * Tests the frame that carries an Inspection, its file type, error, carried source facts and
 * leftover group and tag pairs, from the reader to the run, as binary through encode and decode
 * and as one base64 text line through toLine and fromLine. Round trips must give back every
 * compared value, including NULs, replacement characters, 1 MB strings, 20,000 leftovers and text
 * shaped like the protocol. Cut, lengthened, version-changed, magic-changed, made-up frames and
 * lines that are not clean base64 must give an empty optional. Two tests build inspections with
 * Inspect from metadata fields and check that carried facts summarise like the fields and that a
 * copy's read names only its leftovers.
 */
#include "inspect/Inspection.h"
#include "testsupport/TestSupport.h"

#include <QTest>

Q_DECLARE_METATYPE(Inspection)

namespace {

// An inspection with every carried flag set, named values in non-ASCII text, counts and two
// leftovers, so a round trip has something in each field.
Inspection rich()
{
    Inspection inspection;
    inspection.fileType = QStringLiteral("JPEG");
    SourceFacts &facts = inspection.carried;
    facts.gps = true;
    facts.gpsPosition = QStringLiteral("53.38285, -1.45668");
    facts.camera = true;
    facts.cameraModel = QStringLiteral("Apple iPhone 7");
    facts.serialNumber = QStringLiteral("C39S1234");
    facts.dates = true;
    facts.date = QStringLiteral("2017:06:01 12:00:00");
    facts.people = true;
    facts.person = QStringLiteral("Zoë Ångström");
    facts.software = true;
    facts.softwareName = QStringLiteral("11.2.6");
    facts.previews = 2;
    facts.descriptions = 3;
    facts.otherFields = 180;
    inspection.leftovers = {{QStringLiteral("PNG"), QStringLiteral("Comment"), {}},
                            {QStringLiteral("GPS"), QStringLiteral("GPSLatitude"), {}}};
    return inspection;
}

// Leftovers are compared by group and tag only; their third member is not checked.
void compareInspections(const Inspection &actual, const Inspection &expected)
{
    QCOMPARE(actual.fileType, expected.fileType);
    QCOMPARE(actual.error, expected.error);
    // SourceFacts is compared with ==, so a mismatch is reported without the differing values.
    QVERIFY(actual.carried == expected.carried);
    QCOMPARE(actual.leftovers.size(), expected.leftovers.size());
    for (qsizetype i = 0; i < actual.leftovers.size(); ++i) {
        QCOMPARE(actual.leftovers.at(i).group, expected.leftovers.at(i).group);
        QCOMPARE(actual.leftovers.at(i).tag, expected.leftovers.at(i).tag);
    }
}

} // namespace

// What the reader tells the run crosses a pipe as a frame: whatever a file
// puts in its values comes back as it went, and a frame that is cut, of
// another version or made up is refused, never read past its end.
class TestInspectionFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesComeBackAsTheyWent_data()
    {
        QTest::addColumn<Inspection>("inspection");
        QTest::newRow("empty") << Inspection();
        QTest::newRow("rich") << rich();
        Inspection failed;
        failed.error = QStringLiteral("File format error");
        QTest::newRow("failed read") << failed;
        Inspection nul = rich();
        // Nine bytes with a NUL in the middle; the value must come back with all nine characters,
        // not cut at the NUL.
        nul.carried.person = QString::fromUtf8(QByteArray("Ann\0Other", 9));
        nul.leftovers.append({QStringLiteral("XMP-dc"), QString::fromUtf8(QByteArray("a\0b", 3)), {}});
        QTest::newRow("NUL inside values") << nul;
        Inspection invalid = rich();
        // A file's bad UTF-8 is read as replacement characters before it gets here.
        invalid.carried.cameraModel = QString::fromUtf8("Canon \xff\xfe EOS");
        invalid.carried.date = QString::fromUtf8("\xc3");
        QTest::newRow("invalid UTF-8 read in") << invalid;
        Inspection large = rich();
        // A single value of 1024 * 1024 characters.
        large.carried.softwareName = QString(1024 * 1024, u'x');
        QTest::newRow("1 MB value") << large;
        Inspection many;
        many.fileType = QStringLiteral("PNG");
        for (int i = 0; i < 20000; ++i)
            many.leftovers.append({QStringLiteral("PNG"), QStringLiteral("Text%1").arg(i), {}});
        QTest::newRow("20,000 leftovers") << many;
        Inspection frameLike = rich();
        // A person value holding braces, a newline and ExifTool-style text must come back as data,
        // not read as protocol.
        frameLike.carried.person = QStringLiteral("{ready42}\n-ExifTool:Error=made up\n");
        QTest::newRow("a value shaped like the reader's protocol") << frameLike;
    }

    void valuesComeBackAsTheyWent()
    {
        QFETCH(Inspection, inspection);
        // The binary form must round-trip before the line form is tried.
        const std::optional<Inspection> binary = InspectionFrame::decode(InspectionFrame::encode(inspection));
        QVERIFY(binary);
        compareInspections(*binary, inspection);
        const QByteArray line = InspectionFrame::toLine(inspection);
        // One line, nothing the stay-open protocol reads as an end in it.
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.endsWith('\n'));
        QVERIFY(!line.contains('{'));
        const std::optional<Inspection> read = InspectionFrame::fromLine(line);
        QVERIFY(read);
        compareInspections(*read, inspection);
    }

    // Every cut of a frame is refused, as is a frame with bytes after its
    // record: the run never takes part of an answer for the whole.
    void aCutOrLongerFrameIsRefused()
    {
        const QByteArray frame = InspectionFrame::encode(rich());
        // Each prefix, from empty up to one byte short, must be refused.
        for (qsizetype size = 0; size < frame.size(); ++size)
            QVERIFY2(!InspectionFrame::decode(QByteArrayView(frame).first(size)), qPrintable(QString::number(size)));
        // One extra byte after a complete record is refused too.
        QVERIFY(!InspectionFrame::decode(frame + '\0'));
    }

    void framesNotMadeByThisReaderAreRefused_data()
    {
        QTest::addColumn<QByteArray>("frame");
        const QByteArray good = InspectionFrame::encode(rich());
        QByteArray version = good;
        // Byte 4 of an encoded frame holds its version and the first byte is part of its magic.
        version[4] = char(InspectionFrame::Version + 1);
        QTest::newRow("another version") << version;
        QByteArray magic = good;
        magic[0] = 'X';
        QTest::newRow("another magic") << magic;
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("ExifTool's text") << QByteArray("-File:FileType=JPEG\n-IFD0:Make=Canon\n");
        // A length that claims more than the frame holds.
        QByteArray longText = good;
        // Raising byte 5 makes a length in the frame claim more bytes than follow.
        longText[5] = char(0x7F);
        QTest::newRow("text longer than the frame") << longText;
        // A leftover count near the largest int, with nothing behind it.
        Inspection none;
        QByteArray count = InspectionFrame::encode(none);
        // For an empty inspection the frame ends in its leftover count, written high byte first:
        // 7F ... FF gives a count near the largest int with no records after it.
        count[count.size() - 4] = char(0x7F);
        count[count.size() - 1] = char(0xFF);
        QTest::newRow("huge leftover count") << count;
        QByteArray negative = InspectionFrame::encode(none);
        // A high byte of FF makes the count larger than a signed int can hold.
        negative[negative.size() - 4] = char(0xFF);
        QTest::newRow("count past a signed int") << negative;
    }

    void framesNotMadeByThisReaderAreRefused()
    {
        QFETCH(QByteArray, frame);
        QVERIFY(!InspectionFrame::decode(frame));
        // The same bytes sent as a base64 line must be refused by fromLine as well.
        QVERIFY(!InspectionFrame::fromLine(frame.toBase64() + '\n'));
    }

    void linesThatAreNotBase64AreRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("text") << QByteArray("-File:FileType=JPEG\n");
        QTest::newRow("empty") << QByteArray("\n");
        // Two complete lines in one input are refused, not read as the first.
        QTest::newRow("two lines") << (InspectionFrame::toLine(rich()) + InspectionFrame::toLine(rich()));
        // The first 41 bytes of a line: cut base64 with no newline after it.
        QTest::newRow("cut base64") << InspectionFrame::toLine(rich()).left(41);
    }

    void linesThatAreNotBase64AreRefused()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!InspectionFrame::fromLine(line));
    }

    // The facts, not words: the summary is worded where the program's
    // language is, the same as from the fields themselves.
    void factsWordTheSameSummaryAsTheFields()
    {
        const QList<MetadataField> fields{
            {QStringLiteral("GPS"), QStringLiteral("GPSLatitude"), 51.5},
            {QStringLiteral("GPS"), QStringLiteral("GPSLatitudeRef"), QStringLiteral("N")},
            {QStringLiteral("GPS"), QStringLiteral("GPSLongitude"), 0.1275},
            {QStringLiteral("GPS"), QStringLiteral("GPSLongitudeRef"), QStringLiteral("W")},
            {QStringLiteral("IFD0"), QStringLiteral("Make"), QStringLiteral("Canon")},
            {QStringLiteral("IFD0"), QStringLiteral("Model"), QStringLiteral("EOS 5D")},
            {QStringLiteral("ExifIFD"), QStringLiteral("BodySerialNumber"), QStringLiteral("1234")},
            {QStringLiteral("IFD0"), QStringLiteral("Artist"), QStringLiteral("Ann Other")},
            {QStringLiteral("File"), QStringLiteral("FileSize"), 1234}, // about the file: not carried
            {QStringLiteral("IFD0"), QStringLiteral("Orientation"), 6}, // kept in the copy: not carried
        };
        // Reads the fields as a source, so personal facts go into carried rather than leftovers.
        const Inspection inspection = Inspect(QStringLiteral("JPEG"), QString(), fields, InspectionPurpose::Source);
        const std::optional<Inspection> read = InspectionFrame::fromLine(InspectionFrame::toLine(inspection));
        QVERIFY(read);
        QList<MetadataField> content = fields;
        // The summary from fields is taken after removing those that describe the file, such as
        // FileSize.
        content.removeIf(DescribesFile);
        QCOMPARE(SummariseSource(read->carried).lines, SummariseSource(content).lines);
        // GPSLongitudeRef W turns 0.1275 into -0.12750, and the position is printed to five
        // decimals.
        QCOMPARE(SummariseSource(read->carried).text(),
                 QStringLiteral("GPS position: 51.50000, -0.12750\nCamera: Canon EOS 5D, serial 1234\n"
                                "People and copyright: Ann Other"));
        // With FileSize about the file and Orientation kept in the copy, no other field is
        // counted.
        QCOMPARE(read->carried.otherFields, 0);
        QVERIFY(read->leftovers.isEmpty());
    }

    // A copy's read names what it still holds, group and tag, and nothing
    // the copy keeps on purpose.
    void aCopysReadNamesItsLeftovers()
    {
        const QList<MetadataField> fields{
            {QStringLiteral("IFD0"), QStringLiteral("Orientation"), 6},
            {QStringLiteral("PNG"), QStringLiteral("Comment"), QStringLiteral("by Ann")},
            {QStringLiteral("ExifTool"), QStringLiteral("Warning"), QStringLiteral("damaged")},
        };
        // Read as a copy, Orientation is kept on purpose and the ExifTool warning is not metadata,
        // so only the PNG comment is left.
        const Inspection inspection = Inspect(QStringLiteral("PNG"), QString(), fields, InspectionPurpose::Copy);
        QCOMPARE(inspection.leftovers.size(), 1);
        QCOMPARE(inspection.leftovers.first().group, QStringLiteral("PNG"));
        QCOMPARE(inspection.leftovers.first().tag, QStringLiteral("Comment"));
        QVERIFY(inspection.complete());
        // A copy's read carries no source facts at all.
        QVERIFY(inspection.carried == SourceFacts());
    }
};

QTEST_GUILESS_MAIN(TestInspectionFrame)
#include "tst_inspectionframe.moc"
