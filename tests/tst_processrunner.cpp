/*
 * Tests for ProcessRunner, each writing a small shell script into a fresh temporary folder and
 * running it through runToEnd, which waits for the runner's finished signal and returns the code
 * it carried. The checks cover exit codes and the outcomes for crashed or unstartable programs,
 * the progress bar's texts and values while waiting, how arguments, working folder, error file,
 * environment and umask reach the child, and that a child outliving its runner still finishes and
 * gets reaped. Several checks read /proc and run /bin/sh, so they rely on a Linux system.
 */
#include "engine/ProcessRunner.h"
#include "core/ProgressDisplay.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

class TestProcessRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void exitCodes_data();
    void exitCodes();
    void cannotStart_data();
    void cannotStart();
    void longWaitShowsRounds();
    void noBarTouchesNothing();
    void argumentsArePassedUnchanged();
    void destroyingLeavesTheProcessRunning();
    void startingDoesNotBlock();
    void privateFiles_data();
    void privateFiles();
    void childGetsItsOwnGroupAndTheRequestsEnvironment();

private:
    QString script(const QString &name, const QString &body);
    // Unless given, the status is the one the bar-checking tests expect to see restored once the
    // program ends.
    int runToEnd(ProcessRunner &runner, const ProcessRequest &request, ProgressDisplay *bar,
                 const QString &status = QStringLiteral("Processing: a.jpg"));

    // init replaces this before every test function and data row, so each starts in an empty
    // folder, and replacing it deletes the previous QTemporaryDir and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProcessRunner::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// Writes the body under a /bin/sh shebang and makes the file readable, writable and executable by
// its owner only, so the runner can start it directly.
QString TestProcessRunner::script(const QString &name, const QString &body)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body.toUtf8() + '\n');
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

int TestProcessRunner::runToEnd(ProcessRunner &runner, const ProcessRequest &request, ProgressDisplay *bar,
                                const QString &status)
{
    QSignalSpy finished(&runner, &ProcessRunner::finished);
    runner.RunAndWait(request, bar, status, 50, 2);
    // The finished signal may already have been emitted before the spy waits, so the spy is
    // checked first; on timeout a code no test expects is returned, which makes the comparison
    // fail.
    if (finished.isEmpty() && !finished.wait(20000))
        return -12345;
    // The first argument of the first emission is the exit code or ProcessOutcome value.
    return finished.constFirst().constFirst().toInt();
}

void TestProcessRunner::exitCodes_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("expected");
    QTest::newRow("success") << QStringLiteral("exit 0") << 0;
    QTest::newRow("failure") << QStringLiteral("exit 1") << 1;
    QTest::newRow("other code") << QStringLiteral("exit 77") << 77;
    // The shell kills itself, so no exit code exists and the runner reports Crashed instead.
    QTest::newRow("killed by a signal") << QStringLiteral("kill -9 $$") << ProcessOutcome::Crashed;
}

void TestProcessRunner::exitCodes()
{
    QFETCH(QString, body);
    QFETCH(int, expected);
    ProcessRunner runner;
    RecordingBar bar;
    bar.setText(QStringLiteral("Processing: a.jpg"));
    // Recordings start empty, so the checks below see only what the runner did: a quick script
    // leaves the bar's text as it was and sets no value.
    bar.texts.clear();
    QCOMPARE(runToEnd(runner, {script(QStringLiteral("tool"), body), {}, {}, {}}, &bar), expected);
    QCOMPARE(bar.text(), QStringLiteral("Processing: a.jpg"));
    QVERIFY(bar.values.isEmpty());
    QVERIFY(!runner.isRunning());
}

void TestProcessRunner::cannotStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("not executable") << QStringLiteral("plain");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestProcessRunner::cannotStart()
{
    QFETCH(QString, kind);
    // The "missing" row creates nothing, so this path does not exist.
    QString program = m_dir->filePath(kind);
    if (kind == QStringLiteral("plain")) {
        QFile file(program);
        // Written without the execute permission that script() adds, so it cannot be started.
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n");
    } else if (kind == QStringLiteral("folder")) {
        QDir(m_dir->path()).mkdir(kind);
    }
    ProcessRunner runner;
    RecordingBar bar;
    QCOMPARE(runToEnd(runner, {program, {}, {}, {}}, &bar), ProcessOutcome::CouldNotStart);
    QVERIFY2(bar.texts.isEmpty(), "the bar must stay as it was");
    QVERIFY(bar.values.isEmpty());
}

