/*
 * Pins down the WaitRounds helpers through data tables: half-to-even rounding, the "Please wait.."
 * caption built from a status and a round number, and the progress value that advances in steps
 * from a base. Each test only fetches its row and compares, so the tables serve as the
 * specification.
 */
#include "engine/WaitRounds.h"

#include <QTest>

#include <optional>

class TestWaitRounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundHalfEven_data();
    void roundHalfEven();
    void caption_data();
    void caption();
    void advancedValue_data();
    void advancedValue();
    void noFilesNeverMovesTheBar();
};

void TestWaitRounds::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Ties go to the even neighbour, 2.5 to 2 and 0.5 to 0, where std::round would give 3 and 1;
    // other values round normally.
    QTest::newRow("2.5 to even below") << 2.5 << 2;
    QTest::newRow("3.5 to even above") << 3.5 << 4;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("2.6") << 2.6 << 3;
    QTest::newRow("whole") << 48.0 << 48;
}

void TestWaitRounds::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(WaitRounds::roundHalfEven(value), expected);
}

void TestWaitRounds::caption_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("expected");
    const QString status = QStringLiteral("Processing: a.jpg");
    // The number shown is the round minus 50: round 50 shows 0 and round 60 shows 10.
    QTest::newRow("first caption round") << status << 50 << QStringLiteral("Processing: a.jpg, Please wait.. 0");
    QTest::newRow("next round") << status << 51 << QStringLiteral("Processing: a.jpg, Please wait.. 1");
    // Without a status, the caption drops the status and its ", ".
    QTest::newRow("empty status") << QString() << 50 << QStringLiteral("Please wait.. 0");
    QTest::newRow("empty status later") << QString() << 51 << QStringLiteral("Please wait.. 1");
    // The status goes in as plain text, so the "%p" in a file name is not read as a placeholder.
    QTest::newRow("percent in the name") << QStringLiteral("Processing: 100%p.jpg") << 60
                                         << QStringLiteral("Processing: 100%p.jpg, Please wait.. 10");
}

void TestWaitRounds::caption()
{
    QFETCH(QString, status);
    QFETCH(int, round);
    QFETCH(QString, expected);
    QCOMPARE(WaitRounds::caption(status, round), expected);
}

void TestWaitRounds::advancedValue_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("baseValue");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<double>("expected"); // -1: the value does not move in this round
    // Only round 50 and every 150th round after it give a value. With base 25 and 4 files, each
    // step adds 2: round 1700 is 11 steps, so 25 + 22 = 47. Round 1850 would give 49 but stops at
    // 48.
    QTest::newRow("before round 50") << 49 << 25 << 4 << -1.0;
    QTest::newRow("round 50 gives the base") << 50 << 25 << 4 << 25.0;
    QTest::newRow("between advances") << 51 << 25 << 4 << -1.0;
    QTest::newRow("round 200") << 200 << 25 << 4 << 27.0;
    QTest::newRow("round 350") << 350 << 25 << 4 << 29.0;
    QTest::newRow("round 1700") << 1700 << 25 << 4 << 47.0;
    QTest::newRow("round 1850 reaches the cap") << 1850 << 25 << 4 << 48.0;
    QTest::newRow("far past the cap") << 5000 << 25 << 4 << 48.0;
    // One file steps by 10 from a base of 100, so the value passes 100; round 1550 stops at 190
    // instead of 200. With 200 files the step is 0.
    QTest::newRow("one file, round 50") << 50 << 100 << 1 << 100.0;
    QTest::newRow("one file goes above 100") << 200 << 100 << 1 << 110.0;
    QTest::newRow("one file cap") << 1550 << 100 << 1 << 190.0;
    QTest::newRow("many files, step 0") << 200 << 50 << 200 << 50.0;
}

void TestWaitRounds::advancedValue()
{
    QFETCH(int, round);
    QFETCH(int, baseValue);
    QFETCH(int, fileCount);
    QFETCH(double, expected);
    const std::optional<double> value = WaitRounds::advancedValue(round, baseValue, fileCount);
    if (expected < 0)
        QVERIFY(!value);
    else
        QCOMPARE(value, std::optional<double>(expected));
}

void TestWaitRounds::noFilesNeverMovesTheBar()
{
    // With no files, nothing is returned even at round 50, where other counts give their base.
    QVERIFY(!WaitRounds::advancedValue(50, 0, 0));
    QVERIFY(!WaitRounds::advancedValue(49, 0, 0));
}

QTEST_GUILESS_MAIN(TestWaitRounds)
#include "tst_waitrounds.moc"
