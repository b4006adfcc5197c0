#include "copy/CleanCopy.h"
#include "run/CleaningRun.h"
#include "run/ToolFolder.h"
#include "testsupport/FileJobFixture.h"
#include "testsupport/HangingGate.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>
#include <optional>

using namespace FileJobStandIns;

namespace {

// Where the fault meets the file: b.png, the second of three, alone in a
// folder of its own so that its hidden copies and its folder are told apart.
enum class Fault
{
    ExifToolFails, // the resident ExifTool answers b's write with an error
    ToolFailsAfterPartOfACopy, // the tool writes part of b's copy, then fails
    ExifToolKilledMidWrite, // the resident ExifTool dies halfway through b's copy
    SourceRewritten, // b is rewritten in place after it was prepared ahead
    SourceReplaced, // b is replaced by another file after it was prepared ahead
    PreparedCopyLinked, // b's copy prepared ahead becomes a link to a foreign file
    PreparedCopyReplaced, // b's copy prepared ahead becomes a foreign file
    CopyLinkedBeforeNaming, // b's copy, checked, becomes a link before it is named
    CopyReplacedBeforeNaming, // b's copy, checked, becomes a foreign file before it is named
    StopWhileFolderHangs, // Stop while b's folder does not answer
    ClosedWhileExifToolWrites, // the program ends while ExifTool writes b's copy
    ClosedWhileCopyIsRead, // the program ends while b's copy is read back
};

// Rows in which b or its copy changes while the run is under way; a's turn
// waits until every file has been prepared ahead.
bool aWaits(Fault fault)
{
    return fault == Fault::SourceRewritten || fault == Fault::SourceReplaced || fault == Fault::PreparedCopyLinked
        || fault == Fault::PreparedCopyReplaced || fault == Fault::CopyLinkedBeforeNaming
        || fault == Fault::CopyReplacedBeforeNaming;
}

} // namespace

// One file of three meets a fault on its way through the run: its tool or
// ExifTool fails or dies, its source or its copy changes under the run, the
// run is stopped or the program ends. Each file gets the verdict its own
// bytes earn, and what stays in the folder is the sources, untouched, and a
// copy for each file the run says it cleaned, made from that file's own bytes:
// nothing hidden, nothing half-made, nothing foreign named or removed.
class TestFileJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void faultInOneFile_data();
    void faultInOneFile();

private:
    void placeSources();
    void runHere(Fault fault);
    void putExifToolFirst(const QString &hook);
    void stopWhileBsFolderHangs();
    void changeBWhileAWaits(Fault fault);
    void runClosingProgram(Fault fault);
    [[nodiscard]] QString folderOfB() const { return QFileInfo(m_sources.at(1)).path(); }

    TemporaryTemp m_temp;
    QString m_exiftool;
    QHash<QString, ReferenceCopy> m_references; // by corpus name
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<QTemporaryDir> m_outside; // where foreign files live
    std::unique_ptr<Signals> m_signals;
    std::unique_ptr<QTemporaryDir> m_signalFolder;
    std::unique_ptr<CleaningRun> m_run;
    std::unique_ptr<EnvironmentValue> m_path;
    QStringList m_sources;
    QStringList m_contents; // what each source holds now, by corpus name
    QList<std::optional<FileVerdict>> m_verdicts;
    QString m_foreign;
    std::shared_ptr<HangingGate> m_gate; // b's folder, when it hangs
    std::shared_ptr<std::atomic_bool> m_swapped; // b's checked copy was replaced
};

