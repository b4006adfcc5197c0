#include "app/RemovalRun.h"
#include "copy/CleanCopy.h"
#include "copy/CleaningArguments.h"
#include "copy/HiddenFileJournal.h"
#include "engine/FilesAhead.h"
#include "testsupport/PipelineFixture.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

// Runs whose next files the engine's idle ExifTools prepare ahead: the run
// gives the verdicts and copies it gives without them, whatever is done to
// the list or the window meanwhile, and nothing they wrote is left behind.
class TestPipelineRun : public QObject, private PipelineFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_exiftool = provisionLauncher();
        QVERIFY2(!m_exiftool.isEmpty(), "ExifTool is not installed");
    }

    // What a person sees: the verdicts, their reasons and summaries, the
    // closing box and every copy are those of a run that works on one file at
    // a time; no more prepared copies exist than the files ahead may hold; none
    // is left.
    void runSeesNoDifference()
    {
        const QStringList names = corpusNames();
        const Run serial = runOnCopies(names, false);
        const Run ahead = runOnCopies(names, true);
        QVERIFY(!serial.verdicts.isEmpty());
        QCOMPARE(ahead.verdicts, serial.verdicts);
        QCOMPARE(ahead.closingBox, serial.closingBox);
        QCOMPARE(ahead.copies, serial.copies);
        QCOMPARE(serial.claimed, 0);
        QVERIFY2(ahead.claimed > names.size() / 2, "copies made ahead were not used");
        QVERIFY2(ahead.mostHiddenCopies <= ahead.copiesAhead, qPrintable(QString::number(ahead.mostHiddenCopies)));
        // One disk worker composes the files ahead, one the file at its turn.
        QVERIFY2(ahead.mostReplacing <= 2, qPrintable(QString::number(ahead.mostReplacing)));
        QCOMPARE(ahead.hiddenLeft, 0);
        // Every name a copy had is marked gone once the copy has left it, so
        // the next start has nothing of this run to look for.
        QCOMPARE(serial.namesLeft, 0);
        QCOMPARE(ahead.namesLeft, 0);
    }

    void closedMidRun_data()
    {
        QTest::addColumn<int>("afterFiles");
        QTest::newRow("after the first file") << 1;
        QTest::newRow("after the third file") << 3;
    }

    // Closing the window ends the run: no prepared copy stays, nor an ExifTool.
    void closedMidRun()
    {
        QFETCH(int, afterFiles);
        const QString place = folder(QStringLiteral("closed"));
        QStringList sources;
        for (int i = 0; i < 8; ++i) {
            const QString source = place + QStringLiteral("/photo%1.jpg").arg(i);
            QVERIFY(QFile::copy(corpusPath(QStringLiteral("Canon1DmkIII.jpg")), source));
            sources.append(source);
        }
        auto window = std::make_unique<HeadlessRun>(sources, QStringLiteral(KELVANE_PROGRAM_FOLDER));
        int finished = 0;
        bool closed = false;
        connect(&window->removal, &RemovalRun::fileFinished, this, [&] {
            if (++finished == afterFiles)
                QTimer::singleShot(0, this, [&] {
                    window.reset();
                    closed = true;
                });
        });
        window->removal.PushButton2_Click();
        QTRY_VERIFY_WITH_TIMEOUT(closed, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(runningExifToolChildren().isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(hiddenCopies(place), QStringList(), 30000);
        for (const QString &source : std::as_const(sources))
            QCOMPARE(readAll(source), readAll(corpusPath(QStringLiteral("Canon1DmkIII.jpg"))));
    }

    // The run keeps the order it started with, and each file gets the plain
    // copy, while the rows are reordered under it.
    void listReorderedDuringRun()
    {
        const QStringList names{QStringLiteral("Reagan.jpg"), QStringLiteral("Google.jpg"), QStringLiteral("XMP.jpg"),
                                QStringLiteral("IPTC.jpg"), QStringLiteral("Apple.jpg")};
        const QStringList sources = copyCorpus(names, folder(QStringLiteral("reordered")));
        HeadlessRun run(sources, QStringLiteral(KELVANE_PROGRAM_FOLDER));
        QStringList finishedOrder;
        connect(&run.removal, &RemovalRun::fileFinished, this, [&](const FileVerdict &verdict) {
            finishedOrder.append(verdict.path);
            if (finishedOrder.size() == 1) {
                while (run.list.count() > 0)
                    run.list.remove(1); // positions start at 1
                for (auto source = sources.crbegin(); source != sources.crend(); ++source)
                    run.list.append(*source);
            }
        });
        QVERIFY(run.runToEnd());
        QCOMPARE(finishedOrder, sources);
        QCOMPARE(run.prompts.asked.constLast().text, QStringLiteral("Done."));
        QVERIFY(run.removal.filesAhead().claimedCount() > 0);
        const QStringList plain = copyCorpus(names, folder(QStringLiteral("plain")));
        for (qsizetype i = 0; i < sources.size(); ++i)
            QCOMPARE(readAll(OutputPathFor(sources.at(i))), runCopy(plain.at(i)));
        QTRY_COMPARE(hiddenCopies(QFileInfo(sources.first()).path()), QStringList());
    }

private:
    struct Verdict
    {
        QString name;
        int outcome = 0;
        QString reason;
        QString summary;
        bool operator==(const Verdict &other) const
        {
            return name == other.name && outcome == other.outcome && reason == other.reason && summary == other.summary;
        }
    };
    struct Run
    {
        QList<Verdict> verdicts;
        QString closingBox;
        QHash<QString, QByteArray> copies; // by name
        int claimed = 0;
        int copiesAhead = 0;
        int mostHiddenCopies = 0;
        int mostReplacing = 0;
        int hiddenLeft = 0;
        int namesLeft = 0;
    };

    // The journal's names in folder not yet marked gone.
    static int namesRecordedIn(const QString &folder)
    {
        QFile journal(HiddenFileJournal::forThisUser().journalPath());
        if (!journal.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray native = QFile::encodeName(folder);
        const QList<HiddenFileJournal::Entry> left = HiddenFileJournal::outstanding(journal.readAll());
        return int(std::count_if(left.cbegin(), left.cend(),
                                 [&native](const HiddenFileJournal::Entry &entry) { return entry.folder == native; }));
    }

    Run runOnCopies(const QStringList &names, bool workingAhead)
    {
        const QString place = folder(workingAhead ? QStringLiteral("ahead") : QStringLiteral("serial"));
        const QStringList sources = copyCorpus(names, place);
        HeadlessRun headless(sources, QStringLiteral(KELVANE_PROGRAM_FOLDER));
        RemovalRun &removal = headless.removal;
        removal.setWorkingAhead(workingAhead);
        Run run;
        connect(&removal, &RemovalRun::fileFinished, this, [&](const FileVerdict &verdict) {
            // Reasons name the file's folder; the two runs use twin folders.
            QString reason = verdict.reason;
            reason.replace(place, QStringLiteral("<folder>"));
            run.verdicts.append({FileNamePart(verdict.path), int(verdict.outcome), reason, verdict.summary});
            // A composed copy is written beside the one it replaces, then renamed over it.
            const QStringList hidden = hiddenCopies(place);
            const int replacing = int(hidden.filter(QRegularExpression(QStringLiteral("\\.rewrite$"))).size());
            run.mostHiddenCopies = std::max(run.mostHiddenCopies, int(hidden.size()) - replacing);
            run.mostReplacing = std::max(run.mostReplacing, replacing);
        });
        if (!headless.runToEnd())
            return {};
        const ScriptedPrompts::Asked &box = headless.prompts.asked.constLast();
        run.closingBox = QString(box.text + u'\n' + box.details).replace(place, QStringLiteral("<folder>"));
        for (const QString &source : sources)
            run.copies.insert(FileNamePart(source), readAll(OutputPathFor(source)));
        run.claimed = removal.filesAhead().claimedCount();
        run.copiesAhead = removal.filesAhead().copiesAhead();
        // Copies nobody took are removed on the run's disk workers, just after it ends.
        run.hiddenLeft =
            QTest::qWaitFor([&] { return hiddenCopies(place).isEmpty(); }) ? 0 : int(hiddenCopies(place).size());
        // A copy's name is struck just after the file goes.
        run.namesLeft = QTest::qWaitFor([&] { return namesRecordedIn(place) == 0; }) ? 0 : namesRecordedIn(place);
        return run;
    }

    // ExifTool's removal composed with the source's look, as the run makes it.
    QByteArray runCopy(const QString &source) const
    {
        const QString copy = source + QStringLiteral(".plain-copy");
        return ComposedCopyOf(runTool(m_exiftool, CleaningArguments(copy, source), copy).copy, source);
    }
};

QTEST_GUILESS_MAIN(TestPipelineRun)
#include "tst_pipelinerun.moc"
