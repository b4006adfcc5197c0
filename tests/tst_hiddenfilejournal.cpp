/*
 * Checks the journal of hidden copies from three sides: the parser outstanding(), fed hand-built
 * bytes; sweep() of a journal built over a private folder, fed a journal file and a staged photo
 * folder; and the real program, run as child processes and killed. Records come from recordLine
 * through line(), so the tests follow its format, and only the malformed rows are spelled out by
 * hand. The process-wide journal from forThisUser() is placed from XDG_RUNTIME_DIR, so
 * initTestCase must set that before any test reaches it. The other in-process tests build journals
 * over their own temporary folders and never touch the process-wide file.
 */
#include "copy/HiddenFile.h"
#include "copy/HiddenFileJournal.h"
#include "core/PlainFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// The journal of hidden copies: what it reads from a damaged file, what the
// sweep removes and keeps, and a killed `kelvane --clean` swept at the next start.
class TestHiddenFileJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outstanding_data();
    void outstanding();
    void sweep_data();
    void sweep();
    void hiddenFileRecordsItsName();
    void recordAfterATornLineStaysWhole();
    void longJournalIsCompacted();
    void killedRunIsSweptAtTheNextStart_data();
    void killedRunIsSweptAtTheNextStart();

private:
    // Kept as a member so the folder XDG_RUNTIME_DIR names exists for the whole run, not just
    // initTestCase; hiddenFileRecordsItsName expects the journal at kelvane/hidden-copies inside
    // it.
    QTemporaryDir m_runtime;
};

namespace {

// Above the kernel's largest pid, so never a living process.
constexpr pid_t DeadPid = 0x3fffffff;
const QByteArray HiddenName = QByteArrayLiteral(".kelvane-0123456789abcdef0123456789abcdef.jpg");

// Only the action "made" sets the made flag, so "gone" or any other string gives a strike. Device
// and inode default to 0, the form used by every record whose identity is Unknown in the sweep
// rows.
QByteArray line(pid_t pid, quint64 started, const char *action, const QByteArray &folder, const QByteArray &name,
                quint64 device = 0, quint64 inode = 0)
{
    return HiddenFileJournal::recordLine(qstrcmp(action, "made") == 0, {pid, started, device, inode, folder, name});
}

// Gives an empty array when the file cannot be opened, and outstanding() reads that as no records,
// so a missing journal and an empty one look the same to the checks.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QVERIFY2 and QCOMPARE here return only from this helper; the calling test goes on, but it is
// already marked failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// QDir::Hidden is needed for names starting with a dot to be listed at all, and AllEntries with
// System also lists links and folders, so anything left at a hidden copy's name is counted.
QStringList hiddenFilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".kelvane-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

// Runs once before every other slot. Setting the variable any later could come after the
// process-wide journal had already been made from another path.
void TestHiddenFileJournal::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // The process-wide journal is made on first use, from the environment.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

// Each row pairs journal bytes with the names outstanding() must report, in order. A name counts
// while a made record for that folder and name is not followed by a strike. A strike only cancels
// a made record earlier in the bytes, so in "gone then made" a stays outstanding.
void TestHiddenFileJournal::outstanding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("names");