// The copies and summaries a plain run, one file at a time, makes of each
// content the rows use.
void TestFileJob::initTestCase()
{
    m_exiftool = InstalledExifTool();
    QVERIFY2(!m_exiftool.isEmpty(), "ExifTool is not installed");
    const QString folder = m_temp.filePath(QStringLiteral("reference"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList names = Contents + QStringList{NewContent, ForeignContent};
    const QStringList twins = copyCorpus(names, folder);
    CleaningRun run;
    run.setProgramFolder(QStringLiteral(KELVANE_PROGRAM_FOLDER));
    run.setWorkingAhead(false);
    QList<FileVerdict> verdicts;
    connect(&run, &CleaningRun::fileFinished, this, [&](int, const FileVerdict &verdict) { verdicts.append(verdict); });
    QSignalSpy finished(&run, &CleaningRun::runFinished);
    run.start(twins);
    QVERIFY(!finished.isEmpty() || finished.wait(120000));
    QCOMPARE(verdicts.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY2(verdicts.at(i).outcome == FileVerdict::Outcome::Cleaned, qPrintable(verdicts.at(i).reason));
        m_references.insert(names.at(i), {readAll(OutputPathFor(twins.at(i))), verdicts.at(i).summary});
    }
    QVERIFY(m_references.value(Contents.at(1)).summary != m_references.value(NewContent).summary);
}

void TestFileJob::init()
{
    m_pictures = std::make_unique<QTemporaryDir>(m_temp.filePath(QStringLiteral("pictures-XXXXXX")));
    m_outside = std::make_unique<QTemporaryDir>(m_temp.filePath(QStringLiteral("outside-XXXXXX")));
    m_signalFolder = std::make_unique<QTemporaryDir>(m_temp.filePath(QStringLiteral("signals-XXXXXX")));
    m_signals = std::make_unique<Signals>(m_signalFolder->path());
    m_run = std::make_unique<CleaningRun>();
    m_run->setProgramFolder(QStringLiteral(KELVANE_PROGRAM_FOLDER));
    // Enough ExifTools to prepare every file ahead while the first waits.
    m_run->setWorkerCount(2);
    m_verdicts = {std::nullopt, std::nullopt, std::nullopt};
    m_contents = Contents;
    m_gate = std::make_shared<HangingGate>();
    m_swapped = std::make_shared<std::atomic_bool>(false);
}

void TestFileJob::cleanup()
{
    m_gate->open();
    m_run.reset();
    m_path.reset();
    ToolFolder::setStandIn({});
    m_pictures.reset();
    m_outside.reset();
    m_signalFolder.reset();
}

void TestFileJob::placeSources()
{
    m_sources = sourcesIn(m_pictures->path());
    QVERIFY(QDir().mkpath(folderOfB()));
    for (int i = 0; i < m_sources.size(); ++i)
        QVERIFY(QFile::copy(corpusPath(m_contents.at(i)), m_sources.at(i)));
    m_foreign = m_outside->filePath(QStringLiteral("foreign.png"));
    QFile foreign(m_foreign);
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    QVERIFY(foreign.write(m_references.value(ForeignContent).copy) > 0);
}

void TestFileJob::faultInOneFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QList<Reached>>("reached");
    QTest::addColumn<QString>("reason"); // what b's failure says
    const QList<Reached> allCleaned{Reached::Cleaned, Reached::Cleaned, Reached::Cleaned};
    const QList<Reached> bFails{Reached::Cleaned, Reached::Failed, Reached::Cleaned};
    const QList<Reached> onlyA{Reached::Cleaned, Reached::NotReached, Reached::NotReached};
    const QString writeError = QStringLiteral("Error writing output file");
    // A disk that refuses the write is "full disk" in tst_hostileruns, and a
    // tool killed mid-file is "tool killed mid-file" there, both with every
    // file of the folder counted. Stop and closing the window are also in
    // tst_blockingfolder and tst_pipelinerun, which count only hidden files.
    QTest::newRow("ExifTool reports a failed write") << Fault::ExifToolFails << bFails << writeError;
    QTest::newRow("tool fails after part of a copy") << Fault::ToolFailsAfterPartOfACopy << bFails << writeError;
    QTest::newRow("ExifTool killed mid-write")
        << Fault::ExifToolKilledMidWrite << bFails << QStringLiteral("ExifTool stopped unexpectedly");
    QTest::newRow("source rewritten after it was prepared") << Fault::SourceRewritten << allCleaned << QString();
    QTest::newRow("source replaced after it was prepared") << Fault::SourceReplaced << allCleaned << QString();
    QTest::newRow("prepared copy replaced by a link") << Fault::PreparedCopyLinked << allCleaned << QString();
    QTest::newRow("prepared copy replaced by another file") << Fault::PreparedCopyReplaced << allCleaned << QString();
    // Only the copy that was checked gets the name; something put at its
    // hidden name meanwhile fails the file and is neither named nor followed.
    const QString changed = QStringLiteral("Another program changed the copy before it got its name");
    QTest::newRow("checked copy replaced by a link before it is named")
        << Fault::CopyLinkedBeforeNaming << bFails << changed;
    QTest::newRow("checked copy replaced by another file before it is named")
        << Fault::CopyReplacedBeforeNaming << bFails << changed;
    QTest::newRow("Stop while b's folder hangs") << Fault::StopWhileFolderHangs << onlyA << QString();
    QTest::newRow("program ends while ExifTool writes b's copy")
        << Fault::ClosedWhileExifToolWrites << onlyA << QString();
    QTest::newRow("program ends while b's copy is read back") << Fault::ClosedWhileCopyIsRead << onlyA << QString();
}

void TestFileJob::faultInOneFile()
{
    QFETCH(Fault, fault);
    QFETCH(QList<Reached>, reached);
    QFETCH(QString, reason);
    placeSources();
    if (QTest::currentTestFailed())
        return;
    const QStringList outsideBefore = entriesBelow(m_outside->path());
    const QByteArray foreignBefore = readAll(m_foreign);

    if (fault == Fault::ClosedWhileExifToolWrites || fault == Fault::ClosedWhileCopyIsRead)
        runClosingProgram(fault);
    else
        runHere(fault);
    if (QTest::currentTestFailed())
        return;
    // Copies nobody took are removed on disk workers, just after the engine ends.
    static_cast<void>(QTest::qWaitFor([this] { return hiddenBelow(m_pictures->path()).isEmpty(); }, 10000));

    for (int i = 0; i < m_sources.size(); ++i)
        QVERIFY2(readAll(m_sources.at(i)) == readAll(corpusPath(m_contents.at(i))),
                 qPrintable(m_sources.at(i) + QStringLiteral(" changed")));
    QCOMPARE(entriesBelow(m_outside->path()), outsideBefore);
    QVERIFY2(readAll(m_foreign) == foreignBefore, "the foreign file changed");
    for (int i = 0; i < m_sources.size(); ++i) {
        const std::optional<FileVerdict> &verdict = m_verdicts.at(i);
        if (verdict && reached.at(i) == Reached::Failed && verdict->outcome == FileVerdict::Outcome::Failed)
            QVERIFY2(!verdict->reason.isEmpty() && verdict->reason.contains(reason), qPrintable(verdict->reason));
    }
    const QString left =
        whatTheRunLeft(m_verdicts, m_sources, m_contents, m_references, m_pictures->path()).join(u'\n');
    const QString expected = expectedLeft(reached).join(u'\n');
    QVERIFY2(left == expected,
             qPrintable(QStringLiteral("The run left:\n%1\nand should have left:\n%2").arg(left, expected)));
}

void TestFileJob::runHere(Fault fault)
{
    QString toolHook;
    QString exifToolHook;
    switch (fault) {
    case Fault::ExifToolFails:
        exifToolHook = QStringLiteral("output=\"    1 files weren't created due to errors\" status=1 "
                                      "errors=\"Error: Error writing output file - $src\"");
        break;
    case Fault::ExifToolKilledMidWrite:
        exifToolHook = QStringLiteral("printf 'half a copy' > \"$out\"; kill -9 $$");
        break;
    case Fault::ToolFailsAfterPartOfACopy:
        toolHook = QStringLiteral("case $src in */b.png) printf 'part of a copy' > \"$out\"; "
                                  "echo \"Error: Error writing output file - $src\" >&2; exit 1;; esac");
        break;
    case Fault::StopWhileFolderHangs:
        m_run->setFileStatus(
            [gate = m_gate, folder = QFile::encodeName(folderOfB()) + '/'](const QByteArray &path, Links links) {
                if (path.startsWith(folder))
                    gate->pass();
                return statPath(path, links);
            });
        break;
    case Fault::CopyLinkedBeforeNaming:
    case Fault::CopyReplacedBeforeNaming:
        m_run->setFileStatus(onLookAtBsCopy(m_signals->bCopyName,
                                            [swapped = m_swapped, copyName = m_signals->bCopyName, folder = folderOfB(),
                                             foreign = m_foreign, asLink = fault == Fault::CopyLinkedBeforeNaming] {
                                                *swapped =
                                                    replaceWith(folder + u'/' + QString::fromUtf8(readAll(copyName)),
                                                                foreign, asLink);
                                            }));
        toolHook = aWaitsAndBNamesItsCopy(*m_signals);
        break;
    default:
        toolHook = aWaitsAndBNamesItsCopy(*m_signals);
        break;
    }
    m_temp.installStandInTool(toolScript(toolHook));
    if (!exifToolHook.isEmpty())
        putExifToolFirst(exifToolHook);
    if (QTest::currentTestFailed())
        return;

    connect(m_run.get(), &CleaningRun::fileFinished, this, [this](int position, const FileVerdict &verdict) {
        QCOMPARE(verdict.path, m_sources.at(position - 1));
        QVERIFY(!m_verdicts.at(position - 1));
        m_verdicts[position - 1] = verdict;
    });
    QSignalSpy finished(m_run.get(), &CleaningRun::runFinished);
    QSignalSpy engineStopped(&m_run->engine(), &ResidentEngine::stopped);
    m_run->start(m_sources);
    if (fault == Fault::StopWhileFolderHangs)
        stopWhileBsFolderHangs();
    else if (aWaits(fault))
        changeBWhileAWaits(fault);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!finished.isEmpty() || finished.wait(120000));
    QVERIFY(!engineStopped.isEmpty() || engineStopped.wait(ProcessWait));
    QTRY_VERIFY_WITH_TIMEOUT(runningExifToolChildren().isEmpty(), ProcessWait);
    if (fault == Fault::StopWhileFolderHangs) {
        QCOMPARE(m_run->notReached(), 2);
        // The folder answers again: the look the run left behind finds nothing to make.
        m_gate->open();
        QTRY_VERIFY(m_gate->passed());
    }
    if (fault == Fault::CopyLinkedBeforeNaming || fault == Fault::CopyReplacedBeforeNaming)
        QVERIFY2(*m_swapped, "b's copy was not looked at before it was named");
}

