/*
 * Feeds damaged and hostile colour profiles to AnonymiseIccProfile and checks how each comes back.
 * Each data slot starts from a valid fixture profile, the sRGB one or a CMYK one, and overwrites
 * bytes in the header, the tag table or the tag data. The test slots copy every input into a heap
 * buffer of exactly its length before the call. A Damaged result must carry a reason and no
 * profile bytes. Any other result must open in LcmsProfile, and the byte-sweep test also requires
 * that anonymising the output again returns Unchanged with identical bytes.
 */
#include "image/IccAnonymiser.h"
#include "image/IccLayout.h"
#include "image/LcmsProfile.h"
#include "testsupport/IccProfileEdits.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/LcmsFixtures.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace IccProfileEdits;
using namespace ImageFixtures;

// Damaged and hostile colour profiles: each is named damaged, with its
// reason, or written anew clean, and none is read outside its bytes.
class TestHostileProfiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damagedProfilesAreNamedSo_data();
    void damagedProfilesAreNamedSo();
    void malformedProfilesNeverCrash_data();
    void malformedProfilesNeverCrash();
    void survivesEveryByteChanged_data();
    void survivesEveryByteChanged();
};

namespace {

// Offset of the tag table, right after the 128-byte header: its first four bytes hold the tag
// count, and 12-byte entries follow from TagTable + 4.
constexpr qsizetype TagTable = 128;

} // namespace

void TestHostileProfiles::damagedProfilesAreNamedSo_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("reason");
    // Every row below is derived from this valid profile.
    const QByteArray good = srgbColours();
    // Overwrites as many bytes as it inserts, so the copy keeps the length of good and only the
    // field at offset changes.
    const auto withHeader = [&good](qsizetype offset, const QByteArray &bytes) {
        return QByteArray(good).replace(offset, bytes.size(), bytes);
    };
    QTest::newRow("empty") << QByteArray() << QStringLiteral("cut short");
    QTest::newRow("one byte") << good.left(1) << QStringLiteral("cut short");
    QTest::newRow("truncated header") << good.left(100) << QStringLiteral("cut short");
    // 128 bytes hold the whole header but not the four-byte tag count at TagTable.
    QTest::newRow("header only") << good.left(128) << QStringLiteral("cut short");
    // Offset 0 holds the declared size, big-endian; 16 is below the 128-byte header.
    QTest::newRow("size field smaller than a header") << withHeader(0, bigEndian32(16)) << QStringLiteral("cut short");
    // Declares one byte more than the buffer holds.
    QTest::newRow("longer than its bytes")
        << withHeader(0, bigEndian32(quint32(good.size() + 1))) << QStringLiteral("cut short");
    QTest::newRow("no signature") << withHeader(36, "xxxx") << QStringLiteral("lacks its signature");
    // TagTable + 8 is the offset field of the first entry; pointing it four bytes before the end
    // leaves its declared size running past the buffer.
    QTest::newRow("tag past the end") << withHeader(TagTable + 8, bigEndian32(quint32(good.size() - 4)))
                                      << QStringLiteral("lies outside");
    // 0x10000000 entries of 12 bytes each need far more bytes than the profile has.
    QTest::newRow("huge tag count") << withHeader(TagTable, bigEndian32(0x10000000))
                                    << QStringLiteral("runs past its end");
    // With this count, count times 12 no longer fits in 32 bits, and it must still be reported as
    // running past the end.
    QTest::newRow("largest tag count") << withHeader(TagTable, bigEndian32(0xFFFFFFFF))
                                       << QStringLiteral("runs past its end");
    // Offsets 12, 16 and 20 are the header fields that the expected reasons name: the kind, the
    // colour space and the connection space.
    QTest::newRow("device link") << withHeader(12, "link") << QStringLiteral("device link");
    QTest::newRow("abstract") << withHeader(12, "abst") << QStringLiteral("device link, abstract");
    QTest::newRow("named colours") << withHeader(12, "nmcl") << QStringLiteral("named colour");
    // An arbitrary four-letter value that matches no known kind; the same marker is used below to
    // spot garbage that survives.
    QTest::newRow("a name for a kind") << withHeader(12, "Jane") << QStringLiteral("no known kind");
    QTest::newRow("a name for a colour space") << withHeader(16, "Jane") << QStringLiteral("colour space");
    QTest::newRow("a name for a connection space") << withHeader(20, "Jane") << QStringLiteral("connection space");
    // Rebuilds the profile with every tag except desc and cprt removed, so it keeps only text
    // tags.
    QTest::newRow("no colour tags") << edited(good, [](Pieces &pieces) {
        pieces.tags.removeIf([](const IccOutputTag &tag) {
            return tag.signature != IccSignature("desc") && tag.signature != IccSignature("cprt");
        });
    }) << QStringLiteral("no colours");
}

