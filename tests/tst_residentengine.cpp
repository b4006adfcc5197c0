/*
 * Compares the launcher installed at the tool path with a plain exiftool run on twin files in twin
 * folders: exit code, error and normal output, whether a copy was written and its bytes must all
 * match once folder names are swapped. A ResidentEngine starts listening in initTestCase and is
 * shared by every test; its commandsRun() count, read before and after a run, shows whether the
 * engine ran the command or the launcher ran exiftool itself. Tests that stop the engine call
 * listen() again so that later ones still have it, and cleanupTestCase stops it for good and waits
 * until no exiftool child is left. folder() hands out a new numbered folder on each call, so no
 * two runs share files.
 */
#include "copy/CleanCopy.h"
#include "engine/ResidentEngine.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <csignal>
#include <memory>
#include <vector>

// The launcher at the tool path against the plain exiftool: same copies, exit
// status and messages, whether the resident ExifTool runs the command or the
// launcher has to run exiftool itself.
class TestResidentEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // An empty path means no exiftool was found to put behind the launcher.
        m_exiftool = provisionLauncher();
        QVERIFY2(!m_exiftool.isEmpty(), "ExifTool is not installed");
        // The launcher at the tool path must hold the same bytes as the program folder's launcher,
        // so the tests exercise the shipped one.
        QCOMPARE(readAll(ToolPath()), readAll(QStringLiteral(KELVANE_PROGRAM_FOLDER "/kelvane-exiftool")));
        // The engine is given the plain exiftool path; every later comparison uses that same
        // program.
        QVERIFY(m_engine.listen(ToolFolder::path(), m_exiftool));
    }

    void sameAsPlainExifTool_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : corpusNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    // The second round finds the copy of the first one in place.
    void sameAsPlainExifTool()
    {
        QFETCH(QString, name);
        // Separate fresh folders keep the engine side's copy from being seen by the plain run.
        const QString viaEngine = copyCorpus({name}, folder(QStringLiteral("engine"))).constFirst();
        const QString plain = copyCorpus({name}, folder(QStringLiteral("plain"))).constFirst();
        for (int round = 1; round <= 2; ++round) {
            // Count before the round; exactly one more afterwards proves the engine ran this
            // command.
            const int commands = m_engine.commandsRun();
            compareWithPlain(viaEngine, plain, CleaningArguments(OutputPathFor(viaEngine), viaEngine),
                             CleaningArguments(OutputPathFor(plain), plain));
            // After a failed comparison the count check is skipped so that one fault is not
            // reported twice.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(m_engine.commandsRun(), commands + 1);
        }
    }

    void relativeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("viaEngine");
        QTest::newRow("plain name") << "a b.jpg"
                                    << "removed_a b.jpg"
                                    << "a b.jpg" << true;
        QTest::newRow("unicode") << "Fotó € 写真.jpg"
                                 << "removed_Fotó € 写真.jpg"
                                 << "Fotó € 写真.jpg" << true;
        // Names starting with a dash are passed as ./-a.jpg, so they cannot be taken for options.
        QTest::newRow("leading dash") << "-a.jpg"
                                      << "./removed_-a.jpg"
                                      << "./-a.jpg" << true;
        // An empty source column makes the test pass the full path of the file instead of a
        // relative one.
        QTest::newRow("temporary name of a % copy") << "50%done.jpg"
                                                    << ".kelvane-0123.jpg"
                                                    << "" << true;
        // With %f in the output name the launcher is expected to run exiftool itself: the engine
        // count must not move.
        QTest::newRow("pattern in the output") << "b.jpg"
                                               << "removed_%f.jpg"
                                               << "b.jpg" << false;
    }

    // Relative names are read in the working folder, as the run's mend for
    // names with '%' needs; the messages name them as given.
    void relativeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, output);
        QFETCH(QString, source);
        QFETCH(bool, viaEngine);
        const QString engineFolder = folder(QStringLiteral("relative-engine"));
        const QString plainFolder = folder(QStringLiteral("relative-plain"));
        QVERIFY(QFile::copy(corpusPath(QStringLiteral("ExifTool.jpg")), engineFolder + u'/' + name));
        QVERIFY(QFile::copy(corpusPath(QStringLiteral("ExifTool.jpg")), plainFolder + u'/' + name));
        // A relative source is read in the working folder handed to compareWithPlain below.
        const QString engineSource = source.isEmpty() ? engineFolder + u'/' + name : source;
        const QString plainSource = source.isEmpty() ? plainFolder + u'/' + name : source;
        for (int round = 1; round <= 2; ++round) {
            const int commands = m_engine.commandsRun();
            // Passing output as the last argument switches compareWithPlain to treating both
            // folders as working folders.
            compareWithPlain(engineFolder, plainFolder, CleaningArguments(output, engineSource),
                             CleaningArguments(output, plainSource), output);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(m_engine.commandsRun(), commands + (viaEngine ? 1 : 0));
            if (round == 1) {
                // For "removed_%f.jpg" and "b.jpg" this gives "removed_b.jpg"; names without %f
                // stay as they are. The copy must exist in the engine's folder after the first
                // round.
                const QString written = QString(output).replace(QStringLiteral("%f"), QFileInfo(name).baseName());
                QVERIFY2(QFileInfo::exists(engineFolder + u'/' + written), qPrintable(written));
            }
        }
    }

    // The argument file carries one argument per line: such names never reach the engine.
    void lineBreakTakesPlainExifTool()
    {
        const QString name = QStringLiteral("line\nbreak.jpg");
        const QString viaEngine = folder(QStringLiteral("break-engine")) + u'/' + name;
        const QString plain = folder(QStringLiteral("break-plain")) + u'/' + name;
        QVERIFY(QFile::copy(corpusPath(QStringLiteral("Canon1DmkIII.jpg")), viaEngine));
        QVERIFY(QFile::copy(corpusPath(QStringLiteral("Canon1DmkIII.jpg")), plain));
        const int commands = m_engine.commandsRun();
        compareWithPlain(viaEngine, plain, CleaningArguments(OutputPathFor(viaEngine), viaEngine),
                         CleaningArguments(OutputPathFor(plain), plain));
        QVERIFY(QFileInfo::exists(OutputPathFor(viaEngine)));
        // An unchanged count shows the name with a line break never reached the engine, yet the
        // copy was still written at 214.
        QCOMPARE(m_engine.commandsRun(), commands);
    }

    void otherCommandsTakePlainExifTool()
    {
        const int commands = m_engine.commandsRun();
        // An empty copy name means no copy is looked for; only exit code and version output are
        // compared.
        const ToolOutcome launcher = runTool(ToolPath(), {QStringLiteral("-ver")}, {});
        const ToolOutcome plain = runTool(m_exiftool, {QStringLiteral("-ver")}, {});
        QCOMPARE(launcher.exitCode, 0);
        QCOMPARE(launcher.output, plain.output);
        QCOMPARE(m_engine.commandsRun(), commands);
    }

    void withoutEngineTheLauncherRunsExifTool()
    {
        m_engine.stop();
        // With the socket gone the launcher cannot reach the engine and must run exiftool on its
        // own.
        QVERIFY(!QFileInfo::exists(m_engine.socketPath()));
        const QString viaLauncher = copyCorpus({QStringLiteral("IPTC.jpg")}, folder(QStringLiteral("none"))).first();
        const QString plain = copyCorpus({QStringLiteral("IPTC.jpg")}, folder(QStringLiteral("none-plain"))).first();
        compareWithPlain(viaLauncher, plain, CleaningArguments(OutputPathFor(viaLauncher), viaLauncher),
                         CleaningArguments(OutputPathFor(plain), plain));
        // The engine listens again so the tests after this one still find it.
        QVERIFY(m_engine.listen(ToolFolder::path(), m_exiftool));
    }

    void launchersAtOnceAreAllServed()
    {
        const QStringList sources =
            copyCorpus({QStringLiteral("Reagan.jpg"), QStringLiteral("Google.jpg"), QStringLiteral("XMP.jpg")},
                       folder(QStringLiteral("together")));
        const int commands = m_engine.commandsRun();
        // All three launchers are started before any is waited on, so their commands reach the
        // engine together.
        std::vector<std::unique_ptr<QProcess>> launchers;
        for (const QString &source : sources) {
            launchers.push_back(std::make_unique<QProcess>());
            launchers.back()->start(ToolPath(), CleaningArguments(OutputPathFor(source), source));
        }
        for (const auto &launcher : launchers)
            QTRY_COMPARE_WITH_TIMEOUT(launcher->state(), QProcess::NotRunning, 60000);
        for (const auto &launcher : launchers)
            QCOMPARE(launcher->exitCode(), 0);
        for (const QString &source : sources)
            QVERIFY2(QFileInfo::exists(OutputPathFor(source)), qPrintable(source));
        // Three launchers, three commands: none of them fell back to running exiftool itself.
        QCOMPARE(m_engine.commandsRun(), commands + 3);
    }

    // A killed ExifTool fails its file with a reason and leaves no copy;
    // the next file gets a fresh one.
    void killedExifToolFailsOnlyItsFile()
    {
        const QStringList sources = copyCorpus({QStringLiteral("dirty.jpg")}, folder(QStringLiteral("killed")));
        const QString output = OutputPathFor(sources.first());
        qint64 killed = 0;
        // The handler runs as the engine starts the command, so the SIGKILL hits exiftool while it
        // works on this file. The references stay valid because the connection is dropped before
        // the function returns.
        const auto connection = connect(&m_engine, &ResidentEngine::commandStarted, this, [&] {
            killed = m_engine.pool().exiftoolProcessId();
            ::kill(pid_t(killed), SIGKILL);
        });
        const ToolOutcome lost = runTool(ToolPath(), CleaningArguments(output, sources.first()), output);
        disconnect(connection);
        QCOMPARE(lost.exitCode, 1);
        // The reason ends with the source's encoded name and a newline, after any earlier output.
        QVERIFY2(lost.errors.endsWith("Error: ExifTool stopped unexpectedly while working on this file - "
                                      + QFile::encodeName(sources.first()) + '\n'),
                 lost.errors.constData());
        QVERIFY(!lost.copyWritten);

        const ToolOutcome next = runTool(ToolPath(), CleaningArguments(output, sources.first()), output);
        QCOMPARE(next.exitCode, 0);
        QVERIFY(next.copyWritten);
        // The next file is served by a different exiftool process; the killed one must then be
        // seen to end within ProcessWait.
        QVERIFY(m_engine.pool().exiftoolProcessId() != killed);
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(killed), ProcessWait);
    }

    // A launcher that is gone (killed mid-file) takes no copy. The engine
    // touches no file it was sent: it says when ExifTool is done with the
    // command, so that whoever named the copy removes it.
    void launcherGoneIsReportedAndItsCopyLeftToItsOwner()
    {
        const QStringList sources =
            copyCorpus({QStringLiteral("Reagan.jpg"), QStringLiteral("Google.jpg")}, folder(QStringLiteral("gone")));
        const QString abandoned = OutputPathFor(sources.first());
        QProcess launcher;
        QSignalSpy ended(&m_engine, &ResidentEngine::commandEnded);
        const auto connection = connect(&m_engine, &ResidentEngine::commandStarted, this,
                                        [&] { ::kill(pid_t(launcher.processId()), SIGKILL); });
        launcher.start(ToolPath(), CleaningArguments(abandoned, sources.first()));
        QTRY_COMPARE_WITH_TIMEOUT(launcher.state(), QProcess::NotRunning, 60000);
        disconnect(connection);
        // CrashExit confirms the launcher died of the signal rather than exiting on its own.
        QCOMPARE(launcher.exitStatus(), QProcess::CrashExit);
        // Commands may run side by side: the lost one is over once the engine is idle.
        const QString next = OutputPathFor(sources.last());
        QCOMPARE(runTool(ToolPath(), CleaningArguments(next, sources.last()), next).exitCode, 0);
        // Waiting for an idle pool makes sure the abandoned command has finished as well.
        QTRY_VERIFY_WITH_TIMEOUT(m_engine.pool().isIdle(), 60000);
        // Side by side, either command may end first.
        QCOMPARE(ended.size(), 2);
        // The first argument of each commandEnded is the copy's encoded name; a set is compared
        // because the order can vary.
        QCOMPARE(QSet<QByteArray>({ended.at(0).at(0).toByteArray(), ended.at(1).at(0).toByteArray()}),
                 QSet<QByteArray>({QFile::encodeName(abandoned), QFile::encodeName(next)}));
        QVERIFY2(QFileInfo::exists(abandoned), "the engine removed a file it did not make");
        QVERIFY(QFileInfo::exists(next));
    }

    void commandStartedAheadWaitsForItsTurn_data()
    {
        // Steps before the '|' run before the launcher starts, the rest once the engine holds its
        // command; steps are comma-separated.
        QTest::addColumn<QString>("hold"); // what the run does: before the command comes, once it came
        QTest::addColumn<bool>("runs");
        QTest::newRow("released once it came") << "hold|release" << true;
        // Held and released before the launcher starts, the command runs as soon as it arrives.
        QTest::newRow("released before it came") << "hold,release|" << true;
        QTest::newRow("dropped once it came") << "hold|drop" << false;
        QTest::newRow("dropped before it came") << "hold,drop|" << false;
        QTest::newRow("the engine stops while it waits") << "hold|stop" << false;
        // With the engine stopped first, the launcher must give up with 75 rather than run
        // exiftool.
        QTest::newRow("no engine to hand it to") << "stop|" << false;
    }

    // A launcher started before its file's turn hands its command to the
    // engine and waits there; one that is not let go, or finds no engine,
    // ends with its own status having written nothing, never running
    // ExifTool itself.
    void commandStartedAheadWaitsForItsTurn()
    {
        QFETCH(QString, hold);
        QFETCH(bool, runs);
        const QString source = copyCorpus({QStringLiteral("XMP.jpg")}, folder(QStringLiteral("ahead"))).first();
        // The hidden copy's encoded name is the key the engine's hold, release and drop calls go
        // by.
        const QString output = HiddenFile::besideSource(source).path();
        const QByteArray native = QFile::encodeName(output);
        // The spy exists before any step, so a stop during the steps is counted.
        QSignalSpy stopped(&m_engine, &ResidentEngine::stopped);
        const auto act = [&](const QString &steps) {
            for (const QString &step : steps.split(u',', Qt::SkipEmptyParts)) {
                if (step == QStringLiteral("hold"))
                    m_engine.holdCommand(native);
                else if (step == QStringLiteral("release"))
                    m_engine.releaseCommand(native);
                else if (step == QStringLiteral("drop"))
                    m_engine.dropCommand(native);
                else if (step == QStringLiteral("stop"))
                    m_engine.stop();
            }
        };
        act(hold.section(u'|', 0, 0));
        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This variable marks the launcher as started ahead of its turn.
        environment.insert(QStringLiteral("KELVANE_STARTED_AHEAD"), QStringLiteral("1"));
        launcher.setProcessEnvironment(environment);
        launcher.start(ToolPath(), CleaningArguments(output, source));
        const QString once = hold.section(u'|', 1);
        if (!once.isEmpty()) {
            // The command has arrived when one is held; the launcher must still be waiting and
            // nothing written yet.
            QTRY_COMPARE_WITH_TIMEOUT(m_engine.commandsHeld(), 1, 60000);
            QCOMPARE(launcher.state(), QProcess::Running);
            QVERIFY(!QFileInfo::exists(output));
            act(once);
        }
        QTRY_COMPARE_WITH_TIMEOUT(launcher.state(), QProcess::NotRunning, 60000);
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        // 75 when the command was dropped, the engine stopped or was never there; 0 when it ran.
        QCOMPARE(launcher.exitCode(), runs ? 0 : 75);
        QCOMPARE(QFileInfo::exists(output), runs);
        // In every row the held command is gone by the end.
        QCOMPARE(m_engine.commandsHeld(), 0);
        QFile::remove(output);
        // Rows that stopped the engine wait for its stopped signal and bring it back for the tests
        // that follow.
        if (hold.contains(QStringLiteral("stop"))) {
            QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), ProcessWait);
            QVERIFY(m_engine.listen(ToolFolder::path(), m_exiftool));
        }
    }

    void cleanupTestCase()
    {
        m_engine.stop();
        // The spy is made after stop(), so wait() catches only a stopped signal sent after this
        // line.
        QSignalSpy stopped(&m_engine, &ResidentEngine::stopped);
        QVERIFY(stopped.wait(30000));
        // No exiftool started by the engine may outlive it.
        QTRY_VERIFY_WITH_TIMEOUT(runningExifToolChildren().isEmpty(), ProcessWait);
    }

