#include "copy/IccAnonymiser.h"
#include "copy/IccLayout.h"
#include "copy/ImageStructure.h"
#include "copy/LcmsProfile.h"
#include "copy/ZlibStream.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/LcmsFixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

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
    void damagedProfilesAreNamedSo_data();
    void damagedProfilesAreNamedSo();
    void malformedProfilesNeverCrash_data();
    void malformedProfilesNeverCrash();
    void survivesEveryByteChanged_data();
    void survivesEveryByteChanged();
};

namespace {

const QByteArray Jane("Jane Doe");
const CieXy D65{0.3127, 0.3290};
const ToneCurveShape SrgbCurve{2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
constexpr int MostDifference = 257; // 1/255 in 16 bits: one step of an 8-bit pixel
constexpr qsizetype TagTable = 128;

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
        if (piece.name == "APP2" && data.size() >= 14 && data.startsWith(QByteArrayView("ICC_PROFILE\0", 12)))
            profile += data.sliced(14).toByteArray();
        const qsizetype nameEnd = data.indexOf('\0');
        if (piece.name == "iCCP" && nameEnd >= 0 && nameEnd + 2 <= data.size())
            profile = InflateZlib(data.sliced(nameEnd + 2)).value_or(QByteArray());
    }
    return profile;
}

QStringList corpusPhotos()
{
    return QDir(QStringLiteral(KELVANE_CORPUS)).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")});
}

QByteArray srgbColours()
{
    return LcmsFixtures::createRgbProfile(D65, {0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, SrgbCurve,
                                         QStringLiteral("sRGB IEC61966-2.1"));
}

QByteArray hpSrgb()
{
    return corpusProfile(QStringLiteral("XMP.jpg"));
}

QByteArray typed(const char (&type)[5], const QByteArray &body)
{
    return QByteArray(type, 4) + QByteArray(4, '\0') + body;
}

QByteArray padded(const QByteArray &text, qsizetype size)
{
    return text.left(size) + QByteArray(size - qMin(size, text.size()), '\0');
}

struct Pieces
{
    QByteArray header;
    QList<IccOutputTag> tags;
};

Pieces piecesOf(const QByteArray &profile)
{
    const IccLayout layout = ReadIccLayout(profile).layout;
    Pieces pieces{layout.header().toByteArray(), {}};
    for (const IccTag &tag : layout.tags)
        pieces.tags.append({tag.signature, layout.dataOf(tag).toByteArray()});
    return pieces;
}

using Edit = std::function<void(Pieces &)>;

QByteArray edited(const QByteArray &profile, const Edit &edit)
{
    Pieces pieces = piecesOf(profile);
    edit(pieces);
    return WriteIccProfile(pieces.header, pieces.tags);
}

Edit settingTag(const char (&signature)[5], const QByteArray &data)
{
    const quint32 wanted = IccSignature(signature);
    return [wanted, data](Pieces &pieces) {
        for (IccOutputTag &tag : pieces.tags) {
            if (tag.signature == wanted) {
                tag.data = data;
                return;
            }
        }
        pieces.tags.append({wanted, data});
    };
}

Edit appendingToTag(const char (&signature)[5], const QByteArray &spare)
{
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
    return [offset, bytes](Pieces &pieces) { pieces.header.replace(offset, bytes.size(), bytes); };
}

quint32 versionOf(const QByteArray &profile)
{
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
    return typed("desc",
                 bigEndian32(5) + QByteArray("sRGB", 5) + bigEndian32(0) + bigEndian32(0) + bigEndian16(0)
                     + char(Jane.size()) + padded(Jane, 67));
}

QByteArray namedColour()
{
    return typed("ncl2",
                 bigEndian32(0) + bigEndian32(1) + bigEndian32(3) + padded("Jane", 32) + padded("Doe", 32)
                     + padded(Jane, 32) + QByteArray(6, '\x40') + QByteArray(6, '\x20'));
}

QByteArray chromaticities()
{
    return typed("chrm", bigEndian16(3) + bigEndian16(0) + Jane + QByteArray(16, '\x11'));
}

QByteArray videoCardGamma()
{
    return typed("vcgt", bigEndian32(0) + bigEndian16(3) + bigEndian16(4) + bigEndian16(1) + Jane + "and!");
}

QByteArray measurement()
{
    return typed("meas", bigEndian32(1) + Jane + bigEndian32(0) + bigEndian32(0) + bigEndian32(0) + bigEndian32(1));
}

Edit reservedBytesOfEveryTag()
{
    return [](Pieces &pieces) {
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
    const int steps = channels == 1 ? 256 : channels == 3 ? 17 : 6;
    return LcmsFixtures::largestColourDifference(before, after, LcmsFixtures::sampleGrid(channels, steps),
                                                 {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC,
                                                  INTENT_ABSOLUTE_COLORIMETRIC});
}

// Written anew: what this program writes, which it keeps as it is. The
// answer kept for it when it was written is the one the work gives.
void verifyFixedPoint(const IccAnonymised &result)
{
    const IccAnonymised again = AnonymiseIccProfile(result.profile);
    QCOMPARE(again.outcome, IccAnonymised::Outcome::Unchanged);
    QVERIFY(!again.changed);
    QCOMPARE(again.profile, result.profile);
    const IccAnonymised afresh = AnonymiseIccProfileAfresh(result.profile);
    QCOMPARE(afresh.outcome, again.outcome);
    QCOMPARE(afresh.changed, again.changed);
    QCOMPARE(afresh.profile, again.profile);
    QCOMPARE(afresh.formerName, again.formerName);
    QCOMPARE(afresh.standardName, again.standardName);
    QCOMPARE(afresh.reason, again.reason);
}

// Every header field this program does not copy from the source is zero.
void verifyNeutralHeader(const QByteArray &profile)
{
    const QList<std::pair<qsizetype, qsizetype>> zeroed = {{4, 4}, {10, 2}, {24, 12}, {40, 24}, {80, 48}};
    for (const auto &[offset, size] : zeroed)
        QVERIFY2(profile.mid(offset, size) == QByteArray(size, '\0'), qPrintable(QString::number(offset)));
    QCOMPARE(profile.mid(68, 12), bigEndian32(0xF6D6) + bigEndian32(0x10000) + bigEndian32(0xD32D)); // D50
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
        QTest::addRow("%s", photo.photo) << profile << profile << QString::fromLatin1(photo.name);
    }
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
        QByteArray trailing = profile + Jane;
        trailing.replace(0, 4, bigEndian32(quint32(trailing.size())));
        QTest::addRow("%s: bytes after the last tag", base.name) << trailing;
    }
}

