#include "app/RemovalRun.h"
#include "run/ToolFolder.h"
#include "testsupport/RemovalRunFixture.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The fixture is inherited privately, so the slots use m_run, m_list, m_bar, m_prompts, m_pointer
// and the temporary folders directly.
class TestRemovalRun : public QObject, private RemovalRunFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { makeRun(); }
    void cleanup() { dropRun(); }
    void emptyList();
    void cleansTheCorpus();
    void barFollowsTheFiles();
    void secondPressStops();
    void rowsAddedDuringARunWait();
    void toolRemovedByAnotherCopyDuringARun();
    void verdictsThroughARun();
    void notCheckedWithoutTheEngine();
    void whatTheToolLeavesGoes();
};

// With no rows, a press shows only the "No files added." message and starts nothing: no tool is
// written, the bar is untouched and the pointer stays as it was.
void TestRemovalRun::emptyList()
{
    // The bar gets its idle text first and the record is then cleared, so the emptiness checks
    // below catch any text or value the press itself sets.
    m_bar.setText(QStringLiteral("Progress Bar"));
    m_bar.texts.clear();
    m_run->PushButton2_Click();
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("No files added.")});
    QVERIFY(!m_run->RunInProgress());
    QVERIFY(!QFile::exists(ToolPath()));
    QVERIFY(m_bar.texts.isEmpty());
    QVERIFY(m_bar.values.isEmpty());
    QCOMPARE(m_pointer.shape(), WindowPointer::Default);
}

// Runs the whole corpus with the program's own tool: each source must stay byte for byte as it
// was, and each copy that is made must carry no metadata.
void TestRemovalRun::cleansTheCorpus()
{
    const QStringList names = corpusNames();
    const QStringList sources = copyCorpus(names, m_pictures->path());
    m_list.append(sources);
    runToEnd();

    // These four corpus files get no copy; their count is the failure count and the "4 of N files"
    // in the closing message.
    const QStringList broken{QStringLiteral("issue_ghsa_hrw9_ggg3_3r4r_poc.jpg"), QStringLiteral("table.jpg"),
                             QStringLiteral("truncated_image.png"), QStringLiteral("truncated_jpeg.jpg")};
    for (const QString &name : names) {
        const QString source = m_pictures->filePath(name);
        const QString copy = m_pictures->filePath(QStringLiteral("removed_") + name);
        QVERIFY2(readAll(source) == readAll(corpusPath(name)), qPrintable(source + QStringLiteral(" changed")));
        if (broken.contains(name)) {
            QVERIFY2(!QFile::exists(copy), qPrintable(copy));
            continue;
        }
        QVERIFY2(QFile::exists(copy), qPrintable(copy + QStringLiteral(" missing")));
        const QStringList left = remainingMetadata(copy);
        QVERIFY2(left.isEmpty(), qPrintable(copy + QStringLiteral(": ") + left.join(QStringLiteral(", "))));
    }
    QCOMPARE(m_run->failures().size(), broken.size());
    // With N corpus names the closing text begins "Done.\n\n4 of N files", the 4 being the broken
    // list above.
    QVERIFY(message().startsWith(QStringLiteral("Done.\n\n4 of %1 files").arg(names.size())));
    const QString details = m_prompts.asked.constLast().details;
    QVERIFY(details.contains(QStringLiteral("table.jpg\n    Corrupted JPEG image")));
    QVERIFY(details.contains(QStringLiteral("Not a valid JPG (looks more like a MOV)")));
    QVERIFY(!QFile::exists(ToolPath()));
    // Once the run is over, the bar is back to 0 with its idle text, and the pointer is back to
    // default.
    QCOMPARE(m_bar.exactValue(), 0.0);
    QCOMPARE(m_bar.text(), QStringLiteral("Progress Bar"));
    QCOMPARE(m_pointer.shape(), WindowPointer::Default);
}

// With three files, the bar is set once after each file (100/3, 200/3, 100) and then reset to 0,
// which gives four recorded values.
void TestRemovalRun::barFollowsTheFiles()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg"), QStringLiteral("PNG.png")},
                             m_pictures->path()));
    runToEnd();
    QCOMPARE(m_bar.values.size(), 4);
    QVERIFY(qFuzzyCompare(m_bar.values.at(0), 100.0 / 3));
    QVERIFY(qFuzzyCompare(m_bar.values.at(1), 200.0 / 3));
    QCOMPARE(m_bar.values.at(2), 100.0);
    QCOMPARE(m_bar.values.at(3), 0.0);
    QVERIFY(m_bar.texts.contains(QStringLiteral("Processing: Apple.jpg")));
    QVERIFY(m_bar.texts.contains(QStringLiteral("Processing: PNG.png")));
    QCOMPARE(m_bar.text(), QStringLiteral("Progress Bar"));
    QCOMPARE(message(), QStringLiteral("Done."));
    QCOMPARE(lines(log).size(), 3);
    QVERIFY2(!QFile::exists(ToolPath()), "an existing tool is used for the run and removed after it");
}

