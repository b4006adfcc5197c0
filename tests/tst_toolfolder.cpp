/*
 * Tests where a run's copy of exiftool is placed and how long it stays there. `ToolFolder::choose`
 * tries a tool folder under the temporary root, then one under `XDG_RUNTIME_DIR`, then one under
 * the cache folder, taking the first that is private and lets programs run; it logs a warning
 * about each folder it passes over. `RunToolFolder` makes a private per-run folder inside the
 * chosen one, named `run-<pid>-<start>-<8 hex>`. `ownerOf` parses that name, so `removeAbandoned`
 * can delete the folders of processes that no longer exist. `ProvisionTool` writes the launcher or
 * a shell script at the tool path and keeps an existing file only if it is byte-for-byte the same.
 * `init` gives each test its own temporary root and runtime folder, and `cleanup` undoes them in
 * reverse order.
 */
#include "copy/HiddenFileJournal.h"
#include "core/AppError.h"
#include "engine/launcher/EngineProtocol.h"
#include "run/RunToolFolder.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder holding the built launcher; `ToolImage` of this folder is expected to equal the
// launcher's own bytes.
const QString LauncherFolder = QStringLiteral(KELVANE_PROGRAM_FOLDER);

// On failure `QVERIFY2` records the failure and returns from this helper only, so the calling test
// carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
             qPrintable(path));
}

// The struct is value-initialised before the call; `lstat` describes a symbolic link itself rather
// than what it points to, which lets tests tell a link from a file.
struct stat statOf(const QString &path)
{
    struct stat info
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// A pid that no process has any more: a child that has ended and been reaped.
qint64 endedPid()
{
    // `waitForFinished` lets the child exit and be collected, so its pid no longer belongs to a
    // living process when it is returned.
    QProcess child;
    child.start(QStringLiteral("true"), QStringList());
    child.waitForStarted();
    const qint64 pid = child.processId();
    child.waitForFinished();
    return pid;
}

} // namespace

// Where a run's tool goes: the first private folder that can start programs,
// a folder of its own inside it, the very tool this program writes, and
// nothing left by runs whose process is gone.
class TestToolFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ownerOfName_data();
    void ownerOfName();
    void choice_data();
    void choice();
    void provisioning_data();
    void provisioning();
    void abandonedFolders();
    void runFolderIsPrivateAndGoes();

private:
    // Both helper folders sit inside the per-test temporary root, so nothing outside it is
    // touched.
    [[nodiscard]] QString runtimeFolder() const { return m_temp->filePath(QStringLiteral("runtime")); }
    // `choice` expects the cache fallback folder at exactly this path.
    [[nodiscard]] QString cacheToolFolder() const { return m_temp->filePath(QStringLiteral("cache/kelvane/tools")); }

    // Owns the temporary root for one test; destroying it removes everything the test made.
    std::unique_ptr<TemporaryTemp> m_temp;
    // Holds `XDG_RUNTIME_DIR` pointed at the test's runtime folder until it is reset.
    std::unique_ptr<EnvironmentValue> m_runtime;
};

