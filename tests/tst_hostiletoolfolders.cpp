/*
 * Each test changes what a removal run finds around its tool, then runs the fixture's run, m_run,
 * and reads the verdicts, the "Done." message and what is left under ToolFolder::path().
 * listPictures fills m_list from the corpus. runToEnd starts the run if it is not already running,
 * gathers a verdict for each fileFinished and waits for runFinished. PATH, TEMP and
 * XDG_RUNTIME_DIR are set before the run starts. Changes to the tool itself are made from a
 * fileFinished handler, so they land between files. Tests that need ExifTool skip when
 * InstalledExifTool() is empty.
 */
#include "app/RemovalRun.h"
#include "copy/CleanCopy.h"
#include "copy/HiddenFileJournal.h"
#include "run/ToolFolder.h"
#include "testsupport/HostileRunFixture.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs whose tool or tool folder meets something hostile: a temporary folder
// that cannot start programs, another program at the tool path, a second run
// or `kelvane --clean` at the same time, the folders of runs that died. The
// tool runs ExifTool with umask 077 whoever starts it, nothing planted is
// started, and a run removes only what is its own.
class TestHostileToolFolders : public QObject, private HostileRunFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init and cleanup around every test function and every data row. Each row
    // therefore gets a fresh run, and settings such as a probe or working ahead do not carry over.
    void init() { makeRun(); }
    void cleanup() { dropRun(); }
    void toolWritesPrivately_data();
    void toolWritesPrivately();
    void noexecTemporaryFolder_data();
    void noexecTemporaryFolder();
    void replacedToolIsWrittenAgain_data();
    void replacedToolIsWrittenAgain();
    void twoRunsAtOnce_data();
    void twoRunsAtOnce();
    void foldersOfEndedRunsGo();

private:
    [[nodiscard]] QStringList listPictures();
    // Returns the verdicts gathered from the call until runFinished, or until a two-minute wait
    // runs out; in that case the list is short and the caller's count comparison fails.
    [[nodiscard]] QList<FileVerdict> runToEnd(RemovalRun &run);
};

void TestHostileToolFolders::toolWritesPrivately_data()
{
    // True provisions the tool from the built program folder, the row the name calls the launcher;
    // false provisions it from the outside folder.
    QTest::addColumn<bool>("launcherBuilt");
    QTest::newRow("the launcher running ExifTool itself") << true;
    QTest::newRow("the plain script") << false;
}