// During a run the button stops it: the file under way is finished, the
// next is not reached.
void TestRemovalRun::secondPressStops()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log, 0.2));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path()));
    QSignalSpy finished(m_run.get(), &RemovalRun::runFinished);
    // The first press starts the run without waiting for it, so RunInProgress is already true on
    // return.
    m_run->PushButton2_Click();
    QVERIFY(m_run->RunInProgress());
    m_run->PushButton2_Click();
    // QSignalSpy::wait takes milliseconds, so the stop has up to 20 seconds to arrive as a single
    // runFinished.
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.count(), 1);
    // Only Apple.jpg reached the tool; Nikon.jpg is counted as not reached and named in the
    // closing message.
    QCOMPARE(lines(log).size(), 1);
    QCOMPARE(m_run->notReached(), 1);
    QCOMPARE(m_prompts.texts(QStringLiteral("message")),
             QStringList{QStringLiteral("Stopped.\n\n1 file was not reached.")});
}

// Rows appended while a run is going are left for a later run: only the two rows present at the
// start are done.
void TestRemovalRun::rowsAddedDuringARunWait()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log, 0.3));
    const QStringList sources =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path());
    m_list.append(sources);
    // 100 ms into the run, two paths that do not exist are appended; had they been tried, they
    // would have failed and the message would not be a plain "Done.".
    QTimer::singleShot(100, this, [this] {
        m_list.append(QStringList{QStringLiteral("/late/one.jpg"), QStringLiteral("/late/two.jpg")});
    });
    runToEnd();
    QCOMPARE(lines(log).size(), 2);
    // The bar keeps dividing by the two starting rows: its first two values are 50, not the 25
    // that four rows would give.
    QCOMPARE(m_bar.values.mid(0, 2), (QList<double>{50.0, 50.0}));
    QCOMPARE(message(), QStringLiteral("Done."));
}

void TestRemovalRun::toolRemovedByAnotherCopyDuringARun()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log, 0.3));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("XMP.jpg")}, m_pictures->path()));
    // Once the first file's tool has started (the source is read before).
    QTimer poll;
    // The tool creates the log when it starts, so the poll deletes the tool file while the first
    // file is under way and then stops polling.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (QFileInfo::exists(log)) {
            QVERIFY(QFile::remove(m_run->toolFolder().toolPath()));
            poll.stop();
        }
    });
    // A 10 ms poll; poll and the lambda's captures live on this stack frame until runToEnd
    // returns.
    poll.start(10);
    runToEnd();
    // The tool was written again for the second file.
    QCOMPARE(lines(log).size(), 2);
    QCOMPARE(message(), QStringLiteral("Done."));
    // The second file was still cleaned by the rewritten tool.
    QVERIFY(remainingMetadata(m_pictures->filePath(QStringLiteral("removed_XMP.jpg"))).isEmpty());
}

// Each row gets its file's verdict where the row stands when the file is
// done, rows swapped meanwhile too; the totals count them.
void TestRemovalRun::verdictsThroughARun()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QStringList sources =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("truncated_jpeg.jpg"), QStringLiteral("XMP.jpg")},
                   m_pictures->path());
    m_list.append(sources);
    // Rows are numbered from 1, so row 3 is XMP.jpg; its stale Failed verdict must be gone once
    // the run starts.
    m_list.setVerdict(3, {RowVerdict::Kind::Failed, QStringLiteral("an earlier run's")});
    QList<FileVerdict> verdicts;
    // On the first finished file (Apple.jpg, row 1), rows 1 and 3 are swapped, so the later
    // verdicts must follow their files to new rows.
    connect(m_run.get(), &RemovalRun::fileFinished, this, [&](const FileVerdict &verdict) {
        verdicts.append(verdict);
        if (verdicts.size() == 1) {
            QCOMPARE(m_list.verdict(3).kind, RowVerdict::Kind::None); // cleared when the run started
            m_list.swap(1, 3);
        }
    });
    runToEnd();
    QCOMPARE(verdicts.size(), 3);
    // After the swap the rows read XMP, truncated, Apple, the reverse of the order they were added
    // in.
    QCOMPARE(m_list.paths(), (QStringList{sources.at(2), sources.at(1), sources.at(0)}));
    // Apple.jpg, now at row 3, carries its Cleaned verdict, and the details mention the GPS
    // position it had.
    const RowVerdict apple = m_list.verdict(3);
    QCOMPARE(apple.kind, RowVerdict::Kind::Cleaned);
    QVERIFY2(apple.details.contains(QStringLiteral("GPS position")), qPrintable(apple.details));
    QCOMPARE(verdicts.at(0).outcome, FileVerdict::Outcome::Cleaned);
    QVERIFY(!verdicts.at(0).summary.isEmpty());
    // The truncated JPEG failed at row 2, and the row's details are exactly the reason given in
    // its fileFinished verdict.
    const RowVerdict broken = m_list.verdict(2);
    QCOMPARE(broken.kind, RowVerdict::Kind::Failed);
    QCOMPARE(broken.details, verdicts.at(1).reason);
    QVERIFY2(!broken.details.isEmpty(), qPrintable(sources.at(1)));
    QCOMPARE(m_list.verdict(1).kind, RowVerdict::Kind::Cleaned);
    // Totals count two cleaned files and one failed; the closing details spell both out.
    QCOMPARE(m_run->totals().cleaned(), 2);
    QCOMPARE(m_run->totals().failed(), 1);
    QCOMPARE(m_run->failures().size(), 1);
    QVERIFY(m_run->leftovers().isEmpty());
    const ScriptedPrompts::Asked &closing = m_prompts.asked.constLast();
    QVERIFY2(closing.details.contains(QStringLiteral("2 files cleaned: 1 had a GPS position")),
             qPrintable(closing.details));
    QVERIFY2(closing.details.contains(QStringLiteral("1 file failed")), qPrintable(closing.details));
}

