/*
 * Checks ReadExifFields on hand-built TIFF structures. A broken structure must return a reason
 * naming what broke and keep the fields read before the break; a sound one must return an empty
 * reason and each value as ExifTool prints it. The ExifStructures helpers build the bytes: entry,
 * ifd0Of, buildTiff, chainTiff, le16, le32 and rationals. valueKinds then wraps the same bytes in
 * a JPEG with jpegWith and compares every field line with exifToolFields' reading of that file.
 */
#include "inspect/MetadataRead.h"
#include "inspect/metadata/ExifReader.h"
#include "testsupport/ExifStructures.h"
#include "testsupport/ExifToolFields.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ExifStructures;
using namespace ExifToolFields;

class TestExifReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void malformedStructures_data();
    void malformedStructures();
    void valueKinds_data();
    void valueKinds();
    void thumbnail();
};

// reason is matched as a substring of what the reader returns, and an empty reason requires an
// empty result. Fields in present must be read, and fields in absent must not be.
void TestExifReader::malformedStructures_data()
{
    QTest::addColumn<QByteArray>("tiff");
    QTest::addColumn<QString>("reason"); // part of it; empty when the structure reads through
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // A twelve-byte IFD entry for tag 0x0112 of TIFF type 3 (SHORT), count 1, value 6, kept within
    // the entry itself. Many rows put it first to prove fields before a break survive.
    const QByteArray orientation = entry(0x0112, 3, 1, le16(6));
    const QStringList orientationRead{QStringLiteral("IFD0:Orientation")};

    // Fewer than the eight header bytes, including none at all, gives "too short".
    QTest::newRow("zero length") << QByteArray() << QStringLiteral("too short") << QStringList() << QStringList();
    QTest::newRow("truncated header") << QByteArray("II*\0", 4) << QStringLiteral("too short") << QStringList()
                                      << QStringList();
    // "IM" is neither byte order mark, II or MM, so the header is refused and no field is read.
    QTest::newRow("wrong byte order mark") << QByteArray("IM*\0", 4) + le32(8) + le16(0) + le32(0)
                                           << QStringLiteral("TIFF header") << QStringList() << QStringList();
    // '+' in place of '*' breaks the magic number 42 that follows the byte order mark.
    QTest::newRow("wrong magic number") << QByteArray("II+\0", 4) + le32(8) + le16(0) + le32(0)
                                        << QStringLiteral("TIFF header") << QStringList() << QStringList();
    QTest::newRow("IFD0 offset past the end")
        << QByteArray("II*\0", 4) + le32(1000) << QStringLiteral("IFD0 lies") << QStringList() << QStringList();
    // 0xfffffffe plus any directory size would wrap in 32-bit arithmetic, so the bound must be
    // checked without wrapping.
    QTest::newRow("IFD0 offset wrapping")
        << QByteArray("II*\0", 4) + le32(0xfffffffe) << QStringLiteral("IFD0 lies") << QStringList() << QStringList();
    // The count claims five entries, but only one entry's bytes follow.
    QTest::newRow("entries past the end")
        << ifd0Of(5, orientation) << QStringLiteral("IFD0 lies") << QStringList() << QStringList();
    // All 1001 entries' bytes are present, so the entry count limit refuses the directory, not the
    // buffer's end.
    QTest::newRow("huge entry count") << ifd0Of(1001, QByteArray(1001 * 12 + 4, '\0')) << QStringLiteral("1001 entries")
                                      << QStringList() << QStringList();
    // Type 0 is no TIFF type, and the only entry is refused with no field read.
    QTest::newRow("first entry of no type") << ifd0Of(1, entry(0x0112, 0, 1, le16(6)) + le32(0))
                                            << QStringLiteral("no known type") << QStringList() << QStringList();
    // IFD0's next pointer leads back to offset 8, so the loop is caught as IFD1 leading back, and
    // IFD0's orientation is kept.
    QTest::newRow("IFD0 leads to IFD0") << ifd0Of(1, orientation + le32(8)) << QStringLiteral("IFD1 leads back")
                                        << orientationRead << QStringList();
    // Tag 0x8769 is the ExifIFD pointer and 0x8825 the GPS pointer; each here points back at IFD0.
    QTest::newRow("ExifIFD is IFD0") << ifd0Of(2, orientation + entry(0x8769, 4, 1, le32(8)) + le32(0))
                                     << QStringLiteral("ExifIFD leads back") << orientationRead << QStringList();
    QTest::newRow("GPS pointer to IFD0") << ifd0Of(2, orientation + entry(0x8825, 4, 1, le32(8)) + le32(0))
                                         << QStringLiteral("GPS leads back") << orientationRead << QStringList();
    // IFD0 at 8 (one entry, 18 bytes), GPS at 26 pointing at itself: that
    // pointer means nothing inside GPS and is not followed.
    QTest::newRow("GPS pointer to itself")
        << ifd0Of(1,
                  entry(0x8825, 4, 1, le32(26)) + le32(0) + le16(2) + entry(0x0001, 2, 2, "N")
                      + entry(0x8825, 4, 1, le32(26)) + le32(0))
        << QString() << QStringList{QStringLiteral("GPS:GPSLatitudeRef")} << QStringList();
    // An ASCII count of 0xffffffff makes a byte size past 4 GiB, so the product has to be formed
    // in at least 64 bits to be refused.
    QTest::newRow("ASCII count times size past 4 GiB")
        << ifd0Of(2, orientation + entry(0x010e, 2, 0xffffffff, le32(8)) + le32(0))
        << QStringLiteral("value in the EXIF directory IFD0") << orientationRead << QStringList();
    // 0x20000001 rationals are 2^32 + 8 bytes: a 32-bit product would wrap to 8.
    QTest::newRow("rational count times size wrapping 32 bits")
        << ifd0Of(2, orientation + entry(0x011a, 5, 0x20000001, le32(8)) + le32(0)) << QString() << orientationRead
        << QStringList{QStringLiteral("IFD0:XResolution")};
    // The ten bytes at 4000 lie outside the buffer, so ImageDescription is dropped with a reason
    // while the orientation stays.
    QTest::newRow("value offset past the end") << ifd0Of(2, orientation + entry(0x010e, 2, 10, le32(4000)) + le32(0))
                                               << QStringLiteral("value in the EXIF directory IFD0") << orientationRead
                                               << QStringList{QStringLiteral("IFD0:ImageDescription")};
    // 0xfffffff8 plus 10 wraps to 2 in 32 bits, which would land inside the buffer if the sum were
    // not checked wide.
    QTest::newRow("value offset wrapping") << ifd0Of(2, orientation + entry(0x010e, 2, 10, le32(0xfffffff8)) + le32(0))
                                           << QStringLiteral("value in the EXIF directory IFD0") << orientationRead
                                           << QStringList{QStringLiteral("IFD0:ImageDescription")};
    // IFD1's offset of 5000 is past the end; IFD0 was already read and keeps its field.
    QTest::newRow("IFD1 past the end") << ifd0Of(1, orientation + le32(5000)) << QStringLiteral("IFD1 lies")
                                       << orientationRead << QStringList();
    // buildTiff's arguments are the entries of IFD0, ExifIFD, GPS and IFD1. The thumbnail tags
    // 0x0201 and 0x0202 stay readable as numbers, but a length of 100000 past the end yields no
    // ThumbnailImage and no reason.
    QTest::newRow("thumbnail past the end")
        << buildTiff({{0x0112, 3, 1, le16(1)}}, {}, {}, {{0x0201, 4, 1, le32(8)}, {0x0202, 4, 1, le32(100000)}})
        << QString() << QStringList{QStringLiteral("IFD1:ThumbnailOffset"), QStringLiteral("IFD1:ThumbnailLength")}
        << QStringList{QStringLiteral("IFD1:ThumbnailImage")};
    // 0xfffffff0 plus 0x20 wraps past zero in 32 bits, which must not make the thumbnail look in
    // bounds.
    QTest::newRow("thumbnail offset wrapping")
        << buildTiff({{0x0112, 3, 1, le16(1)}}, {}, {}, {{0x0201, 4, 1, le32(0xfffffff0)}, {0x0202, 4, 1, le32(0x20)}})
        << QString() << QStringList{QStringLiteral("IFD1:ThumbnailOffset")}
        << QStringList{QStringLiteral("IFD1:ThumbnailImage")};
    // A maker note that begins with "Nikon" and carries garbage after it must cost no reason and
    // leave IFD0's field in place.
    QTest::newRow("maker note of garbage")
        << buildTiff({{0x0112, 3, 1, le16(1)}}, {{0x927c, 7, 16, QByteArray("Nikon\0\x02\x10\0\0MM\0*\xff\xff", 16)}})
        << QString() << QStringList{QStringLiteral("IFD0:Orientation")} << QStringList();
    const Entry upright{0x0112, 3, 1, le16(1)};
    // Seven bytes: the six letters and their NUL.
    const Entry artist{0x013b, 2, 7, QByteArray("Person", 7)};
    // chainTiff's second list gives, for each page, the index of the page its next pointer leads
    // to. With {1, 2, 1}, IFD2 leads back to IFD1, so the reader reports IFD3 leading back and
    // still keeps IFD2's artist.
    QTest::newRow("pages chained in a loop")
        << chainTiff({{upright}, {upright}, {artist}}, {1, 2, 1}) << QStringLiteral("IFD3 leads back")
        << QStringList{QStringLiteral("IFD2:Artist")} << QStringList();
    // Builds 10001 pages, each leading to the next and the last to -1. Only the first page has an
    // entry, so the limit on chained directories is what ends the read, and IFD0's field survives.
    QList<QList<Entry>> pages(10001);
    QList<int> next;
    for (int i = 0; i < pages.size(); ++i)
        next.append(i + 1 < pages.size() ? i + 1 : -1);
    pages.first() = {upright};
    QTest::newRow("a chain of ten thousand empty pages")
        << chainTiff(pages, next) << QStringLiteral("chains more directories")
        << QStringList{QStringLiteral("IFD0:Orientation")} << QStringList();
}

