/*
 * AnonymiseIccProfile is given profiles taken from corpus photos, profiles built with Little CMS,
 * and profiles with a planted name edited in; each result's outcome is checked. Standard results
 * keep the profile byte for byte and name the standard. Anonymised results must hold no planted
 * text as bytes or UTF-16 and must carry a neutral header. When both profiles are taken to sRGB,
 * they may differ in colour by at most MostDifference. The helpers in the anonymous namespace
 * build the tag payloads and header edits the rows plant.
 */
#include "image/IccAnonymiser.h"
#include "image/IccLayout.h"
#include "image/ImageStructure.h"
#include "image/LcmsProfile.h"
#include "image/ZlibStream.h"
#include "testsupport/IccProfileEdits.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/LcmsFixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace IccProfileEdits;
using namespace ImageFixtures;

// Colour profiles keep their colours and lose their names: a published
// profile stays as it is, any other is written anew from its colours alone.
class TestIccAnonymiser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void publishedProfilesStayByteForByte_data();
    void publishedProfilesStayByteForByte();
    void hidingPlacesAreEmptied_data();
    void hidingPlacesAreEmptied();
    void coloursStay_data();
    void coloursStay();
    void namedProfileLosesItsNames_data();
    void namedProfileLosesItsNames();
};

namespace {

// The planted text; results are searched for "Jane" both as bytes and as UTF-16.
const QByteArray Jane("Jane Doe");
constexpr int MostDifference = 257; // 1/255 in 16 bits: one step of an 8-bit pixel

// The ICC profile a corpus photo embeds: its APP2 segments joined, or its iCCP inflated.
QByteArray corpusProfile(const QString &name)
{
    QFile file(QDir(QStringLiteral(KELVANE_CORPUS)).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray image = file.readAll();
    QByteArray profile;
    for (const StructurePart &piece : ReadImageStructure(image).structure.parts) {
        const QByteArrayView data = piece.dataIn(image);
        // A JPEG APP2 profile chunk starts with the 12 bytes "ICC_PROFILE\0", then a sequence
        // number and a count byte, so profile data starts at 14. Chunks are joined in file order.
        if (piece.name == "APP2" && data.size() >= 14 && data.startsWith(QByteArrayView("ICC_PROFILE\0", 12)))
            profile += data.sliced(14).toByteArray();
        const qsizetype nameEnd = data.indexOf('\0');
        // A PNG iCCP chunk holds a name ended by a zero byte and one method byte before the zlib
        // data, hence nameEnd + 2. A failed inflate gives an empty profile.
        if (piece.name == "iCCP" && nameEnd >= 0 && nameEnd + 2 <= data.size())
            profile = InflateZlib(data.sliced(nameEnd + 2)).value_or(QByteArray());
    }
    return profile;
}

QStringList corpusPhotos()
{
    return QDir(QStringLiteral(KELVANE_CORPUS)).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")});
}

// The profile XMP.jpg embeds, which the published rows expect to be kept as sRGB IEC61966-2.1.
QByteArray hpSrgb()
{
    return corpusProfile(QStringLiteral("XMP.jpg"));
}

QByteArray padded(const QByteArray &text, qsizetype size)
{
    // Cuts or zero-pads text to exactly size bytes: padded("Jane", 32) is four letters and 28
    // zeros, and a longer text keeps only its first size bytes.
    return text.left(size) + QByteArray(size - qMin(size, text.size()), '\0');
}

Edit appendingToTag(const char (&signature)[5], const QByteArray &spare)
{
    // Tags with other signatures are left alone; a profile without the tag comes out unchanged.
    const quint32 wanted = IccSignature(signature);
    return [wanted, spare](Pieces &pieces) {
        for (IccOutputTag &tag : pieces.tags) {
            if (tag.signature == wanted)
                tag.data += spare;
        }
    };
}

Edit headerBytes(qsizetype offset, const QByteArray &bytes)
{
    // Replaces as many bytes as it writes, so the header keeps its length.
    return [offset, bytes](Pieces &pieces) { pieces.header.replace(offset, bytes.size(), bytes); };
}

quint32 versionOf(const QByteArray &profile)
{
    // Header field 8 is the version, for example 0x02100000 for version 2.1.
    return ReadIccLayout(profile).layout.headerField(8);
}

QByteArray textTag(const char (&signature)[5], const QByteArray &profile, const QByteArray &words)
{
    return LcmsFixtures::textTagData(IccSignature(signature), versionOf(profile), QString::fromLatin1(words));
}

// A version 2 description whose ASCII says nothing and whose Macintosh
// script code text, which few readers show, holds the name.
QByteArray scriptCodeDescription()
{
    // Fields in order: ASCII count 5 with "sRGB" and its zero, Unicode language and count both 0,
    // script code 0, then the script count byte, 8 for Jane, and the 67-byte script field.
    return typed("desc",
                 bigEndian32(5) + QByteArray("sRGB", 5) + bigEndian32(0) + bigEndian32(0) + bigEndian16(0)
                     + char(Jane.size()) + padded(Jane, 67));
}

QByteArray namedColour()
{
    // Vendor flags 0, one colour with 3 device channels, a 32-byte prefix and suffix, then the
    // colour's 32-byte root name, 6 bytes of PCS value and 3 × 2 bytes of device value.
    return typed("ncl2",
                 bigEndian32(0) + bigEndian32(1) + bigEndian32(3) + padded("Jane", 32) + padded("Doe", 32)
                     + padded(Jane, 32) + QByteArray(6, '\x40') + QByteArray(6, '\x20'));
}

QByteArray chromaticities()
{
    // Three channels of phosphor type 0 need 24 bytes of x, y pairs: Jane fills the first 8, and
    // 16 filler bytes fill the rest.
    return typed("chrm", bigEndian16(3) + bigEndian16(0) + Jane + QByteArray(16, '\x11'));
}

QByteArray videoCardGamma()
{
    // After a leading zero word come counts 3, 4 and 1, whose product, 12, matches the 8 bytes of
    // Jane and the 4 of "and!".
    return typed("vcgt", bigEndian32(0) + bigEndian16(3) + bigEndian16(4) + bigEndian16(1) + Jane + "and!");
}

QByteArray measurement()
{
    // Observer 1, then a 12-byte backing value made of Jane's 8 bytes and a zero word, then
    // geometry 0, flare 0 and illuminant 1.
    return typed("meas", bigEndian32(1) + Jane + bigEndian32(0) + bigEndian32(0) + bigEndian32(0) + bigEndian32(1));
}

Edit reservedBytesOfEveryTag()
{
    return [](Pieces &pieces) {
        // Bytes 4 to 7 of a tag's data follow its type signature.
        for (IccOutputTag &tag : pieces.tags)
            tag.data.replace(4, 4, "Jane");
    };
}

// The largest difference the two profiles make to colours spread over every
// channel's range, taken to sRGB, over the rendering intents; -1 when one
// cannot take them.
int colourDifference(const QByteArray &before, const QByteArray &after)
{
    const int channels = LcmsFixtures::channelsOf(before);
    // Samples per channel: 256 for grey, 17 for three channels (17^3 = 4913 colours), and 6 for
    // any other count (6^4 = 1296 for four).
    const int steps = channels == 1 ? 256 : channels == 3 ? 17 : 6;
    return LcmsFixtures::largestColourDifference(
        before, after, LcmsFixtures::sampleGrid(channels, steps),
        {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC, INTENT_ABSOLUTE_COLORIMETRIC});
}

// Every header field this program does not copy from the source is zero.
void verifyNeutralHeader(const QByteArray &profile)
{
    // Pairs of offset and size: the preferred CMM, the version's spare bytes, the date, platform
    // through attributes from 40 to 64, and creator, profile ID and reserved bytes from 80 to 128.
    const QList<std::pair<qsizetype, qsizetype>> zeroed = {{4, 4}, {10, 2}, {24, 12}, {40, 24}, {80, 48}};
    for (const auto &[offset, size] : zeroed)
        QVERIFY2(profile.mid(offset, size) == QByteArray(size, '\0'), qPrintable(QString::number(offset)));
    // The illuminant is three s15Fixed16 numbers: 0xF6D6/65536 ≈ 0.9642, 1.0 and 0xD32D/65536 ≈
    // 0.8249.
    QCOMPARE(profile.mid(68, 12), bigEndian32(0xF6D6) + bigEndian32(0x10000) + bigEndian32(0xD32D)); // D50
    // Field 64 is the rendering intent; only 0 to 3 are defined.
    QVERIFY(ReadIccLayout(profile).layout.headerField(64) <= 3);
}

} // namespace

void TestIccAnonymiser::publishedProfilesStayByteForByte_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QString>("name");
    const struct
    {
        const char *photo;
        const char *name;
    } photos[] = {
        {"XMP.jpg", "sRGB IEC61966-2.1"},
        {"icc_profile.png", "sRGB IEC61966-2.1"},
        {"ExifTool.jpg", "Adobe RGB (1998)"},
        {"Reagan.jpg", "Adobe RGB (1998)"},
    };
    for (const auto &photo : photos) {
        const QByteArray profile = corpusProfile(QString::fromLatin1(photo.photo));
        // Each corpus profile is both the input and the expected output.
        QTest::addRow("%s", photo.photo) << profile << profile << QString::fromLatin1(photo.name);
    }
    // The same profile with Jane's 8 bytes after its end must come back without them, so changed
    // is true for this row only.
    QTest::newRow("HP sRGB with bytes after its end")
        << hpSrgb() + Jane << hpSrgb() << QStringLiteral("sRGB IEC61966-2.1");
}

