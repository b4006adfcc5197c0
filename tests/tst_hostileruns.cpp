#include "copy/HiddenFileJournal.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"
#include "copy/CleanCopy.h"
#include "app/RemovalRun.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// a, b and c of every row.
const QStringList Names{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
const QStringList CorpusFor{QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg"),
                            QStringLiteral("PhotoMechanic.jpg")};

// Every entry below a folder, hidden ones and links too, with what it holds
// or where it points.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            entries.insert(name, "-> " + QFile::encodeName(entry.symLinkTarget()));
        else
            entries.insert(name, entry.isDir() ? QByteArray("<folder>") : readAll(entry.filePath()));
    }
    return entries;
}

QStringList temporaryLeftovers(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (FileNamePart(path).startsWith(QStringLiteral(".kelvane-")))
            found.append(path);
    }
    return found;
}

mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// The mode a new file of this test gets.
mode_t defaultMode()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

// Runs that meet planted links, existing copies, private photos, a list
// edited underneath them, a dying tool, a lost engine, vanished sources and a
// full disk. Whatever happens, no source changes, nothing is written outside
// the listed files' folder, no temporary copy stays, and every listed file
// gets exactly one verdict that the closing box names.
class TestHostileRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void hostile_data();
    void hostile();
    void residentExifToolWritesPrivately();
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
    void prepare(const QString &kind);
    void actAfterFirstFile(const QString &kind);
    void installStandIn(const QString &hook) const;
    [[nodiscard]] QStringList listPictures();
    [[nodiscard]] QList<FileVerdict> runToEnd(RemovalRun &run);
    [[nodiscard]] QString picture(const QString &name) const { return m_pictures->filePath(name); }
    [[nodiscard]] QString outside(const QString &name) const { return m_outside->filePath(name); }

    std::unique_ptr<TemporaryTemp> m_temp;
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<QTemporaryDir> m_outside; // where planted links point
    QString m_mountPoint;
    FileList m_list;
    RecordingBar m_bar;
    WindowPointer m_pointer;
    ScriptedPrompts m_prompts;
    std::unique_ptr<RemovalRun> m_run;
    QString m_log; // the stand-in's umask and source, one line a file
    QString m_modes; // the mode of each copy as the stand-in wrote it
};

void TestHostileRuns::init()
{
    m_temp = std::make_unique<TemporaryTemp>();
    m_pictures = std::make_unique<QTemporaryDir>();
    m_outside = std::make_unique<QTemporaryDir>();
    m_log = m_temp->filePath(QStringLiteral("calls"));
    m_modes = m_temp->filePath(QStringLiteral("modes"));
    m_list.clear();
    m_bar = RecordingBar();
    m_prompts = ScriptedPrompts();
    m_run = std::make_unique<RemovalRun>(m_list, m_bar, m_pointer, m_prompts);
    m_run->setProgramFolder(QStringLiteral(KELVANE_PROGRAM_FOLDER));
}

void TestHostileRuns::cleanup()
{
    m_run.reset();
    if (!m_mountPoint.isEmpty())
        ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    m_mountPoint.clear();
    m_temp.reset();
}

// A stand-in for ExifTool that writes the copy the way ExifTool does: a new
// file at the output name it is given, with the mode the umask allows.
void TestHostileRuns::installStandIn(const QString &hook) const
{
    // The copy's name and the source are the command's last two arguments.
    m_temp->installStandInTool(QStringLiteral("#!/bin/sh\n"
                                              "for a; do out=$src; src=$a; done\n"
                                              "printf '%s %s\\n' \"$(umask)\" \"$src\" >> '%1'\n"
                                              "%3\n"
                                              "exiftool -q -q -all= -o \"$out\" \"$src\" || exit 1\n"
                                              "stat -c %a \"$out\" >> '%2'\n")
                                   .arg(m_log, m_modes, hook));
}

