/*
 * Checks that the resident engine's ExifTool processes end together with their owner. This holds
 * on stop(), on destruction with or without a run, when the engine is deleted while a file is
 * being cleaned, and when the owning program is killed. The same binary also acts as the crashing
 * program: main sees CrashingEngineVariable and runs crashingEngine, which the crash test starts
 * as a child and watches through the two process ids it prints. The pool tests count how many
 * ExifTool processes a set of file sizes brings up. Files are copied from the corpus into numbered
 * temporary folders, and plainCopy gives reference bytes made by a plain exiftool.
 */
#include "copy/CleanCopy.h"
#include "engine/ExifToolPool.h"
#include "engine/ResidentEngine.h"
#include "engine/launcher/EngineProtocol.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace {

// Holds the source path to clean; when it is set, main runs crashingEngine instead of the tests.
const char *const CrashingEngineVariable = "KELVANE_CRASHING_ENGINE";
// Set: the launcher gets the run's own plan (temporary name, environment)
// instead of the plain arguments.
const char *const CrashingPlanVariable = "KELVANE_CRASHING_PLAN";

// Run as a child of the test: serves one launcher and dies without any
// cleanup once ExifTool has the command, as a crashing program would.
int crashingEngine(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString source = qEnvironmentVariable(CrashingEngineVariable);
    ResidentEngine engine;
    // If the engine cannot listen, the child exits normally with 2, so the parent sees no crash
    // and fails.
    if (!engine.listen(ToolFolder::path(), InstalledExifTool()))
        return 2;
    QProcess launcher;
    // The launcher's standard streams go to the null device, so the only thing on the child's
    // stdout is the line of ids.
    launcher.setStandardInputFile(QProcess::nullDevice());
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&engine, &ResidentEngine::commandStarted, [&] {
        // Prints the ExifTool id and then the launcher id, in the order the parent reads them. The
        // flush is needed because SIGKILL cannot be caught and ends the process without flushing
        // stdio buffers or running any destructor.
        std::printf("%lld %lld\n", engine.pool().exiftoolProcessId(), launcher.processId());
        std::fflush(stdout);
        ::raise(SIGKILL);
    });
    if (qEnvironmentVariableIsSet(CrashingPlanVariable)) {
        const CleanCopyPlan plan = PlanCleanCopy(ToolPath(), source);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &entry : plan.request.environment)
            environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        launcher.setProcessEnvironment(environment);
        launcher.setWorkingDirectory(plan.request.workingDirectory);
        launcher.start(ToolPath(), plan.request.arguments);
    } else {
        // Without the plan, the launcher gets the plain cleaning arguments, from the source to its
        // usual output path.
        launcher.start(ToolPath(), CleaningArguments(OutputPathFor(source), source));
    }
    // The event loop keeps serving until commandStarted raises SIGKILL.
    return QCoreApplication::exec();
}

bool ignoresSignal(qint64 pid, int signal)
{
    // Linux only: the status file of a process lists the signals it ignores.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    // A process that is already gone, or a status file without that line, counts as not ignoring
    // the signal.
    return false;
}

} // namespace

