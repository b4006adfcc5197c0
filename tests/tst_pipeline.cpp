#include "copy/CleaningArguments.h"
#include "engine/FilesAhead.h"
#include "engine/ResidentEngine.h"
#include "run/ToolFolder.h"
#include "testsupport/PipelineFixture.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QTest>

#include <csignal>

#include <sys/stat.h>
#include <utime.h>

// The engine's idle ExifTools prepare the run's next files: they read the
// source, clean it into a hidden name, compose the copy and read it back.
// Whatever they did ahead, each launcher gets what the plain exiftool would
// have done and said at the file's turn (its copy composed, when prepared),
// and nothing they wrote is left behind.
class TestPipeline : public QObject, private PipelineFixture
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
        const QStringList names{QStringLiteral("Reagan.jpg"), QStringLiteral("XMP.jpg"),
                                QStringLiteral("ExifTool.jpg")};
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

    void smallFilesShareCommands_data()
    {
        QTest::addColumn<QStringList>("names"); // "name=corpus file", or "name=" for a text file
        QTest::addColumn<bool>("passed"); // the run moves past all but the last while they are written
        QStringList small;
        for (const QString &name :
             {QStringLiteral("Nikon.jpg"), QStringLiteral("Apple.jpg"), QStringLiteral("PNG.png"),
              QStringLiteral("XMP.jpg"), QStringLiteral("IPTC.jpg"), QStringLiteral("hopper.jpg"),
              QStringLiteral("FLIR.jpg"), QStringLiteral("pngtest.png"), QStringLiteral("smiley2.jpg"),
              QStringLiteral("table.jpg"), QStringLiteral("ExifTool.jpg")})
            small.append(name + u'=' + name);
        QTest::newRow("every file taken") << small << false;
        QStringList odd = small;
        odd.insert(2, QStringLiteral("text.jpg="));
        odd.insert(4, QStringLiteral("truncated.jpg=truncated_jpeg.jpg"));
        odd.insert(5, QStringLiteral("100%f.jpg=Apple.jpg"));
        odd.insert(7, QStringLiteral("nosuffix=Nikon.jpg"));
        QTest::newRow("broken files and names the pattern cannot carry") << odd << false;
        QTest::newRow("files passed while their command runs") << small << true;
    }

    // Small files are written several to an ExifTool command; each launcher
    // still gets what its own plain call does and says, a file that fails
    // fails alone, and the copies of files the run passed go.
    void smallFilesShareCommands()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, passed);
        ResidentEngine engine;
        engine.pool().setWorkerCount(1);
        FilesAhead ahead(engine);
        QVERIFY(engine.listen(ToolFolder::path(), m_exiftool));
        const QStringList sources = makeFiles(names, folder(QStringLiteral("shared")));
        const QStringList plain = makeFiles(names, folder(QStringLiteral("plain")));
        QSignalSpy writes(&engine.pool(), &ExifToolPool::taskFinished);
        ahead.begin(sources);
        QTRY_VERIFY_WITH_TIMEOUT(writes.size() >= 2, 60000);
        const int first = passed ? int(sources.size()) - 1 : 0;
        for (int i = first; i < sources.size(); ++i) {
            compareWithPlain(ahead, i, sources.at(i), plain.at(i));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(writes.size() < sources.size(), qPrintable(QString::number(writes.size())));
        if (!passed)
            QVERIFY2(ahead.claimedCount() > sources.size() / 2, "copies made ahead were not used");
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
        QTRY_VERIFY_WITH_TIMEOUT(!engine.pool().exiftoolProcessIds().isEmpty(), ProcessWait);
        const QList<qint64> killed = engine.pool().exiftoolProcessIds();
        for (const qint64 pid : killed)
            ::kill(pid_t(pid), SIGKILL);
        for (const qint64 pid : killed)
            QTRY_VERIFY_WITH_TIMEOUT(processEnded(pid), ProcessWait);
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

private:
    static QStringList makeFiles(const QStringList &names, const QString &folder)
    {
        QStringList paths;
        for (const QString &entry : names) {
            const QString name = entry.section(u'=', 0, 0);
            const QString corpus = entry.section(u'=', 1);
            QFile file(folder + u'/' + name);
            if (!file.open(QIODevice::WriteOnly))
                return {};
            file.write(corpus.isEmpty() ? QByteArray("not an image\n") : readAll(corpusPath(corpus)));
            paths.append(file.fileName());
        }
        return paths;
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

    static void stopAndCheck(ResidentEngine &engine)
    {
        QSignalSpy stopped(&engine, &ResidentEngine::stopped);
        engine.stop();
        QVERIFY(stopped.wait(30000));
        QTRY_VERIFY_WITH_TIMEOUT(runningExifToolChildren().isEmpty(), ProcessWait);
    }
};

QTEST_GUILESS_MAIN(TestPipeline)
#include "tst_pipeline.moc"
