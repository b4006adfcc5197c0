/*
 * Compares removal runs that go through the launcher and its resident ExifTool engine with runs
 * that use a plain exiftool per file. The private run helper builds a HeadlessRun, attaches an
 * optional hook to each engine command, and boils the outcome down to a Result: the closing text
 * with its details (totals cut off), the engine's command count, and the ExifTool process id.
 * Other tests kill ExifTool or the launcher in the middle of a run, try names with '%', check that
 * nothing outlives the run, and check how ProvisionTool writes the tool file. folder hands out a
 * fresh numbered folder under one temporary folder on each call, so corpus copies never collide.
 */
#include "core/FileHelpers.h"
#include "copy/CleanCopy.h"
#include "copy/CleaningArguments.h"
#include "core/ProgressDisplay.h"
#include "app/RemovalRun.h"
#include "run/ToolFolder.h"
#include "engine/launcher/EngineProtocol.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QTest>
#include <csignal>

namespace {

// Given as program folder, this makes a run use the built launcher; a fresh empty folder given
// instead leads to the plain exiftool.
const QString LauncherFolder = QStringLiteral(KELVANE_PROGRAM_FOLDER);

// Kills the launchers this process started from a run's tool folder.
void killLaunchers()
{
    // The trailing '/' limits the match to executables inside the tool folder, not in a sibling
    // folder whose name merely starts the same way.
    const QString folder = QFileInfo(ToolFolder::path()).canonicalFilePath() + u'/';
    // Every /proc directory is listed, but non-process entries have no exe link, so their
    // canonical path is empty and never matches.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).canonicalFilePath().startsWith(folder))
            ::kill(pid_t(entry.toLongLong()), SIGKILL);
    }
}

} // namespace