void TestHostileRuns::hostile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<QString>("reason");
    const QStringList a{QStringLiteral("a.jpg")};
    const QStringList b{QStringLiteral("b.jpg")};
    const QString exists = QStringLiteral("already exists");
    QTest::newRow("dangling link at the output name") << "dangling link" << a << exists;
    QTest::newRow("link to an existing file at the output name") << "link to a file" << a << exists;
    QTest::newRow("existing output file") << "existing copy" << a << exists;
    QTest::newRow("link planted while the tool writes") << "planted link" << a << exists;
    QTest::newRow("private source") << "private" << QStringList() << QString();
    QTest::newRow("rows cleared during the run") << "cleared" << QStringList() << QString();
    QTest::newRow("a row removed during the run") << "removed" << QStringList() << QString();
    QTest::newRow("rows reordered during the run") << "reordered" << QStringList() << QString();
    QTest::newRow("tool killed mid-file") << "killed" << b << QStringLiteral("ExifTool stopped unexpectedly");
    QTest::newRow("engine's socket removed mid-run") << "socket removed" << QStringList() << QString();
    QTest::newRow("source deleted after it was listed") << "deleted" << b << QStringLiteral("Cannot read the file");
    QTest::newRow("source replaced by a folder") << "folder" << b << QStringLiteral("It is a folder");
    QTest::newRow("full disk") << "full disk" << Names << QStringLiteral("Error writing output file");
}