void TestProcessRunner::longWaitShowsRounds()
{
    ProcessRunner runner;
    runner.setRoundInterval(1);
    RecordingBar bar;
    const QString tool = script(QStringLiteral("slow"), QStringLiteral("sleep 1"));
    QCOMPARE(runToEnd(runner, {tool, {}, {}, {}}, &bar), 0);
    // With a short round interval, a one-second sleep spans at least 60 rounds; bar texts number
    // them from 0.
    QVERIFY2(runner.rounds() >= 60, qPrintable(QString::number(runner.rounds())));
    QCOMPARE(bar.texts.first(), QStringLiteral("Processing: a.jpg, Please wait.. 0"));
    QCOMPARE(bar.texts.at(1), QStringLiteral("Processing: a.jpg, Please wait.. 1"));
    QCOMPARE(bar.values.first(), 50.0); // round 50 sets the base value
    QCOMPARE(bar.text(), QStringLiteral("Processing: a.jpg"));

    // With an empty status the wait text stands alone, and the bar ends on "Progress Bar" instead
    // of a status.
    RecordingBar emptyStatus;
    QCOMPARE(runToEnd(runner, {tool, {}, {}, {}}, &emptyStatus, QString()), 0);
    QCOMPARE(emptyStatus.texts.first(), QStringLiteral("Please wait.. 0"));
    QCOMPARE(emptyStatus.text(), QStringLiteral("Progress Bar"));
}

void TestProcessRunner::noBarTouchesNothing()
{
    ProcessRunner runner;
    runner.setRoundInterval(1);
    QCOMPARE(runToEnd(runner, {script(QStringLiteral("slow"), QStringLiteral("sleep 0.3")), {}, {}, {}}, nullptr), 0);
    // No bar means no rounds are counted at all.
    QCOMPARE(runner.rounds(), 0);
}

void TestProcessRunner::argumentsArePassedUnchanged()
{
    const QString record = m_dir->filePath(QStringLiteral("args"));
    // The script records each argument on its own line, then its working folder, and writes one
    // line to the error stream.
    const QString tool = script(QStringLiteral("record"),
                                QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'; pwd >> '%1'; "
                                               "echo 'Error: oops' >&2")
                                    .arg(record));
    // Spaces, quotes and shell metacharacters must arrive unchanged, one argument each.
    const QStringList arguments{QStringLiteral("-all="), QStringLiteral("a b"), QStringLiteral("$(touch x)"),
                                QStringLiteral("\"q\";|&")};
    ProcessRunner runner;
    const QString errors = m_dir->filePath(QStringLiteral("errors"));
    // The request carries program, arguments, working folder and error file; a root working folder
    // makes the last recorded line "/".
    QCOMPARE(runToEnd(runner, {tool, arguments, QDir::rootPath(), errors}, nullptr), 0);
    QCOMPARE(QString::fromUtf8(readAll(record)), arguments.join(u'\n') + QStringLiteral("\n/\n"));
    QCOMPARE(readAll(errors), QByteArray("Error: oops\n"));
}

namespace {

// The processes this test started that have ended and were never reaped.
QStringList zombieChildren()
{
    QStringList zombies;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name in parentheses may contain spaces, so fields are split after the last
        // ')' and its space; field 0 is then the state and field 1 the parent pid.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(0) == "Z" && fields.at(1).toLongLong() == ::getpid())
            zombies.append(entry);
    }
    return zombies;
}

} // namespace