// The removal run with the launcher and its resident ExifTool: the same
// copies and failures as with a plain exiftool per file, and no ExifTool left
// when the run is over.
class TestRemovalRunEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One run over the corpus through the engine and one through plain exiftool: the engine gets
    // one command per file and the plain run none.
    void sameCopiesAndFailuresAsPlainExifTool()
    {
        const QStringList names = corpusNames();
        const QString engineFolder = folder(QStringLiteral("engine"));
        const QString plainFolder = folder(QStringLiteral("plain"));
        const Result viaEngine = run(copyCorpus(names, engineFolder), LauncherFolder);
        const Result plain = run(copyCorpus(names, plainFolder), folder(QStringLiteral("no-launcher")));
        QCOMPARE(viaEngine.commands, int(names.size()));
        QCOMPARE(plain.commands, 0);
        // Failure details name the source paths, so the plain run's folder is swapped for the
        // engine's before the texts are compared.
        QCOMPARE(viaEngine.messages, QString(plain.messages).replace(plainFolder, engineFolder));
        QVERIFY2(viaEngine.messages.startsWith(QStringLiteral("Done.\n\n4 of %1 files").arg(names.size())),
                 qPrintable(viaEngine.messages));
        QVERIFY(viaEngine.messages.contains(QStringLiteral("Corrupted JPEG image")));
        for (const QString &name : names) {
            const QString copy = CopyPrefix + name;
            QVERIFY2(readAll(engineFolder + u'/' + copy) == readAll(plainFolder + u'/' + copy), qPrintable(copy));
        }
    }

    // '%' in a file name still goes through the engine (one command), while '%' in the folder name
    // falls back to plain exiftool (none).
    void namesWithPercent_data()
    {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("commands");
        QTest::newRow("in the name") << "pics"
                                     << "50%done.jpg" << 1;
        QTest::newRow("in the folder") << "100%d"
                                       << "a%f.jpg" << 0;
    }

    // The copy is written under a plain name inside the source's folder;
    // a folder with '%' in its name keeps the plain exiftool.
    void namesWithPercent()
    {
        QFETCH(QString, subfolder);
        QFETCH(QString, name);
        QFETCH(int, commands);
        const QString source = folder(QStringLiteral("percent")) + u'/' + subfolder + u'/' + name;
        QVERIFY(QDir().mkpath(QFileInfo(source).path()));
        QVERIFY(QFile::copy(corpusPath(QStringLiteral("ExifTool.jpg")), source));
        const Result result = run({source}, LauncherFolder);
        QCOMPARE(result.messages, QStringLiteral("Done."));
        QCOMPARE(result.commands, commands);
        QCOMPARE(readAll(OutputPathFor(source)), runCopy(QStringLiteral("ExifTool.jpg")));
        // QDir's default filter counts "." and "..", so 2 + 2 means exactly two visible files: the
        // source and its copy.
        QCOMPARE(QDir(QFileInfo(source).path()).count(), uint(2 + 2));
    }

    // ExifTool is killed when the first command starts; only that file fails, and the other two
    // still go through the engine, three commands in all.
    void killedExifToolFailsOnlyItsFile()
    {
        const QStringList sources =
            copyCorpus({QStringLiteral("Reagan.jpg"), QStringLiteral("Google.jpg"), QStringLiteral("XMP.jpg")},
                       folder(QStringLiteral("killed")));
        const Result result = run(sources, LauncherFolder, [](const ResidentEngine &engine) {
            if (engine.commandsRun() == 1)
                ::kill(pid_t(engine.pool().exiftoolProcessId()), SIGKILL);
        });
        QCOMPARE(result.messages,
                 QStringLiteral("Done.\n\n1 of 3 files got no clean copy. The details say why.\n") + sources.at(0)
                     + QStringLiteral("\n    ExifTool stopped unexpectedly while working on "
                                      "this file"));
        // The failed file gets no copy, while the other two match a plain run byte for byte.
        QVERIFY(!QFileInfo::exists(OutputPathFor(sources.at(0))));
        QCOMPARE(readAll(OutputPathFor(sources.at(1))), runCopy(QStringLiteral("Google.jpg")));
        QCOMPARE(readAll(OutputPathFor(sources.at(2))), runCopy(QStringLiteral("XMP.jpg")));
        QCOMPARE(result.commands, 3);
    }

    // The run named the hidden copy, so it removes it, also when its launcher
    // is killed while the engine's ExifTool still writes it.
    void killedLauncherLeavesNoHiddenCopy()
    {
        const QStringList sources = copyCorpus({QStringLiteral("Reagan.jpg"), QStringLiteral("Google.jpg")},
                                               folder(QStringLiteral("launcher-killed")));
        // The launchers are killed at the first command; the first file fails, and the second
        // still gets its copy.
        const Result result = run(sources, LauncherFolder, [](const ResidentEngine &engine) {
            if (engine.commandsRun() == 1)
                killLaunchers();
        });
        QVERIFY2(result.messages.startsWith(QStringLiteral("Done.\n\n1 of 2 files")), qPrintable(result.messages));
        QVERIFY(!QFileInfo::exists(OutputPathFor(sources.at(0))));
        QVERIFY(QFileInfo::exists(OutputPathFor(sources.at(1))));
        const QDir pictures(QFileInfo(sources.at(0)).path());
        // Hidden entries of any kind, files or folders, count here, so a leftover working copy
        // would show.
        QCOMPARE(pictures.entryList({QStringLiteral(".kelvane-*")}, QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // After a one-file run, the ExifTool seen during it has ended, no ExifTool child runs, and the
    // tool folder is empty, sockets included (QDir::System).
    void nothingLeftAfterTheRun()
    {
        const QStringList sources = copyCorpus({QStringLiteral("IPTC.jpg")}, folder(QStringLiteral("left")));
        const Result result = run(sources, LauncherFolder);
        QCOMPARE(result.commands, 1);
        QVERIFY(processEnded(result.exiftool));
        QVERIFY(runningExifToolChildren().isEmpty());
        QVERIFY(!QFileInfo::exists(ToolPath()));
        QCOMPARE(QDir(ToolFolder::path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
    }

    // A tool that runs ExifTool itself leaves the engine without commands.
    void scriptToolRunsExifToolItself()
    {
        m_temp.installStandInTool(QStringLiteral("#!/bin/sh\nexec exiftool \"$@\"\n"));
        const QStringList sources = copyCorpus({QStringLiteral("IPTC.jpg")}, folder(QStringLiteral("placed")));
        const Result result = run(sources, LauncherFolder);
        // The tests after this one run the program's own tool.
        ToolFolder::setStandIn({});
        QCOMPARE(result.messages, QStringLiteral("Done."));
        QCOMPARE(result.commands, 0);
        QCOMPARE(readAll(OutputPathFor(sources.first())), runCopy(QStringLiteral("IPTC.jpg")));
    }

    void provisioning_data()
    {
        QTest::addColumn<bool>("launcherBuilt");
        QTest::newRow("launcher in the program folder") << true;
        QTest::newRow("no launcher: a script") << false;
    }

    // ensurePrivate prepares the tool folder; with a launcher, the tool is a byte copy of it, and
    // without one it is a shell script that sets umask 077 and execs a quoted program with the
    // same arguments.
    void provisioning()
    {
        QFETCH(bool, launcherBuilt);
        ToolFolder::ensurePrivate(ToolFolder::path());
        const QString tool = ToolPath();
        ProvisionTool(tool, launcherBuilt ? LauncherFolder : folder(QStringLiteral("empty")));
        const QByteArray written = readAll(tool);
        if (launcherBuilt)
            QCOMPARE(written, readAll(LauncherFolder + u'/' + QLatin1String(EngineProtocol::LauncherName)));
        else
            QVERIFY2(written.startsWith("#!/bin/sh\numask 077\nexec '") && written.endsWith("' \"$@\"\n"),
                     written.constData());
        // The mask keeps the owner bits 0x7000 and the group and other bits 0x0077, dropping the
        // 0x0700 user bits that depend on who runs the test; the tool must be rwx for its owner
        // and nothing else.
        QCOMPARE(QFileInfo(tool).permissions() & 0x7077, // owner, group, others
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The same tool again is left as it is; the other kind replaces it.
        ProvisionTool(tool, launcherBuilt ? LauncherFolder : folder(QStringLiteral("empty")));
        QCOMPARE(readAll(tool), written);
        // Provisioning from the other kind of program folder must rewrite the file.
        ProvisionTool(tool, launcherBuilt ? folder(QStringLiteral("empty")) : LauncherFolder);
        QVERIFY(readAll(tool) != written);
        // The tool is removed, so later tests start without one.
        DeleteFileQuietly(tool);
    }

private:
    struct Result
    {
        QString messages; // the closing box without its totals
        // The totals text, which run cuts off the end of the details.
        QString totals;
        // Commands the engine ran; 0 when the run used plain exiftool.
        int commands = 0;
        // Process id of the ExifTool seen when the last command started; 0 if no command started.
        qint64 exiftool = 0;
    };

    // Runs the list and waits until the run and its ExifTool have ended.
    Result run(const QStringList &sources, const QString &programFolder,
               const std::function<void(const ResidentEngine &)> &onCommand = {})
    {
        HeadlessRun headless(sources, programFolder);
        RemovalRun &removal = headless.removal;
        // What onCommand does to ExifTool must meet the command itself, not
        // a copy prepared ahead.
        removal.setWorkingAhead(!onCommand);
        Result result;
        // Records the ExifTool process id before the hook runs, so a hook that kills ExifTool
        // still leaves its id in the result.
        connect(&removal.engine(), &ResidentEngine::commandStarted, this, [&] {
            result.exiftool = removal.engine().pool().exiftoolProcessId();
            if (onCommand)
                onCommand(removal.engine());
        });
        // A run that does not end returns an empty Result, which the callers' comparisons then
        // reject.
        if (!headless.runToEnd())
            return result;
        const QList<ScriptedPrompts::Asked> &asked = headless.prompts.asked;
        // The last prompt is the closing box; its text and details are joined, with a newline
        // between them, into messages.
        result.messages = asked.isEmpty() ? QString() : asked.constLast().text;
        QString details = asked.isEmpty() ? QString() : asked.constLast().details;
        result.totals = removal.totals().text();
        // Cuts the totals and any newlines before them off the details; e.g. "a\n\n" followed by
        // the totals leaves "a".
        if (!result.totals.isEmpty() && details.endsWith(result.totals)) {
            details.chop(result.totals.size());
            while (details.endsWith(u'\n'))
                details.chop(1);
        }
        if (!details.isEmpty())
            result.messages += u'\n' + details;
        result.commands = removal.engine().commandsRun();
        return result;
    }

    // The counter makes each name unique ("engine1", "plain2", ...); it is mutable so the const
    // runCopy can ask for folders too.
    QString folder(const QString &name) const
    {
        const QString path = m_temp.filePath(name + QString::number(++m_folders));
        QDir().mkpath(path);
        return path;
    }

    // Builds the reference bytes for a corpus file: it copies the file to a new folder and runs
    // the installed ExifTool on it directly, outside any removal run.
    QByteArray runCopy(const QString &name) const
    {
        const QString source = copyCorpus({name}, folder(QStringLiteral("plain-copy"))).constFirst();
        const QString output = OutputPathFor(source);
        // The run composes its copy from ExifTool's removal and the source's look.
        return ComposedCopyOf(runTool(InstalledExifTool(), CleaningArguments(output, source), output).copy, source);
    }

    TemporaryTemp m_temp;
    mutable int m_folders = 0;
};

QTEST_GUILESS_MAIN(TestRemovalRunEngine)
#include "tst_removalrunengine.moc"