void TestHostileRuns::prepare(const QString &kind)
{
    if (kind == QStringLiteral("full disk")) {
        if (::geteuid() != 0)
            QSKIP("a full disk is made as a tiny tmpfs, which only root can mount");
        m_mountPoint = m_pictures->path();
        if (::mount("tmpfs", QFile::encodeName(m_mountPoint).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(strerror(errno))));
    }
    for (int i = 0; i < Names.size(); ++i)
        QVERIFY(QFile::copy(corpusPath(CorpusFor.at(i)), picture(Names.at(i))));
    const QByteArray copyName = QFile::encodeName(picture(QStringLiteral("removed_a.jpg")));
    if (kind == QStringLiteral("dangling link"))
        QVERIFY(QFile::link(outside(QStringLiteral("x.jpg")), picture(QStringLiteral("removed_a.jpg"))));
    if (kind == QStringLiteral("link to a file")) {
        QFile theirs(outside(QStringLiteral("x.jpg")));
        QVERIFY(theirs.open(QIODevice::WriteOnly) && theirs.write("theirs") == 6);
        theirs.close();
        QVERIFY(QFile::link(theirs.fileName(), picture(QStringLiteral("removed_a.jpg"))));
    }
    if (kind == QStringLiteral("existing copy")) {
        QFile old(picture(QStringLiteral("removed_a.jpg")));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old copy") == 8);
    }
    if (kind == QStringLiteral("private"))
        QVERIFY(
            QFile::setPermissions(picture(QStringLiteral("a.jpg")), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (kind == QStringLiteral("full disk")) {
        QFile filler(picture(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    // The stand-in plays the other process that puts a link at the copy's
    // name between ExifTool's check and its write.
    QString hook;
    if (kind == QStringLiteral("planted link"))
        hook = QStringLiteral("case \"$src\" in */a.jpg) ln -s '%1' '%2';; esac")
                   .arg(outside(QStringLiteral("x.jpg")), QFile::decodeName(copyName));
    if (kind == QStringLiteral("killed"))
        hook = QStringLiteral("case \"$src\" in */b.jpg) head -c 100 \"$src\" > \"$out\"; kill -9 $$;; esac");
    const QStringList realTool{QStringLiteral("dangling link"), QStringLiteral("link to a file"),
                               QStringLiteral("existing copy"), QStringLiteral("socket removed"),
                               QStringLiteral("full disk")};
    if (!realTool.contains(kind))
        installStandIn(hook);
}

void TestHostileRuns::actAfterFirstFile(const QString &kind)
{
    if (kind == QStringLiteral("cleared"))
        m_list.clear();
    if (kind == QStringLiteral("removed"))
        m_list.remove(1);
    if (kind == QStringLiteral("reordered")) {
        m_list.swap(2, 3);
    }
    if (kind == QStringLiteral("socket removed"))
        QVERIFY(QFile::remove(m_run->engine().socketPath()));
    if (kind == QStringLiteral("deleted"))
        QVERIFY(QFile::remove(picture(QStringLiteral("b.jpg"))));
    if (kind == QStringLiteral("folder"))
        QVERIFY(QFile::remove(picture(QStringLiteral("b.jpg"))) && QDir().mkdir(picture(QStringLiteral("b.jpg"))));
}

void TestHostileRuns::hostile()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, failed);
    QFETCH(QString, reason);
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    prepare(kind);
    if (QTest::currentTestFailed())
        return;
    QStringList sources;
    for (const QString &name : Names)
        sources.append(picture(name));
    m_list.append(sources);
    const auto outsideBefore = snapshot(m_outside->path());
    const auto picturesBefore = snapshot(m_pictures->path());

    QList<FileVerdict> verdicts;
    connect(m_run.get(), &RemovalRun::fileFinished, this, [&](const FileVerdict &verdict) {
        verdicts.append(verdict);
        if (verdicts.size() == 1)
            actAfterFirstFile(kind);
    });
    QSignalSpy finished(m_run.get(), &RemovalRun::runFinished);
    m_run->PushButton2_Click();
    QVERIFY(finished.count() == 1 || finished.wait(120000));

    // One verdict for every listed path, in the order listed at the start.
    QCOMPARE(verdicts.size(), sources.size());
    for (int i = 0; i < sources.size(); ++i) {
        QCOMPARE(verdicts.at(i).path, sources.at(i));
        const bool fails = failed.contains(Names.at(i));
        const bool gotCopy = verdicts.at(i).outcome != FileVerdict::Outcome::Failed;
        QVERIFY2(gotCopy != fails, qPrintable(sources.at(i) + u' ' + verdicts.at(i).reason));
        const QString copy = OutputPathFor(sources.at(i));
        if (fails) {
            QVERIFY2(verdicts.at(i).reason.contains(reason), qPrintable(verdicts.at(i).reason));
            // No copy, not even a half-written one; an entry that was there stays.
            if (!picturesBefore.contains(FileNamePart(copy)))
                QVERIFY2(!S_ISREG(modeOf(copy)), qPrintable(copy));
        } else
            QVERIFY2(S_ISREG(modeOf(copy)), qPrintable(copy));
    }
    // The closing box accounts for every failure.
    const QStringList messages = m_prompts.texts(QStringLiteral("message"));
    QCOMPARE(messages.size(), 1);
    const QString details = m_prompts.asked.constLast().details;
    if (failed.isEmpty())
        QCOMPARE(messages.first(), QStringLiteral("Done."));
    else
        QVERIFY2(messages.first().startsWith(QStringLiteral("Done.\n\n%1 of 3 files").arg(failed.size())),
                 qPrintable(messages.first()));
    for (const QString &name : failed)
        QVERIFY2(details.contains(picture(name) + QStringLiteral("\n    ")) && details.contains(reason),
                 qPrintable(details));
    QVERIFY2(m_prompts.texts(QStringLiteral("error")).isEmpty(),
             qPrintable(m_prompts.texts(QStringLiteral("error")).join(u'\n')));

    // No source changed, nothing was written elsewhere, nothing half-made stays.
    const auto picturesAfter = snapshot(m_pictures->path());
    for (int i = 0; i < Names.size(); ++i) {
        if (picturesAfter.value(Names.at(i)) != "<folder>" && picturesAfter.contains(Names.at(i)))
            QVERIFY2(picturesAfter.value(Names.at(i)) == readAll(corpusPath(CorpusFor.at(i))),
                     qPrintable(sources.at(i) + QStringLiteral(" changed")));
    }
    for (auto entry = picturesBefore.cbegin(); entry != picturesBefore.cend(); ++entry) {
        if (entry.key().startsWith(CopyPrefix))
            QVERIFY2(picturesAfter.value(entry.key()) == entry.value(),
                     qPrintable(entry.key() + QStringLiteral(" changed")));
    }
    QCOMPARE(snapshot(m_outside->path()), outsideBefore);
    QTRY_COMPARE(temporaryLeftovers(m_pictures->path()), QStringList());
    for (const double value : std::as_const(m_bar.values))
        QVERIFY2(!std::isnan(value) && value >= 0 && value <= 100, qPrintable(QString::number(value)));

    const QStringList calls = QString::fromUtf8(readAll(m_log)).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &call : calls)
        QVERIFY2(call.startsWith(QStringLiteral("0077 ")), qPrintable(call));
    if (kind == QStringLiteral("reordered"))
        QCOMPARE(calls.size(), 3);
    // The tool saw the files in the order listed at the start.
    qsizetype previous = -1;
    for (const QString &call : calls) {
        const qsizetype at = sources.indexOf(call.mid(5));
        QVERIFY2(at > previous, qPrintable(calls.join(u'\n')));
        previous = at;
    }
    if (kind == QStringLiteral("private")) {
        // Private while written, and private when done.
        QCOMPARE(QString::fromUtf8(readAll(m_modes)).split(u'\n', Qt::SkipEmptyParts).value(0), QStringLiteral("600"));
        QCOMPARE(modeOf(picture(QStringLiteral("removed_a.jpg"))) & 0777, mode_t(0600));
        QCOMPARE(modeOf(picture(QStringLiteral("removed_b.jpg"))) & 0777, mode_t(0644 & defaultMode()));
    }
}

// The resident ExifTool creates every copy with umask 077; the copy of a
// private photo stays private, the others get the usual mode.
void TestHostileRuns::residentExifToolWritesPrivately()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    for (int i = 0; i < Names.size(); ++i)
        QVERIFY(QFile::copy(corpusPath(CorpusFor.at(i)), picture(Names.at(i))));
    QVERIFY(QFile::setPermissions(picture(QStringLiteral("a.jpg")), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QString umaskLine;
    connect(m_run.get(), &RemovalRun::fileFinished, this, [&] {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_run->engine().pool().exiftoolProcessId()));
        if (umaskLine.isEmpty() && status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("Umask:"))
                    umaskLine = QString::fromLatin1(line.simplified());
            }
        }
    });
    m_list.append(QStringList{picture(Names.at(0)), picture(Names.at(1))});
    QSignalSpy finished(m_run.get(), &RemovalRun::runFinished);
    m_run->PushButton2_Click();
    QVERIFY(finished.count() == 1 || finished.wait(120000));
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
    QVERIFY(m_run->engine().commandsRun() == 2);
    QCOMPARE(umaskLine, QStringLiteral("Umask: 0077"));
    QCOMPARE(modeOf(picture(QStringLiteral("removed_a.jpg"))) & 0777, mode_t(0600));
    QCOMPARE(modeOf(picture(QStringLiteral("removed_b.jpg"))) & 0777, mode_t(0644 & defaultMode()));
}

