/*
 * Pins down the byte scrambling used for stored settings. scrambleCodes adds the key bytes to the
 * text bytes, cycling through the key, and wraps each sum into 1..255; unscrambleCodes subtracts
 * them the same way. ScrambleText and UnscrambleText apply this to the UTF-8 bytes of a string,
 * one character per byte, and must give the text back exactly.
 */
#include "core/Scramble.h"

#include <QTest>

class TestScramble : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scrambleCodes_data();
    void scrambleCodes();
    void unscrambleCodes_data();
    void unscrambleCodes();
    void roundTrip_data();
    void roundTrip();
    void scrambledCharactersStayInRange();
    void handEditedSettingDoesNotCrash();
};

namespace {

// Builds raw bytes from codes, so rows can state values above 127 directly.
QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray result;
    for (const int code : codes)
        result.append(static_cast<char>(code));
    return result;
}

const QString Key = QStringLiteral("tormelid");

} // namespace

void TestScramble::scrambleCodes_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("sum below 255") << bytes({65}) << bytes({1}) << bytes({66});
    // Sums wrap modulo 255 into 1..255. 200+55 stays 255, 200+56=256 becomes 1, and 255+255=510
    // becomes 255, so no byte comes out as 0.
    QTest::newRow("sum of 255 stays 255") << bytes({200}) << bytes({55}) << bytes({255});
    QTest::newRow("sum of 256 gives 1") << bytes({200}) << bytes({56}) << bytes({1});
    QTest::newRow("largest sum") << bytes({255}) << bytes({255}) << bytes({255});
    // When the text is longer than the key, the key starts over: key 1,2 over five ones gives
    // 2,3,2,3,2.
    QTest::newRow("key repeats") << bytes({1, 1, 1, 1, 1}) << bytes({1, 2}) << bytes({2, 3, 2, 3, 2});
    QTest::newRow("empty text") << QByteArray() << bytes({7}) << QByteArray();
    QTest::newRow("the key tormelid") << QByteArray("aaaaaaaaa") << Key.toUtf8()
                                      << bytes({213, 208, 211, 206, 198, 205, 202, 197, 213});
}

void TestScramble::scrambleCodes()
{
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    QCOMPARE(::scrambleCodes(codes, key), expected);
}

void TestScramble::unscrambleCodes_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("difference above 0") << bytes({66}) << bytes({1}) << bytes({65});
    // Differences wrap the same way. 0 becomes 255, -1 becomes 254, and 1-56=-55 becomes 200,
    // which undoes the 256-to-1 case above.
    QTest::newRow("difference of 0 gives 255") << bytes({55}) << bytes({55}) << bytes({255});
    QTest::newRow("difference of -1 gives 254") << bytes({55}) << bytes({56}) << bytes({254});
    QTest::newRow("1 back past the wrap") << bytes({1}) << bytes({56}) << bytes({200});
    QTest::newRow("key repeats") << bytes({2, 3, 2, 3, 2}) << bytes({1, 2}) << bytes({1, 1, 1, 1, 1});
}

void TestScramble::unscrambleCodes()
{
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    QCOMPARE(::unscrambleCodes(codes, key), expected);
}

void TestScramble::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one path") << QStringLiteral("/opt/kelvane/Samples/Harbour at dusk.jpg");
    QTest::newRow("joined paths") << QStringLiteral("/opt/k/Samples/a.jpg|/opt/k/Samples/b.png");
    QTest::newRow("non-ASCII folder names") << QStringLiteral("/home/zoë/Bilder/Ärger/日本/photo.jpg");
    QTest::newRow("emoji") << QStringLiteral("/home/ann/🌷/tulip.png");
    QTest::newRow("quotes percent blanks") << QStringLiteral("  /a \"b\" 50%done 'c'.jpg");
    QTest::newRow("control characters") << QStringLiteral("\x01\t\n\x7f|end");
    QTest::newRow("beyond 32767 characters") << QString(40000, u'p') + QStringLiteral("|ü");
}

void TestScramble::roundTrip()
{
    QFETCH(QString, text);
    const QString scrambled = ScrambleText(text, Key);
    // One scrambled character per UTF-8 byte, so a two-byte letter such as ë gives two characters.
    QCOMPARE(scrambled.size(), text.toUtf8().size());
    QCOMPARE(UnscrambleText(scrambled, Key), text);
}

void TestScramble::scrambledCharactersStayInRange()
{
    // Codes 1 to 0x7FF are written as one or two UTF-8 bytes, so the text covers both sequence
    // lengths.
    QString every;
    for (char16_t code = 1; code < 0x800; ++code)
        every.append(QChar(code));
    const QString scrambled = ScrambleText(every, Key);
    for (const QChar character : scrambled)
        QVERIFY2(character.unicode() >= 1 && character.unicode() <= 255,
                 qPrintable(QString::number(character.unicode())));
    QCOMPARE(UnscrambleText(scrambled, Key), every);
}

void TestScramble::handEditedSettingDoesNotCrash()
{
    // Characters above 255 cannot come from ScrambleText; the test only demands a non-empty result
    // instead of a crash.
    const QString unscrambled = UnscrambleText(QStringLiteral("日本語 and more"), Key);
    QCOMPARE(unscrambled.isEmpty(), false);
}

QTEST_GUILESS_MAIN(TestScramble)
#include "tst_scramble.moc"