private:
    QString folder(const QString &name) const
    {
        // The pre-incremented counter gives each call its own folder, e.g. "engine1" then
        // "plain2"; it is mutable so that this const helper can count.
        const QString path = m_temp.filePath(name + QString::number(++m_folders));
        QDir().mkpath(path);
        return path;
    }

    // Runs the tool at the tool path and the plain exiftool on twin files in
    // twin folders and compares everything but the folder names.
    void compareWithPlain(const QString &engineSide, const QString &plainSide, const QStringList &engineArguments,
                          const QStringList &plainArguments, const QString &relativeCopy = QString())
    {
        // With a relative copy name both sides are working folders; otherwise they are file paths
        // and the copy is the fifth cleaning argument.
        const bool relative = !relativeCopy.isEmpty();
        const QString engineFolder = relative ? engineSide : QString();
        const QString plainFolder = relative ? plainSide : QString();
        const QString engineCopy = relative ? relativeCopy : engineArguments.at(4);
        const QString plainCopy = relative ? relativeCopy : plainArguments.at(4);
        const ToolOutcome launcher = runTool(ToolPath(), engineArguments, engineCopy, engineFolder);
        const ToolOutcome plain = runTool(m_exiftool, plainArguments, plainCopy, plainFolder);
        // Replaces the plain side's folder (the folder itself, or the file's parent) with the
        // engine side's, so messages naming paths compare equal. The text is taken by value, so
        // the outcome is left unchanged.
        const auto sameFolder = [&](QByteArray text) {
            const QFileInfo engineInfo(engineSide);
            const QFileInfo plainInfo(plainSide);
            const QString from = plainInfo.isDir() ? plainSide : plainInfo.path();
            const QString to = engineInfo.isDir() ? engineSide : engineInfo.path();
            return text.replace(QFile::encodeName(from), QFile::encodeName(to));
        };
        // Source name and launcher errors, printed when exit codes or copies differ.
        const QByteArray context = QFile::encodeName(engineArguments.constLast()) + "\n" + launcher.errors;
        QVERIFY2(launcher.exitCode == plain.exitCode, context.constData());
        QCOMPARE(launcher.errors, sameFolder(plain.errors));
        QCOMPARE(launcher.output, sameFolder(plain.output));
        QCOMPARE(launcher.copyWritten, plain.copyWritten);
        // Byte-for-byte equality of the two copies.
        QVERIFY2(launcher.copy == plain.copy, context.constData());
    }

    TemporaryTemp m_temp;
    QString m_exiftool;
    ResidentEngine m_engine;
    mutable int m_folders = 0;
};

QTEST_GUILESS_MAIN(TestResidentEngine)
#include "tst_residentengine.moc"
