/*
 * Runs against a real ExifTool. A ResidentEngine listens on the tool folder and serves metadata
 * reads through its pool, which answers each read with readFinished. The cleaning command is run
 * once through the launcher binary, where the engine counts it, and once through ExifTool directly
 * on a second copy of the same file, and the two outcomes must match. initTestCase must succeed
 * first, and m_engine and m_folder are shared by every slot, so counts such as readsRun and
 * commandsRun add up across slots.
 */
#include "copy/CleanCopy.h"
#include "copy/CleaningArguments.h"
#include "engine/ResidentEngine.h"
#include "engine/launcher/EngineProtocol.h"
#include "inspect/CopyCheck.h"
#include "inspect/MetadataRead.h"
#include "inspect/SourceSummary.h"
#include "run/ToolFolder.h"
#include "testsupport/ExifToolArgs.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Converts to the std::string list that CleaningCommand::isCleaningCommand takes.
std::vector<std::string> plain(const QStringList &arguments)
{
    std::vector<std::string> result;
    for (const QString &argument : arguments)
        result.push_back(argument.toStdString());
    return result;
}

// A default ReadResult means failure; readWith returns it on timeout or when the reply belongs to
// another read.
struct ReadResult
{
    bool ok = false;
    QByteArray output;
    QByteArray errors;
};

} // namespace

// The engine's own reads (what a source holds, what a copy kept) run through
// the resident ExifTool beside the launchers' commands, and the cleaning
// command goes through the launcher with ExifTool's own result.
class TestEngineRead : public QObject
{
    Q_OBJECT

    ReadResult readWith(ResidentEngine &engine, const QString &path)
    {
        // The spy is attached before read() is called, so a reply emitted during that call is
        // still recorded.
        QSignalSpy finished(&engine.pool(), &ExifToolPool::readFinished);
        const quint64 id = engine.pool().read(path);
        // wait() reports false if the signal came before it started waiting, so an already filled
        // spy is not a timeout; only no reply within 60 seconds is.
        if (!finished.wait(60000) && finished.isEmpty())
            return {};
        const QList<QVariant> reply = finished.takeFirst();
        // The reply's arguments are the read id, ok, output and errors, in that order. Only the
        // first reply is taken, so one for another read counts as failure.
        if (reply.at(0).toULongLong() != id)
            return {};
        return {reply.at(1).toBool(), reply.at(2).toByteArray(), reply.at(3).toByteArray()};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_exiftool = provisionLauncher();
        QVERIFY2(!m_exiftool.isEmpty(), "ExifTool is not installed");
        QVERIFY(m_engine.listen(ToolFolder::path(), m_exiftool));
        QVERIFY(m_folder.isValid());
    }

    void readsAFile()
    {
        const ReadResult result = readWith(m_engine, QStringLiteral(KELVANE_CORPUS "/Apple.jpg"));
        QVERIFY(result.ok);
        // A read goes through the pool and is not a launcher command, so commandsRun must stay
        // zero.
        QVERIFY(m_engine.pool().readsRun() > 0);
        QCOMPARE(m_engine.commandsRun(), 0);
        const SourceSummary summary = SummariseSource(ParseMetadataRead(result.output));
        QCOMPARE(summary.gpsPosition, QStringLiteral("53.38285, -1.45668"));
        QCOMPARE(summary.camera, QStringLiteral("Apple iPhone 7"));
    }

    void missingFileReadsAsError()
    {
        const ReadResult result = readWith(m_engine, m_folder.filePath(QStringLiteral("none.jpg")));
        // A missing file still reads as ok because ExifTool ran; the failure shows only in its
        // error text and the empty field list.
        QVERIFY(result.ok);
        QVERIFY2(ParseMetadataRead(result.output).isEmpty(), result.output.constData());
        QVERIFY2(result.errors.contains("File not found"), result.errors.constData());
    }