// Started by anyone, with any umask, the tool at the tool path runs ExifTool
// with umask 077.
void TestHostileToolFolders::toolWritesPrivately()
{
    QFETCH(bool, launcherBuilt);
    const QString record = m_temp->filePath(QStringLiteral("umask"));
    const QString fakeFolder = m_temp->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkdir(fakeFolder));
    // A fake exiftool writes its own umask into the record file, so the mask the tool passed on
    // can be read back.
    QFile fake(fakeFolder + QStringLiteral("/exiftool"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write(QStringLiteral("#!/bin/sh\numask > '%1'\n").arg(record).toUtf8());
    fake.close();
    QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // PATH is saved, then set so the fake folder comes first, followed by /usr/bin and /bin.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(fakeFolder) + ":/usr/bin:/bin");
    // The tool folder is made private before ProvisionTool writes into it.
    ToolFolder::ensurePrivate(ToolFolder::path());
    ProvisionTool(ToolPath(), launcherBuilt ? QStringLiteral(KELVANE_PROGRAM_FOLDER) : m_outside->path());
    const ToolOutcome outcome = runTool(ToolPath(), {QStringLiteral("-ver")}, QString());
    // PATH is put back before the checks, since a failing QCOMPARE returns at once and would leave
    // the fake folder first on PATH for later tests.
    qputenv("PATH", path);
    QCOMPARE(outcome.exitCode, 0);
    // sh's umask prints four octal digits, so a mask of 077 reads back as 0077 once the newline is
    // trimmed.
    QCOMPARE(QString::fromUtf8(readAll(record)).trimmed(), QStringLiteral("0077"));
}

// Copies a, b and c into the pictures and lists them.
QStringList TestHostileToolFolders::listPictures()
{
    QStringList sources;
    for (int i = 0; i < Names.size(); ++i) {
        sources.append(picture(Names.at(i)));
        // Names and CorpusFor are read in step, name i taking corpus file i. Any failed copy
        // returns an empty list at once, before anything reaches m_list.
        if (!QFile::copy(corpusPath(CorpusFor.at(i)), sources.last()))
            return {};
    }
    m_list.append(sources);
    return sources;
}

QList<FileVerdict> TestHostileToolFolders::runToEnd(RemovalRun &run)
{
    QList<FileVerdict> verdicts;
    // The handler is connected before the run starts so no verdict is missed. It captures verdicts
    // by reference, which is why it is disconnected before returning.
    const auto connection =
        connect(&run, &RemovalRun::fileFinished, this, [&](const FileVerdict &verdict) { verdicts.append(verdict); });
    QSignalSpy finished(&run, &RemovalRun::runFinished);
    // A run already under way is not clicked again; the spy still catches its end.
    if (!run.RunInProgress())
        run.PushButton2_Click();
    // runFinished may already have fired inside PushButton2_Click, and the spy has counted it;
    // waiting then would only time out.
    if (finished.count() == 0)
        finished.wait(120000);
    disconnect(connection);
    return verdicts;
}

void TestHostileToolFolders::noexecTemporaryFolder_data()
{
    // True mounts a real noexec tmpfs as TEMP, which needs root. False keeps TEMP and makes the
    // run's probe report its usual tool folder as unable to start programs.
    QTest::addColumn<bool>("mounted");
    QTest::newRow("the folder's probe says noexec") << false;
    QTest::newRow("a tmpfs mounted noexec") << true;
}

// Where the temporary folder cannot start programs, the tool goes to the
// user's own folder and every file is cleaned; the log says why.
void TestHostileToolFolders::noexecTemporaryFolder()
{
    QFETCH(bool, mounted);
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QString runtime = m_temp->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime));
    // XDG_RUNTIME_DIR points at a fresh folder, so the place the tool moves to is known: base must
    // end up as runtime + "/kelvane".
    const EnvironmentValue runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // TEMP is replaced only in the mounted row, hence the optional.
    std::optional<EnvironmentValue> temp;
    if (mounted) {
        if (::geteuid() != 0)
            QSKIP("only root can mount a tmpfs; the probe row covers the rest");
        m_mountPoint = m_temp->filePath(QStringLiteral("noexec"));
        QVERIFY(QDir().mkdir(m_mountPoint));
        // MS_NOEXEC makes the mount refuse to start programs. size=1m keeps it small, and
        // mode=1777 lets anyone write, as in a usual temporary folder. A failed mount skips with
        // the errno text instead of failing.
        if (::mount("tmpfs", QFile::encodeName(m_mountPoint).constData(), "tmpfs", MS_NOEXEC, "size=1m,mode=1777") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(strerror(errno))));
        temp.emplace("TEMP", QFile::encodeName(m_mountPoint));
    } else {
        // The probe answers that every folder can start programs except ToolFolder::path(), so the
        // run must look elsewhere without any mount.
        m_run->setExecutableProbe([](const QString &folder) { return folder != ToolFolder::path(); });
    }
    const QStringList sources = listPictures();
    QVERIFY(!sources.isEmpty());
    // The run must log one warning naming a kelvane-<digits> folder and noexec; QtTest fails the
    // test if an ignored message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not used: .*kelvane-\\d+ .*noexec")));
    QString base;
    // base is read at each finished file, so it holds the tool folder base of the last file
    // cleaned.
    connect(m_run.get(), &RemovalRun::fileFinished, this, [&] { base = m_run->toolFolder().base(); });
    const QList<FileVerdict> verdicts = runToEnd(*m_run);
    QCOMPARE(verdicts.size(), sources.size());
    for (const FileVerdict &verdict : verdicts)
        QVERIFY2(verdict.outcome == FileVerdict::Outcome::Cleaned, qPrintable(verdict.path + u' ' + verdict.reason));
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
    QCOMPARE(base, runtime + QStringLiteral("/kelvane"));
    // A count above zero shows the files were cleaned by commands the engine ran.
    QVERIFY(m_run->engine().commandsRun() > 0);
}

void TestHostileToolFolders::replacedToolIsWrittenAgain_data()
{
    // Each change is made once, after the first file: other and link delete the tool first,
    // removed only deletes it, changed appends a byte in place, and mode sets 0777.
    QTest::addColumn<QString>("change");
    QTest::newRow("another program at the tool path") << "other";
    QTest::newRow("a link to another program") << "link";
    QTest::newRow("the tool changed in place") << "changed";
    QTest::newRow("the tool made writable by all") << "mode";
    QTest::newRow("the tool removed") << "removed";
}