void TestIccAnonymiser::publishedProfilesStayByteForByte()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, kept);
    QFETCH(QString, name);
    QVERIFY(!kept.isEmpty());
    const IccAnonymised result = AnonymiseIccProfile(given);
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Standard);
    QCOMPARE(result.standardName, name);
    QCOMPARE(result.profile, kept);
    // changed is true exactly when the kept bytes differ from the given ones.
    QCOMPARE(result.changed, given != kept);
    QVERIFY(!result.formerName.isEmpty());
}

// Each row plants a name in one place a profile can hold it; the profile
// written anew holds it nowhere, and shows colours as the source did.
void TestIccAnonymiser::hidingPlacesAreEmptied_data()
{
    QTest::addColumn<QByteArray>("source");
    const struct
    {
        const char *name;
        QByteArray profile;
    } bases[] = {{"sRGB colours, version 4", srgbColours()}, {"HP sRGB, version 2", hpSrgb()}};
    for (const auto &base : bases) {
        QVERIFY(!base.profile.isEmpty());
        const QByteArray &profile = base.profile;
        const struct
        {
            const char *place;
            Edit edit;
        } places[] = {
            {"description", settingTag("desc", textTag("desc", profile, "Jane Doe's camera"))},
            {"copyright", settingTag("cprt", textTag("cprt", profile, "(c) Jane Doe"))},
            {"device maker", settingTag("dmnd", textTag("dmnd", profile, "Jane Doe"))},
            {"device model", settingTag("dmdd", textTag("dmdd", profile, "Jane Doe"))},
            {"description's script code text", settingTag("desc", scriptCodeDescription())},
            {"header preferred CMM", headerBytes(4, "Jane")},
            {"header version's spare bytes", headerBytes(10, "Do")}, // the header's check sees them
            {"header date", headerBytes(24, Jane)},
            {"header platform", headerBytes(40, "Jane")},
            {"header flags", headerBytes(44, "Jane")},
            {"header device maker and model", headerBytes(48, Jane)},
            {"header attributes", headerBytes(56, Jane)},
            {"header rendering intent", headerBytes(64, "Jane")},
            {"header illuminant", headerBytes(68, Jane)},
            {"header creator", headerBytes(80, "Jane")},
            {"header profile ID", headerBytes(84, Jane)},
            {"header reserved bytes", headerBytes(100, Jane)},
            {"private tag of bytes", settingTag("Jdoe", typed("ui08", Jane))},
            {"private tag of XYZ numbers", settingTag("Jdoe", typed("XYZ ", Jane + "XYZ!"))},
            {"named colours", settingTag("ncl2", namedColour())},
            {"curve with spare bytes", appendingToTag("rTRC", Jane)},
            {"white point with spare bytes", appendingToTag("wtpt", Jane)},
            {"chromaticities", settingTag("chrm", chromaticities())},
            {"video card gamma", settingTag("vcgt", videoCardGamma())},
            {"measurement", settingTag("meas", measurement())},
            {"reserved bytes of every tag", reservedBytesOfEveryTag()},
        };
        for (const auto &place : places)
            QTest::addRow("%s: %s", base.name, place.place) << edited(profile, place.edit);
        // Jane goes after the last tag, and the size field in the first four bytes grows by 8, so
        // the extra bytes lie inside the declared profile.
        QByteArray trailing = profile + Jane;
        trailing.replace(0, 4, bigEndian32(quint32(trailing.size())));
        QTest::addRow("%s: bytes after the last tag", base.name) << trailing;
    }
}