    const QByteArray a = ".kelvane-a";
    const QByteArray b = ".kelvane-b";
    // This is a whole, newline-ended record that many rows reuse as the prefix before the damage
    // they test.
    const QByteArray made = line(7, 1, "made", "/p", a);
    QTest::newRow("empty") << QByteArray() << QByteArrayList();
    QTest::newRow("one made") << made << QByteArrayList{a};
    QTest::newRow("made then gone") << made + line(7, 1, "gone", "/p", a) << QByteArrayList();
    QTest::newRow("gone then made") << line(7, 1, "gone", "/p", a) + made << QByteArrayList{a};
    QTest::newRow("two made, one gone") << made + line(7, 1, "made", "/p", b) + line(7, 1, "gone", "/p", a)
                                        << QByteArrayList{b};
    // A strike cancels only the same name in the same folder, so a in /p survives a strike
    // recorded for /q.
    QTest::newRow("same name, other folder") << made + line(7, 1, "gone", "/q", a) << QByteArrayList{a};
    // chopped(3) drops the newline and two more bytes, so the last line is incomplete and ignored,
    // while the whole record before it still counts.
    QTest::newRow("torn last line") << made + line(7, 1, "made", "/p", b).chopped(3) << QByteArrayList{a};
    // chopped(1) drops only the newline, and a strike without its newline does not count, so a
    // stays outstanding.
    QTest::newRow("torn gone") << made + line(7, 1, "gone", "/p", a).chopped(1) << QByteArrayList{a};
    // Without its newline even a record that is otherwise complete is dropped: only newline-ended
    // lines are read.
    QTest::newRow("no newline at all") << made.chopped(1) << QByteArrayList();
    // The length 13 is given because the noise holds a NUL. Bytes that are no record, including
    // 0xff and an empty line, are skipped, and the record after them is still read.
    QTest::newRow("noise") << QByteArray("\0\xff\n garbage\n\n", 13) + made << QByteArrayList{a};
    // From here on, each row changes one field of the line in "a valid line", which yields
    // .kelvane-a. Every such change makes the line yield nothing at all, not a partial entry.
    QTest::newRow("unknown action") << QByteArray("7:1 took 0 0 2f70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    QTest::newRow("pid not a number") << QByteArray("x7:1 made 0 0 2f70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    // A pid must be a positive number: zero and a leading minus are both rejected.
    QTest::newRow("pid zero") << QByteArray("0:1 made 0 0 2f70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    QTest::newRow("negative pid") << QByteArray("-7:1 made 0 0 2f70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    // The start time is joined to the pid by a colon; when it is missing or not a number, the
    // whole line is rejected.
    QTest::newRow("no start time") << QByteArray("7 made 0 0 2f70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    QTest::newRow("start time not a number")
        << QByteArray("7:x made 0 0 2f70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    QTest::newRow("inode not a number") << QByteArray("7:1 made 0 i 2f70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    // Folder and name are hex, so an odd digit count, a non-hex digit or upper-case digits each
    // reject the line.
    QTest::newRow("odd hex") << QByteArray("7:1 made 0 0 2f7 2e6b656c76616e652d61 .\n") << QByteArrayList();
    QTest::newRow("not hex") << QByteArray("7:1 made 0 0 2f70 2e6b656c76616e652dzz .\n") << QByteArrayList();
    QTest::newRow("upper-case hex") << QByteArray("7:1 made 0 0 2F70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    // Two spaces leave an empty name field, and that is rejected rather than read as an empty
    // name.
    QTest::newRow("empty name") << QByteArray("7:1 made 0 0 2f70  .\n") << QByteArrayList();
    // The folder must be absolute and the name must hold no slash, so a record can never point
    // outside its folder.
    QTest::newRow("relative folder") << QByteArray("7:1 made 0 0 70 2e6b656c76616e652d61 .\n") << QByteArrayList();
    QTest::newRow("name holding a slash") << QByteArray("7:1 made 0 0 2f70 2e2f61 .\n") << QByteArrayList();
    QTest::newRow("a field too many") << QByteArray("7:1 made 0 0 2f70 2e6b656c76616e652d61 x .\n") << QByteArrayList();
    // Every record ends with a lone dot. Without it the line is treated as torn, even though it
    // ends in a newline.
    QTest::newRow("no closing dot") << QByteArray("7:1 made 0 0 2f70 2e6b656c76616e652d61\n") << QByteArrayList();
    QTest::newRow("name torn, newline added") << QByteArray("7:1 made 0 0 2f70 2e6b656c76616e65\n") << QByteArrayList();
    QTest::newRow("a valid line") << QByteArray("7:1 made 0 0 2f70 2e6b656c76616e652d61 .\n")
                                  << QByteArrayList{".kelvane-a"};
    // A carriage return before the newline is not tolerated, so the row expects nothing.
    QTest::newRow("carriage return") << QByteArray("7:1 made 0 0 2f70 2e6b656c76616e652d61 .\r\n") << QByteArrayList();
}

void TestHiddenFileJournal::outstanding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, names);

    QByteArrayList found;
    // The loop collects names only, in the order outstanding() returns them, so the rows also fix
    // the order of the entries that survive.
    for (const HiddenFileJournal::Entry &entry : HiddenFileJournal::outstanding(bytes))
        found.append(entry.name);
    QCOMPARE(found, names);
}

// What sweep() finds at the recorded path. Only a regular file may be removed; a link or a folder
// at the name must be left.
enum class AtName
{
    RegularFile,
    Link,
    Folder
};

// Whose run the record claims. Gone uses DeadPid. ThisProcess and the two pid-1 cases take a real
// start time from startOf.
enum class Owner
{
    Gone,
    ThisProcess,
    AnotherLivingProcess, // pid 1 with its own start time
    ReusedPid // pid 1, but started at another time
};

// Whether a second made record carries device and inode. Matching takes them from the staged
// entry. Other takes them from other.jpg, so the recorded identity fits a different file.
enum class Identity
{
    Unknown,
    Matching,
    Other
};

// These declarations are needed so the enums can be used as addColumn and QFETCH types.
Q_DECLARE_METATYPE(AtName)
Q_DECLARE_METATYPE(Identity)
Q_DECLARE_METATYPE(Owner)

void TestHiddenFileJournal::sweep_data()
{
    // gone adds a strike for the same folder and name, and after is appended past the records.
    // removed says whether sweep() must delete the entry and return 1.
    QTest::addColumn<AtName>("atName");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<Identity>("identity");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("removed");

    const QByteArray none;
    // The torn record has no newline, and the noise holds a NUL, hence its explicit length 13.
    // These rows show that damage after the whole records does not stop those records from being
    // swept.
    const QByteArray torn = "123 made 0 0 2f";
    const QByteArray noise("\xff\xfe garbage\n\0\n", 13);
    QTest::newRow("made and gone") << AtName::RegularFile << HiddenName << Owner::Gone << true << Identity::Unknown
                                   << none << false;
    QTest::newRow("made, run gone") << AtName::RegularFile << HiddenName << Owner::Gone << false << Identity::Unknown
                                    << none << true;
    QTest::newRow("made with its identity, run gone")
        << AtName::RegularFile << HiddenName << Owner::Gone << false << Identity::Matching << none << true;
    QTest::newRow("run alive") << AtName::RegularFile << HiddenName << Owner::ThisProcess << false << Identity::Unknown
                               << none << false;
    // A record is kept only while its pid runs with the recorded start time; "pid reused" keeps
    // the pid but shifts the start, and it is swept.
    QTest::newRow("another process running") << AtName::RegularFile << HiddenName << Owner::AnotherLivingProcess
                                             << false << Identity::Unknown << none << false;
    QTest::newRow("pid reused by another process")
        << AtName::RegularFile << HiddenName << Owner::ReusedPid << false << Identity::Unknown << none << true;
    // The recorded identity no longer fits the file at the name, so the file is kept even though
    // its run is gone.
    QTest::newRow("replaced by another file")
        << AtName::RegularFile << HiddenName << Owner::Gone << false << Identity::Other << none << false;
    QTest::newRow("a link at the name") << AtName::Link << HiddenName << Owner::Gone << false << Identity::Unknown
                                        << none << false;
    QTest::newRow("a folder at the name")
        << AtName::Folder << HiddenName << Owner::Gone << false << Identity::Unknown << none << false;
    // Names not shaped like a hidden copy are never removed, even when a gone run recorded them.
    QTest::newRow("not a hidden copy's name")
        << AtName::RegularFile << QByteArray("photo.jpg") << Owner::Gone << false << Identity::Unknown << none << false;
    QTest::newRow("too few hex digits") << AtName::RegularFile << QByteArray(".kelvane-0123.jpg") << Owner::Gone
                                        << false << Identity::Unknown << none << false;
    // The same long hex part with a .rewrite suffix still counts as a hidden copy's name and is
    // removed.
    QTest::newRow("rewrite's name") << AtName::RegularFile
                                    << QByteArray(".kelvane-0123456789abcdef0123456789abcdef.rewrite") << Owner::Gone
                                    << false << Identity::Unknown << none << true;
    QTest::newRow("torn line after") << AtName::RegularFile << HiddenName << Owner::Gone << false << Identity::Unknown
                                     << torn << true;
    QTest::newRow("garbage after") << AtName::RegularFile << HiddenName << Owner::Gone << false << Identity::Unknown
                                   << noise << true;
}

void TestHiddenFileJournal::sweep()
{
    QFETCH(AtName, atName);
    QFETCH(QByteArray, name);
    QFETCH(Owner, owner);
    QFETCH(bool, gone);
    QFETCH(Identity, identity);
    QFETCH(QByteArray, after);
    QFETCH(bool, removed);

    QTemporaryDir state;
    QTemporaryDir photos;
    const QByteArray folder = QFile::encodeName(photos.path());
    const QByteArray path = folder + '/' + name;
    const QByteArray other = folder + "/other.jpg";
    writeFile(QFile::decodeName(other), "other");
    if (atName == AtName::RegularFile)
        writeFile(QFile::decodeName(path), "copy");
    else if (atName == AtName::Link)
        QCOMPARE(::symlink(other.constData(), path.constData()), 0);
    else
        QCOMPARE(::mkdir(path.constData(), 0700), 0);
    struct stat info
    {
    };
    // With Identity::Other the stat comes from other.jpg, a different file in the same folder, so
    // the recorded device and inode describe something not at the name.
    QCOMPARE(::lstat((identity == Identity::Other ? other : path).constData(), &info), 0);

    // The defaults stand for a gone run: DeadPid with start time 1.
    pid_t pid = DeadPid;
    quint64 started = 1;
    if (owner == Owner::ThisProcess)
        pid = ::getpid();
    else if (owner != Owner::Gone)
        pid = 1;
    // startOf gives the start time the sweep compares against. Adding 1 keeps pid 1 alive but
    // gives it a start time that cannot match, which must count as a finished run.
    if (owner != Owner::Gone)
        started = HiddenFileJournal::startOf(pid) + (owner == Owner::ReusedPid ? 1 : 0);
    // The first made record never has an identity. The Matching and Other rows show that the
    // identity in the optional second record for the same name decides the outcome.
    QByteArray records = line(pid, started, "made", folder, name);
    if (identity != Identity::Unknown)
        records += line(pid, started, "made", folder, name, quint64(info.st_dev), quint64(info.st_ino));
    if (gone)
        records += line(pid, started, "gone", folder, name);
    // The file sits at kelvane/hidden-copies, the same layout that hiddenFileRecordsItsName checks
    // for the process-wide journal.
    const QString journalFolder = state.filePath(QStringLiteral("kelvane"));
    QVERIFY(QDir().mkpath(journalFolder));
    writeFile(journalFolder + QStringLiteral("/hidden-copies"), records + after);

    HiddenFileJournal journal(journalFolder);
    QVERIFY(journal.isUsable());
    // sweep() returns how many entries it removed. Each row stages at most one candidate, so the
    // count is 0 or 1.
    QCOMPARE(journal.sweep(), removed ? 1 : 0);
    QVERIFY2(PlainFiles::entryExists(path.constData()) != removed, path.constData());
    // other.jpg must survive every row, including the one where a link at the name points to it.
    QVERIFY(PlainFiles::entryExists(other.constData()));
    const QList<HiddenFileJournal::Entry> left = HiddenFileJournal::outstanding(readFile(journal.journalPath()));
    const bool running = owner == Owner::ThisProcess || owner == Owner::AnotherLivingProcess;
    // Afterwards only the records of a living run with no strike stay outstanding. The records of
    // a gone run are dropped whether its file was removed or refused.
    QCOMPARE(left.size(), running && !gone ? 1 : 0);
}

// The name is in the journal before the file exists and struck once removed.
void TestHiddenFileJournal::hiddenFileRecordsItsName()
{
    QTemporaryDir photos;
    const HiddenFile copy = HiddenFile::besideSource(photos.filePath(QStringLiteral("photo.jpg")));
    HiddenFileJournal &journal = HiddenFileJournal::forThisUser();
    // The path follows from the XDG_RUNTIME_DIR set in initTestCase.
    QCOMPARE(journal.journalPath(), m_runtime.filePath(QStringLiteral("kelvane/hidden-copies")));
    struct stat info
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(m_runtime.filePath(QStringLiteral("kelvane"))).constData(), &info), 0);
    // Only the permission bits are compared: the journal's folder must be owner-only, mode 0700.
    QCOMPARE(info.st_mode & 0777, mode_t(0700));

    QList<HiddenFileJournal::Entry> left = HiddenFileJournal::outstanding(readFile(journal.journalPath()));
    QCOMPARE(left.size(), 1);
    // The folder is stored absolute, so it is compared against QDir's absolutePath rather than the
    // temporary folder's own spelling.
    QCOMPARE(QFile::decodeName(left.first().folder), QDir(photos.path()).absolutePath());
    QCOMPARE(QFile::decodeName(left.first().name), copy.fileName());
    QVERIFY(HiddenFileJournal::isHiddenName(left.first().name));

    writeFile(copy.path(), "copy");
    // recordIdentity adds a made record carrying the inode, yet one entry stays outstanding: the
    // later made record for the same name replaces the earlier one rather than adding to it.
    copy.recordIdentity();
    QCOMPARE(::lstat(copy.nativePath().constData(), &info), 0);
    left = HiddenFileJournal::outstanding(readFile(journal.journalPath()));
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().inode, quint64(info.st_ino));