void TestProcessRunner::destroyingLeavesTheProcessRunning()
{
    const QString marker = m_dir->filePath(QStringLiteral("finished"));
    const QString tool = script(QStringLiteral("late"), QStringLiteral("sleep 0.5; touch '%1'").arg(marker));
    {
        ProcessRunner runner;
        // With no bar, RunAndWait returns at once; the runner is destroyed while the script still
        // sleeps.
        runner.RunAndWait({tool, {}, {}, {}}, nullptr, QString(), 0, 1);
        QVERIFY(runner.isRunning());
    }
    // The marker shows the script ran to its end after its runner was gone.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    // Ended, it is reaped all the same: no child of ours stays a zombie.
    QTRY_VERIFY(zombieChildren().isEmpty());
}

// The window must stay alive while a program starts: RunAndWait returns at
// once and the start is noticed from the event loop.
void TestProcessRunner::startingDoesNotBlock()
{
    ProcessRunner runner;
    QSignalSpy finished(&runner, &ProcessRunner::finished);
    runner.RunAndWait({script(QStringLiteral("quick"), QStringLiteral("exit 3")), {}, {}, {}}, nullptr, QString(), 0, 1);
    QVERIFY(runner.isRunning());
    // The script exits at once, yet right after RunAndWait it has not been seen to start, since
    // the start is noticed only from the event loop.
    QVERIFY2(!runner.hasStarted(), "RunAndWait waited for the program to start");
    QVERIFY(finished.wait(20000));
    QVERIFY(runner.hasStarted());
    QCOMPARE(finished.constFirst().constFirst().toInt(), 3);
}

void TestProcessRunner::privateFiles_data()
{
    QTest::addColumn<bool>("privateFiles");
    QTest::addColumn<QString>("umask");
    QTest::newRow("private") << true << QStringLiteral("0077");
    QTest::newRow("as this program") << false << QString();
}

void TestProcessRunner::privateFiles()
{
    QFETCH(bool, privateFiles);
    QFETCH(QString, umask);
    if (umask.isEmpty()) {
        // The umask can only be read by setting it, so it is set and at once restored; it is then
        // written as four octal digits as the shell prints it, 022 giving "0022".
        const mode_t own = ::umask(022);
        ::umask(own);
        umask = QStringLiteral("%1").arg(own, 4, 8, QLatin1Char('0'));
    }
    const QString record = m_dir->filePath(QStringLiteral("umask"));
    ProcessRequest request{script(QStringLiteral("tool"), QStringLiteral("umask > '%1'").arg(record)), {}, {}, {}};
    // A private request expects the child's umask to be 0077.
    request.privateFiles = privateFiles;
    ProcessRunner runner;
    QCOMPARE(runToEnd(runner, request, nullptr), 0);
    QCOMPARE(QString::fromUtf8(readAll(record)).trimmed(), umask);
}

// The child leads a process group of its own (Ctrl-C in a terminal must not
// cut its copy short), sees the request's variables in place of this
// program's, and keeps the others.
void TestProcessRunner::childGetsItsOwnGroupAndTheRequestsEnvironment()
{
    // These set variables in this process: one the request overrides, one it leaves alone.
    const EnvironmentValue replaced("KELVANE_TEST_REPLACED", "ours");
    const EnvironmentValue kept("KELVANE_TEST_KEPT", "kept");
    const QString record = m_dir->filePath(QStringLiteral("child"));
    const QString body = QStringLiteral("{ echo \"$KELVANE_TEST_REPLACED $KELVANE_TEST_KEPT $KELVANE_TEST_ADDED\";"
                                        " [ \"$(cut -d' ' -f5 /proc/$$/stat)\" = $$ ] && echo leader; } > '%1'")
                             .arg(record);
    ProcessRequest request{script(QStringLiteral("tool"), body), {}, {}, {}};
    request.environment = {QStringLiteral("KELVANE_TEST_REPLACED=theirs"), QStringLiteral("KELVANE_TEST_ADDED=new")};
    ProcessRunner runner;
    QCOMPARE(runToEnd(runner, request, nullptr), 0);
    // The request's value replaces ours, the untouched variable is inherited, and the added one
    // appears.
    QCOMPARE(QString::fromUtf8(readAll(record)), QStringLiteral("theirs kept new\nleader\n"));
}

QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
