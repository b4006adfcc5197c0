/*
 * Checks how the verdicts on single files become the closing summary of a run and the row shown
 * for each file in the list. RunTotals gathers verdicts one by one through add, optionally with a
 * summary of what the source file carried, and renders them as text. RowVerdictFor maps one
 * verdict to a row kind and a detail text. Two helpers build verdicts with a fixed path, and
 * source summaries whose serial flag follows the camera text.
 */
#include "run/RunTotals.h"
#include "run/VerdictRow.h"

#include <QTest>

namespace {

// Builds a verdict for one fixed path with the two trailing fields empty and the summary set
// afterwards, so rows can vary only outcome, reason and summary.
FileVerdict verdict(FileVerdict::Outcome outcome, const QString &reason = QString(), const QString &summary = QString())
{
    FileVerdict result{QStringLiteral("/p/a.jpg"), outcome, reason, {}, {}};
    result.summary = summary;
    return result;
}

SourceSummary carried(bool gps, const QString &camera)
{
    SourceSummary summary;
    summary.gps = gps;
    summary.camera = camera;
    // The serial flag is set exactly when the camera text contains the word serial, so the camera
    // source below counts as giving a serial and the phone source does not.
    summary.serial = camera.contains(QLatin1String("serial"));
    return summary;
}

} // namespace

// The closing box's totals and the list's view of each verdict.
class TestRunTotals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totals()
    {
        RunTotals totals;
        // With no verdicts added the text is empty, not a line of zero counts.
        QCOMPARE(totals.text(), QString());
        const SourceSummary phone = carried(true, QStringLiteral("Apple iPhone 7"));
        const SourceSummary camera = carried(false, QStringLiteral("Nikon D800, serial 6005896"));
        totals.add(verdict(FileVerdict::Outcome::Cleaned), &phone);
        totals.add(verdict(FileVerdict::Outcome::Cleaned), &camera);
        // The phone source passed with the Leftovers and Failed verdicts adds nothing to the
        // figures. The expected first line gets 1 GPS, 2 cameras and 1 serial from the two Cleaned
        // verdicts alone.
        totals.add(verdict(FileVerdict::Outcome::Leftovers), &phone);
        // Added without a source summary; its file shows up in the cleaned, not checked line.
        totals.add(verdict(FileVerdict::Outcome::CleanedNotChecked));
        totals.add(verdict(FileVerdict::Outcome::Failed, QStringLiteral("broken")), &phone);
        QCOMPARE(totals.text(),
                 QStringLiteral("3 files cleaned: 1 had a GPS position, 2 named the camera, 1 gave its "
                                "serial number\n"
                                "1 file held data that could not be removed (leftovers, no copy)\n"
                                "1 file cleaned, not checked\n"
                                "1 file failed"));
        // cleaned() counts only the Cleaned outcome, 2 here, while the first line of the text says
        // 3.
        QCOMPARE(totals.cleaned(), 2);
        QCOMPARE(totals.failed(), 1);
        // clear() empties the totals, so the same object can serve another run.
        totals.clear();
        QCOMPARE(totals.text(), QString());
    }

    void rows_data()
    {
        // The enums go into the columns as ints, since QTest columns need a registered type and
        // plain ints avoid that.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("details");
        // A Cleaned verdict lists its summary under a Removed heading; with an empty summary a
        // fixed sentence takes its place.
        QTest::newRow("cleaned") << int(FileVerdict::Outcome::Cleaned) << QString() << QStringLiteral("GPS data")
                                 << int(RowVerdict::Kind::Cleaned) << QStringLiteral("Removed:\nGPS data");
        QTest::newRow("nothing carried") << int(FileVerdict::Outcome::Cleaned) << QString() << QString()
                                         << int(RowVerdict::Kind::Cleaned)
                                         << QStringLiteral("It carried no metadata to remove.");
        // For Leftovers and Failed the details are the reason as given, and the summary is
        // dropped.
        QTest::newRow("leftovers") << int(FileVerdict::Outcome::Leftovers)
                                   << QStringLiteral("could not be removed, so no copy was kept: PNG text (Comment)")
                                   << QStringLiteral("Dates: 2001") << int(RowVerdict::Kind::Leftovers)
                                   << QStringLiteral("could not be removed, so no copy was kept: PNG text (Comment)");
        // A verdict that was cleaned but not checked gets a fixed detail text, whatever its reason
        // and summary.
        QTest::newRow("not checked") << int(FileVerdict::Outcome::CleanedNotChecked) << QString() << QString()
                                     << int(RowVerdict::Kind::NotChecked) << QStringLiteral("cleaned, not checked");
        QTest::newRow("failed") << int(FileVerdict::Outcome::Failed) << QStringLiteral("Not a valid JPG")
                                << QStringLiteral("ignored") << int(RowVerdict::Kind::Failed)
                                << QStringLiteral("Not a valid JPG");
    }

    void rows()
    {
        QFETCH(int, outcome);
        QFETCH(QString, reason);
        QFETCH(QString, summary);
        QFETCH(int, kind);
        QFETCH(QString, details);
        const RowVerdict row = RowVerdictFor(verdict(FileVerdict::Outcome(outcome), reason, summary));
        QCOMPARE(int(row.kind), kind);
        QCOMPARE(row.details, details);
    }
};

QTEST_GUILESS_MAIN(TestRunTotals)
#include "tst_runtotals.moc"