    // remove() must strike the name, which leaves nothing outstanding.
    copy.remove();
    QVERIFY(HiddenFileJournal::outstanding(readFile(journal.journalPath())).isEmpty());
}

// Without a window, the second run cleans an unrelated folder. With one, the program starts with
// no arguments on the offscreen platform. Either way, the leftovers must be swept at start.
void TestHiddenFileJournal::killedRunIsSweptAtTheNextStart_data()
{
    QTest::addColumn<bool>("window");

    QTest::newRow("--clean on another folder") << false;
    QTest::newRow("the window") << true;
}

void TestHiddenFileJournal::recordAfterATornLineStaysWhole()
{
    QTemporaryDir state;
    const QString folder = state.filePath(QStringLiteral("kelvane"));
    QVERIFY(QDir().mkpath(folder));
    // The journal ends in a record cut 5 bytes short, with no newline. If the next record were
    // appended straight after those bytes, the two would read as one damaged line.
    writeFile(folder + QStringLiteral("/hidden-copies"), line(DeadPid, 1, "made", "/p", ".kelvane-a").chopped(5));
    HiddenFileJournal journal(folder);
    journal.recordMade("/p", ".kelvane-b");
    // Only .kelvane-b is outstanding: the torn record yields nothing, and the new one is whole.
    const QList<HiddenFileJournal::Entry> left = HiddenFileJournal::outstanding(readFile(journal.journalPath()));
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().name, QByteArray(".kelvane-b"));
    // recordMade stamps the record with this process's pid.
    QCOMPARE(left.first().pid, ::getpid());
}