    void pathsTheArgumentFileCannotCarry_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("relative") << QStringLiteral("Apple.jpg");
        QTest::newRow("line break") << QStringLiteral("/tmp/a\nb.jpg");
        QTest::newRow("empty") << QString();
    }

    void pathsTheArgumentFileCannotCarry()
    {
        QFETCH(QString, path);
        // Each of these paths must give ok false.
        QVERIFY(!readWith(m_engine, path).ok);
    }

    void noReadWithoutListening()
    {
        // An engine that never listened must fail a read rather than block.
        ResidentEngine idle;
        QVERIFY(!readWith(idle, QStringLiteral(KELVANE_CORPUS "/Apple.jpg")).ok);
    }

    void queuedReadsFailWhenStopped()
    {
        ResidentEngine engine;
        QVERIFY(engine.listen(m_folder.path(), m_exiftool));
        QSignalSpy finished(&engine.pool(), &ExifToolPool::readFinished);
        engine.pool().read(QStringLiteral(KELVANE_CORPUS "/Apple.jpg"));
        engine.pool().read(QStringLiteral(KELVANE_CORPUS "/Google.jpg"));
        // Stopping with two reads queued must still answer both, each with ok false. QTRY_COMPARE
        // waits for the two signals, and a read after stop fails too.
        engine.stop();
        QTRY_COMPARE(finished.size(), 2);
        QVERIFY(!finished.at(0).at(1).toBool());
        QVERIFY(!finished.at(1).at(1).toBool());
        QVERIFY(!readWith(engine, QStringLiteral(KELVANE_CORPUS "/Apple.jpg")).ok);
    }

    // Read the source, clean through the launcher, read the composed copy
    // back: the launcher's result is the plain exiftool's, and the copy the
    // run makes of it holds only kept fields.
    void cleaningThroughTheLauncher_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name :
             {QStringLiteral("Landscape_6.jpg"), QStringLiteral("Reagan.jpg"), QStringLiteral("pil_sample_cmyk.jpg"),
              QStringLiteral("icc_profile.png"), QStringLiteral("table.jpg")})
            QTest::newRow(qPrintable(name)) << name;
    }

    void cleaningThroughTheLauncher()
    {
        QFETCH(QString, name);
        // Separate copies in separate folders keep the two runs from writing over each other's
        // output.
        const QString engineSide = copyCorpus({name}, m_folder.filePath(QStringLiteral("engine"))).constFirst();
        const QString plainSide = copyCorpus({name}, m_folder.filePath(QStringLiteral("plain"))).constFirst();
        const ReadResult source = readWith(m_engine, engineSide);
        QVERIFY(source.ok);
        const QStringList engineArguments = CleaningArguments(OutputPathFor(engineSide), engineSide);
        QVERIFY2(CleaningCommand::isCleaningCommand(plain(engineArguments)), qPrintable(engineArguments.join(u' ')));
        // Only the launcher's run is handed to the engine, so the count must rise by exactly one.
        const int commands = m_engine.commandsRun();
        const ToolOutcome launcher = runTool(ToolPath(), engineArguments, OutputPathFor(engineSide));
        const ToolOutcome direct =
            runTool(m_exiftool, CleaningArguments(OutputPathFor(plainSide), plainSide), OutputPathFor(plainSide));
        QCOMPARE(m_engine.commandsRun(), commands + 1);
        QCOMPARE(launcher.exitCode, direct.exitCode);
        // ExifTool's messages name the file, so the direct run's path is swapped for the engine
        // side's before comparing.
        QCOMPARE(launcher.errors,
                 QByteArray(direct.errors).replace(QFile::encodeName(plainSide), QFile::encodeName(engineSide)));
        QCOMPARE(launcher.output, direct.output);
        QVERIFY(launcher.copy == direct.copy);
        // ExifTool may write no copy; then both outcomes already matched and there is nothing to
        // compose.
        if (!launcher.copyWritten)
            return;
        // OutputPathFor applied to the copy's own output name gives a third file, distinct from
        // both the source and the copy.
        const QString composed = OutputPathFor(OutputPathFor(engineSide));
        QFile file(composed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = ComposedCopyOf(launcher.copy, engineSide);
        // ComposedCopyOf reports failure as text starting with "no copy", so this check is made
        // before the bytes are written.
        QVERIFY2(!bytes.startsWith("no copy"), bytes.constData());
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const ReadResult copy = readWith(m_engine, composed);
        QVERIFY(copy.ok);
        // An empty list from CopyLeftovers means the composed copy holds no field beyond those the
        // run keeps.
        QCOMPARE(CopyLeftovers(ParseMetadataRead(copy.output)), QStringList());
    }

private:
    // Declared first, so it is constructed before the engine and the folder and destroyed after
    // them.
    TemporaryTemp m_temp;
    QString m_exiftool;
    ResidentEngine m_engine;
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(TestEngineRead)
#include "tst_engineread.moc"