// Where the engine cannot listen (here: its socket's name would be too long),
// the launcher runs ExifTool itself; the copy is made but not read back.
void TestRemovalRun::notCheckedWithoutTheEngine()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    // A folder whose name is 120 'd's becomes TEMP, which is what makes the socket path too long.
    const QString deep = m_temp->filePath(QString(120, u'd'));
    QVERIFY(QDir().mkpath(deep));
    // TEMP is restored after the run, so the tests that follow get the engine again.
    const QByteArray oldTemp = qgetenv("TEMP");
    qputenv("TEMP", QFile::encodeName(deep));
    const QStringList sources = copyCorpus({QStringLiteral("Apple.jpg")}, m_pictures->path());
    m_list.append(sources);
    QList<FileVerdict> verdicts;
    connect(m_run.get(), &RemovalRun::fileFinished, this,
            [&](const FileVerdict &verdict) { verdicts.append(verdict); });
    runToEnd();
    qputenv("TEMP", oldTemp);
    QCOMPARE(verdicts.size(), 1);
    // CleanedNotChecked still counts as cleaned, but the row shows "not checked" and the totals
    // count it apart.
    QCOMPARE(verdicts.first().outcome, FileVerdict::Outcome::CleanedNotChecked);
    QVERIFY(verdicts.first().cleaned());
    QCOMPARE(m_list.verdict(1).kind, RowVerdict::Kind::NotChecked);
    QCOMPARE(m_list.verdict(1).word(), QStringLiteral("not checked"));
    QCOMPARE(m_run->totals().notChecked(), 1);
    QCOMPARE(message(), QStringLiteral("Done."));
    // The copy is clean all the same, even though the run did not read it back itself.
    QVERIFY(remainingMetadata(OutputPathFor(sources.first())).isEmpty());
}

// What the tool leaves in its output (a name) does not reach the copy: the
// copy is composed from the image and the photo's look alone, and named.
void TestRemovalRun::whatTheToolLeavesGoes()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    // The script's loop leaves the last argument in src and the one before it in out; for Apple it
    // also keeps the artist tag set to a name, so the tool's output carries a leftover.
    m_temp->installStandInTool(QStringLiteral("#!/bin/sh\nfor a; do out=$src; src=$a; done\n"
                                              "case \"$src\" in *Apple*) keep=-Artist=Jane;; esac\n"
                                              "exiftool -q -q -all= $keep -o \"$out\" \"$src\"\n"));
    const QStringList sources =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path());
    m_list.append(sources);
    runToEnd();
    QCOMPARE(message(), QStringLiteral("Done."));
    QVERIFY(m_run->failures().isEmpty());
    QVERIFY(m_run->leftovers().isEmpty());
    QCOMPARE(m_list.verdict(1).kind, RowVerdict::Kind::Cleaned);
    // Neither copy has metadata left, and the Apple copy holds no trace of the name the tool left
    // in.
    for (const QString &source : sources) {
        QVERIFY(remainingMetadata(OutputPathFor(source)).isEmpty());
        QVERIFY(!readAll(OutputPathFor(source)).contains("Jane"));
    }
    // Retried until no hidden working file matching the pattern remains in the pictures folder,
    // since their removal may come after the run's end.
    QTRY_COMPARE(QDir(m_pictures->path()).entryList({QStringLiteral(".kelvane-*")}, QDir::Files | QDir::Hidden),
                 QStringList());
}

// Runs the slots under a QCoreApplication, whose event loop the timers, signal spies and QTRY
// checks rely on.
QTEST_GUILESS_MAIN(TestRemovalRun)
#include "tst_removalrun.moc"
