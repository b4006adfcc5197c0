/*
 * Checks NaturalCompare on pairs of names and SortNaturally on a list of photo file names. Each
 * pair is checked in both argument orders. The sort test feeds the same list in two scrambled
 * orders and expects one result both times.
 */
#include "filelist/NaturalOrder.h"

#include <QTest>
#include <algorithm>

class TestNaturalOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compare_data();
    void compare();
    void sortsLikeAFileManager();
};

void TestNaturalOrder::compare_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("expected");
    QTest::newRow("numbers by value") << QStringLiteral("img2") << QStringLiteral("img10") << -1;
    QTest::newRow("numbers by value, reversed") << QStringLiteral("img10") << QStringLiteral("img2") << 1;
    QTest::newRow("letters without case") << QStringLiteral("Apple") << QStringLiteral("banana") << -1;
    // When names differ only in case, the expected order puts the capital first instead of calling
    // them equal.
    QTest::newRow("same but case") << QStringLiteral("Apple") << QStringLiteral("apple") << -1;
    // Equal numeric values still need a fixed order; this row and the next pin it for a run with
    // leading zeros and for a zero written twice.
    QTest::newRow("leading zeros equal value") << QStringLiteral("img007") << QStringLiteral("img7") << -1;
    QTest::newRow("zero against zeros") << QStringLiteral("a0") << QStringLiteral("a00") << -1;
    QTest::newRow("prefix first") << QStringLiteral("img") << QStringLiteral("img1") << -1;
    // The 21-digit run is larger than a 64-bit integer can hold, yet it must still compare as the
    // bigger number.
    QTest::newRow("long numbers") << QStringLiteral("x123456789012345678901") << QStringLiteral("x99") << 1;
    QTest::newRow("number then text") << QStringLiteral("a1b") << QStringLiteral("a1c") << -1;
    // Punctuation is placed by this row and the next: a dot sorts before letters, a tilde after
    // them.
    QTest::newRow("dot before letters") << QStringLiteral(".hidden") << QStringLiteral("a") << -1;
    QTest::newRow("tilde after letters") << QStringLiteral("~lock") << QStringLiteral("z") << 1;
    QTest::newRow("equal") << QStringLiteral("same.jpg") << QStringLiteral("same.jpg") << 0;
    // With case ignored, "Été" is a prefix of "étéa", so the shorter name comes first.
    QTest::newRow("accented capitals") << QStringLiteral("Été") << QStringLiteral("étéa") << -1;
}

void TestNaturalOrder::compare()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, expected);
    QCOMPARE(NaturalCompare(left, right), expected);
    // Swapping the arguments must negate the result, so every expected value is exactly -1, 0 or
    // 1.
    QCOMPARE(NaturalCompare(right, left), -expected);
}

void TestNaturalOrder::sortsLikeAFileManager()
{
    // Already in the wanted order: IMG2 before img2 matches the "same but case" row, and 10a falls
    // between 10 and 100.
    const QStringList expected{QStringLiteral("img1.jpg"),    QStringLiteral("IMG2.jpg"),
                               QStringLiteral("img2.jpg"),    QStringLiteral("img10.jpg"),
                               QStringLiteral("img10a.jpg"),  QStringLiteral("img100.jpg"),
                               QStringLiteral("photo 3.png"), QStringLiteral("Photo 20.png")};
    QStringList names = expected;
    std::reverse(names.begin(), names.end());
    SortNaturally(names);
    QCOMPARE(names, expected);
    // Rotating by 3 moves img1, IMG2 and img2 to the end, so the second sort starts from a
    // different order than the reversed one.
    std::rotate(names.begin(), names.begin() + 3, names.end());
    SortNaturally(names);
    QCOMPARE(names, expected);
}

QTEST_GUILESS_MAIN(TestNaturalOrder)
#include "tst_naturalorder.moc"