void TestToolFolder::init()
{
    m_temp = std::make_unique<TemporaryTemp>();
    QVERIFY(QDir().mkdir(runtimeFolder()));
    // The runtime folder must exist before the variable points at it, so a runtime choice can
    // succeed.
    m_runtime = std::make_unique<EnvironmentValue>("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder()));
}

void TestToolFolder::cleanup()
{
    // The variable is restored before the folder it names is deleted, the reverse of the order in
    // `init`.
    m_runtime.reset();
    m_temp.reset();
}

// Rows where `pid` is 0 must be rejected. Accepted names have a nonzero pid with no leading zero
// that fits a signed 32-bit int (2147483647 passes, 2147483648 fails), a start that fits 64 bits
// (twenty nines is too large), and exactly eight lowercase hex digits at the end, with nothing
// after them.
void TestToolFolder::ownerOfName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<qint64>("pid"); // 0: not a run's folder
    QTest::addColumn<quint64>("started");
    QTest::newRow("a run's") << QByteArray("run-1234-98765-0a1b2c3d") << qint64(1234) << quint64(98765);
    // A start of 0 is allowed and means the process's start time is not known.
    QTest::newRow("start unknown") << QByteArray("run-7-0-ffffffff") << qint64(7) << quint64(0);
    QTest::newRow("largest pid") << QByteArray("run-2147483647-1-00000000") << qint64(2147483647) << quint64(1);
    QTest::newRow("pid too large") << QByteArray("run-2147483648-1-00000000") << qint64(0) << quint64(0);
    QTest::newRow("start too large") << QByteArray("run-1-99999999999999999999-00000000") << qint64(0) << quint64(0);
    QTest::newRow("pid 0") << QByteArray("run-0-1-00000000") << qint64(0) << quint64(0);
    QTest::newRow("leading zero") << QByteArray("run-01-1-00000000") << qint64(0) << quint64(0);
    QTest::newRow("negative pid") << QByteArray("run--1-1-00000000") << qint64(0) << quint64(0);
    QTest::newRow("short random part") << QByteArray("run-1-1-0000000") << qint64(0) << quint64(0);
    QTest::newRow("upper-case hex") << QByteArray("run-1-1-0000000A") << qint64(0) << quint64(0);
    QTest::newRow("no start") << QByteArray("run-1-00000000") << qint64(0) << quint64(0);
    QTest::newRow("prefix only") << QByteArray("run-") << qint64(0) << quint64(0);
    QTest::newRow("empty") << QByteArray() << qint64(0) << quint64(0);
    QTest::newRow("trailing text") << QByteArray("run-1-1-00000000x") << qint64(0) << quint64(0);
    QTest::newRow("line break") << QByteArray("run-1-1-00000000\n") << qint64(0) << quint64(0);
    // The length 17 keeps the embedded NUL inside the byte array instead of ending the string
    // there.
    QTest::newRow("NUL inside") << QByteArray("run-1\0-1-00000000", 17) << qint64(0) << quint64(0);
    QTest::newRow("not ASCII") << QByteArray("run-\xd9\xa1-1-00000000") << qint64(0) << quint64(0);
    QTest::newRow("long digits") << QByteArray("run-" + QByteArray(5000, '9') + "-1-00000000") << qint64(0)
                                 << quint64(0);
    QTest::newRow("the tool") << QByteArray("exiftool") << qint64(0) << quint64(0);
}

void TestToolFolder::ownerOfName()
{
    QFETCH(QByteArray, name);
    QFETCH(qint64, pid);
    QFETCH(quint64, started);
    // On success the result carries the parsed pid and start time.
    const auto owner = RunToolFolder::ownerOf(name);
    QCOMPARE(owner.has_value(), pid != 0);
    if (owner) {
        QCOMPARE(qint64(owner->pid), pid);
        QCOMPARE(owner->started, started);
    }
}

void TestToolFolder::choice_data()
{
    // The `problem` values are: empty for none, noexec, mode, link, file and everywhere; `logged`
    // is the text of the warning the choice must emit, or empty when none is expected.
    QTest::addColumn<QString>("problem"); // what is wrong with $TEMP's tool folder
    QTest::addColumn<bool>("runtimeSet");
    QTest::addColumn<bool>("noexecEverywhere");
    QTest::addColumn<QString>("chosen"); // "temp", "runtime", "cache" or the error
    QTest::addColumn<QString>("logged");
    const QString noexec = QStringLiteral("mounted noexec");
    QTest::newRow("usable") << QString() << true << false << "temp" << QString();
    QTest::newRow("noexec") << "noexec" << true << false << "runtime" << noexec;
    QTest::newRow("noexec, no runtime folder") << "noexec" << false << false << "cache" << noexec;
    QTest::newRow("open to others") << "mode" << true << false << "runtime"
                                    << "mode 777";
    QTest::newRow("a link") << "link" << true << false << "runtime"
                            << "symbolic link";
    QTest::newRow("a file") << "file" << false << false << "cache"
                            << "not a folder";
    // When no folder lets programs run, the temp folder is still returned, with a warning starting
    // "Every private tool folder".
    QTest::newRow("noexec everywhere") << QString() << true << true << "temp"
                                       << "Every private tool folder";
    // When no folder is private, the choice throws, and the error must name the bad mode and the
    // temp folder's path.
    QTest::newRow("none private") << "everywhere" << false << false << "mode 777"
                                  << "mode 777";
}

