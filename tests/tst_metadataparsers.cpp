/*
 * Feeds the program's metadata readers broken or hostile bytes and checks that each read reports a
 * reason, keeps what came before the fault, or both. Helpers build the inputs: pngChunk and
 * pngWith put a chunk into a fixture PNG, jpegWith puts a segment into a corpus JPEG, and
 * iccProfile builds a profile whose tag table claims what the row needs. XMP, IPTC, Photoshop and
 * ICC bytes go straight to their readers, while PNG and JPEG files go through ReadMetadata, and
 * problemsOf gathers every reported problem into one string. A second group writes a
 * MetadataReading with MetadataReadingAsArgs and parses it back. It checks which fields survive,
 * how line breaks and warnings are handled, and what IsCompleteRead and MetadataReadError report.
 */
#include "image/ZlibStream.h"
#include "inspect/MetadataRead.h"
#include "inspect/metadata/IccFields.h"
#include "inspect/metadata/IptcReader.h"
#include "inspect/metadata/MetadataReader.h"
#include "inspect/metadata/PhotoshopReader.h"
#include "inspect/metadata/PngFields.h"
#include "inspect/metadata/XmpReader.h"
#include "testsupport/ExifToolArgs.h"
#include "testsupport/TestSupport.h"

#include <QTest>

namespace {

// Builds a PNG chunk: the data length as four big-endian bytes, the type, the data, then the CRC
// over type and data only; 3 data bytes give length 00 00 00 03 and a 15-byte chunk.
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
    // A PNG's last 12 bytes are its end chunk (length, type and CRC, with no data), so inserting
    // at size - 12 puts the new chunk just before it.
    QByteArray png = readAll(QStringLiteral(KELVANE_CORPUS "/../fixtures/png16-gama-chrm.png"));
    png.insert(png.size() - 12, chunk);
    return png;
}

// A small JPEG of the corpus with the segment put after its start marker.
QByteArray jpegWith(quint8 marker, const QByteArray &payload)
{
    // Offset 2 is right after the start marker; the length counts its own two bytes, so a 14-byte
    // payload gets 16, written 0x00 0x10.
    QByteArray jpeg = readAll(corpusPath(QStringLiteral("Landscape_6.jpg")));
    QByteArray segment("\xFF");
    segment.append(char(marker));
    segment.append(char((payload.size() + 2) >> 8));
    segment.append(char((payload.size() + 2) & 0xFF));
    jpeg.insert(2, segment + payload);
    return jpeg;
}

// Builds a list from UTF-8 literals, used for the rows' field triples.
QStringList texts(std::initializer_list<const char *> items)
{
    QStringList result;
    for (const char *item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

// Four bytes, most significant first: 144 becomes 00 00 00 90.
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
    // A 128-byte header of zeros except for "acsp" at offset 36 and, once known, the total size at
    // offset 0.
    QByteArray profile(128, '\0');
    profile.replace(36, 4, "acsp");
    // The tag count, then one "desc" entry with the given offset and size, whatever count says;
    // any count above 1 claims entries the bytes do not hold.
    profile += bigEndian32(count) + "desc" + bigEndian32(offset) + bigEndian32(size);
    // The tag data takes 8 + 4 + 3 = 15 bytes from offset 144, so the profile is 159 bytes;
    // iccProfile(1, 144, 4000) claims 4000 bytes there and runs past the end, while size 15 would
    // fit exactly.
    profile += QByteArray("desc\0\0\0\0") + bigEndian32(4) + "abc";
    // The size is written last, once the full length is known.
    profile.replace(0, 4, bigEndian32(quint32(profile.size())));
    return profile;
}

// What a reader said went wrong: its reason, the file's error and every warning.
QString problemsOf(const QString &reason, const MetadataReading &reading, const QList<MetadataField> &fields)
{
    // The reader's own reason and the file's error come first, then the text of every field in the
    // ExifTool group, from the reading and from the direct reader's fields.
    QStringList problems{reason, reading.error};
    for (const MetadataField &field : reading.fields + fields) {
        if (field.group == QLatin1String("ExifTool"))
            problems.append(field.text());
    }
    // Empty parts are dropped, so a read with no problem gives an empty string, which malformed
    // relies on for its empty-reason rows.
    problems.removeAll(QString());
    return problems.join(QStringLiteral("; "));
}

} // namespace

