/*
 * Runs the built launcher as a child process with PATH set to a temporary bin folder, where each
 * data row writes its own fake exiftool, and checks the exit status, exit code, standard output
 * and standard error the launcher ends with. run() builds the child's environment: the PATH, a
 * marker variable the fake tool echoes back, and the temporary-copy variable set or removed. It
 * then starts the launcher in the temporary folder and gathers the outcome. Rows with a temporary
 * copy take the path where the launcher waits for the tool, the others the path where the tool
 * replaces it, and both must end alike.
 */
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// KELVANE_PROGRAM_FOLDER is a string literal macro pasted in front of the file name at compile
// time.
const QString Launcher = QStringLiteral(KELVANE_PROGRAM_FOLDER "/kelvane-exiftool");

// Writes content and makes the file readable, writable and executable by its owner only; returns
// false if the open, the full write or the permission change fails, so a short write counts as
// failure.
bool writeProgram(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The defaults are what run() returns when the launcher does not finish in time: a crash status,
// exit code -1 and no output, which fail the compares in endsAsTheToolEnds.
struct Outcome
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

} // namespace

// The launcher started where no engine listens becomes the installed
// exiftool, found on PATH; its own failures read as ExifTool's would. It is
// built on a runtime of its own, so these are its calls end to end: the
// environment, the search, the exec, the wait and the exit status or signal.
class TestLauncherFallback : public QObject
{
    Q_OBJECT

    Outcome run(const QStringList &arguments, const QString &pathFolder, const QString &temporaryCopy = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // PATH is replaced, not extended, so the only exiftool the launcher can find is the one in
        // bin; with none written, "not installed" is certain.
        environment.insert(QStringLiteral("PATH"), pathFolder);
        // A marker the fake script prints, which shows the launcher hands its environment on to
        // the tool.
        environment.insert(QStringLiteral("KELVANE_TEST_MARK"), QStringLiteral("seen"));
        // Removed outright when the row sets no copy, so a value inherited from the test's own
        // environment cannot switch the launcher to waiting.
        if (temporaryCopy.isEmpty())
            environment.remove(QStringLiteral("KELVANE_TEMPORARY_COPY"));
        else
            environment.insert(QStringLiteral("KELVANE_TEMPORARY_COPY"), temporaryCopy);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_folder.path());
        process.start(Launcher, arguments);
        // A limit of one minute, so a hung launcher ends the row instead of blocking the whole
        // run.
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitStatus(), process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(Launcher));
        QVERIFY(m_folder.isValid());
        // bin holds nothing but the fake tool, and the temporary folder itself, the working
        // directory, stays off PATH.
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("bin")));
        m_bin = m_folder.filePath(QStringLiteral("bin"));
    }

    // Removes the fake tool after every row; the "none installed" row writes nothing and relies on
    // this.
    void cleanup() { QFile::remove(m_bin + QStringLiteral("/exiftool")); }

    void endsAsTheToolEnds_data()
    {
        QTest::addColumn<QByteArray>("tool"); // empty: none on PATH
        QTest::addColumn<QString>("temporaryCopy"); // set: the launcher waits for the tool
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("errors");
        // The script prints its argument count, its first two arguments and the marker, writes
        // "oops" to standard error and exits 3. The expected "2 -ver x y seen" shows two arguments
        // arrived, the space inside "x y" kept in one argument.
        const QByteArray script = "#!/bin/sh\necho \"$# $1 $2 $KELVANE_TEST_MARK\"\necho oops >&2\nexit 3\n";
        QTest::newRow("replaced by the tool")
            << script << QString() << 3 << QByteArray("2 -ver x y seen\n") << QByteArray("oops\n");
        QTest::newRow("waiting for the tool") << script << QStringLiteral(".kelvane-copy.jpg") << 3
                                              << QByteArray("2 -ver x y seen\n") << QByteArray("oops\n");
        // 127 and 126 follow the shell's convention for a command that is not found and one that
        // is found but cannot be run.
        QTest::newRow("none installed") << QByteArray() << QString() << 127 << QByteArray()
                                        << QByteArray("Error: ExifTool is not installed\n");
        // A file of plain words with no "#!" line is no program, so exec fails with "Exec format
        // error" and the launcher reports that in its own words.
        QTest::newRow("not a program") << QByteArray("just words\n") << QString() << 126 << QByteArray()
                                       << QByteArray("Error: Cannot start BIN/exiftool: Exec format error\n");
        QTest::newRow("not a program, waited for")
            << QByteArray("just words\n") << QStringLiteral(".kelvane-copy.jpg") << 126 << QByteArray()
            << QByteArray("Error: Cannot start BIN/exiftool: Exec format error\n");
    }

    void endsAsTheToolEnds()
    {
        QFETCH(QByteArray, tool);
        QFETCH(QString, temporaryCopy);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, errors);
        if (!tool.isEmpty())
            QVERIFY(writeProgram(m_bin + QStringLiteral("/exiftool"), tool));
        const Outcome outcome = run({QStringLiteral("-ver"), QStringLiteral("x y")}, m_bin, temporaryCopy);
        QCOMPARE(outcome.status, QProcess::NormalExit);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.output, output);
        // "BIN" in the expected text becomes the real bin folder, which is only known at run time.
        QCOMPARE(outcome.errors, errors.replace("BIN", QFile::encodeName(m_bin)));
    }

    // A tool ended by a signal ends the launcher by the same signal, as the
    // run reads it: a crash, not an exit status.
    void aToolKilledKillsTheLauncher()
    {
        // The script sends TERM to its own shell; the sleep keeps it from reaching a normal exit
        // before the signal lands.
        QVERIFY(writeProgram(m_bin + QStringLiteral("/exiftool"), "#!/bin/sh\nkill -TERM $$\nsleep 5\n"));
        // With a temporary copy the launcher waits for the tool, so the tool's signal has to come
        // back through that wait for the run to read a crash.
        const Outcome outcome = run({QStringLiteral("-ver")}, m_bin, QStringLiteral(".kelvane-copy.jpg"));
        QCOMPARE(outcome.status, QProcess::CrashExit);
    }

private:
    // A QTemporaryDir removes its folder and contents when it is destroyed with the test object.
    QTemporaryDir m_folder;
    QString m_bin;
};

QTEST_GUILESS_MAIN(TestLauncherFallback)
#include "tst_launcherfallback.moc"
