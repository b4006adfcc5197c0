/*
 * Drives RemovalRun through hostile runs built on HostileRunFixture, which supplies the pictures
 * and outside folders, the file list, recorded prompts, progress values and a tool log. For each
 * kind, hostile() stages the scene in prepare, snapshots both folders and starts the run with
 * PushButton2_Click. When the first fileFinished arrives, actAfterFirstFile changes the list or
 * the files while the run continues, and the test waits for runFinished. The test then checks the
 * verdicts against the starting list, the closing message, the unchanged sources and outside
 * folder, the absence of temporaries, the progress range and the order of tool calls.
 * residentExifToolWritesPrivately reads the running ExifTool's umask from /proc.
 */
#include "app/RemovalRun.h"
#include "copy/CleanCopy.h"
#include "testsupport/HostileRunFixture.h"
#include "testsupport/TestSupport.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every entry below a folder, hidden ones and links too, with what it holds
// or where it points.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    // Hidden and system entries are included and subfolders are walked; the "." and ".." entries
    // are left out.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // Keys are relative to the folder, so snapshots taken before and after the run compare
        // entry by entry.
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        // A link is recorded by its target and never followed, so a planted link shows up and its
        // target's bytes are not read.
        if (entry.isSymLink())
            entries.insert(name, "-> " + QFile::encodeName(entry.symLinkTarget()));
        else
            entries.insert(name, entry.isDir() ? QByteArray("<folder>") : readAll(entry.filePath()));
    }
    return entries;
}

// Every path below the folder whose name starts with the temporary-copy prefix.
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
    // lstat reports a link itself rather than its target; a missing path gives 0, for which
    // S_ISREG is false.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// The mode a new file of this test gets.
mode_t defaultMode()
{
    // The umask can only be read by setting it, so it is set and then restored at once; a mask of
    // 022 gives 0644.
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
class TestHostileRuns : public QObject, private HostileRunFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Each row starts with a fresh run and fixture state, and cleanup drops it afterwards.
    void init() { makeRun(); }
    void cleanup() { dropRun(); }
    void hostile_data();
    void hostile();
    void residentExifToolWritesPrivately();

private:
    void prepare(const QString &kind);
    void actAfterFirstFile(const QString &kind);
};

void TestHostileRuns::hostile_data()
{
    // kind selects the staging in prepare and actAfterFirstFile, failed lists the names expected
    // to fail, and reason is a substring of their verdicts.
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
    // Rows with an empty failed list expect every listed file to get a copy.
    QTest::newRow("private source") << "private" << QStringList() << QString();
    QTest::newRow("rows cleared during the run") << "cleared" << QStringList() << QString();
    QTest::newRow("a row removed during the run") << "removed" << QStringList() << QString();
    QTest::newRow("rows reordered during the run") << "reordered" << QStringList() << QString();
    QTest::newRow("tool killed mid-file") << "killed" << b << QStringLiteral("ExifTool stopped unexpectedly");
    QTest::newRow("engine's socket removed mid-run") << "socket removed" << QStringList() << QString();
    QTest::newRow("source deleted after it was listed") << "deleted" << b << QStringLiteral("Cannot read the file");
    QTest::newRow("source replaced by a folder") << "folder" << b << QStringLiteral("It is a folder");
    // On the full disk, every listed file is expected to fail.
    QTest::newRow("full disk") << "full disk" << Names << QStringLiteral("Error writing output file");
}

