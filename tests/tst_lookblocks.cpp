/*
 * Checks that LookBlocks, driven through an ExifToolPool, turns a cleaning command carrying EXIF
 * look values into a faster command, and that this command's ExifTool run gives the same answer
 * and bytes as the full one. It also checks that LookBlocks leaves other commands alone. command()
 * builds each command from CleaningCommand's removal options, and runExifTool runs it once through
 * exiftool. Learning happens in pool tasks, so tests wait on taskFinished or poll isIdle before
 * they expect a changed command. Other cases cover when a block is learned, when a block kept in a
 * folder is reused by another LookBlocks, and where BlockIn finds the EXIF data in a JPEG.
 */
#include "copy/CleaningCommand.h"
#include "engine/ExifToolPool.h"
#include "engine/LookBlocks.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Folder of sample files, given by the KELVANE_CORPUS macro; every source path below is built on
// it.
const QString Corpus = QStringLiteral(KELVANE_CORPUS);

// Turns CleaningCommand::RemovalOptions into byte-array arguments in their order; every command
// below starts with them.
QList<QByteArray> removal()
{
    QList<QByteArray> arguments;
    for (const std::string &option : CleaningCommand::RemovalOptions)
        arguments.append(QByteArray::fromStdString(option));
    return arguments;
}

// The order is removal options, then the keep arguments, then "-out" and the output path, with the
// source last; both paths are in the local file-name encoding.
QList<QByteArray> command(const QList<QByteArray> &keep, const QString &output, const QString &source)
{
    return removal() + keep + QList<QByteArray>{"-out", QFile::encodeName(output), QFile::encodeName(source)};
}

// One run's result: exit code, standard output, standard error, and the bytes of the written copy,
// which stay empty when no copy could be opened.
struct ToolAnswer
{
    int status = -1;
    QByteArray output;
    QByteArray errors;
    QByteArray copy;
};

// The installed ExifTool run once on arguments, as a launcher's command runs.
ToolAnswer runExifTool(const QList<QByteArray> &arguments, const QString &output)
{
    // "-out" is passed to exiftool as its "-o" output option; every other argument is decoded back
    // to a string unchanged.
    QStringList list;
    for (const QByteArray &argument : arguments)
        list.append(QFile::decodeName(argument == "-out" ? QByteArray("-o") : argument));
    QProcess process;
    process.start(QStringLiteral("exiftool"), list);
    // Waits at most a minute; exit code, output and errors are read afterwards whatever happened.
    process.waitForFinished(60000);
    ToolAnswer answer{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError(), {}};
    // The copy is read and then deleted, since ExifTool will not write over an existing output
    // file; without this, the second run in sameCopies would fail on the path the first one
    // filled.
    QFile copy(output);
    if (copy.open(QIODevice::ReadOnly))
        answer.copy = copy.readAll();
    copy.close();
    copy.remove();
    return answer;
}

// Builds one JPEG segment: 0xFF, the marker, a big-endian length that counts its own two bytes
// plus the payload, then the payload; a 20-byte payload gets length 22, written 0x00 0x16.
QByteArray segment(quint8 marker, const QByteArray &payload)
{
    const int length = int(payload.size()) + 2;
    return QByteArray{"\xFF"} + char(marker) + char(length >> 8) + char(length & 0xFF) + payload;
}

// Six bytes with two NULs; the explicit size keeps the NULs, where a plain C-string constructor
// would stop at the first.
const QByteArray ExifHeader("Exif\0\0", 6);

} // namespace