void TestIccAnonymiser::hidingPlacesAreEmptied()
{
    QFETCH(QByteArray, source);
    QVERIFY(LcmsProfile::open(source));
    const IccAnonymised result = AnonymiseIccProfile(source);
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Anonymised);
    QVERIFY(result.changed);
    QVERIFY(!result.profile.contains("Jane") && !result.profile.contains(utf16("Jane")));
    verifyNeutralHeader(result.profile);
    QCOMPARE(LcmsProfile::open(result.profile)->description(), QStringLiteral("RGB colour profile"));
    QCOMPARE(colourDifference(source, result.profile), 0);
    verifyFixedPoint(result);
}

// Profiles of every shape photos carry, and every profile the corpus's
// photos embed: written anew, each shows the same colours.
void TestIccAnonymiser::coloursStay_data()
{
    QTest::addColumn<QByteArray>("source");
    const CieXy D50{0.3457, 0.3585};
    QTest::newRow("Little CMS's sRGB") << LcmsFixtures::createSrgbProfile();
    QTest::newRow("Adobe RGB, gamma 2.2") << LcmsFixtures::createRgbProfile(
        D65, {0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, {563.0 / 256}, QStringLiteral("Adobe RGB (1998)"));
    QTest::newRow("ProPhoto RGB, gamma 1.8") << LcmsFixtures::createRgbProfile(
        D50, {0.7347, 0.2653}, {0.1596, 0.8404}, {0.0366, 0.0001}, {1.8}, QStringLiteral("ProPhoto RGB"));
    QTest::newRow("wide gamut, version 2 header") << edited(
        LcmsFixtures::createRgbProfile(D65, {0.7, 0.29}, {0.17, 0.79}, {0.13, 0.05}, SrgbCurve, QStringLiteral("W")),
        headerBytes(8, bigEndian32(0x02400000)));
    QTest::newRow("grey, gamma 2.2") << LcmsFixtures::createGreyProfile({2.2}, QStringLiteral("Gray Gamma 2.2"));
    QTest::newRow("grey, sRGB curve") << LcmsFixtures::createGreyProfile(SrgbCurve, QStringLiteral("sGray"));
    QTest::newRow("CMYK tables, version 2") << LcmsFixtures::createCmykProfile(0x02100000, QStringLiteral("Press"));
    QTest::newRow("CMYK tables, version 4") << LcmsFixtures::createCmykProfile(0x04300000, QStringLiteral("Press"));
    QTest::newRow("HP sRGB, its date changed") << edited(hpSrgb(), headerBytes(24, bigEndian16(2024)));
    for (const QString &photo : corpusPhotos()) {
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
    const QByteArray planted("PLANTED-7Q");
    const QByteArray source = LcmsFixtures::namedProfile(planted, version);
    const IccAnonymised result = AnonymiseIccProfile(source);
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Anonymised);
    QVERIFY2(result.formerName.contains(QStringLiteral("Jane Doe's MacBook Pro")), qPrintable(result.formerName));
    for (const QByteArray &text :
         {planted, QByteArray("Jane"), QByteArray("JDOE"), QByteArray("JDMF"), QByteArray("MBP1")}) {
        QVERIFY2(!result.profile.contains(text), text.constData());
        QVERIFY2(!result.profile.contains(utf16(text)), text.constData());
    }
    const IccLayout after = ReadIccLayout(result.profile).layout;
    QCOMPARE(after.headerField(8) >> 24, version >> 24);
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

void TestIccAnonymiser::damagedProfilesAreNamedSo_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("reason");
    const QByteArray good = srgbColours();
    const auto withHeader = [&good](qsizetype offset, const QByteArray &bytes) {
        return QByteArray(good).replace(offset, bytes.size(), bytes);
    };
    QTest::newRow("empty") << QByteArray() << QStringLiteral("cut short");
    QTest::newRow("one byte") << good.left(1) << QStringLiteral("cut short");
    QTest::newRow("truncated header") << good.left(100) << QStringLiteral("cut short");
    QTest::newRow("header only") << good.left(128) << QStringLiteral("cut short");
    QTest::newRow("size field smaller than a header") << withHeader(0, bigEndian32(16)) << QStringLiteral("cut short");
    QTest::newRow("longer than its bytes")
        << withHeader(0, bigEndian32(quint32(good.size() + 1))) << QStringLiteral("cut short");
    QTest::newRow("no signature") << withHeader(36, "xxxx") << QStringLiteral("lacks its signature");
    QTest::newRow("tag past the end") << withHeader(TagTable + 8, bigEndian32(quint32(good.size() - 4)))
                                      << QStringLiteral("lies outside");
    QTest::newRow("huge tag count") << withHeader(TagTable, bigEndian32(0x10000000))
                                    << QStringLiteral("runs past its end");
    QTest::newRow("largest tag count") << withHeader(TagTable, bigEndian32(0xFFFFFFFF))
                                       << QStringLiteral("runs past its end");
    QTest::newRow("device link") << withHeader(12, "link") << QStringLiteral("device link");
    QTest::newRow("abstract") << withHeader(12, "abst") << QStringLiteral("device link, abstract");
    QTest::newRow("named colours") << withHeader(12, "nmcl") << QStringLiteral("named colour");
    QTest::newRow("a name for a kind") << withHeader(12, "Jane") << QStringLiteral("no known kind");
    QTest::newRow("a name for a colour space") << withHeader(16, "Jane") << QStringLiteral("colour space");
    QTest::newRow("a name for a connection space") << withHeader(20, "Jane") << QStringLiteral("connection space");
    QTest::newRow("no colour tags") << edited(good, [](Pieces &pieces) {
        pieces.tags.removeIf([](const IccOutputTag &tag) {
            return tag.signature != IccSignature("desc") && tag.signature != IccSignature("cprt");
        });
    }) << QStringLiteral("no colours");
}

void TestIccAnonymiser::damagedProfilesAreNamedSo()
{
    QFETCH(QByteArray, profile);
    QFETCH(QString, reason);
    // A buffer of exactly the profile's bytes, so any read past it shows.
    const auto exact = exactCopy(profile);
    const IccAnonymised result = AnonymiseIccProfile(QByteArrayView(exact.get(), profile.size()));
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Damaged);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY(result.profile.isEmpty());
}