// Before each file the run checks that the tool at its tool path is the file
// it wrote; anything else is never started but replaced by the tool again.
void TestHostileToolFolders::replacedToolIsWrittenAgain()
{
    QFETCH(QString, change);
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QStringList sources = listPictures();
    QVERIFY(!sources.isEmpty());
    const QString marker = m_temp->filePath(QStringLiteral("planted-ran"));
    // The planted script creates the marker and exits 1, so a marker found afterwards proves it
    // was started.
    const QByteArray planted = QStringLiteral("#!/bin/sh\ntouch '%1'\nexit 1\n").arg(marker).toUtf8();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not the one this run wrote")));
    // The next file's launcher, started ahead, keeps the tool busy: the
    // system refuses to change a running program in place. Without it, the
    // run's own check must find the change.
    if (change == QStringLiteral("changed"))
        m_run->setWorkingAhead(false);
    // Stays empty until the first file ends; the guard in the handler then makes every later call
    // return at once.
    QByteArray written;
    connect(m_run.get(), &RemovalRun::fileFinished, this, [&] {
        const QString tool = m_run->toolFolder().toolPath();
        if (!written.isEmpty())
            return;
        // The tool's bytes as the run wrote them, later compared with kelvane-exiftool in the
        // program folder.
        written = readAll(tool);
        // For a link, the planted program is written outside and the tool path becomes a link to
        // it; every other change works on the tool itself.
        QFile file(change == QStringLiteral("link") ? outside(QStringLiteral("planted")) : tool);
        const bool replaced = change == QStringLiteral("other") || change == QStringLiteral("link");
        if (replaced || change == QStringLiteral("removed"))
            QVERIFY(QFile::remove(tool));
        if (replaced) {
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(planted) == planted.size());
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        if (change == QStringLiteral("link"))
            QVERIFY(QFile::link(file.fileName(), tool));
        if (change == QStringLiteral("changed")) {
            QVERIFY(file.open(QIODevice::Append) && file.write("\n") == 1);
            file.close();
        }
        if (change == QStringLiteral("mode"))
            QCOMPARE(::chmod(QFile::encodeName(tool).constData(), 0777), 0);
    });
    const QList<FileVerdict> verdicts = runToEnd(*m_run);
    QCOMPARE(verdicts.size(), sources.size());
    for (const FileVerdict &verdict : verdicts)
        QVERIFY2(verdict.cleaned(), qPrintable(verdict.path + u' ' + verdict.reason));
    QVERIFY2(!QFile::exists(marker), "the planted program ran");
    QCOMPARE(written, readAll(QStringLiteral(KELVANE_PROGRAM_FOLDER "/kelvane-exiftool")));
    // The link's target still holds the planted bytes: the run replaced the link and did not write
    // its tool through it.
    if (change == QStringLiteral("link"))
        QCOMPARE(readAll(outside(QStringLiteral("planted"))), planted);
}

void TestHostileToolFolders::twoRunsAtOnce_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("two runs in one program") << false;
    QTest::newRow("a run and kelvane --clean") << true;
}