void TestExifReader::malformedStructures()
{
    QFETCH(QByteArray, tiff);
    QFETCH(QString, reason);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    QList<MetadataField> fields;
    const QString found = ReadExifFields(tiff, fields);
    if (reason.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(reason), qPrintable(QStringLiteral("reason: \"%1\"").arg(found)));
    const QStringList lines = fieldLines(fields);
    for (const QString &tag : std::as_const(present))
        QVERIFY2(valueOf(fields, tag) != QLatin1String("<missing>"), qPrintable(lines.join(u'\n')));
    for (const QString &tag : std::as_const(absent))
        QVERIFY2(valueOf(fields, tag) == QLatin1String("<missing>"), qPrintable(lines.join(u'\n')));
}

// Each value as ExifTool 12.57 printed it from the same bytes.
void TestExifReader::valueKinds_data()
{
    QTest::addColumn<QByteArray>("tiff");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // The three builders put the single entry into IFD0, the ExifIFD or GPS, matching buildTiff's
    // argument order.
    const auto ifd0 = [](const char *name, Entry value, const char *field, const char *expected) {
        QTest::newRow(name) << buildTiff({value}) << QString::fromLatin1(field) << QString::fromUtf8(expected);
    };
    const auto exif = [](const char *name, Entry value, const char *field, const char *expected) {
        QTest::newRow(name) << buildTiff({}, {value}) << QString::fromLatin1(field) << QString::fromUtf8(expected);
    };
    const auto gps = [](const char *name, Entry value, const char *field, const char *expected) {
        QTest::newRow(name) << buildTiff({}, {}, {value}) << QString::fromLatin1(field) << QString::fromUtf8(expected);
    };
    // Rationals print up to ten decimals with trailing zeros dropped: 1/3 gives "0.3333333333" and
    // 72/1 gives "72". A zero denominator gives "inf", or "undef" when the numerator is zero too.
    ifd0("rational", {0x011a, 5, 1, rationals({1, 3})}, "IFD0:XResolution", "0.3333333333");
    ifd0("whole rational", {0x011a, 5, 1, rationals({72, 1})}, "IFD0:XResolution", "72");
    ifd0("rational over zero", {0x011a, 5, 1, rationals({5, 0})}, "IFD0:XResolution", "inf");
    ifd0("zero over zero", {0x011a, 5, 1, rationals({0, 0})}, "IFD0:XResolution", "undef");
    // Type 10 is signed: -1/3 prints as "-0.3333333333", and 2/0 as "inf", joined by a space.
    ifd0("signed rationals", {0xabd0, 10, 2, rationals({quint32(-1), 3, 2, 0})}, "IFD0:Exif_0xabd0",
         "-0.3333333333 inf");
    ifd0("signed shorts", {0xabcf, 8, 2, le16(quint16(-5)) + le16(7)}, "IFD0:Exif_0xabcf", "-5 7");
    ifd0("signed long", {0xabd6, 9, 1, le32(quint32(-70000))}, "IFD0:Exif_0xabd6", "-70000");
    ifd0("signed bytes", {0xabd4, 6, 2, QByteArray("\xff\x05", 2)}, "IFD0:Exif_0xabd4", "-1 5");
    ifd0("several shorts", {0x0102, 3, 3, le16(8) + le16(8) + le16(8)}, "IFD0:BitsPerSample", "8 8 8");
    // Single-precision floats print to 15 significant digits, so the stored 0.1 shows its float
    // error.
    ifd0("float", {0xabd1, 11, 1, le32(0x3dcccccd)}, "IFD0:Exif_0xabd1", "0.100000001490116");
    ifd0("double", {0xabd2, 12, 1, QByteArray::fromHex("555555555555d53f")}, "IFD0:Exif_0xabd2", "0.333333333333333");
    // Trailing spaces and NULs are cut from ASCII, while a leading space stays; for Make a
    // trailing tab goes too, and anything after the first NUL is dropped.
    ifd0("ASCII trailing spaces and NULs", {0x010e, 2, 12, QByteArray("Hello  \0\0\0\0\0", 12)},
         "IFD0:ImageDescription", "Hello");
    ifd0("ASCII leading space kept", {0x0110, 2, 4, QByteArray(" x \0", 4)}, "IFD0:Model", " x");
    ifd0("Make without trailing tab", {0x010f, 2, 6, QByteArray("Mk\t \0\0", 6)}, "IFD0:Make", "Mk");
    ifd0("ASCII after its NUL", {0x010f, 2, 8, QByteArray("Mk\0junk\0", 8)}, "IFD0:Make", "Mk");
    // Control characters in ASCII, and bytes that do not print in undefined data, each show as
    // '.'.
    ifd0("control character",
         {0xabd9, 2, 3,
          QByteArray("a\x01"
                     "b",
                     3)},
         "IFD0:Exif_0xabd9", "a.b");
    ifd0("unknown undefined bytes",
         {0xabcd, 7, 6,
          QByteArray("\x01\x02\x03"
                     "abc",
                     6)},
         "IFD0:Exif_0xabcd", "...abc");
    ifd0("UTF-8 text", {0x013b, 2, 6, QByteArray("J\xc3\xa9r\xc3\xb4", 6)}, "IFD0:Artist", "Jérô");
    ifd0("copyright of photographer and editor", {0x8298, 2, 10, QByteArray("Ph \0Ed \0xx", 10)}, "IFD0:Copyright",
         "Ph.Ed");
    // XP tags are BYTE data holding UTF-16, little-endian by default; the row at 731 shows a
    // leading FE FF switching to big-endian.
    ifd0("Windows title", {0x9c9b, 1, 10, QByteArray("T\0\xef\0t\0l\0e\0", 10)}, "IFD0:XPTitle", "Tïtle");
    ifd0("big orientation as long", {0x0112, 4, 1, le32(3)}, "IFD0:Orientation", "3");
    exif("EXIF version", {0x9000, 7, 4, "0230"}, "ExifIFD:ExifVersion", "0230");
    exif("components", {0x9101, 7, 4, QByteArray("\x01\x02\x03\0", 4)}, "ExifIFD:ComponentsConfiguration", "1 2 3 0");
    exif("file source", {0xa300, 7, 1, "\x03"}, "ExifIFD:FileSource", "3");
    // A UserComment starts with an eight-byte code; after "ASCII" the text is trimmed at its NUL
    // and trailing spaces. "UNICODE" text is UTF-16 in either byte order, eight NULs give an empty
    // value, and an unknown code such as "Foo" stays in front of the text.
    exif("ASCII user comment", {0x9286, 7, 20, QByteArray("ASCII\0\0\0Comment  \0  ", 20)}, "ExifIFD:UserComment",
         "Comment");
    exif("Unicode user comment", {0x9286, 7, 12, QByteArray("UNICODE\0a\0b\0", 12)}, "ExifIFD:UserComment", "ab");
    exif("empty user comment", {0x9286, 7, 8, QByteArray(8, '\0')}, "ExifIFD:UserComment", "");
    // ShutterSpeedValue is APEX: -3 gives 2^3 = 8 seconds. The rows at 737 and 738 show an
    // out-of-range value or a zero denominator printing "0".
    exif("shutter speed", {0x9201, 10, 1, rationals({quint32(-3), 1})}, "ExifIFD:ShutterSpeedValue", "8");
    // ApertureValue 5/2 gives sqrt(2)^2.5 = 2^1.25, printed as 2.37841423000544; a zero
    // denominator prints "Inf" with a capital.
    exif("aperture", {0x9202, 5, 1, rationals({5, 2})}, "ExifIFD:ApertureValue", "2.37841423000544");
    exif("gamma", {0xa500, 5, 1, rationals({22, 10})}, "ExifIFD:Gamma", "2.2");
    exif("colour space", {0xa001, 3, 1, le16(65535)}, "ExifIFD:ColorSpace", "65535");
    // The first two 16-bit values give the pattern's size (2 by 2) and read the same in either
    // byte order, as the row at 740 checks; the four colour bytes follow.
    exif("CFA pattern", {0xa302, 7, 8, QByteArray("\0\x02\0\x02\0\x01\x01\x02", 8)}, "ExifIFD:CFAPattern",
         "2 2 0 1 1 2");
    exif("sub-second time", {0x9290, 2, 5, QByteArray("12  \0", 5)}, "ExifIFD:SubSecTime", "12");
    ifd0("float not a number", {0xabd1, 11, 1, le32(0x7fc00000)}, "IFD0:Exif_0xabd1", "NaN");
    ifd0("large double", {0xabd2, 12, 1, QByteArray::fromHex("0000000000b6f144")}, "IFD0:Exif_0xabd2",
         "1.33820060208319e+24");
    ifd0("largest rational", {0x011a, 5, 1, rationals({0xffffffff, 1})}, "IFD0:XResolution", "4294967295");
    ifd0("negative over negative", {0xabd0, 10, 1, rationals({quint32(-1), quint32(-3)})}, "IFD0:Exif_0xabd0",
         "0.3333333333");
    ifd0("undefined with a NUL inside", {0xabd8, 7, 3, QByteArray("a\0b", 3)}, "IFD0:Exif_0xabd8", "ab");
    ifd0("empty ASCII", {0x010e, 2, 0, {}}, "IFD0:ImageDescription", "");
    ifd0("editor's copyright only", {0x8298, 2, 5, QByteArray(" \0Ed\0", 5)}, "IFD0:Copyright", ".Ed");
    ifd0("Windows comment with a byte order mark", {0x9c9c, 1, 6, QByteArray("\xfe\xff\0a\0b", 6)}, "IFD0:XPComment",
         "ab");
    exif("user comment of unknown code", {0x9286, 7, 12, QByteArray("Foo\0\0\0\0\0text", 12)}, "ExifIFD:UserComment",
         "Footext");
    exif("Unicode user comment in the other order", {0x9286, 7, 12, QByteArray("UNICODE\0\0a\0b", 12)},
         "ExifIFD:UserComment", "ab");
    exif("shutter speed out of range", {0x9201, 10, 1, rationals({200, 1})}, "ExifIFD:ShutterSpeedValue", "0");
    exif("shutter speed over zero", {0x9201, 10, 1, rationals({1, 0})}, "ExifIFD:ShutterSpeedValue", "0");
    exif("aperture over zero", {0x9202, 5, 1, rationals({1, 0})}, "ExifIFD:ApertureValue", "Inf");
    exif("CFA pattern in the other order", {0xa302, 7, 8, QByteArray("\x02\0\x02\0\0\x01\x01\x02", 8)},
         "ExifIFD:CFAPattern", "2 2 0 1 1 2");
    exif("maker note of text", {0x927c, 7, 11, "Hello maker"}, "ExifIFD:MakerNoteUnknownText", "Hello maker");
    exif("maker note of bytes", {0x927c, 7, 4, QByteArray("\x01\x02\x03\x04", 4)}, "ExifIFD:MakerNoteUnknown",
         "(Binary data 4 bytes, use -b option to extract)");
    // A zero denominator in the minutes leaves GPSLatitude empty rather than "inf".
    gps("latitude over zero", {0x0002, 5, 3, rationals({40, 1, 24, 0, 0, 1})}, "GPS:GPSLatitude", "");
    gps("time stamp of zeros", {0x0007, 5, 3, rationals({0, 0, 0, 0, 0, 0})}, "GPS:GPSTimeStamp", "00:00:00");
    gps("date stamp with its NUL", {0x001d, 2, 11, QByteArray("2023:10:06\0", 11)}, "GPS:GPSDateStamp", "2023:10:06");
    gps("latitude reference", {0x0001, 2, 2, QByteArray("N\0", 2)}, "GPS:GPSLatitudeRef", "N");
    // Degrees, minutes and seconds combine as 40 + 24/60 + 12.34/3600 = 40.4034277777778.
    gps("latitude", {0x0002, 5, 3, rationals({40, 1, 24, 1, 1234, 100})}, "GPS:GPSLatitude", "40.4034277777778");
    gps("longitude", {0x0004, 5, 3, rationals({3, 1, 42, 1, 0, 1})}, "GPS:GPSLongitude", "3.7");
    gps("time stamp", {0x0007, 5, 3, rationals({20, 1, 52, 1, 1005, 100})}, "GPS:GPSTimeStamp", "20:52:10.05");
    // 5999/100 seconds prints as 59.99 and is not rounded up to 60.
    gps("time stamp near midnight", {0x0007, 5, 3, rationals({23, 1, 59, 1, 5999, 100})}, "GPS:GPSTimeStamp",
        "23:59:59.99");
    // Spaces in the date stamp become colons.
    gps("date stamp with spaces", {0x001d, 2, 10, "2023 10 06"}, "GPS:GPSDateStamp", "2023:10:06");
    gps("version", {0x0000, 1, 4, QByteArray("\x02\x03\0\0", 4)}, "GPS:GPSVersionID", "2 3 0 0");
    // A GPS tag without a name is called GPS_ plus its hex tag number.
    gps("unknown GPS tag", {0x0020, 5, 1, rationals({1, 2})}, "GPS:GPS_0x0020", "0.5");

    // Big-endian: the same reader, the other byte order.
    QByteArray motorola = QByteArray("MM\0*", 4) + QByteArray::fromHex("00000008") + QByteArray::fromHex("0001")
        + QByteArray::fromHex("011200030000000100060000") + QByteArray(4, '\0');
    // Big-endian bytes: "MM", IFD0 at 8, one entry of tag 0x0112, type 3, count 1 and value 6,
    // then a zero next pointer.
    QTest::newRow("big-endian orientation") << motorola << QStringLiteral("IFD0:Orientation") << QStringLiteral("6");

    // A TIFF's pages, and a photo's EXIF that chains past its thumbnail, are
    // read to the last, each with the directories it points at.
    const Entry upright{0x0112, 3, 1, le16(1)};
    // Eighteen bytes: the seventeen letters and their NUL.
    const QByteArray name("Page Three Person", 18);
    const Entry north{0x0001, 2, 2, QByteArray("N", 2)};
    QTest::newRow("third page's artist") << chainTiff({{upright}, {upright}, {{0x013b, 2, quint32(name.size()), name}}},
                                                      {1, 2, -1})
                                         << QStringLiteral("IFD2:Artist") << QStringLiteral("Page Three Person");
    // The third list pairs a page with the directory its GPS pointer leads to: {3, 4} gives page 3
    // the GPS directory 4, which has no next page.
    QTest::newRow("fourth page's GPS") << chainTiff({{upright}, {upright}, {upright}, {upright}, {north}},
                                                    {1, 2, 3, -1, -1}, {{3, 4}})
                                       << QStringLiteral("GPS:GPSLatitudeRef") << QStringLiteral("N");
    QTest::newRow("second page's GPS") << chainTiff({{upright}, {upright}, {north}}, {1, -1, -1}, {{1, 2}})
                                       << QStringLiteral("GPS:GPSLatitudeRef") << QStringLiteral("N");
}