// Hostile tables and tags: each comes back Damaged, or written anew clean.
void TestIccAnonymiser::malformedProfilesNeverCrash_data()
{
    QTest::addColumn<QByteArray>("profile");
    const QByteArray good = srgbColours();
    const IccLayout layout = ReadIccLayout(good).layout;
    const qsizetype count = layout.tags.size();
    const auto entry = [](qsizetype index, qsizetype field) { return TagTable + 4 + index * 12 + field; };
    const auto with = [](QByteArray bytes, qsizetype offset, const QByteArray &value) {
        return bytes.replace(offset, value.size(), value);
    };
    const auto indexOf = [&layout](const char(&signature)[5]) {
        const auto found = std::find_if(layout.tags.cbegin(), layout.tags.cend(),
                                        [&](const IccTag &tag) { return tag.signature == IccSignature(signature); });
        return found - layout.tags.cbegin();
    };
    const qsizetype redIndex = indexOf("rXYZ");
    const qsizetype greenIndex = indexOf("gXYZ");
    const qsizetype curveIndex = indexOf("rTRC");
    QVERIFY(redIndex < count && greenIndex < count && curveIndex < count);
    const IccTag red = layout.tags.at(redIndex);
    const IccTag curve = layout.tags.at(curveIndex);
    const auto everyTag = [&](qsizetype field, const QByteArray &value) {
        QByteArray bytes = good;
        for (qsizetype i = 0; i < count; ++i)
            bytes.replace(entry(i, field), 4, value);
        return bytes;
    };
    QByteArray garbageTypes = good;
    for (const IccTag &tag : layout.tags)
        garbageTypes.replace(tag.offset, 4, "Jane");
    QTest::newRow("size field of 4 GB") << with(good, 0, bigEndian32(0xFFFFFFFF));
    QTest::newRow("size field cuts the last tag") << with(good, 0, bigEndian32(quint32(good.size() - 8)));
    QTest::newRow("no tags")
        << with(good.left(TagTable + 4), TagTable, bigEndian32(0)).replace(0, 4, bigEndian32(TagTable + 4));
    QTest::newRow("one tag more than the table holds") << with(good, TagTable, bigEndian32(quint32(count + 1)));
    QTest::newRow("offset past the end") << with(good, entry(redIndex, 4), bigEndian32(0x7FFFFFF0));
    QTest::newRow("size past the end") << with(good, entry(redIndex, 8), bigEndian32(0x7FFFFFF0));
    QTest::newRow("offset and size wrap around")
        << with(with(good, entry(redIndex, 4), bigEndian32(0xFFFFFFF0)), entry(redIndex, 8), bigEndian32(0x20));
    QTest::newRow("offset into the header") << with(good, entry(redIndex, 4), bigEndian32(0));
    QTest::newRow("tag of no bytes") << with(good, entry(redIndex, 8), bigEndian32(0));
    QTest::newRow("tag shorter than its type") << with(good, entry(redIndex, 8), bigEndian32(3));
    QTest::newRow("XYZ cut short") << with(good, entry(redIndex, 8), bigEndian32(12));
    QTest::newRow("tags overlapping") << with(good, entry(greenIndex, 4), bigEndian32(red.offset + 4));
    QTest::newRow("every tag on the curve's bytes") << everyTag(4, bigEndian32(curve.offset));
    QByteArray allOnCurve = everyTag(4, bigEndian32(curve.offset));
    for (qsizetype i = 0; i < count; ++i)
        allOnCurve.replace(entry(i, 8), 4, bigEndian32(curve.size));
    QTest::newRow("every tag the curve") << allOnCurve;
    QTest::newRow("colourant of a garbage type") << with(good, red.offset, "Jane");
    QTest::newRow("every type garbage") << garbageTypes;
    QTest::newRow("two red colourants") << with(good, entry(curveIndex, 0), "rXYZ");
    QTest::newRow("parametric curve of no known function") << with(good, curve.offset + 8, bigEndian16(0x7777));
    const QByteArray hugeCurve = typed("curv", bigEndian32(0x7FFFFFFF) + bigEndian16(0));
    QTest::newRow("curve of two billion entries") << edited(good, settingTag("rTRC", hugeCurve));
    const QByteArray hugeText = typed("desc", bigEndian32(0x7FFFFFFF) + "Jane");
    QTest::newRow("description of two billion characters") << edited(good, settingTag("desc", hugeText));
    const QByteArray cmyk = LcmsFixtures::createCmykProfile(0x02100000, QStringLiteral("Press"));
    const IccLayout cmykLayout = ReadIccLayout(cmyk).layout;
    const IccTag *table = cmykLayout.find(IccSignature("A2B0"));
    QVERIFY(table);
    QTest::newRow("lookup table of 255 grid points") << with(cmyk, table->offset + 10, QByteArray(1, '\xFF'));
    QTest::newRow("lookup table of 15 inputs") << with(cmyk, table->offset + 8, QByteArray(1, '\x0F'));
    QTest::newRow("lookup table cut short") << with(cmyk, 0, bigEndian32(quint32(table->offset + 64)));
    QTest::newRow("200 tags") << edited(good, [](Pieces &pieces) {
        for (quint32 i = 0; i < 200; ++i)
            pieces.tags.append({IccSignature("Jane") + i, typed("XYZ ", QByteArray(12, char(i)))});
    });
}

