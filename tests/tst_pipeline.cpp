#include "copy/CleanCopy.h"
#include "copy/CleaningArguments.h"
#include "copy/HiddenFileJournal.h"
#include "engine/FilesAhead.h"
#include "copy/MetadataRead.h"
#include "app/RemovalRun.h"
#include "engine/ResidentEngine.h"
#include "copy/SourceSummary.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <utime.h>

// The engine's idle ExifTools prepare the run's next files: they read the
// source, clean it into a hidden name, compose the copy and read it back.
// Whatever they did ahead, each launcher gets what the plain exiftool would
// have done and said at the file's turn (its copy composed, when prepared),
// the run gives the verdicts it gives without them, and nothing they wrote is
// left behind.
class TestPipeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_exiftool = provisionLauncher();
        QVERIFY2(!m_exiftool.isEmpty(), "ExifTool is not installed");
    }

    // Every corpus file, broken ones too, prepared by more ExifTools than
    // there are cores.
    void answersAreThePlainCalls()
    {
        ResidentEngine engine;
        engine.pool().setWorkerCount(3);
        FilesAhead ahead(engine);
        QVERIFY(engine.listen(ToolFolder::path(), m_exiftool));
        const QStringList names = corpusNames();
        const QStringList sources = copyCorpus(names, folder(QStringLiteral("engine")));
        const QStringList plain = copyCorpus(names, folder(QStringLiteral("plain")));
        ahead.begin(sources);
        for (int i = 0; i < sources.size(); ++i) {
            compareWithPlain(ahead, i, sources.at(i), plain.at(i));
            if (QTest::currentTestFailed())
                return;
            QVERIFY(ahead.copiesPresent() <= ahead.copiesAhead());
        }
        QVERIFY2(ahead.claimedCount() > sources.size() / 2, "copies made ahead were not used");
        ahead.end();
        QTRY_COMPARE(hiddenCopies(QFileInfo(sources.first()).path()), QStringList());
        stopAndCheck(engine);
    }

    void sourceChangedBeforeItsTurn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("afterItsRead"); // the run already has the read made ahead
        QTest::newRow("rewritten") << "rewritten" << false;
        QTest::newRow("touched") << "touched" << false;
        QTest::newRow("replaced") << "replaced" << false;
        QTest::newRow("deleted") << "deleted" << false;
        QTest::newRow("prepared copy removed") << "copy removed" << false;
        QTest::newRow("prepared copy replaced") << "copy replaced" << false;
        QTest::newRow("rewritten after its read") << "rewritten" << true;
        QTest::newRow("replaced after its read") << "replaced" << true;
    }

    // The copy made ahead is not used: the file is cleaned at its turn.
    void sourceChangedBeforeItsTurn()
    {
        QFETCH(QString, change);
        QFETCH(bool, afterItsRead);
        ResidentEngine engine;
        FilesAhead ahead(engine);
        QVERIFY(engine.listen(ToolFolder::path(), m_exiftool));
        const QString source = copyCorpus({QStringLiteral("Reagan.jpg")}, folder(QStringLiteral("changed"))).first();
        const QString plain = copyCorpus({QStringLiteral("Reagan.jpg")}, folder(QStringLiteral("plain"))).first();
        ahead.begin({source});
        QTRY_COMPARE_WITH_TIMEOUT(ahead.copiesWaiting(), 1, 60000);
        const QStringList prepared = hiddenCopies(QFileInfo(source).path());
        QCOMPARE(prepared.size(), 1);
        const QString preparedCopy = QFileInfo(source).path() + u'/' + prepared.first();
        const auto changeBoth = [&] {
            applyChange(change, source, preparedCopy);
            applyChange(change, plain, QString());
        };
        if (!afterItsRead)
            changeBoth();
        compareWithPlain(ahead, 0, source, plain, afterItsRead ? changeBoth : std::function<void()>());
        QCOMPARE(ahead.claimedCount(), 0);
        ahead.end();
        QTRY_COMPARE(hiddenCopies(QFileInfo(source).path()), QStringList());
        stopAndCheck(engine);
    }

    // The run reads a source while its command runs, from the very start of
    // the run, when the read made ahead may not be done yet: the command is
    // answered as the plain call is, and the read still comes.
    void sourceReadWhileItsCommandRuns()
    {
        ResidentEngine engine;
        FilesAhead ahead(engine);
        QVERIFY(engine.listen(ToolFolder::path(), m_exiftool));
        const QStringList names{QStringLiteral("Reagan.jpg"), QStringLiteral("XMP.jpg"), QStringLiteral("ExifTool.jpg")};
        const QStringList sources = copyCorpus(names, folder(QStringLiteral("together")));
        const QStringList plain = copyCorpus(names, folder(QStringLiteral("plain")));
        ahead.begin(sources);
        for (int i = 0; i < sources.size(); ++i) {
            QSignalSpy reads(&ahead, &FilesAhead::readFinished);
            ahead.moveTo(i);
            const quint64 id = ahead.readSource(i, sources.at(i));
            compareWithPlain(ahead, i, sources.at(i), plain.at(i), {}, ReadAtTurn::No);
            if (QTest::currentTestFailed())
                return;
            const auto answeredWell = [&] {
                return std::any_of(reads.cbegin(), reads.cend(), [&](const QList<QVariant> &read) {
                    return read.at(0).toULongLong() == id && read.at(1).toBool() && !read.at(2).toByteArray().isEmpty();
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(answeredWell(), 60000);
        }
        ahead.end();
        QTRY_COMPARE(hiddenCopies(QFileInfo(sources.first()).path()), QStringList());
        stopAndCheck(engine);
    }

    // An ExifTool killed while it works ahead costs nothing but time.
    void workerKilledWhilePreparing()
    {
        ResidentEngine engine;
        FilesAhead ahead(engine);
        QVERIFY(engine.listen(ToolFolder::path(), m_exiftool));
        const QStringList names{QStringLiteral("XMP.jpg"), QStringLiteral("Reagan.jpg")};
        const QStringList sources = copyCorpus(names, folder(QStringLiteral("killed")));
        const QStringList plain = copyCorpus(names, folder(QStringLiteral("plain")));
        ahead.begin(sources);
        QTRY_VERIFY(!engine.pool().exiftoolProcessIds().isEmpty());
        const QList<qint64> killed = engine.pool().exiftoolProcessIds();
        for (const qint64 pid : killed)
            ::kill(pid_t(pid), SIGKILL);
        for (const qint64 pid : killed)
            QTRY_VERIFY(processEnded(pid));
        for (int i = 0; i < sources.size(); ++i)
            compareWithPlain(ahead, i, sources.at(i), plain.at(i));
        ahead.end();
        QTRY_COMPARE(hiddenCopies(QFileInfo(sources.first()).path()), QStringList());
        stopAndCheck(engine);
    }

    void writeGoesWrong_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<bool>("answered");
        QTest::newRow("ExifTool dies mid-write") << QByteArray("die") << false;
        QTest::newRow("a message names the copy") << QByteArray("warn") << true;
    }

    // A copy written ahead that is cut short, or that cannot be handed over
    // because ExifTool's answer names it, goes; nothing is claimed.
    void writeGoesWrong()
    {
        QFETCH(QByteArray, mode);
        QFETCH(bool, answered);
        const QString tool = m_temp.filePath(QStringLiteral("failing-exiftool"));
        QFile::remove(tool);
        QVERIFY(QFile::copy(QStringLiteral(KELVANE_CORPUS "/../fixtures/failing-exiftool.sh"), tool));
        QVERIFY(QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        qputenv("STAND_IN_WRITE", mode);
        ResidentEngine engine;
        engine.pool().setWorkerCount(1);
        FilesAhead ahead(engine);
        QVERIFY(engine.listen(ToolFolder::path(), tool));
        const QString source = copyCorpus({QStringLiteral("Reagan.jpg")}, folder(QStringLiteral("failing"))).first();
        QSignalSpy reads(&engine.readers(), &ExifToolPool::taskFinished);
        QSignalSpy writes(&engine.pool(), &ExifToolPool::taskFinished);
        ahead.begin({source});
        QTRY_COMPARE_WITH_TIMEOUT(writes.size(), 1, 30000);
        qunsetenv("STAND_IN_WRITE");
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.at(0).at(1).toBool(), true);
        QCOMPARE(writes.at(0).at(1).toBool(), answered);
        // The copy's status is taken on a disk worker before it is dropped.
        QTRY_COMPARE(ahead.copiesPresent(), 0);
        QTRY_COMPARE(hiddenCopies(QFileInfo(source).path()), QStringList());
        ahead.end();
        stopAndCheck(engine);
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
            return name == other.name && outcome == other.outcome && reason == other.reason
                && summary == other.summary;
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

    QString folder(const QString &name) const
    {
        const QString path = m_temp.filePath(name + QString::number(++m_folders));
        QDir().mkpath(path);
        return path;
    }

    static QStringList hiddenCopies(const QString &place)
    {
        return QDir(place).entryList({QStringLiteral(".kelvane-*")},
                                     QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    static void applyChange(const QString &change, const QString &source, const QString &preparedCopy)
    {
        const QString other = corpusPath(QStringLiteral("Google.jpg"));
        if (change == QStringLiteral("rewritten")) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(readAll(other));
        } else if (change == QStringLiteral("touched")) {
            QVERIFY(::utime(QFile::encodeName(source).constData(), nullptr) == 0);
        } else if (change == QStringLiteral("replaced")) {
            QVERIFY(QFile::copy(other, source + QStringLiteral(".new")));
            QVERIFY(::rename(QFile::encodeName(source + QStringLiteral(".new")).constData(),
                             QFile::encodeName(source).constData())
                    == 0);
        } else if (change == QStringLiteral("deleted")) {
            QVERIFY(QFile::remove(source));
        } else if (!preparedCopy.isEmpty() && change == QStringLiteral("copy removed")) {
            QVERIFY(QFile::remove(preparedCopy));
        } else if (!preparedCopy.isEmpty() && change == QStringLiteral("copy replaced")) {
            QVERIFY(QFile::remove(preparedCopy));
            QVERIFY(QFile::copy(other, preparedCopy));
        }
    }

    // The engine's read of the source at the file's turn, as the run asks for it
    // before the copy is made.
    void readAtTurn(FilesAhead &ahead, int index, const QString &source)
    {
        QSignalSpy reads(&ahead, &FilesAhead::readFinished);
        const quint64 id = ahead.readSource(index, source);
        QByteArray output;
        const auto answered = [&] {
            for (const QList<QVariant> &read : std::as_const(reads)) {
                if (read.at(0).toULongLong() == id) {
                    output = read.at(1).toBool() ? read.at(2).toByteArray() : QByteArray();
                    return true;
                }
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(answered(), 120000);
    }

    // The launcher at the file's turn, as the run starts it, against the
    // plain exiftool with the same command on a twin file in a twin folder.
    // A copy prepared ahead was composed already; ExifTool's at the turn is
    // composed only after, so a claimed copy is the plain one composed.
    enum class ReadAtTurn
    {
        Yes,
        No // the caller reads the source itself, while the command runs
    };
    void compareWithPlain(FilesAhead &ahead, int index, const QString &source, const QString &plain,
                          const std::function<void()> &beforeTheCommand = {}, ReadAtTurn read = ReadAtTurn::Yes)
    {
        ahead.moveTo(index);
        if (read == ReadAtTurn::Yes)
            readAtTurn(ahead, index, source);
        if (beforeTheCommand)
            beforeTheCommand();
        const QString copy = HiddenFile::besideSource(source).fileName();
        const QString folder = QFileInfo(source).path();
        const QString plainFolder = QFileInfo(plain).path();
        const int claimed = ahead.claimedCount();
        const ToolOutcome launcher = runTool(ToolPath(), CleaningArguments(copy, source), copy, folder);
        ToolOutcome expected = runTool(m_exiftool, CleaningArguments(copy, plain), copy, plainFolder);
        if (ahead.claimedCount() > claimed && expected.copyWritten)
            expected.copy = ComposedCopyOf(expected.copy, plain);
        const auto sameFolder = [&](QByteArray text) {
            return text.replace(QFile::encodeName(plainFolder), QFile::encodeName(folder));
        };
        const QByteArray context = QFile::encodeName(source) + "\n" + launcher.errors;
        QVERIFY2(launcher.exitCode == expected.exitCode, context.constData());
        QCOMPARE(launcher.errors, sameFolder(expected.errors));
        QCOMPARE(launcher.output, sameFolder(expected.output));
        QCOMPARE(launcher.copyWritten, expected.copyWritten);
        QVERIFY2(launcher.copy == expected.copy, context.constData());
        QFile::remove(folder + u'/' + copy);
        QFile::remove(plainFolder + u'/' + copy);
    }

    // ExifTool's removal composed with the source's look, as the run makes it.
    QByteArray runCopy(const QString &source) const
    {
        const QString copy = source + QStringLiteral(".plain-copy");
        return ComposedCopyOf(runTool(m_exiftool, CleaningArguments(copy, source), copy).copy, source);
    }

    static void stopAndCheck(ResidentEngine &engine)
    {
        QSignalSpy stopped(&engine, &ResidentEngine::stopped);
        engine.stop();
        QVERIFY(stopped.wait(30000));
        QTRY_VERIFY(runningExifToolChildren().isEmpty());
    }

    TemporaryTemp m_temp;
    QString m_exiftool;
    mutable int m_folders = 0;
};

QTEST_GUILESS_MAIN(TestPipeline)
#include "tst_pipeline.moc"