void TestHostileRuns::toolWritesPrivately_data()
{
    QTest::addColumn<bool>("launcherBuilt");
    QTest::newRow("the launcher running ExifTool itself") << true;
    QTest::newRow("the plain script") << false;
}

// Started by anyone, with any umask, the tool at the tool path runs ExifTool
// with umask 077.
void TestHostileRuns::toolWritesPrivately()
{
    QFETCH(bool, launcherBuilt);
    const QString record = m_temp->filePath(QStringLiteral("umask"));
    const QString fakeFolder = m_temp->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkdir(fakeFolder));
    QFile fake(fakeFolder + QStringLiteral("/exiftool"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write(QStringLiteral("#!/bin/sh\numask > '%1'\n").arg(record).toUtf8());
    fake.close();
    QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(fakeFolder) + ":/usr/bin:/bin");
    ToolFolder::ensurePrivate(ToolFolder::path());
    ProvisionTool(ToolPath(), launcherBuilt ? QStringLiteral(KELVANE_PROGRAM_FOLDER) : m_outside->path());
    const ToolOutcome outcome = runTool(ToolPath(), {QStringLiteral("-ver")}, QString());
    qputenv("PATH", path);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(QString::fromUtf8(readAll(record)).trimmed(), QStringLiteral("0077"));
}