// The resident ExifTool never outlives what owns it: not when the run ends,
// not when the engine goes mid-file, not when the program dies.
class TestEngineLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_exiftool = provisionLauncher();
        QVERIFY2(!m_exiftool.isEmpty(), "ExifTool is not installed");
    }

    void stopsWhenTold()
    {
        ResidentEngine engine;
        QVERIFY(engine.listen(ToolFolder::path(), m_exiftool));
        const QString source = copyCorpus({QStringLiteral("XMP.jpg")}, folder()).constFirst();
        const QString output = OutputPathFor(source);
        QCOMPARE(runTool(ToolPath(), CleaningArguments(output, source), output).exitCode, 0);
        const qint64 pid = engine.pool().exiftoolProcessId();
        // ExifTool is still alive after the file, because it is resident.
        QVERIFY(!processEnded(pid));
        QVERIFY2(ignoresSignal(pid, SIGPIPE), "a vanished reader could kill ExifTool mid-write");
        QSignalSpy stopped(&engine, &ResidentEngine::stopped);
        engine.stop();
        // The socket is gone as soon as stop() returns, before the stopped signal arrives.
        QVERIFY(!QFileInfo::exists(engine.socketPath()));
        QVERIFY(stopped.wait(30000));
        QVERIFY(processEnded(pid));
        QVERIFY(runningExifToolChildren().isEmpty());
    }

    // The ExifTool started before the socket listens is the one that serves
    // the first files, and ends with the engine like any other.
    void toolsStartedEarly()
    {
        ResidentEngine engine;
        // Two workers are allowed, yet startTools brings up only one. After a single small file
        // the ids are unchanged, so that first process served the file and no other started.
        engine.pool().setWorkerCount(2);
        engine.startTools(m_exiftool);
        const QList<qint64> early = engine.pool().exiftoolProcessIds();
        QCOMPARE(early.size(), 1);
        QVERIFY(engine.listen(ToolFolder::path(), m_exiftool));
        const QString source = copyCorpus({QStringLiteral("XMP.jpg")}, folder()).constFirst();
        const QString output = OutputPathFor(source);
        QCOMPARE(runTool(ToolPath(), CleaningArguments(output, source), output).exitCode, 0);
        QCOMPARE(engine.pool().exiftoolProcessIds(), early);
        QSignalSpy stopped(&engine, &ResidentEngine::stopped);
        engine.stop();
        QVERIFY(stopped.wait(30000));
        for (const qint64 pid : early)
            QVERIFY(processEnded(pid));
    }

    void moreToolsForLargeFiles_data()
    {
        QTest::addColumn<QList<qint64>>("fileBytes");
        QTest::addColumn<int>("tools");
        // Each row gives file sizes around the pool's large-file bound and the number of distinct
        // ExifTool processes expected with three workers. Four small files use 1, three files just
        // under the bound use 1, three files at or above it use 3, and one large file among small
        // ones uses 2.
        const qint64 large = ExifToolPool::LargeFileBytes;
        QTest::newRow("small files") << QList<qint64>{1000, 2000, 3000, 4000} << 1;
        QTest::newRow("just under the bound") << QList<qint64>{large - 1, large - 1, large - 1} << 1;
        QTest::newRow("photos") << QList<qint64>{large, 4 * large, 4 * large} << 3;
        QTest::newRow("one photo among small files") << QList<qint64>{1000, 1000, 8 * large, 1000} << 2;
    }

    // Another ExifTool loads for as long as the first cleans a hundred small
    // files: only large ones start more, and every task is still done.
    void moreToolsForLargeFiles()
    {
        QFETCH(QList<qint64>, fileBytes);
        QFETCH(int, tools);
        ExifToolPool pool;
        pool.setWorkerCount(3);
        pool.open(m_exiftool);
        QSignalSpy finished(&pool, &ExifToolPool::taskFinished);
        // Ids are gathered after each task is posted and after each one finishes, so any process
        // seen at any point is counted once.
        QSet<qint64> seen;
        connect(&pool, &ExifToolPool::taskFinished, this, [&] {
            for (const qint64 pid : pool.exiftoolProcessIds())
                seen.insert(pid);
        });
        for (int i = 0; i < fileBytes.size(); ++i) {
            // The task is read without writing: only who runs it matters here.
            pool.runTask({"-ver"}, i, fileBytes.at(i));
            for (const qint64 pid : pool.exiftoolProcessIds())
                seen.insert(pid);
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), fileBytes.size(), 30000);
        // The second argument of every taskFinished must be true.
        for (const QList<QVariant> &task : std::as_const(finished))
            QVERIFY(task.at(1).toBool());
        QCOMPARE(seen.size(), tools);
        QSignalSpy stopped(&pool, &ExifToolPool::stopped);
        pool.close();
        QVERIFY(stopped.wait(30000));
    }

    // A run that never comes leaves no ExifTool behind.
    void toolsStartedEarlyForNoRun()
    {
        QList<qint64> early;
        {
            // The engine is destroyed at the end of this block without any listen, run or stop.
            ResidentEngine engine;
            engine.startTools(m_exiftool);
            early = engine.pool().exiftoolProcessIds();
            QVERIFY(!early.isEmpty());
        }
        for (const qint64 pid : early)
            QTRY_VERIFY_WITH_TIMEOUT(processEnded(pid), ProcessWait);
        QVERIFY(runningExifToolChildren().isEmpty());
    }

    // As when the window is closed during a run: ExifTool is interrupted
    // cleanly and the launcher finishes the copy with a plain exiftool.
    void engineGoingMidFile()
    {
        // The engine is on the heap so it can be deleted from inside its own commandStarted
        // signal; deleteLater defers the deletion to the event loop instead of destroying the
        // sender while it emits.
        auto *engine = new ResidentEngine;
        QVERIFY(engine->listen(ToolFolder::path(), m_exiftool));
        const QString source = copyCorpus({QStringLiteral("Landscape_6.jpg")}, folder()).constFirst();
        const QString output = OutputPathFor(source);
        qint64 pid = 0;
        connect(engine, &ResidentEngine::commandStarted, this, [&] {
            pid = engine->pool().exiftoolProcessId();
            engine->deleteLater();
        });
        const ToolOutcome outcome = runTool(ToolPath(), CleaningArguments(output, source), output);
        QVERIFY(pid > 0);
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(pid), ProcessWait);
        QCOMPARE(outcome.exitCode, 0);
        // The copy must match, byte for byte, what plainCopy makes from the same file.
        QCOMPARE(outcome.copy, plainCopy(QStringLiteral("Landscape_6.jpg")));
    }

    // The window closed mid-file: the launcher, left alone, finishes a plain
    // command with a plain exiftool; given the run's plan, it removes the
    // hidden copy, which nobody is left to check, so no copy and nothing
    // hidden stays.
    void programDyingMidFile_data()
    {
        QTest::addColumn<bool>("runsPlan");
        QTest::newRow("plain arguments") << false;
        QTest::newRow("the run's plan") << true;
    }

    void programDyingMidFile()
    {
        QFETCH(bool, runsPlan);
        const QString source = copyCorpus({QStringLiteral("Landscape_6.jpg")}, folder()).constFirst();
        QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(CrashingEngineVariable), source);
        if (runsPlan)
            environment.insert(QLatin1String(CrashingPlanVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProgram(QCoreApplication::applicationFilePath());
        QSignalSpy finished(&child, &QProcess::finished);
        child.start();
        // The socket name comes from the child's process id, so it is worked out right after
        // start, since QProcess reports 0 once the process has ended.
        const QString childSocket =
            ToolFolder::path() + u'/' + QString::fromStdString(EngineProtocol::socketName(long(child.processId())));
        QVERIFY(finished.wait(60000));
        // SIGKILL shows as a crash exit, so the child's normal return of 2 would fail here.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> pids = child.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(pids.size(), 2);
        // ExifTool and the launcher, orphaned by the kill, must both end on their own.
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(pids.at(0).toLongLong()), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(pids.at(1).toLongLong()), 60000);
        if (!runsPlan) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(OutputPathFor(source)), 30000);
            QCOMPARE(readAll(OutputPathFor(source)), plainCopy(QStringLiteral("Landscape_6.jpg")));
        } else {
            QVERIFY(!QFileInfo::exists(OutputPathFor(source)));
            // With the plan, no output is written, and every hidden entry that matches the pattern
            // must be removed from the source's folder.
            QTRY_COMPARE_WITH_TIMEOUT(QDir(QFileInfo(source).path())
                                          .entryList({QStringLiteral(".kelvane-*")}, QDir::AllEntries | QDir::Hidden),
                                      QStringList(), 30000);
        }

        // The dead program's socket stays on disk until another engine listens in the same tool
        // folder.
        QVERIFY(QFileInfo::exists(childSocket));
        ResidentEngine next;
        QVERIFY(next.listen(ToolFolder::path(), m_exiftool));
        QVERIFY2(!QFileInfo::exists(childSocket), "the socket of a dead program is cleared away");
    }

private:
    QString folder() const
    {
        // Each call makes a new numbered folder (files1, files2, ...), so copies from different
        // calls never share a path.
        const QString path = m_temp.filePath(QStringLiteral("files%1").arg(++m_folders));
        QDir().mkpath(path);
        return path;
    }

    QByteArray plainCopy(const QString &name) const
    {
        const QString source = copyCorpus({name}, folder()).constFirst();
        const QString output = OutputPathFor(source);
        // Runs the installed exiftool directly, not the launcher, to get the reference bytes.
        return runTool(m_exiftool, CleaningArguments(output, source), output).copy;
    }

    TemporaryTemp m_temp;
    QString m_exiftool;
    // Mutable so that the const helpers can number new folders.
    mutable int m_folders = 0;
};

int main(int argc, char *argv[])
{
    // This is checked before any application object exists, because the child builds its own.
    if (qEnvironmentVariableIsSet(CrashingEngineVariable))
        return crashingEngine(argc, argv);
    QCoreApplication application(argc, argv);
    TestEngineLifetime test;
    // Sets the source path that QTEST_MAIN would otherwise set, since this main is written by
    // hand.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enginelifetime.moc"