// Each of the program's readers on hostile and broken bytes, and a reading
// written as ExifTool's -args and read back by the engine's parser.
class TestMetadataParsers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Hostile and broken parts: each read stops with a reason or keeps what
    // came before the fault, and never reads outside its bytes (the table runs
    // under the sanitizers too).
    void malformed_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // part of the reason given

        // The opening of an XMP packet up to an open rdf:Description; each row closes it or leaves
        // it broken.
        const QByteArray rdf("<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                             "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
                             "xmlns:dc='http://purl.org/dc/elements/1.1/'>");
        // Ends in the middle of a title's text, before any closing tag.
        QTest::newRow("XMP cut short") << QStringLiteral("xmp") << rdf + "<dc:title><rdf:Alt><rdf:li>Tit"
                                       << QStringLiteral("not well-formed");
        // Each entity from b to k refers ten times to the one before, so &k; would expand to 10^10
        // copies of a's ten characters; the reason must name the document type instead.
        QByteArray bomb("<?xml version='1.0'?><!DOCTYPE x [<!ENTITY a 'aaaaaaaaaa'>");
        for (char level = 'b'; level <= 'k'; ++level)
            bomb += "<!ENTITY " + QByteArray(1, level) + " '"
                + QByteArray(1, char(level - 1)).prepend('&').append(';').repeated(10) + "'>";
        bomb += "]>" + rdf + "<dc:title>&k;</dc:title></rdf:Description></rdf:RDF></x:xmpmeta>";
        QTest::newRow("XMP entity bomb") << QStringLiteral("xmp") << bomb << QStringLiteral("document type");
        // 200 nested Resource elements inside dc:creator; the reason must say the nesting is
        // deeper than allowed.
        QByteArray deep = rdf + "<dc:creator rdf:parseType='Resource'>";
        deep += QByteArray("<dc:a rdf:parseType='Resource'>").repeated(200) + "x" + QByteArray("</dc:a>").repeated(200)
            + "</dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>";
        QTest::newRow("XMP nested too deep") << QStringLiteral("xmp") << deep << QStringLiteral("deeper");
        // One byte over LargestXmpSize, all spaces, so the size alone decides.
        QTest::newRow("XMP too large") << QStringLiteral("xmp") << QByteArray(LargestXmpSize + 1, ' ')
                                       << QStringLiteral("larger");
        QTest::newRow("XMP not XML") << QStringLiteral("xmp") << QByteArray("\x00\xFF\xFE<<<>>>")
                                     << QStringLiteral("not well-formed");

        // The reason must cite the length the broken dataset claims; partialFieldsKept reads the
        // same bytes for what survives.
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
        // As the row name says, an extended length field of nine bytes.
        QTest::newRow("IPTC extended length of 9 bytes")
            << QStringLiteral("iptc") << QByteArray("\x1C\x02\x19\x80\x09\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 14)
            << QStringLiteral("extended length");

        // A resource whose declared length is larger than the bytes that follow; the reason cites
        // the claimed count.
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
        // An 8BIM resource holding broken IPTC: the IPTC reason, with its claimed length, comes up
        // through the Photoshop reader.
        QTest::newRow("8BIM holding broken IPTC")
            << QStringLiteral("photoshop")
            << QByteArray("8BIM\x04\x04\x00\x00\x00\x00\x00\x06\x1C\x02\x19\x00\x40"
                          "a",
                          18)
            << QStringLiteral("claims 64");

        // From the trace in iccProfile: 4000 bytes of tag data claimed at offset 144 in a 159-byte
        // profile.
        QTest::newRow("ICC tag table past the end")
            << QStringLiteral("icc") << iccProfile(1, 144, 4000) << QStringLiteral("runs past");
        // A table of 0xFFFFFFFF entries at twelve bytes each could never fit in the profile's 159
        // bytes.
        QTest::newRow("ICC tag count huge")
            << QStringLiteral("icc") << iccProfile(0xFFFFFFFF, 144, 15) << QStringLiteral("damaged");
        // 100 bytes, short of the 128-byte header.
        QTest::newRow("ICC shorter than its header")
            << QStringLiteral("icc") << QByteArray(100, '\0') << QStringLiteral("cut short");

        // A small deflated stream whose text inflates to one byte more than LargestInflatedText;
        // the reason names the keyword "Comment".
        QTest::newRow("zTXt inflating huge")
            << QStringLiteral("png")
            << pngWith(pngChunk("zTXt",
                                QByteArray("Comment\0\0", 9) + DeflateZlib(QByteArray(LargestInflatedText + 1, 'a'))))
            << QStringLiteral("Error inflating Comment");
        // "xyz" is no zlib stream, so inflating fails at once.
        QTest::newRow("zTXt damaged") << QStringLiteral("png")
                                      << pngWith(pngChunk("zTXt", QByteArray("Comment\0\0xyz", 12)))
                                      << QStringLiteral("Error inflating Comment");
        // An empty reason matches any problem text, so these rows only require that nothing is
        // reported or that the reading still kept fields.
        QTest::newRow("iTXt with bad flags")
            << QStringLiteral("png") << pngWith(pngChunk("iTXt", QByteArray("Title\0\x07\x00\0\0text", 14)))
            << QStringLiteral("");
        QTest::newRow("iTXt without its language")
            << QStringLiteral("png") << pngWith(pngChunk("iTXt", QByteArray("Title\0\x00\x00en", 10)))
            << QStringLiteral("");
        // The broken profile, deflated inside iCCP: the ICC reader's "runs past" surfaces through
        // the PNG read.
        QTest::newRow("iCCP with a broken profile")
            << QStringLiteral("png")
            << pngWith(pngChunk("iCCP", QByteArray("icc\0\0", 5) + DeflateZlib(iccProfile(1, 144, 4000))))
            << QStringLiteral("runs past");
        // first(70) keeps 70 bytes, which the row name places inside a chunk; the reason cites the
        // length that chunk claims.
        QTest::newRow("PNG cut inside a chunk")
            << QStringLiteral("png") << pngWith(pngChunk("tEXt", "Comment\0hello")).first(70)
            << QStringLiteral("claims");

        // An MPF segment whose entry count the row name calls huge; the reason begins "Bad MPF".
        QTest::newRow("MPF entry count huge")
            << QStringLiteral("jpeg") << jpegWith(0xE2, QByteArray("MPF\0MM\0\x2A\0\0\0\x08\xFF\xFF", 14))
            << QStringLiteral("Bad MPF");
        // Photoshop data inside APP13 whose resource length exceeds what follows.
        QTest::newRow("APP13 8BIM past the end")
            << QStringLiteral("jpeg")
            << jpegWith(0xED,
                        QByteArray("Photoshop 3.0\0008BIM\x04\x04\0\0\x7F\xFF\xFF\xFF"
                                   "ab",
                                   28))
            << QStringLiteral("claims");
        QTest::newRow("JPEG-HDR without its ratio image")
            << QStringLiteral("jpeg") << jpegWith(0xEB, QByteArray("HDR_RI ver=11 ln0=")) << QString();
        // An ICC chunk header followed by a profile claiming 300 tag entries, far more than its
        // bytes hold.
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
        // Direct readers fill fields and ReadMetadata fills reading, so for any row one of the two
        // stays empty and problemsOf sees both.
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
        // contains() on an empty reason is always true, so empty-reason rows are decided by the
        // next check alone.
        QVERIFY2(problems.contains(reason), qPrintable(problems));
        // For those rows, a read that reported anything must still have kept fields.
        if (reason.isEmpty())
            QVERIFY2(problems.isEmpty() || !reading.fields.isEmpty(), qPrintable(problems));
    }

    void partialFieldsKept()
    {
        // The dataset before the broken one is still read.
        QList<MetadataField> fields;
        // The same bytes as the "IPTC length past the end" row: the first dataset is whole and the
        // second is not.
        const QString problem = ReadIptcFields(QByteArray("\x1C\x02\x05\x00\x04Test\x1C\x02\x19\x00\x50"
                                                          "abc",
                                                          17),
                                               1, fields);
        QVERIFY(!problem.isEmpty());
        // Exactly the first dataset survives, as ObjectName "Test", next to a non-empty reason.
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields.first().tag, QStringLiteral("ObjectName"));
        QCOMPARE(fields.first().text(), QStringLiteral("Test"));
    }

    // The reading printed as ExifTool prints it reads back through the parser
    // of ExifTool's output, so the comparisons with ExifTool see every field.
    void argsRoundTrip_data()
    {
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("fields"); // group, tag, value, ...
        QTest::addColumn<QStringList>("parsed"); // what comes back, the same form
        // Fields are given as triples: group, tag, value.
        QTest::newRow("plain") << QStringLiteral("JPEG") << QString()
                               << texts({"IFD0", "Orientation", "6", "XMP-dc", "Creator", "Someone"})
                               << texts({"IFD0", "Orientation", "6", "XMP-dc", "Creator", "Someone"});
        // Each line-break character becomes '.', so "\r\n" gives two dots: "one\ntwo\r\nthree"
        // reads back as "one.two..three".
        QTest::newRow("line breaks") << QStringLiteral("PNG") << QString()
                                     << texts({"PNG", "Comment", "one\ntwo\r\nthree"})
                                     << texts({"PNG", "Comment", "one.two..three"});
        // Equals signs and colons inside a value come back unchanged.
        QTest::newRow("equals and colons in values")
            << QStringLiteral("JPEG") << QString() << texts({"IPTC", "Caption-Abstract", "a=b: c"})
            << texts({"IPTC", "Caption-Abstract", "a=b: c"});
        // Fields of the ExifTool group do not come back.
        QTest::newRow("comment kept, warnings left out")
            << QStringLiteral("JPEG") << QString() << texts({"File", "Comment", "hello", "ExifTool", "Warning", "odd"})
            << texts({"File", "Comment", "hello"});
        // An error with a line break: the fields are still written and read back, and the error
        // returns with '.' in place of the break.
        QTest::newRow("failed") << QStringLiteral("PNG")
                                << QStringLiteral("The PNG ends at byte 40\nwithout its end chunk")
                                << texts({"PNG", "ImageWidth", "16"}) << texts({"PNG", "ImageWidth", "16"});
        // No file type and no fields give nothing back, and the read is not complete.
        QTest::newRow("neither JPEG nor PNG")
            << QString() << QStringLiteral("The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF") << QStringList() << QStringList();
    }

    void argsRoundTrip()
    {
        QFETCH(QString, fileType);
        QFETCH(QString, error);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, parsed);
        MetadataReading reading{fileType, error, {}};
        // i + 2 < size takes whole triples only; a trailing partial triple is ignored.
        for (qsizetype i = 0; i + 2 < fields.size(); i += 3)
            reading.fields.append({fields.at(i), fields.at(i + 1), fields.at(i + 2)});
        const QByteArray args = MetadataReadingAsArgs(reading);
        // Whenever anything is written and a file type is given, the first line is
        // -File:FileType=<type>.
        QVERIFY2(args.isEmpty() || fileType.isEmpty() || args.startsWith("-File:FileType=" + fileType.toUtf8() + '\n'),
                 args.constData());
        QStringList back;
        for (const MetadataField &field : ParseMetadataRead(args))
            back << field.group << field.tag << field.text();
        QCOMPARE(back, parsed);
        // A read is complete only with no error and a file type; the "failed" row has fields but
        // is not complete.
        QCOMPARE(IsCompleteRead(args), error.isEmpty() && !fileType.isEmpty());
        // The error comes back with each line break as '.', like the value lines.
        QCOMPARE(MetadataReadError(args), QString(error).replace(u'\n', u'.'));
    }

    void realFileRoundTrip()
    {
        // The corpus JPEG must read with no error before its round trip means anything.
        const MetadataReading reading = ReadMetadata(readAll(corpusPath(QStringLiteral("IPTC.jpg"))));
        QCOMPARE(reading.fileType, QStringLiteral("JPEG"));
        QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
        const QByteArray args = MetadataReadingAsArgs(reading);
        QVERIFY(IsCompleteRead(args));
        QList<MetadataField> expected = reading.fields;
        // Warnings in the ExifTool group do not come back (see the warnings row), so they are
        // removed from what is expected.
        expected.removeIf([](const MetadataField &field) { return field.group == QLatin1String("ExifTool"); });
        const QList<MetadataField> back = ParseMetadataRead(args);
        // Sizes first, then group, tag and text compared pairwise in order, so a dropped or
        // reordered field fails at its index.
        QCOMPARE(back.size(), expected.size());
        for (qsizetype i = 0; i < back.size(); ++i) {
            QCOMPARE(back.at(i).group, expected.at(i).group);
            QCOMPARE(back.at(i).tag, expected.at(i).tag);
            QCOMPARE(back.at(i).text(), expected.at(i).text());
        }
    }
};

QTEST_GUILESS_MAIN(TestMetadataParsers)

#include "tst_metadataparsers.moc"