void TestIccAnonymiser::hidingPlacesAreEmptied()
{
    QFETCH(QByteArray, source);
    // The source must open in Little CMS, so that each row tests a usable profile.
    QVERIFY(LcmsProfile::open(source));
    const IccAnonymised result = AnonymiseIccProfile(source);
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Anonymised);
    QVERIFY(result.changed);
    QVERIFY(!result.profile.contains("Jane") && !result.profile.contains(utf16("Jane")));
    verifyNeutralHeader(result.profile);
    // The new description is generic, whatever the source called itself.
    QCOMPARE(LcmsProfile::open(result.profile)->description(), QStringLiteral("RGB colour profile"));
    // Only names were planted, so colours must match exactly, not merely within MostDifference.
    QCOMPARE(colourDifference(source, result.profile), 0);
    verifyFixedPoint(result);
}

// Profiles of every shape photos carry, and every profile the corpus's
// photos embed: written anew, each shows the same colours.
void TestIccAnonymiser::coloursStay_data()
{
    QTest::addColumn<QByteArray>("source");
    // The D50 white point as CIE xy.
    const CieXy D50{0.3457, 0.3585};
    QTest::newRow("Little CMS's sRGB") << LcmsFixtures::createSrgbProfile();
    // 563/256 ≈ 2.1992, a gamma that 8.8 fixed point holds exactly.
    QTest::newRow("Adobe RGB, gamma 2.2") << LcmsFixtures::createRgbProfile(
        D65, {0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, {563.0 / 256}, QStringLiteral("Adobe RGB (1998)"));
    QTest::newRow("ProPhoto RGB, gamma 1.8") << LcmsFixtures::createRgbProfile(
        D50, {0.7347, 0.2653}, {0.1596, 0.8404}, {0.0366, 0.0001}, {1.8}, QStringLiteral("ProPhoto RGB"));
    // The header version is set to 2.4 on a profile built otherwise.
    QTest::newRow("wide gamut, version 2 header") << edited(
        LcmsFixtures::createRgbProfile(D65, {0.7, 0.29}, {0.17, 0.79}, {0.13, 0.05}, SrgbCurve, QStringLiteral("W")),
        headerBytes(8, bigEndian32(0x02400000)));
    QTest::newRow("grey, gamma 2.2") << LcmsFixtures::createGreyProfile({2.2}, QStringLiteral("Gray Gamma 2.2"));
    QTest::newRow("grey, sRGB curve") << LcmsFixtures::createGreyProfile(SrgbCurve, QStringLiteral("sGray"));
    QTest::newRow("CMYK tables, version 2") << LcmsFixtures::createCmykProfile(0x02100000, QStringLiteral("Press"));
    QTest::newRow("CMYK tables, version 4") << LcmsFixtures::createCmykProfile(0x04300000, QStringLiteral("Press"));
    QTest::newRow("HP sRGB, its date changed") << edited(hpSrgb(), headerBytes(24, bigEndian16(2024)));
    for (const QString &photo : corpusPhotos()) {
        // Photos without a profile add no row.
        if (const QByteArray profile = corpusProfile(photo); !profile.isEmpty())
            QTest::addRow("corpus %s", qPrintable(photo)) << profile;
    }
}

void TestIccAnonymiser::coloursStay()
{
    QFETCH(QByteArray, source);
    QVERIFY(LcmsProfile::open(source));
    const IccAnonymised result = AnonymiseIccProfile(source);
    QVERIFY2(result.outcome != IccAnonymised::Outcome::Damaged, qPrintable(result.reason));
    // A published profile may still be recognised, for example with only its date changed; it must
    // then come back unchanged.
    if (result.outcome == IccAnonymised::Outcome::Standard) {
        // Kept byte for byte.
        QCOMPARE(result.profile, source);
        QVERIFY(!result.changed);
        return;
    }
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Anonymised);
    const int difference = colourDifference(source, result.profile);
    QVERIFY2(difference >= 0 && difference <= MostDifference, qPrintable(QString::number(difference)));
    verifyNeutralHeader(result.profile);
    verifyFixedPoint(result);
}