void TestToolFolder::choice()
{
    QFETCH(QString, problem);
    QFETCH(bool, runtimeSet);
    QFETCH(bool, noexecEverywhere);
    QFETCH(QString, chosen);
    QFETCH(QString, logged);
    // This row's value replaces the one set in `init` for this row only; an empty value stands for
    // an unset runtime folder.
    const EnvironmentValue runtime("XDG_RUNTIME_DIR", runtimeSet ? QFile::encodeName(runtimeFolder()) : QByteArray());
    const QString temp = ToolFolder::path();
    const QString elsewhere = m_temp->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    // Both the temp and cache tool folders are opened to everyone, so only the runtime folder,
    // when it is set, can still be private.
    if (problem == QStringLiteral("mode") || problem == QStringLiteral("everywhere")) {
        QVERIFY(QDir().mkdir(temp) && QDir().mkpath(cacheToolFolder()));
        QCOMPARE(::chmod(QFile::encodeName(temp).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(cacheToolFolder()).constData(), 0777), 0);
    }
    if (problem == QStringLiteral("link"))
        QVERIFY(QFile::link(elsewhere, temp));
    if (problem == QStringLiteral("file"))
        writeFile(temp, "x");
    // The probe answers whether programs can run from a folder: it says no for every folder when
    // `noexecEverywhere` is set, or only for the temp folder in the noexec row.
    const auto probe = [&](const QString &folder) {
        return !noexecEverywhere && !(problem == QStringLiteral("noexec") && folder == temp);
    };
    // The text is escaped, so it matches the warning literally rather than as a pattern.
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged)));
    QString folder;
    QString error;
    try {
        folder = ToolFolder::choose(probe);
    } catch (const AppError &failure) {
        error = failure.description();
    }
    if (chosen == QStringLiteral("temp"))
        QCOMPARE(folder, temp);
    else if (chosen == QStringLiteral("runtime"))
        QCOMPARE(folder, runtimeFolder() + QStringLiteral("/kelvane"));
    else if (chosen == QStringLiteral("cache"))
        QCOMPARE(folder, cacheToolFolder());
    else
        QVERIFY2(error.contains(chosen) && error.contains(temp), qPrintable(error));
    // Any chosen folder must end up with mode 0700, owner only.
    if (!folder.isEmpty())
        QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0700));
    // The folder that was not private is left as it was.
    if (problem == QStringLiteral("link"))
        QVERIFY(QFileInfo(temp).isSymLink());
    // `elsewhere` stays empty, which shows nothing was created through the link.
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
}

void TestToolFolder::provisioning_data()
{
    // The `before` values are: nothing, same, other, older, changed, link and script.
    QTest::addColumn<QString>("before"); // what stands at the tool path
    QTest::addColumn<bool>("launcherBuilt");
    QTest::addColumn<bool>("kept"); // the same file, not written again
    QTest::newRow("nothing") << "nothing" << true << false;
    QTest::newRow("nothing, no launcher: a script") << "nothing" << false << false;
    QTest::newRow("the same launcher") << "same" << true << true;
    QTest::newRow("the same script") << "same" << false << true;
    QTest::newRow("another program") << "other" << true << false;
    QTest::newRow("an older launcher") << "older" << true << false;
    QTest::newRow("the launcher changed in place") << "changed" << true << false;
    QTest::newRow("a link to the launcher") << "link" << true << false;
    QTest::newRow("the script where the launcher now is") << "script" << true << false;
}