// A window open for many runs does not let the journal grow without end.
void TestHiddenFileJournal::longJournalIsCompacted()
{
    QTemporaryDir state;
    const QString folder = state.filePath(QStringLiteral("kelvane"));
    QVERIFY(QDir().mkpath(folder));
    QByteArray records;
    // Made and gone pairs for this process are written until the file passes 1 << 20 = 1048576
    // bytes. Each pair cancels itself, so nothing is outstanding.
    for (int index = 0; records.size() <= (1 << 20); ++index) {
        const QByteArray name = ".kelvane-" + QByteArray::number(index);
        records += line(::getpid(), HiddenFileJournal::startOf(::getpid()), "made", "/p", name)
            + line(::getpid(), HiddenFileJournal::startOf(::getpid()), "gone", "/p", name);
    }
    writeFile(folder + QStringLiteral("/hidden-copies"), records);
    HiddenFileJournal journal(folder);
    // One new record is enough: right after it the file holds under 1000 bytes, and only the new
    // record is outstanding.
    journal.recordMade("/p", ".kelvane-last");
    const QByteArray bytes = readFile(journal.journalPath());
    // The first 200 bytes go into the failure message so that a journal that was not compacted can
    // be seen.
    QVERIFY2(bytes.size() < 1000, bytes.left(200).constData());
    QCOMPARE(HiddenFileJournal::outstanding(bytes).size(), 1);
}