void TestIccAnonymiser::namedProfileLosesItsNames_data()
{
    QTest::addColumn<quint32>("version");
    QTest::newRow("version 4") << quint32(0x04400000);
    QTest::newRow("version 2") << quint32(0x02100000);
}

void TestIccAnonymiser::namedProfileLosesItsNames()
{
    QFETCH(quint32, version);
    // A marker text put into the profile; it must appear nowhere in the result.
    const QByteArray planted("PLANTED-7Q");
    const QByteArray source = LcmsFixtures::namedProfile(planted, version);
    const IccAnonymised result = AnonymiseIccProfile(source);
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Anonymised);
    // formerName reports the name the source carried.
    QVERIFY2(result.formerName.contains(QStringLiteral("Jane Doe's MacBook Pro")), qPrintable(result.formerName));
    for (const QByteArray &text :
         {planted, QByteArray("Jane"), QByteArray("JDOE"), QByteArray("JDMF"), QByteArray("MBP1")}) {
        QVERIFY2(!result.profile.contains(text), text.constData());
        QVERIFY2(!result.profile.contains(utf16(text)), text.constData());
    }
    const IccLayout after = ReadIccLayout(result.profile).layout;
    // The major version byte is kept: 0x04400000 >> 24 is 4.
    QCOMPARE(after.headerField(8) >> 24, version >> 24);
    // These tags must be dropped entirely, not only emptied.
    for (const quint32 gone : {IccSignature("dmnd"), IccSignature("dmdd"), IccSignature("targ"), IccSignature("meta"),
                               IccSignature("Jdoe"), IccSignature("arts")})
        QVERIFY(!after.find(gone));
    verifyNeutralHeader(result.profile);
    QCOMPARE(LcmsProfile::open(result.profile)->description(), QStringLiteral("RGB colour profile"));
    // Version 2 holds a gamma in 8.8 fixed point, where version 4 had 16.16.
    const int difference = colourDifference(source, result.profile);
    QVERIFY2(difference >= 0 && difference <= MostDifference, qPrintable(QString::number(difference)));
    verifyFixedPoint(result);
}

QTEST_GUILESS_MAIN(TestIccAnonymiser)
#include "tst_iccanonymiser.moc"