// What stands at the tool path is used only when it is the very tool this
// program writes; anything else is replaced, and what a link pointed to stays.
void TestToolFolder::provisioning()
{
    QFETCH(QString, before);
    QFETCH(bool, launcherBuilt);
    QFETCH(bool, kept);
    // `ProvisionTool` needs an installed exiftool, so the row is skipped without one.
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    // A folder without the launcher makes `ToolImage` produce the shell script instead.
    const QString programFolder = launcherBuilt ? LauncherFolder : m_temp->filePath(QStringLiteral("no-launcher"));
    // The bytes the tool path must hold once provisioning is done.
    const QByteArray image = ToolImage(programFolder);
    ToolFolder::ensurePrivate(ToolFolder::path());
    const QString tool = ToolPath();
    const QString target = m_temp->filePath(QStringLiteral("target"));
    writeFile(target, image);
    // For "changed", the tool is first provisioned correctly; byte 100 is then overwritten in
    // place, so the inode stays the same while the content differs.
    if (before == QStringLiteral("same") || before == QStringLiteral("changed"))
        ProvisionTool(tool, programFolder);
    if (before == QStringLiteral("other"))
        writeFile(tool, "#!/bin/sh\necho planted\n");
    // Half of the right image stands for an older or cut-short tool.
    if (before == QStringLiteral("older"))
        writeFile(tool, image.left(image.size() / 2));
    if (before == QStringLiteral("changed")) {
        QFile file(tool);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(100) && file.write("x") == 1);
    }
    if (before == QStringLiteral("link"))
        QVERIFY(QFile::link(target, tool));
    // The script is written at the path while the expected image is the launcher, so the two
    // differ.
    if (before == QStringLiteral("script"))
        ProvisionTool(tool, m_temp->filePath(QStringLiteral("no-launcher")));
    // Taken before the final provisioning, so inode and mtime show whether the file was rewritten.
    const struct stat old = statOf(tool);

    ProvisionTool(tool, programFolder);
    const struct stat now = statOf(tool);
    QVERIFY(S_ISREG(now.st_mode));
    QCOMPARE(now.st_mode & 07777, mode_t(0700));
    QCOMPARE(readAll(tool), image);
    // The file counts as kept only when both the inode and the mtime nanoseconds are unchanged; a
    // rewrite or replacement changes at least one of them.
    QCOMPARE(now.st_ino == old.st_ino && now.st_mtim.tv_nsec == old.st_mtim.tv_nsec, kept);
    // The link's target still holds the image it was given, so the link was replaced, not written
    // through.
    QCOMPARE(readAll(target), image);
    if (launcherBuilt)
        QCOMPARE(image, readAll(LauncherFolder + u'/' + QLatin1String(EngineProtocol::LauncherName)));
    else
        QVERIFY2(image.startsWith("#!/bin/sh\numask 077\nexec '"), image.constData());
}