// `kelvane --clean` killed in the middle of its files, then started again
// elsewhere: no hidden copy is left beside the photos, and they are untouched.
void TestHiddenFileJournal::killedRunIsSweptAtTheNextStart()
{
    QFETCH(bool, window);

    QTemporaryDir root;
    const QString photos = root.filePath(QStringLiteral("photos"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    for (const QString &folder :
         {photos, elsewhere, runtime, root.filePath(QStringLiteral("home")), root.filePath(QStringLiteral("temp"))})
        QVERIFY(QDir().mkpath(folder));
    // Owner-only permissions, as the XDG base directory rules ask of XDG_RUNTIME_DIR.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString corpus = QStringLiteral(KELVANE_CORPUS "/Landscape_6.jpg");
    const QByteArray original = readFile(corpus);
    QVERIFY(!original.isEmpty());
    // Thirty copies of one corpus photo, named photo00 to photo29 by the two-digit, zero-padded
    // arg().
    for (int index = 0; index < 30; ++index)
        QVERIFY(QFile::copy(corpus, photos + QStringLiteral("/photo%1.jpg").arg(index, 2, 10, QLatin1Char('0'))));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without display variables the child has no display unless the window row sets offscreen.
    // Dropping XDG_STATE_HOME keeps the test's own state location away from the child.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_STATE_HOME"})
        environment.remove(QString::fromLatin1(name));
    // These point every per-user location of the child at temporary folders, so its journal is
    // runtime/kelvane/hidden-copies.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("TEMP"), root.filePath(QStringLiteral("temp")));
    environment.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("temp")));

    QProcess killed;
    killed.setProcessEnvironment(environment);
    killed.start(QStringLiteral(KELVANE_PROGRAM), {QStringLiteral("--clean"), photos});
    QVERIFY(killed.waitForStarted());
    QByteArray out;
    // Output is read until "cleaned" appears or the child exits; the 1-second waitForReadyRead
    // keeps the loop rechecking the state.
    while (!out.contains("cleaned") && killed.state() == QProcess::Running) {
        killed.waitForReadyRead(1000);
        out += killed.readAllStandardOutput();
    }
    QVERIFY2(out.contains("cleaned"), out.constData());
    ::kill(pid_t(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished());
    qInfo() << "hidden copies left by the killed run:" << hiddenFilesIn(photos).size();
    // Whether the kill caught a copy in the making depends on timing; this one
    // is certainly left, by a run that is gone. The unrecorded one is not ours.
    const QByteArray folder = QFile::encodeName(photos);
    // Beside the photos go one leftover recorded as made by a gone run, and one with no record.
    // Only the recorded one may be swept.
    writeFile(photos + u'/' + QString::fromLatin1(HiddenName), "left");
    const QString unrecorded = QStringLiteral(".kelvane-fedcba9876543210fedcba9876543210.jpg");
    writeFile(photos + u'/' + unrecorded, "someone else's");
    QFile journal(runtime + QStringLiteral("/kelvane/hidden-copies"));
    QVERIFY(journal.open(QIODevice::Append));
    journal.write(line(DeadPid, 1, "made", folder, HiddenName));
    journal.close();

    QProcess next;
    if (window)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    next.setProcessEnvironment(environment);
    if (window) {
        // The window stays open: the sweep is over once the copies are gone.
        next.start(QStringLiteral(KELVANE_PROGRAM), QStringList());
        // QTRY polls for up to 60 seconds until only the unrecorded copy is left.
        QTRY_COMPARE_WITH_TIMEOUT(hiddenFilesIn(photos), QStringList{unrecorded}, 60000);
        next.kill();
        QVERIFY(next.waitForFinished());
    } else {
        next.start(QStringLiteral(KELVANE_PROGRAM), {QStringLiteral("--clean"), elsewhere});
        QVERIFY(next.waitForFinished(120000));
    }
    // Only the unrecorded copy may remain, and every photo must be byte-identical to the corpus
    // file.
    QCOMPARE(hiddenFilesIn(photos), QStringList{unrecorded});
    for (int index = 0; index < 30; ++index) {
        const QString photo = photos + QStringLiteral("/photo%1.jpg").arg(index, 2, 10, QLatin1Char('0'));
        QVERIFY2(readFile(photo) == original, qPrintable(photo));
    }
}

#include "tst_hiddenfilejournal.moc"
QTEST_GUILESS_MAIN(TestHiddenFileJournal)