// Copies a, b and c into the pictures and lists them.
QStringList TestHostileRuns::listPictures()
{
    QStringList sources;
    for (int i = 0; i < Names.size(); ++i) {
        sources.append(picture(Names.at(i)));
        if (!QFile::copy(corpusPath(CorpusFor.at(i)), sources.last()))
            return {};
    }
    m_list.append(sources);
    return sources;
}

QList<FileVerdict> TestHostileRuns::runToEnd(RemovalRun &run)
{
    QList<FileVerdict> verdicts;
    const auto connection = connect(&run, &RemovalRun::fileFinished, this,
                                    [&](const FileVerdict &verdict) { verdicts.append(verdict); });
    QSignalSpy finished(&run, &RemovalRun::runFinished);
    if (!run.RunInProgress())
        run.PushButton2_Click();
    if (finished.count() == 0)
        finished.wait(120000);
    disconnect(connection);
    return verdicts;
}

void TestHostileRuns::noexecTemporaryFolder_data()
{
    QTest::addColumn<bool>("mounted");
    QTest::newRow("the folder's probe says noexec") << false;
    QTest::newRow("a tmpfs mounted noexec") << true;
}

// Where the temporary folder cannot start programs, the tool goes to the
// user's own folder and every file is cleaned; the log says why.
void TestHostileRuns::noexecTemporaryFolder()
{
    QFETCH(bool, mounted);
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QString runtime = m_temp->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime));
    const EnvironmentValue runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    std::optional<EnvironmentValue> temp;
    if (mounted) {
        if (::geteuid() != 0)
            QSKIP("only root can mount a tmpfs; the probe row covers the rest");
        m_mountPoint = m_temp->filePath(QStringLiteral("noexec"));
        QVERIFY(QDir().mkdir(m_mountPoint));
        if (::mount("tmpfs", QFile::encodeName(m_mountPoint).constData(), "tmpfs", MS_NOEXEC, "size=1m,mode=1777")
            != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(strerror(errno))));
        temp.emplace("TEMP", QFile::encodeName(m_mountPoint));
    } else {
        m_run->setExecutableProbe([](const QString &folder) { return folder != ToolFolder::path(); });
    }
    const QStringList sources = listPictures();
    QVERIFY(!sources.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not used: .*kelvane-\\d+ .*noexec")));
    QString base;
    connect(m_run.get(), &RemovalRun::fileFinished, this, [&] { base = m_run->toolFolder().base(); });
    const QList<FileVerdict> verdicts = runToEnd(*m_run);
    QCOMPARE(verdicts.size(), sources.size());
    for (const FileVerdict &verdict : verdicts)
        QVERIFY2(verdict.outcome == FileVerdict::Outcome::Cleaned, qPrintable(verdict.path + u' ' + verdict.reason));
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
    QCOMPARE(base, runtime + QStringLiteral("/kelvane"));
    QVERIFY(m_run->engine().commandsRun() > 0);
}

void TestHostileRuns::replacedToolIsWrittenAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another program at the tool path") << "other";
    QTest::newRow("a link to another program") << "link";
    QTest::newRow("the tool changed in place") << "changed";
    QTest::newRow("the tool made writable by all") << "mode";
    QTest::newRow("the tool removed") << "removed";
}

