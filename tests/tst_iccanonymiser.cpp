#include "copy/IccAnonymiser.h"
#include "copy/IccLayout.h"
#include "copy/LcmsProfile.h"
#include "testsupport/ImageFixtures.h"

#include <QTest>

using namespace ImageFixtures;

// Colour profiles keep their colours and lose their names; the well-known
// standard ones, recognised by their colours, stay as they are.
class TestIccAnonymiser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standardProfilesStayUntouched_data();
    void standardProfilesStayUntouched();
    void namedProfileLosesItsNames_data();
    void namedProfileLosesItsNames();
    void damagedProfilesAreNamedSo_data();
    void damagedProfilesAreNamedSo();
    void survivesEveryByteChanged();
};

namespace {

const CieXy D65{0.3127, 0.3290};
const ToneCurveShape SrgbCurve{2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};

QByteArray utf16(const QByteArray &ascii)
{
    QByteArray wide;
    for (const char c : ascii)
        wide += QByteArray(1, '\0') + c;
    return wide;
}

} // namespace

void TestIccAnonymiser::standardProfilesStayUntouched_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("standard");
    QTest::newRow("Little CMS's sRGB") << LcmsProfile::createSrgbProfile() << QStringLiteral("sRGB IEC61966-2.1");
    QTest::newRow("Adobe RGB from its primaries") << LcmsProfile::createRgbProfile(
        D65, {0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, {563.0 / 256}, QStringLiteral("Adobe RGB (1998)"))
                                                  << QStringLiteral("Adobe RGB (1998)");
    QTest::newRow("Display P3 from its primaries, named by someone") << LcmsProfile::createRgbProfile(
        D65, {0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06}, SrgbCurve, QStringLiteral("Display"))
                                                                     << QStringLiteral("Display P3");
    QTest::newRow("ProPhoto RGB from its primaries") << LcmsProfile::createRgbProfile(
        {0.3457, 0.3585}, {0.7347, 0.2653}, {0.1596, 0.8404}, {0.0366, 0.0001}, {1.8}, QStringLiteral("ProPhoto"))
                                                     << QStringLiteral("ProPhoto RGB");
}

void TestIccAnonymiser::standardProfilesStayUntouched()
{
    QFETCH(QByteArray, profile);
    QFETCH(QString, standard);
    QVERIFY(!profile.isEmpty());
    const IccAnonymised result = AnonymiseIccProfile(profile);
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Standard);
    QCOMPARE(result.standardName, standard);
    QVERIFY(!result.changed);
    QCOMPARE(result.profile, profile);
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
    const QByteArray source = namedProfile(planted, version);
    const IccAnonymised result = AnonymiseIccProfile(source);
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Anonymised);
    QVERIFY2(result.formerName.contains(QStringLiteral("Jane Doe's MacBook Pro")), qPrintable(result.formerName));
    for (const QByteArray &text :
         {planted, QByteArray("Jane"), QByteArray("JDOE"), QByteArray("JDMF"), QByteArray("MBP1")}) {
        QVERIFY2(!result.profile.contains(text), text.constData());
        QVERIFY2(!result.profile.contains(utf16(text)), text.constData());
    }
    const IccLayout before = ReadIccLayout(source).layout;
    const IccLayout after = ReadIccLayout(result.profile).layout;
    QVERIFY(!after.profile.isEmpty());
    QCOMPARE(after.headerField(8), version);
    for (const qsizetype field : {24, 28, 32, 48, 52, 80})
        QCOMPARE(after.headerField(field), quint32(0));
    QCOMPARE(after.profile.sliced(84, 16).toByteArray(), IccProfileId(after.profile));
    // Every colour tag byte for byte; the text and identity tags gone.
    for (const IccTag &tag : before.tags) {
        const IccTag *kept = after.find(tag.signature);
        const bool identifying = QList<quint32>{IccSignature("dmnd"), IccSignature("dmdd"), IccSignature("targ"),
                                                IccSignature("meta"), IccSignature("Jdoe")}
                                     .contains(tag.signature);
        if (tag.signature == IccSignature("desc") || tag.signature == IccSignature("cprt"))
            QVERIFY(kept);
        else if (identifying)
            QVERIFY(!kept);
        else
            QCOMPARE(after.dataOf(*kept), before.dataOf(tag));
    }
    const auto reread = LcmsProfile::open(result.profile);
    QVERIFY(reread);
    QCOMPARE(reread->description(), QStringLiteral("RGB colour profile"));
    const IccAnonymised again = AnonymiseIccProfile(result.profile);
    QCOMPARE(again.outcome, IccAnonymised::Outcome::Unchanged);
    QCOMPARE(again.profile, result.profile);
}

void TestIccAnonymiser::damagedProfilesAreNamedSo_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("reason");
    const QByteArray good = namedProfile("x");
    QByteArray noSignature = good;
    noSignature.replace(36, 4, "xxxx");
    QByteArray tagOutside = good;
    tagOutside.replace(128 + 4 + 4, 4, bigEndian32(quint32(good.size() - 4)));
    QByteArray hugeCount = good;
    hugeCount.replace(128, 4, bigEndian32(0x10000000));
    QByteArray longer = good;
    longer.replace(0, 4, bigEndian32(quint32(good.size() + 1)));
    QTest::newRow("empty") << QByteArray() << QStringLiteral("cut short");
    QTest::newRow("header only") << good.left(128) << QStringLiteral("cut short");
    QTest::newRow("longer than its bytes") << longer << QStringLiteral("cut short");
    QTest::newRow("no signature") << noSignature << QStringLiteral("lacks its signature");
    QTest::newRow("tag past the end") << tagOutside << QStringLiteral("lies outside");
    QTest::newRow("huge tag count") << hugeCount << QStringLiteral("runs past its end");
}

void TestIccAnonymiser::damagedProfilesAreNamedSo()
{
    QFETCH(QByteArray, profile);
    QFETCH(QString, reason);
    const IccAnonymised result = AnonymiseIccProfile(profile);
    QCOMPARE(result.outcome, IccAnonymised::Outcome::Damaged);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY(result.profile.isEmpty());
}

// Each byte changed in turn: the result is a profile Little CMS reads, or damaged.
void TestIccAnonymiser::survivesEveryByteChanged()
{
    const QByteArray source = namedProfile("x", 0x02100000);
    for (qsizetype at = 0; at < source.size(); ++at) {
        QByteArray changed = source;
        changed[at] = char(changed.at(at) ^ 0x81);
        const auto copy = std::make_unique<char[]>(size_t(changed.size()));
        std::copy(changed.cbegin(), changed.cend(), copy.get());
        const IccAnonymised result = AnonymiseIccProfile(QByteArrayView(copy.get(), changed.size()));
        if (result.outcome == IccAnonymised::Outcome::Damaged)
            QVERIFY(!result.reason.isEmpty());
        else
            QVERIFY2(LcmsProfile::open(result.profile).has_value(), qPrintable(QString::number(at)));
    }
}

QTEST_GUILESS_MAIN(TestIccAnonymiser)
#include "tst_iccanonymiser.moc"