// The run's ExifTools are the stand-in, found first on the PATH.
void TestFileJob::putExifToolFirst(const QString &hook)
{
    const QString bin = m_signalFolder->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QFile script(bin + QStringLiteral("/exiftool"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    QVERIFY(script.write(exifToolScript(m_exiftool, hook).toUtf8()) > 0);
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_path = std::make_unique<EnvironmentValue>("PATH", QFile::encodeName(bin) + ':' + qgetenv("PATH"));
}

void TestFileJob::stopWhileBsFolderHangs()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_run->progress().text(), QStringLiteral("Waiting for the folder of b.png to answer"),
                              60000);
    QVERIFY(m_gate->entered() && !m_gate->passed());
    m_run->stop();
}

// a waits at its turn until every file has its copy prepared ahead; then b
// or its prepared copy changes, and a may go on.
void TestFileJob::changeBWhileAWaits(Fault fault)
{
    QTRY_COMPARE_WITH_TIMEOUT(m_run->filesAhead().copiesWaiting(), 3, 60000);
    const QStringList prepared = hiddenBelow(folderOfB());
    QCOMPARE(prepared.size(), 1);
    const QString preparedCopy = folderOfB() + u'/' + prepared.first();
    const QString source = m_sources.at(1);
    if (fault == Fault::SourceRewritten) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(readAll(corpusPath(NewContent))) > 0);
        m_contents[1] = NewContent;
    } else if (fault == Fault::SourceReplaced) {
        QVERIFY(replaceWith(source, corpusPath(NewContent), false));
        m_contents[1] = NewContent;
    } else if (fault == Fault::PreparedCopyLinked || fault == Fault::PreparedCopyReplaced) {
        QVERIFY(replaceWith(preparedCopy, m_foreign, fault == Fault::PreparedCopyLinked));
    }
    QFile go(m_signals->aMayGo);
    QVERIFY(go.open(QIODevice::WriteOnly));
}