void TestExifReader::valueKinds()
{
    QFETCH(QByteArray, tiff);
    QFETCH(QString, field);
    QFETCH(QString, value);

    QList<MetadataField> fields;
    // 12 is where the TIFF starts inside the file that jpegWith writes, so offsets print as
    // ExifTool prints them from the start of the file.
    const QString reason = ReadExifFields(tiff, fields, 12);
    QVERIFY2(reason.isEmpty(), qPrintable(reason));
    QCOMPARE(valueOf(fields, field), value);

    // And every field of the structure as ExifTool reads the same bytes.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("value.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(jpegWith(tiff));
    file.close();
    QStringList ours = fieldLines(fields);
    // ExifTool prints nothing for maker notes it cannot read (only a warning);
    // the reader keeps one field for them so that the summary counts them.
    ours.removeIf([](const QString &line) { return line.startsWith(QLatin1String("ExifIFD:MakerNoteUnknown=")); });
    // The whole field list must equal ExifTool's, not just the one field the row names.
    QCOMPARE(ours, fieldLines(exifToolFields(file.fileName())));
}

void TestExifReader::thumbnail()
{
    // A four-byte JPEG: start marker followed at once by end marker.
    const QByteArray thumbnail = QByteArray("\xff\xd8\xff\xd9", 4);
    // The thumbnail follows the structure, whose size does not depend on the offset.
    const quint32 at = quint32(
        buildTiff({{0x0112, 3, 1, le16(1)}}, {}, {}, {{0x0201, 4, 1, le32(0)}, {0x0202, 4, 1, le32(4)}}).size());
    // Built again with the measured size as offset, so the four thumbnail bytes sit just after the
    // structure.
    const QByteArray tiff =
        buildTiff({{0x0112, 3, 1, le16(1)}}, {}, {}, {{0x0201, 4, 1, le32(at)}, {0x0202, 4, 1, le32(4)}}) + thumbnail;

    QList<MetadataField> fields;
    QVERIFY(ReadExifFields(tiff, fields, 12).isEmpty());
    // The thumbnail's bytes are not printed; only their count is given.
    QCOMPARE(valueOf(fields, QStringLiteral("IFD1:ThumbnailImage")),
             QStringLiteral("(Binary data 4 bytes, use -b option to extract)"));
    // ExifTool prints the offset from the start of the file.
    QCOMPARE(valueOf(fields, QStringLiteral("IFD1:ThumbnailOffset")), QString::number(at + 12));
}

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestExifReader)
#include "tst_exifreader.moc"