void TestHostileRuns::prepare(const QString &kind)
{
    // The tmpfs is mounted over the pictures folder before the sources are copied, so sources,
    // copies and the filler all share its 64 KiB.
    if (kind == QStringLiteral("full disk")) {
        if (::geteuid() != 0)
            QSKIP("a full disk is made as a tiny tmpfs, which only root can mount");
        m_mountPoint = m_pictures->path();
        if (::mount("tmpfs", QFile::encodeName(m_mountPoint).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(strerror(errno))));
    }
    for (int i = 0; i < Names.size(); ++i)
        QVERIFY(QFile::copy(corpusPath(CorpusFor.at(i)), picture(Names.at(i))));
    // The name that the copy of a.jpg gets, where the link cases plant their link.
    const QByteArray copyName = QFile::encodeName(picture(QStringLiteral("removed_a.jpg")));
    if (kind == QStringLiteral("dangling link"))
        QVERIFY(QFile::link(outside(QStringLiteral("x.jpg")), picture(QStringLiteral("removed_a.jpg"))));
    // The link points to an outside file holding "theirs"; the outside snapshot shows any write
    // through it.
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
    // Owner-only permissions; the copy made from it must end up 0600 as well.
    if (kind == QStringLiteral("private"))
        QVERIFY(
            QFile::setPermissions(picture(QStringLiteral("a.jpg")), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (kind == QStringLiteral("full disk")) {
        QFile filler(picture(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Writes 4096-byte blocks until a write or flush fails, leaving the disk full before the
        // run starts.
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    // The stand-in plays the other process that puts a link at the copy's
    // name between ExifTool's check and its write.
    QString hook;
    if (kind == QStringLiteral("planted link"))
        hook = QStringLiteral("case \"$src\" in */a.jpg) ln -s '%1' '%2';; esac")
                   .arg(outside(QStringLiteral("x.jpg")), QFile::decodeName(copyName));
    // For b.jpg it writes the first 100 bytes as a half copy and then kills its own shell with
    // SIGKILL.
    if (kind == QStringLiteral("killed"))
        hook = QStringLiteral("case \"$src\" in */b.jpg) head -c 100 \"$src\" > \"$out\"; kill -9 $$;; esac");
    const QStringList realTool{QStringLiteral("dangling link"), QStringLiteral("link to a file"),
                               QStringLiteral("existing copy"), QStringLiteral("socket removed"),
                               QStringLiteral("full disk")};
    if (!realTool.contains(kind))
        installStandIn(hook);
}

// Runs once, from the first fileFinished, while the run still has files to do.
void TestHostileRuns::actAfterFirstFile(const QString &kind)
{
    // The list edits must not change which files the run processes or in what order; hostile()
    // checks the verdicts against the list as it was at the start.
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
    // b.jpg becomes a folder at the same path before the run reaches it.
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
    // A failed QVERIFY inside prepare returns only from prepare, so the failure is checked here.
    if (QTest::currentTestFailed())
        return;
    QStringList sources;
    for (const QString &name : Names)
        sources.append(picture(name));
    m_list.append(sources);
    // Both folders are snapshotted after staging, so staged links and copies count as already
    // there.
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
    // The count check covers a run that finishes within the click; otherwise it waits up to 120
    // seconds.
    QVERIFY(finished.count() == 1 || finished.wait(120000));

    // One verdict for every listed path, in the order listed at the start.
    QCOMPARE(verdicts.size(), sources.size());
    for (int i = 0; i < sources.size(); ++i) {
        QCOMPARE(verdicts.at(i).path, sources.at(i));
        const bool fails = failed.contains(Names.at(i));
        const bool gotCopy = verdicts.at(i).outcome != FileVerdict::Outcome::Failed;
        // A copy is made exactly when the file is not expected to fail; on mismatch the path and
        // reason are printed.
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
        // Sources that were deleted or replaced by a folder are skipped; every other source must
        // still match its corpus bytes.
        if (picturesAfter.value(Names.at(i)) != "<folder>" && picturesAfter.contains(Names.at(i)))
            QVERIFY2(picturesAfter.value(Names.at(i)) == readAll(corpusPath(CorpusFor.at(i))),
                     qPrintable(sources.at(i) + QStringLiteral(" changed")));
    }
    for (auto entry = picturesBefore.cbegin(); entry != picturesBefore.cend(); ++entry) {
        // Staged copies that existed before must keep their bytes or link target.
        if (entry.key().startsWith(CopyPrefix))
            QVERIFY2(picturesAfter.value(entry.key()) == entry.value(),
                     qPrintable(entry.key() + QStringLiteral(" changed")));
    }
    QCOMPARE(snapshot(m_outside->path()), outsideBefore);
    // Retries for a while, since temporaries may be removed just after runFinished.
    QTRY_COMPARE(temporaryLeftovers(m_pictures->path()), QStringList());
    // Every reported progress value must be a number from 0 to 100.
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
        // A path that is not in the starting list gives -1 and fails the order check.
        const qsizetype at = sources.indexOf(call.mid(5));
        QVERIFY2(at > previous, qPrintable(calls.join(u'\n')));
        previous = at;
    }
    if (kind == QStringLiteral("private")) {
        // Private while written, and private when done.
        QCOMPARE(QString::fromUtf8(readAll(m_modes)).split(u'\n', Qt::SkipEmptyParts).value(0), QStringLiteral("600"));
        // The copy of the private a.jpg stays 0600; b.jpg's copy gets 0644 under the test's umask.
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
    // On each finished file, reads the ExifTool process's status and keeps its first Umask line.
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
    // Both files must have gone through the engine's resident tool.
    QVERIFY(m_run->engine().commandsRun() == 2);
    QCOMPARE(umaskLine, QStringLiteral("Umask: 0077"));
    QCOMPARE(modeOf(picture(QStringLiteral("removed_a.jpg"))) & 0777, mode_t(0600));
    QCOMPARE(modeOf(picture(QStringLiteral("removed_b.jpg"))) & 0777, mode_t(0644 & defaultMode()));
}

QTEST_GUILESS_MAIN(TestHostileRuns)
#include "tst_hostileruns.moc"