void TestHostileProfiles::damagedProfilesAreNamedSo()
{
    QFETCH(QByteArray, profile);
    QFETCH(QString, reason);
    // A buffer of exactly the profile's bytes, so any read past it shows.
    const auto exact = exactCopy(profile);
    // The view spans exactly the copied bytes, so reading beyond profile.size() leaves the
    // allocation.
    const IccAnonymised result = AnonymiseIccProfile(QByteArrayView(exact.get(), profile.size()));
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Damaged);
    // A substring match is enough; on failure the actual reason is printed.
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY(result.profile.isEmpty());
}

// Hostile tables and tags: each comes back Damaged, or written anew clean.
void TestHostileProfiles::malformedProfilesNeverCrash_data()
{
    QTest::addColumn<QByteArray>("profile");
    const QByteArray good = srgbColours();
    // Tag positions of the valid profile, used to aim each edit at a known entry or tag body.
    const IccLayout layout = ReadIccLayout(good).layout;
    const qsizetype count = layout.tags.size();
    // Byte offset of one field of a tag entry, with field 0 the signature, 4 the offset and 8 the
    // size; for example entry(2, 8) = 128 + 4 + 24 + 8 = 164.
    const auto entry = [](qsizetype index, qsizetype field) { return TagTable + 4 + index * 12 + field; };
    // Takes the bytes by value, so each row edits its own copy of good.
    const auto with = [](QByteArray bytes, qsizetype offset, const QByteArray &value) {
        return bytes.replace(offset, value.size(), value);
    };
    // Returns count when the signature is absent, because find_if then yields the end iterator;
    // the check below rejects that.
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
    // Writes the same value into one field of every entry.
    const auto everyTag = [&](qsizetype field, const QByteArray &value) {
        QByteArray bytes = good;
        for (qsizetype i = 0; i < count; ++i)
            bytes.replace(entry(i, field), 4, value);
        return bytes;
    };
    // Replaces the type signature, the first four bytes of each tag body, with the marker.
    QByteArray garbageTypes = good;
    for (const IccTag &tag : layout.tags)
        garbageTypes.replace(tag.offset, 4, "Jane");
    QTest::newRow("size field of 4 GB") << with(good, 0, bigEndian32(0xFFFFFFFF));
    // The declared size ends eight bytes early, cutting into the last tag in the file.
    QTest::newRow("size field cuts the last tag") << with(good, 0, bigEndian32(quint32(good.size() - 8)));
    // Keeps only the header and the count, sets the count to 0 and the declared size to 132 bytes.
    QTest::newRow("no tags")
        << with(good.left(TagTable + 4), TagTable, bigEndian32(0)).replace(0, 4, bigEndian32(TagTable + 4));
    // The extra entry is read from the bytes that follow the table.
    QTest::newRow("one tag more than the table holds") << with(good, TagTable, bigEndian32(quint32(count + 1)));
    QTest::newRow("offset past the end") << with(good, entry(redIndex, 4), bigEndian32(0x7FFFFFF0));
    QTest::newRow("size past the end") << with(good, entry(redIndex, 8), bigEndian32(0x7FFFFFF0));
    // 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32-bit unsigned arithmetic, which would place the tag
    // inside the header.
    QTest::newRow("offset and size wrap around")
        << with(with(good, entry(redIndex, 4), bigEndian32(0xFFFFFFF0)), entry(redIndex, 8), bigEndian32(0x20));
    QTest::newRow("offset into the header") << with(good, entry(redIndex, 4), bigEndian32(0));
    QTest::newRow("tag of no bytes") << with(good, entry(redIndex, 8), bigEndian32(0));
    // Three bytes cannot hold even the four-byte type signature.
    QTest::newRow("tag shorter than its type") << with(good, entry(redIndex, 8), bigEndian32(3));
    // Twelve bytes are fewer than the 20 that an XYZ tag holding one value takes.
    QTest::newRow("XYZ cut short") << with(good, entry(redIndex, 8), bigEndian32(12));
    // Green now starts four bytes into red's body, so the two tags share bytes.
    QTest::newRow("tags overlapping") << with(good, entry(greenIndex, 4), bigEndian32(red.offset + 4));
    QTest::newRow("every tag on the curve's bytes") << everyTag(4, bigEndian32(curve.offset));
    // Gives every entry both the curve's offset and its size, so every tag reads as a copy of
    // rTRC.
    QByteArray allOnCurve = everyTag(4, bigEndian32(curve.offset));
    for (qsizetype i = 0; i < count; ++i)
        allOnCurve.replace(entry(i, 8), 4, bigEndian32(curve.size));
    QTest::newRow("every tag the curve") << allOnCurve;
    QTest::newRow("colourant of a garbage type") << with(good, red.offset, "Jane");
    QTest::newRow("every type garbage") << garbageTypes;
    // Renames the curve entry, so two entries claim rXYZ and rTRC is gone.
    QTest::newRow("two red colourants") << with(good, entry(curveIndex, 0), "rXYZ");
    // Bytes 8 and 9 of the curve's body are the function-type field of a parametric curve.
    QTest::newRow("parametric curve of no known function") << with(good, curve.offset + 8, bigEndian16(0x7777));
    // Declares 0x7FFFFFFF entries but supplies only two bytes after the count.
    const QByteArray hugeCurve = typed("curv", bigEndian32(0x7FFFFFFF) + bigEndian16(0));
    QTest::newRow("curve of two billion entries") << edited(good, settingTag("rTRC", hugeCurve));
    // Declares 0x7FFFFFFF characters but supplies only four.
    const QByteArray hugeText = typed("desc", bigEndian32(0x7FFFFFFF) + "Jane");
    QTest::newRow("description of two billion characters") << edited(good, settingTag("desc", hugeText));
    // The CMYK fixture carries an A2B0 lookup table, which the sRGB profile has none of.
    const QByteArray cmyk = LcmsFixtures::createCmykProfile(0x02100000, QStringLiteral("Press"));
    const IccLayout cmykLayout = ReadIccLayout(cmyk).layout;
    const IccTag *table = cmykLayout.find(IccSignature("A2B0"));
    QVERIFY(table);
    QTest::newRow("lookup table of 255 grid points") << with(cmyk, table->offset + 10, QByteArray(1, '\xFF'));
    QTest::newRow("lookup table of 15 inputs") << with(cmyk, table->offset + 8, QByteArray(1, '\x0F'));
    // Cuts the declared size to 64 bytes past the table's start, truncating the table.
    QTest::newRow("lookup table cut short") << with(cmyk, 0, bigEndian32(quint32(table->offset + 64)));
    // Appends 200 XYZ tags with marker-derived signatures, each filled with the byte i.
    QTest::newRow("200 tags") << edited(good, [](Pieces &pieces) {
        for (quint32 i = 0; i < 200; ++i)
            pieces.tags.append({IccSignature("Jane") + i, typed("XYZ ", QByteArray(12, char(i)))});
    });
}