// At a run's start the folders of runs whose process is gone go, whatever
// they hold; a living run's folder stays, and so does everything that is not
// a run's folder of this user's.
void TestToolFolder::abandonedFolders()
{
    const QString base = ToolFolder::path();
    ToolFolder::ensurePrivate(base);
    const QString elsewhere = m_temp->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    writeFile(elsewhere + QStringLiteral("/keep"), "keep");
    const qint64 gone = endedPid();
    const qint64 living = QCoreApplication::applicationPid();
    // `dead` has a pid that has ended; `reused` has this process's pid with a start that does not
    // match; `alive` has this pid with its real start time.
    const QString dead = QStringLiteral("run-%1-0-00000001").arg(gone);
    const QString reused = QStringLiteral("run-%1-1-00000002").arg(living); // our pid, another start
    const QString alive =
        QStringLiteral("run-%1-%2-00000003").arg(living).arg(HiddenFileJournal::startOf(pid_t(living)));
    const QString deadLink = QStringLiteral("run-%1-0-00000004").arg(gone);
    const QString deadFile = QStringLiteral("run-%1-0-00000005").arg(gone);
    const QString otherName = QStringLiteral("walk-%1-0-00000006").arg(gone);
    const QString oldErrors = QStringLiteral("errors-%1").arg(gone);
    const QString livingErrors = QStringLiteral("errors-%1").arg(living);
    // Each folder holds a tool, an errors file and a link to `elsewhere`, so the removal has to
    // delete the links without following them.
    for (const QString &name : {dead, reused, alive, otherName}) {
        QVERIFY(QDir(base).mkdir(name));
        writeFile(base + u'/' + name + QStringLiteral("/exiftool"), "tool");
        writeFile(base + u'/' + name + QStringLiteral("/errors-1"), "errors");
        QVERIFY(QFile::link(elsewhere, base + u'/' + name + QStringLiteral("/link")));
    }
    QVERIFY(QFile::link(elsewhere, base + u'/' + deadLink));
    writeFile(base + u'/' + deadFile, "file");
    writeFile(base + u'/' + oldErrors, "errors");
    writeFile(base + u'/' + livingErrors, "errors");
    // When running as root, an extra run folder is given to another owner; it is expected to stay
    // only if the `chown` succeeded.
    bool rooted = ::geteuid() == 0;
    const QString foreign = QStringLiteral("run-%1-0-00000007").arg(gone);
    if (rooted) {
        QVERIFY(QDir(base).mkdir(foreign));
        rooted = ::chown(QFile::encodeName(base + u'/' + foreign).constData(), 65534, 65534) == 0;
    }

    // Two run folders go, `dead` and `reused`; the errors file of the ended pid is also expected
    // to go, but it is not counted.
    QCOMPARE(RunToolFolder::removeAbandoned(base), 2);
    // These stay: the living run's folder, a link and a plain file that carry run names, a folder
    // with another prefix, and the errors file of the living pid.
    QStringList expected{alive, deadLink, deadFile, otherName, livingErrors};
    if (rooted)
        expected.append(foreign);
    expected.sort();
    QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name),
             expected);
    // The files behind the deleted links survive, with their content intact.
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList{QStringLiteral("keep")});
    QCOMPARE(readAll(elsewhere + QStringLiteral("/keep")), QByteArray("keep"));
}

// A run's folder is made private inside the chosen folder, holds the tool,
// and goes with everything in it.
void TestToolFolder::runFolderIsPrivateAndGoes()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    RunToolFolder first;
    RunToolFolder second;
    // Two folders created in the same process must still get different names.
    first.create();
    second.create();
    QCOMPARE(first.base(), ToolFolder::path());
    QVERIFY(first.path() != second.path());
    // The created folder's name must parse as a run's folder, or `removeAbandoned` could never
    // recognise it.
    QVERIFY(RunToolFolder::ownerOf(QFile::encodeName(QFileInfo(first.path()).fileName())).has_value());
    QCOMPARE(statOf(first.path()).st_mode & 07777, mode_t(0700));
    first.provision(LauncherFolder);
    second.provision(LauncherFolder);
    // The error files live inside the run folder, so removing the folder removes them too.
    writeFile(first.errorFile(1), "errors");
    writeFile(first.errorFile(2), "errors");
    const QString firstPath = first.path();
    first.remove();
    QVERIFY(!QFileInfo::exists(firstPath));
    // Removing one run's folder leaves another run's tool in place.
    QVERIFY(QFileInfo(second.toolPath()).isFile());
    const QString secondPath = second.path();
    second.remove();
    QVERIFY(!QFileInfo::exists(secondPath));
    // Once both runs are removed, the base folder holds nothing at all.
    QCOMPARE(QDir(ToolFolder::path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
}

// Runs the tests with a core application only, since no window is shown.
QTEST_GUILESS_MAIN(TestToolFolder)
#include "tst_toolfolder.moc"