// The program runs in a child process that ends mid-file, as closing the
// window ends it; then whatever it left running ends too.
void TestFileJob::runClosingProgram(Fault fault)
{
    const bool whileExifToolWrites = fault == Fault::ClosedWhileExifToolWrites;
    // Halfway through b's copy, ExifTool waits; stopped, it removes what it
    // wrote, as ExifTool does.
    if (whileExifToolWrites)
        putExifToolFirst(QStringLiteral("printf 'half a copy' > \"$out\"; echo $$ > '%1'; "
                                        "trap 'rm -f \"$out\"; exit 130' INT TERM; %2; rm -f \"$out\"; exit 130")
                             .arg(m_signals->bWriting, ShellWaitFor(m_signals->bMayGo)));
    if (QTest::currentTestFailed())
        return;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ClosingVariable),
                       whileExifToolWrites ? QStringLiteral("writing") : QStringLiteral("reading"));
    environment.insert(QLatin1String(PicturesVariable), m_pictures->path());
    environment.insert(QLatin1String(SignalsVariable), m_signalFolder->path());
    program.setProcessEnvironment(environment);
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardInputFile(QProcess::nullDevice());
    QSignalSpy finished(&program, &QProcess::finished);
    program.start();
    if (!finished.wait(120000))
        program.kill();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    bool midFile = false;
    QList<qint64> processes;
    const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QJsonObject said = QJsonDocument::fromJson(line).object();
        if (said.contains(QStringLiteral("processes"))) {
            midFile = said.value(QStringLiteral("midFile")).toBool();
            for (const QJsonValue pid : said.value(QStringLiteral("processes")).toArray())
                processes.append(pid.toInteger());
        } else if (said.contains(QStringLiteral("position"))) {
            const int position = said.value(QStringLiteral("position")).toInt();
            QVERIFY(position >= 1 && position <= 3 && !m_verdicts.at(position - 1));
            m_verdicts[position - 1] = FileVerdict{m_sources.at(position - 1),
                                                   FileVerdict::Outcome(said.value(QStringLiteral("outcome")).toInt()),
                                                   said.value(QStringLiteral("reason")).toString(),
                                                   said.value(QStringLiteral("summary")).toString(), std::nullopt};
        }
    }
    QVERIFY2(midFile, "the program did not end mid-file");
    // Should ExifTool not have been stopped with its program, it goes on now.
    QFile go(m_signals->bMayGo);
    QVERIFY(go.open(QIODevice::WriteOnly));
    for (const qint64 pid : std::as_const(processes))
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(pid), 60000);
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ClosingVariable))
        return closingProgram(argc, argv);
    QCoreApplication application(argc, argv);
    TestFileJob test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filejob.moc"