// A run that ends while another is under way removes only its own folder:
// the other's tool is still there, and both clean every file.
void TestHostileToolFolders::twoRunsAtOnce()
{
    QFETCH(bool, commandLine);
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QString go = m_temp->filePath(QStringLiteral("go"));
    // The first run waits in its first file until the other has ended.
    installStandIn(QStringLiteral("case \"$src\" in %1/*) %2;; esac").arg(m_pictures->path(), ShellWaitFor(go)));
    const QStringList first = listPictures();
    QVERIFY(!first.isEmpty());
    const QStringList second = copyCorpus({QStringLiteral("XMP.jpg"), QStringLiteral("Nikon.jpg")}, m_outside->path());
    QSignalSpy firstFinished(m_run.get(), &RemovalRun::runFinished);
    // Started directly, not through runToEnd, since it must stay running while the other run
    // works.
    m_run->PushButton2_Click();
    // Waits up to a minute for m_log to appear before reading the first run's tool path.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_log), 60000);
    const QString firstTool = m_run->toolFolder().toolPath();
    QVERIFY(QFileInfo(firstTool).isFile());

    QString secondFolder;
    if (commandLine) {
        QProcess kelvane;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child gets its own HOME inside the test folder and no XDG_RUNTIME_DIR, and takes its
        // files on the command line after --clean.
        environment.insert(QStringLiteral("HOME"), m_temp->filePath(QStringLiteral("home")));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        kelvane.setProcessEnvironment(environment);
        kelvane.start(QStringLiteral(KELVANE_PROGRAM_FOLDER "/kelvane"),
                      QStringList{QStringLiteral("--clean")} + second);
        QVERIFY(kelvane.waitForFinished(120000));
        // On a crash or a non-zero exit, the child's standard error becomes the failure message.
        QVERIFY2(kelvane.exitStatus() == QProcess::NormalExit && kelvane.exitCode() == 0,
                 kelvane.readAllStandardError().constData());
    } else {
        FileList list;
        RecordingBar bar;
        ScriptedPrompts prompts;
        // The second run shares only m_pointer with the first; its list, bar and prompts are its
        // own.
        RemovalRun other(list, bar, m_pointer, prompts);
        other.setProgramFolder(QStringLiteral(KELVANE_PROGRAM_FOLDER));
        list.append(second);
        // The folder is noted at runStarted because it is checked after the run, when it must be
        // gone.
        connect(&other, &RemovalRun::runStarted, this, [&] { secondFolder = other.toolFolder().path(); });
        const QList<FileVerdict> verdicts = runToEnd(other);
        QCOMPARE(verdicts.size(), second.size());
        QCOMPARE(prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
        QVERIFY(!secondFolder.isEmpty() && secondFolder != m_run->toolFolder().path());
        QVERIFY2(!QFileInfo::exists(secondFolder), qPrintable(secondFolder));
    }
    for (const QString &source : second)
        QVERIFY2(QFileInfo(OutputPathFor(source)).isFile(), qPrintable(source));
    QVERIFY2(QFileInfo(firstTool).isFile(), "the other run removed this run's tool");
    QVERIFY(m_run->RunInProgress());

    // Opening for writing creates the go file, releasing the first run.
    QFile release(go);
    QVERIFY(release.open(QIODevice::WriteOnly));
    // count == 1 covers a run that ended before the wait started.
    QVERIFY(firstFinished.count() == 1 || firstFinished.wait(120000));
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
    for (const QString &source : first)
        QVERIFY2(QFileInfo(OutputPathFor(source)).isFile(), qPrintable(source));
    // Once both runs are over, the base holds nothing; System also counts FIFOs, sockets and
    // device files.
    QCOMPARE(QDir(ToolFolder::path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
}

// A run's start removes the folders left by runs whose program is gone (a
// crash, a kill), and keeps the folder of a run still going elsewhere.
void TestHostileToolFolders::foldersOfEndedRunsGo()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    // The id of a process that has ended, used for a folder whose run is gone.
    const qint64 gone = ended.processId();
    QVERIFY(ended.waitForFinished());
    QProcess living;
    // A process that stays up for ten minutes, used for a run still going elsewhere; it is killed
    // at the end.
    living.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(living.waitForStarted());
    const QString base = ToolFolder::path();
    ToolFolder::ensurePrivate(base);
    // Folder names read run-<pid>-<start>-<hex>. The left folder gives start 1 for an ended
    // process. The going folder gives the living process's start as HiddenFileJournal::startOf
    // reads it, so both its id and its start match a process that is running.
    const QString left = QStringLiteral("run-%1-1-0000beef").arg(gone);
    const QString going = QStringLiteral("run-%1-%2-0000cafe")
                              .arg(living.processId())
                              .arg(HiddenFileJournal::startOf(pid_t(living.processId())));
    for (const QString &name : {left, going}) {
        QVERIFY(QDir(base).mkdir(name));
        // Each folder gets a four-byte exiftool and an errors file, so removal has to take whole
        // folders with their contents.
        QFile tool(base + u'/' + name + QStringLiteral("/exiftool"));
        QVERIFY(tool.open(QIODevice::WriteOnly) && tool.write("tool") == 4);
        QFile errors(base + u'/' + name + QStringLiteral("/errors-") + QString::number(gone));
        QVERIFY(errors.open(QIODevice::WriteOnly));
    }
    QVERIFY(!listPictures().isEmpty());
    // The info log must report exactly one folder removed: left.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("Removed 1 tool folders left by runs")));
    QCOMPARE(runToEnd(*m_run).size(), Names.size());
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
    // Only going remains, and its tool still reads "tool", untouched by the run.
    QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{going});
    QCOMPARE(readAll(base + u'/' + going + QStringLiteral("/exiftool")), QByteArray("tool"));
    living.kill();
    living.waitForFinished();
}

QTEST_GUILESS_MAIN(TestHostileToolFolders)
#include "tst_hostiletoolfolders.moc"