// A JPEG's look values given to ExifTool as one learned EXIF block make the
// very copy the values themselves make: the same bytes and the same answer,
// for every corpus JPEG, broken ones too.
class TestLookBlocks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder; // the engine's private folder
    // Folder for written copies; every test reuses copy.jpg here, which works because runExifTool
    // deletes it after each run.
    QTemporaryDir m_copies;
    // Declared before m_blocks so it is built first, as m_blocks is constructed with a reference
    // to it.
    ExifToolPool m_pool;
    LookBlocks m_blocks{m_pool};

    // The faster form of command, once its block is learned: a set of values
    // is learned when it comes a second time.
    QList<QByteArray> learned(const QList<QByteArray> &full)
    {
        (void)m_blocks.fasterCommand(full);
        // The call just before only marks the set as seen once; this second call is what starts a
        // pool task to learn its block, as learnsOnTheSecondTime shows.
        QList<QByteArray> faster = m_blocks.fasterCommand(full);
        // While the command is unchanged, each round waits up to ten seconds for a pool task to
        // finish and then asks again, for at most 100 rounds; a timed-out wait ends the loop, and
        // the unchanged command then fails sameCopies with "no block learned".
        for (int round = 0; faster == full && round < 100; ++round) {
            QSignalSpy finished(&m_pool, &ExifToolPool::taskFinished);
            if (!finished.wait(10000))
                break;
            faster = m_blocks.fasterCommand(full);
        }
        return faster;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid() && m_copies.isValid());
        // The pool gets one worker and the installed ExifTool, and m_blocks gets the private
        // folder, before any test asks for a command.
        m_pool.setWorkerCount(1);
        m_pool.open(InstalledExifTool());
        m_blocks.setFolder(m_folder.path());
    }

    void sameCopies_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<QByteArray>>("values");
        // Two sets of look values, written with ExifTool's #= so that numbers go in as given
        // rather than converted from printed form.
        const QList<QList<QByteArray>> sets{
            {"-IFD0:Orientation#=6", "-ExifIFD:ColorSpace#=1"},
            {"-IFD0:Orientation#=1", "-ExifIFD:ColorSpace#=65535", "-ExifIFD:Gamma#=2.2",
             "-InteropIFD:InteropIndex#=R03"},
        };
        // Every .jpg of the corpus, sorted by name, gets one row per set, named like "x.jpg/0" and
        // "x.jpg/1".
        const QStringList jpegs = QDir(Corpus).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        // A wrong or empty corpus path would otherwise give no rows and pass.
        QVERIFY(jpegs.size() > 10);
        for (const QString &name : jpegs) {
            for (qsizetype set = 0; set < sets.size(); ++set)
                QTest::addRow("%s/%d", qPrintable(name), int(set)) << Corpus + u'/' + name << sets.at(set);
        }
    }

    void sameCopies()
    {
        QFETCH(QString, source);
        QFETCH(QList<QByteArray>, values);
        const QString output = m_copies.filePath(QStringLiteral("copy.jpg"));
        // "--ICC_Profile:all" keeps the ICC profile out of the removal, which is the shape
        // otherCommandsUnchanged requires for a faster form.
        const QList<QByteArray> full = command(values + QList<QByteArray>{"--ICC_Profile:all"}, output, source);
        const QList<QByteArray> faster = learned(full);
        QVERIFY2(faster != full, "no block learned");
        // No IFD0 value is left as its own argument in the faster form.
        QVERIFY(std::none_of(faster.begin(), faster.end(), [](const QByteArray &a) { return a.startsWith("-IFD0:"); }));

        // Both forms write to the same path; this works because runExifTool deletes the copy after
        // each run.
        const ToolAnswer expected = runExifTool(full, output);
        const ToolAnswer given = runExifTool(faster, output);
        QCOMPARE(given.status, expected.status);
        QCOMPARE(given.output, expected.output);
        QCOMPARE(given.errors, expected.errors);
        // Sizes are compared first, so a mismatch prints two numbers; QVERIFY then checks the
        // bytes without printing whole copies.
        QCOMPARE(given.copy.size(), expected.copy.size());
        QVERIFY(given.copy == expected.copy);
    }

    // Only a JPEG-shaped command with EXIF values alone and the profile kept
    // has a faster form.
    void otherCommandsUnchanged_data()
    {
        // Each row is what goes between the removal options and "-out"; the source is always
        // Reagan.jpg.
        QTest::addColumn<QList<QByteArray>>("keep");
        QTest::newRow("plain removal") << QList<QByteArray>{};
        QTest::newRow("profile kept, no values") << QList<QByteArray>{"--ICC_Profile:all"};
        QTest::newRow("look copied by ExifTool") << QList<QByteArray>{
            "-tagsFromFile", "@", "-Orientation", "-ICC_Profile", "-ColorSpaceTags", "-PNG:Gamma", "-PNG:SRGBRendering"};
        QTest::newRow("PNG value") << QList<QByteArray>{"-IFD0:Orientation#=6", "-PNG:Gamma#=2.2",
                                                         "--ICC_Profile:all"};
        QTest::newRow("PNG profile copied")
            << QList<QByteArray>{"-IFD0:Orientation#=6", "-tagsFromFile", "@", "-ICC_Profile"};
        QTest::newRow("value out of form") << QList<QByteArray>{"-IFD0:Orientation#=9", "--ICC_Profile:all"};
    }

    void otherCommandsUnchanged()
    {
        QFETCH(QList<QByteArray>, keep);
        const QList<QByteArray> full = command(keep, m_copies.filePath(QStringLiteral("copy.jpg")),
                                               Corpus + QStringLiteral("/Reagan.jpg"));
        // The command comes back as it was, and the pool stays idle because no learning task was
        // started for it.
        QCOMPARE(m_blocks.fasterCommand(full), full);
        QCOMPARE(m_pool.isIdle(), true);
    }

    // A set of values that comes once costs nothing: only the second time
    // sets ExifTool to learn its block.
    void learnsOnTheSecondTime()
    {
        // A fresh folder and LookBlocks, so this set has not already been seen by m_blocks.
        const QTemporaryDir folder;
        LookBlocks blocks(m_pool);
        blocks.setFolder(folder.path());
        const QList<QByteArray> full =
            command({"-IFD0:Orientation#=8", "--ICC_Profile:all"}, m_copies.filePath(QStringLiteral("copy.jpg")),
                    Corpus + QStringLiteral("/Reagan.jpg"));
        // The spy exists before the second call, so the finish of the task that call starts cannot
        // be missed.
        QSignalSpy finished(&m_pool, &ExifToolPool::taskFinished);
        // First sighting: the command is unchanged and no task starts.
        QCOMPARE(blocks.fasterCommand(full), full);
        QVERIFY(m_pool.isIdle());
        // Second sighting: the command is still unchanged, but a task now runs; once it finishes,
        // the third call gets the faster form.
        QCOMPARE(blocks.fasterCommand(full), full);
        QVERIFY(finished.wait(30000));
        QVERIFY(blocks.fasterCommand(full) != full);
    }

    // A block learned in one run is there for the next one with the same
    // ExifTool, when it is kept in a folder only this user may enter.
    void keptForTheNextRun_data()
    {
        QTest::addColumn<QString>("next"); // what differs for the next run
        QTest::addColumn<bool>("kept");
        QTest::newRow("same ExifTool") << QString() << true;
        QTest::newRow("another ExifTool") << QStringLiteral("tool") << false;
        QTest::newRow("folder others may enter") << QStringLiteral("public") << false;
        QTest::newRow("kept file damaged") << QStringLiteral("damaged") << false;
    }

    void keptForTheNextRun()
    {
        QFETCH(QString, next);
        QFETCH(bool, kept);
        const QTemporaryDir base;
        // The base folder is owner-only; the "public" row opens it to others later.
        QVERIFY(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ExeOwner));
        // run-1 and run-2 serve as two runs' private folders; kept blocks go in base itself.
        QVERIFY(QDir(base.path()).mkpath(QStringLiteral("run-1")) && QDir(base.path()).mkpath(QStringLiteral("run-2")));
        const QList<QByteArray> full =
            command({"-IFD0:Orientation#=5", "--ICC_Profile:all"}, m_copies.filePath(QStringLiteral("copy.jpg")),
                    Corpus + QStringLiteral("/Reagan.jpg"));
        {
            // A block that can be kept is learned the first time.
            LookBlocks first(m_pool);
            // With an ExifTool path and keepIn, a block is learned on the first sighting, so the
            // pool is busy right after the first call.
            first.setFolder(base.filePath(QStringLiteral("run-1")), InstalledExifTool());
            first.keepIn(base.path());
            QCOMPARE(first.fasterCommand(full), full);
            QVERIFY(!m_pool.isIdle());
            // Polls for up to 30 seconds for the faster form; the scope then ends, destroying
            // first before the kept files are listed.
            QTRY_VERIFY_WITH_TIMEOUT(first.fasterCommand(full) != full, 30000);
        }
        const QStringList keptFiles = QDir(base.path()).entryList({QStringLiteral("look-*.exif")}, QDir::Files);
        // Exactly one kept file, named look-*.exif, lies in the base folder.
        QCOMPARE(keptFiles.size(), 1);
        // Each row changes one thing for the second run: a copy of ExifTool at another path, a
        // base folder that others may read and enter, or the kept file overwritten with text that
        // is no block.
        QString tool = InstalledExifTool();
        if (next == QLatin1String("tool")) {
            tool = base.filePath(QStringLiteral("exiftool"));
            QVERIFY(QFile::copy(InstalledExifTool(), tool));
        } else if (next == QLatin1String("public")) {
            QVERIFY(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                           | QFileDevice::ExeOther));
        } else if (next == QLatin1String("damaged")) {
            QFile file(base.filePath(keptFiles.first()));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("not a block") > 0);
        }
        LookBlocks second(m_pool);
        second.setFolder(base.filePath(QStringLiteral("run-2")), tool);
        second.keepIn(base.path());
        const QList<QByteArray> faster = second.fasterCommand(full);
        QCOMPARE(faster != full, kept);
        // The pool stays idle when the kept block is used and also in the "public" row; with
        // another ExifTool or a damaged file, the second LookBlocks starts learning at once.
        QCOMPARE(m_pool.isIdle(), kept || next == QLatin1String("public"));
        if (kept) // the same block, from where it was kept
            QCOMPARE(faster.at(3).startsWith("-EXIF<=" + QFile::encodeName(base.path()) + "/look-"), true);
        // Waits for any running task to end, so later tests start with an idle pool.
        QTRY_VERIFY_WITH_TIMEOUT(m_pool.isIdle(), 30000);
    }

    // Without a folder it may write to, nothing is learned and every command
    // stays as it is, also when asked again.
    void nothingLearnedWithoutFolder()
    {
        LookBlocks blocks(m_pool);
        // setFolder on a missing folder warns that it cannot write the template JPEG;
        // ignoreMessage hides the warning and fails the test if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write the template JPEG")));
        blocks.setFolder(m_folder.filePath(QStringLiteral("missing")));
        const QList<QByteArray> full =
            command({"-IFD0:Orientation#=3", "--ICC_Profile:all"}, m_copies.filePath(QStringLiteral("copy.jpg")),
                    Corpus + QStringLiteral("/Reagan.jpg"));
        // Three calls go past the second sighting, which would otherwise start learning.
        for (int time = 0; time < 3; ++time)
            QCOMPARE(blocks.fasterCommand(full), full);
        QVERIFY(m_pool.isIdle());
        // An empty folder path also leaves commands unchanged.
        blocks.setFolder({});
        QCOMPARE(blocks.fasterCommand(full), full);
    }

    // The block is taken only from where ExifTool puts a new one: the first
    // segment after the start and any APP0 segments.
    void blockIn_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QByteArray>("block");
        // A 14-byte TIFF block that BlockIn must return exactly when it finds it.
        const QByteArray tiff("MM\0*\0\0\0\x08\0\0\0\0\0\0", 14);
        // The template JPEG without its first two bytes, so each row can prepend the start marker
        // and segments of its own.
        const QByteArray image = LookBlocks::TemplateJpeg().mid(2);
        const QByteArray start("\xFF\xD8", 2);
        QTest::newRow("first segment") << start + segment(0xE1, ExifHeader + tiff) + image << tiff;
        QTest::newRow("after APP0") << start + segment(0xE0, "JFIF\0\x01\x01") + segment(0xE1, ExifHeader + tiff)
                + image
                                    << tiff;
        // The template itself yields no block.
        QTest::newRow("none") << LookBlocks::TemplateJpeg() << QByteArray();
        // A comment segment (0xFE) before the EXIF one puts it outside the place where ExifTool
        // puts a new block, so nothing is taken.
        QTest::newRow("after another segment")
            << start + segment(0xFE, "note") + segment(0xE1, ExifHeader + tiff) + image << QByteArray();
        QTest::newRow("XMP, not EXIF") << start + segment(0xE1, "http://ns.adobe.com/xap/1.0/\0x") + image
                                       << QByteArray();
        // An EXIF header with no TIFF bytes after it yields nothing.
        QTest::newRow("header alone") << start + segment(0xE1, ExifHeader) + image << QByteArray();
        // The segment is 4 + 6 + 14 = 24 bytes with length 22; left(12) keeps only 12 of them, so
        // the data ends well short of the length it declares.
        QTest::newRow("cut short") << start + segment(0xE1, ExifHeader + tiff).left(12) << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n", 8) << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void blockIn()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QByteArray, block);
        // BlockIn is static and works from the bytes alone, with no pool or folder.
        QCOMPARE(LookBlocks::BlockIn(jpeg), block);
    }
};

QTEST_GUILESS_MAIN(TestLookBlocks)
#include "tst_lookblocks.moc"