void TestHostileProfiles::malformedProfilesNeverCrash()
{
    QFETCH(QByteArray, profile);
    // A buffer of exactly the profile's bytes, so any read past it shows.
    const auto exact = std::make_unique<char[]>(size_t(qMax<qsizetype>(profile.size(), 1)));
    std::copy(profile.cbegin(), profile.cend(), exact.get());
    const IccAnonymised result = AnonymiseIccProfile(QByteArrayView(exact.get(), profile.size()));
    // A Damaged result ends the check here; only written-anew results are opened below.
    if (result.outcome == IccAnonymised::Outcome::Damaged) {
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(result.profile.isEmpty());
        return;
    }
    // Nothing of the marker bytes planted in hostile rows may reach the written profile.
    QVERIFY(!result.profile.contains("Jane"));
    QVERIFY(LcmsProfile::open(result.profile));
    verifyFixedPoint(result);
}

void TestHostileProfiles::survivesEveryByteChanged_data()
{
    QTest::addColumn<QByteArray>("source");
    // Distance between changed bytes: 1 visits every byte, and 97 samples the larger CMYK profile.
    QTest::addColumn<int>("stride");
    QTest::newRow("named profile, version 2") << LcmsFixtures::namedProfile("x", 0x02100000) << 1;
    QTest::newRow("named profile, version 4") << LcmsFixtures::namedProfile("x", 0x04400000) << 1;
    QTest::newRow("CMYK tables, version 4") << LcmsFixtures::createCmykProfile(0x04300000, QStringLiteral("P")) << 97;
}

// Each byte changed in turn: the result is a profile written anew, or damaged.
void TestHostileProfiles::survivesEveryByteChanged()
{
    QFETCH(QByteArray, source);
    QFETCH(int, stride);
    for (qsizetype at = 0; at < source.size(); at += stride) {
        QByteArray changed = source;
        // XOR with 0x81 flips the top and bottom bits, so the byte always takes a different value.
        changed[at] = char(changed.at(at) ^ 0x81);
        // Exact-size copy, as in the tests above; the loop only runs when the source has bytes.
        const auto copy = std::make_unique<char[]>(size_t(changed.size()));
        std::copy(changed.cbegin(), changed.cend(), copy.get());
        const IccAnonymised result = AnonymiseIccProfile(QByteArrayView(copy.get(), changed.size()));
        if (result.outcome == IccAnonymised::Outcome::Damaged) {
            QVERIFY(!result.reason.isEmpty());
            continue;
        }
        // The failure message is the changed offset, so a failure can be replayed.
        QVERIFY2(LcmsProfile::open(result.profile).has_value(), qPrintable(QString::number(at)));
        // A written profile must be a fixed point: anonymising it again changes nothing.
        const IccAnonymised again = AnonymiseIccProfile(result.profile);
        QVERIFY2(again.outcome == IccAnonymised::Outcome::Unchanged && again.profile == result.profile,
                 qPrintable(QString::number(at)));
    }
}

QTEST_GUILESS_MAIN(TestHostileProfiles)
#include "tst_hostileprofiles.moc"