void TestIccAnonymiser::malformedProfilesNeverCrash()
{
    QFETCH(QByteArray, profile);
    // A buffer of exactly the profile's bytes, so any read past it shows.
    const auto exact = std::make_unique<char[]>(size_t(qMax<qsizetype>(profile.size(), 1)));
    std::copy(profile.cbegin(), profile.cend(), exact.get());
    const IccAnonymised result = AnonymiseIccProfile(QByteArrayView(exact.get(), profile.size()));
    if (result.outcome == IccAnonymised::Outcome::Damaged) {
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(result.profile.isEmpty());
        return;
    }
    QVERIFY(!result.profile.contains("Jane"));
    QVERIFY(LcmsProfile::open(result.profile));
    verifyFixedPoint(result);
}

void TestIccAnonymiser::survivesEveryByteChanged_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("stride");
    QTest::newRow("named profile, version 2") << LcmsFixtures::namedProfile("x", 0x02100000) << 1;
    QTest::newRow("named profile, version 4") << LcmsFixtures::namedProfile("x", 0x04400000) << 1;
    QTest::newRow("CMYK tables, version 4") << LcmsFixtures::createCmykProfile(0x04300000, QStringLiteral("P")) << 97;
}

// Each byte changed in turn: the result is a profile written anew, or damaged.
void TestIccAnonymiser::survivesEveryByteChanged()
{
    QFETCH(QByteArray, source);
    QFETCH(int, stride);
    for (qsizetype at = 0; at < source.size(); at += stride) {
        QByteArray changed = source;
        changed[at] = char(changed.at(at) ^ 0x81);
        const auto copy = std::make_unique<char[]>(size_t(changed.size()));
        std::copy(changed.cbegin(), changed.cend(), copy.get());
        const IccAnonymised result = AnonymiseIccProfile(QByteArrayView(copy.get(), changed.size()));
        if (result.outcome == IccAnonymised::Outcome::Damaged) {
            QVERIFY(!result.reason.isEmpty());
            continue;
        }
        QVERIFY2(LcmsProfile::open(result.profile).has_value(), qPrintable(QString::number(at)));
        const IccAnonymised again = AnonymiseIccProfile(result.profile);
        QVERIFY2(again.outcome == IccAnonymised::Outcome::Unchanged && again.profile == result.profile,
                 qPrintable(QString::number(at)));
    }
}

QTEST_GUILESS_MAIN(TestIccAnonymiser)
#include "tst_iccanonymiser.moc"