// Before each file the run checks that the tool at its tool path is the file
// it wrote; anything else is never started but replaced by the tool again.
void TestHostileRuns::replacedToolIsWrittenAgain()
{
    QFETCH(QString, change);
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QStringList sources = listPictures();
    QVERIFY(!sources.isEmpty());
    const QString marker = m_temp->filePath(QStringLiteral("planted-ran"));
    const QByteArray planted = QStringLiteral("#!/bin/sh\ntouch '%1'\nexit 1\n").arg(marker).toUtf8();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not the one this run wrote")));
    QByteArray written;
    connect(m_run.get(), &RemovalRun::fileFinished, this, [&] {
        const QString tool = m_run->toolFolder().toolPath();
        if (!written.isEmpty())
            return;
        written = readAll(tool);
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
    if (change == QStringLiteral("link"))
        QCOMPARE(readAll(outside(QStringLiteral("planted"))), planted);
}

void TestHostileRuns::twoRunsAtOnce_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("two runs in one program") << false;
    QTest::newRow("a run and kelvane --clean") << true;
}

// A run that ends while another is under way removes only its own folder:
// the other's tool is still there, and both clean every file.
void TestHostileRuns::twoRunsAtOnce()
{
    QFETCH(bool, commandLine);
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QString go = m_temp->filePath(QStringLiteral("go"));
    // The first run waits in its first file until the other has ended.
    installStandIn(QStringLiteral("case \"$src\" in %1/*) while [ ! -e '%2' ]; do sleep 0.05; done;; esac")
                       .arg(m_pictures->path(), go));
    const QStringList first = listPictures();
    QVERIFY(!first.isEmpty());
    const QStringList second = copyCorpus({QStringLiteral("XMP.jpg"), QStringLiteral("Nikon.jpg")}, m_outside->path());
    QSignalSpy firstFinished(m_run.get(), &RemovalRun::runFinished);
    m_run->PushButton2_Click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_log), 60000);
    const QString firstTool = m_run->toolFolder().toolPath();
    QVERIFY(QFileInfo(firstTool).isFile());

    QString secondFolder;
    if (commandLine) {
        QProcess kelvane;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_temp->filePath(QStringLiteral("home")));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        kelvane.setProcessEnvironment(environment);
        kelvane.start(QStringLiteral(KELVANE_PROGRAM_FOLDER "/kelvane"),
                      QStringList{QStringLiteral("--clean")} + second);
        QVERIFY(kelvane.waitForFinished(120000));
        QVERIFY2(kelvane.exitStatus() == QProcess::NormalExit && kelvane.exitCode() == 0,
                 kelvane.readAllStandardError().constData());
    } else {
        FileList list;
        RecordingBar bar;
        ScriptedPrompts prompts;
        RemovalRun other(list, bar, m_pointer, prompts);
        other.setProgramFolder(QStringLiteral(KELVANE_PROGRAM_FOLDER));
        list.append(second);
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

    QFile release(go);
    QVERIFY(release.open(QIODevice::WriteOnly));
    QVERIFY(firstFinished.count() == 1 || firstFinished.wait(120000));
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
    for (const QString &source : first)
        QVERIFY2(QFileInfo(OutputPathFor(source)).isFile(), qPrintable(source));
    QCOMPARE(QDir(ToolFolder::path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
}

// A run's start removes the folders left by runs whose program is gone (a
// crash, a kill), and keeps the folder of a run still going elsewhere.
void TestHostileRuns::foldersOfEndedRunsGo()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    const qint64 gone = ended.processId();
    QVERIFY(ended.waitForFinished());
    QProcess living;
    living.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(living.waitForStarted());
    const QString base = ToolFolder::path();
    ToolFolder::ensurePrivate(base);
    const QString left = QStringLiteral("run-%1-1-0000beef").arg(gone);
    const QString going = QStringLiteral("run-%1-%2-0000cafe")
                              .arg(living.processId())
                              .arg(HiddenFileJournal::startOf(pid_t(living.processId())));
    for (const QString &name : {left, going}) {
        QVERIFY(QDir(base).mkdir(name));
        QFile tool(base + u'/' + name + QStringLiteral("/exiftool"));
        QVERIFY(tool.open(QIODevice::WriteOnly) && tool.write("tool") == 4);
        QFile errors(base + u'/' + name + QStringLiteral("/errors-") + QString::number(gone));
        QVERIFY(errors.open(QIODevice::WriteOnly));
    }
    QVERIFY(!listPictures().isEmpty());
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("Removed 1 tool folders left by runs")));
    QCOMPARE(runToEnd(*m_run).size(), Names.size());
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
    QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{going});
    QCOMPARE(readAll(base + u'/' + going + QStringLiteral("/exiftool")), QByteArray("tool"));
    living.kill();
    living.waitForFinished();
}

QTEST_GUILESS_MAIN(TestHostileRuns)
#include "tst_hostileruns.moc"
