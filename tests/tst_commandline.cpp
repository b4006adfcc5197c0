/*
 * Runs the built program as a separate process through CommandLineFixture and checks its
 * command-line contract. This covers which files --clean and --ext pick, and which lines go to
 * standard output and standard error. It also covers the exit status: 0 for success, 1 for failed
 * or missing files, 2 for usage errors, and a signal's status when stopped. Each test gets a fresh
 * tree from init and loses it in cleanup. copyCorpus places corpus pictures under m_photos, run
 * starts the program with the given arguments and returns its split output and status, and tree
 * lists the files left in the photos folder.
 */
#include "testsupport/CommandLineFixture.h"
#include "testsupport/FormatFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

// `kelvane --clean` and the other options, end to end: the built program
// without a display, on copies of the corpus in a temporary folder.
class TestCommandLine : public QObject, private CommandLineFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { makeTree(); }
    void cleanup() { removeTree(); }
    void cleansFilesAndWalksFolders();
    void extensionPatternAsThePromptTakesIt_data();
    void extensionPatternAsThePromptTakesIt();
    void failuresGoToStandardErrorAndExitWithOne_data();
    void failuresGoToStandardErrorAndExitWithOne();
    void emptyFolderCleansNothing();
    void chunksExifToolKeepsAreRemoved();
    void uncheckedCopiesExitWithZero();
    void usageErrorsExitWithTwo_data();
    void usageErrorsExitWithTwo();
    void helpAndVersion();
    void helpSpeaksTheSystemLanguage_data();
    void helpSpeaksTheSystemLanguage();
    void signalsStopAfterTheCurrentFile_data();
    void signalsStopAfterTheCurrentFile();
};

void TestCommandLine::cleansFilesAndWalksFolders()
{
    // Apple.jpg is in the tree but not named, so it gets no copy; given.jpg is named directly and
    // deeper is walked.
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    copyCorpus(QStringLiteral("PNG.png"), QStringLiteral("deeper/Picture.PNG"));
    copyCorpus(QStringLiteral("Nikon.jpg"), QStringLiteral("deeper/Nikon.JPEG"));
    copyCorpus(QStringLiteral("Google.jpg"), QStringLiteral("given.jpg"));
    // An empty text file in the walked folder gets no copy and no output line.
    QFile note(m_photos + QStringLiteral("/deeper/note.txt"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.close();
    QFile wave(m_photos + QStringLiteral("/deeper/Wave.Gif"));
    QVERIFY(wave.open(QIODevice::WriteOnly));
    // A GIF carrying a comment block, built from fixture pieces.
    wave.write(FormatFixtures::gifHeader() + FormatFixtures::gifExtension(0xFE, "a comment")
               + FormatFixtures::gifImage() + '\x3B');
    wave.close();
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("given.jpg"), QStringLiteral("deeper")});
    QCOMPARE(result.err, QStringList());
    // Named files come first in argument order, then the walk's finds, which here come in name
    // order, each printed as its path was reached.
    QCOMPARE(result.out,
             QStringList({QStringLiteral("cleaned given.jpg"), QStringLiteral("cleaned deeper/Nikon.JPEG"),
                          QStringLiteral("cleaned deeper/Picture.PNG"), QStringLiteral("cleaned deeper/Wave.Gif")}));
    QCOMPARE(result.status, 0);
    // Sources stay in place, each copy sits beside its source under the removed_ prefix, and the
    // suffix's case is kept.
    QCOMPARE(tree(),
             QStringList({QStringLiteral("Apple.jpg"), QStringLiteral("deeper/Nikon.JPEG"),
                          QStringLiteral("deeper/Picture.PNG"), QStringLiteral("deeper/Wave.Gif"),
                          QStringLiteral("deeper/note.txt"), QStringLiteral("deeper/removed_Nikon.JPEG"),
                          QStringLiteral("deeper/removed_Picture.PNG"), QStringLiteral("deeper/removed_Wave.Gif"),
                          QStringLiteral("given.jpg"), QStringLiteral("removed_given.jpg")}));
    // The run's tool folder goes when the run is over.
    QCOMPARE(QDir(m_root->filePath(QStringLiteral("temp"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestCommandLine::extensionPatternAsThePromptTakesIt_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("cleaned");
    // 'jpg' matches A.JPG in any case but not b.jpeg; in 'jp?g' the '?' stands for one character,
    // so it matches jpeg but not jpg.
    QTest::newRow("jpg in any case") << QStringLiteral("jpg") << QStringList{QStringLiteral("A.JPG")};
    QTest::newRow("png only") << QStringLiteral("png") << QStringList{QStringLiteral("c.png")};
    QTest::newRow("one letter wildcard") << QStringLiteral("jp?g") << QStringList{QStringLiteral("b.jpeg")};
}

void TestCommandLine::extensionPatternAsThePromptTakesIt()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, cleaned);
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("A.JPG"));
    copyCorpus(QStringLiteral("Nikon.jpg"), QStringLiteral("b.jpeg"));
    copyCorpus(QStringLiteral("PNG.png"), QStringLiteral("c.png"));
    // The folder is given with a trailing '/', and each printed path is that folder, one '/' and
    // the name.
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("--ext"), pattern, m_photos + u'/'});
    QStringList expected;
    for (const QString &name : cleaned)
        expected.append(QStringLiteral("cleaned ") + m_photos + u'/' + name);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.status, 0);
}

void TestCommandLine::failuresGoToStandardErrorAndExitWithOne_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("source");
    QTest::newRow("truncated JPEG") << QStringLiteral("truncated_jpeg.jpg") << QStringLiteral("truncated_jpeg.jpg");
    // Named on the command line but never created.
    QTest::newRow("missing file") << QStringLiteral("missing.jpg") << QString();
    QTest::newRow("text file named by --ext *") << QStringLiteral("note.txt") << QString();
}

void TestCommandLine::failuresGoToStandardErrorAndExitWithOne()
{
    QFETCH(QString, broken);
    QFETCH(QString, source);
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    if (!source.isEmpty())
        copyCorpus(source, broken);
    QStringList arguments{QStringLiteral("--clean")};
    if (broken.endsWith(QStringLiteral(".txt"))) {
        QFile note(m_photos + u'/' + broken);
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("not a photo\n");
        note.close();
        // With --ext * the walk of '.' also reaches the text file, and the program prints it as
        // ./note.txt, so the expected name takes that prefix.
        arguments << QStringLiteral("--ext") << QStringLiteral("*") << QStringLiteral(".");
        broken = QStringLiteral("./") + broken;
    } else {
        arguments << QStringLiteral("Apple.jpg") << broken;
    }
    const Result result = run(arguments);
    // One failure out of two files makes the status 1, even though Apple.jpg was cleaned.
    QCOMPARE(result.status, 1);
    QVERIFY2(result.out.contains(QStringLiteral("failed ") + broken), qPrintable(result.out.join(u'\n')));
    QCOMPARE(result.out.filter(QStringLiteral("cleaned ")).size(), 1);
    const QString reasonLine = QStringLiteral("kelvane: ") + broken + QStringLiteral(": ");
    // The first error line names the file and must carry a reason after the colon.
    QVERIFY2(!result.err.isEmpty() && result.err.first().startsWith(reasonLine)
                 && result.err.first().size() > reasonLine.size(),
             qPrintable(result.err.join(u'\n')));
    // The last error line counts the failures out of all files given: here 1 of 2.
    QCOMPARE(result.err.last(), QStringLiteral("kelvane: 1 of 2 files got no clean copy."));
    // A failed file leaves nothing under its removed_ name.
    QVERIFY(!tree().contains(QStringLiteral("removed_") + QFileInfo(broken).fileName()));
}

// What ExifTool leaves in a PNG (here a vpAg chunk) the program removes
// itself, so that copy is clean too.
void TestCommandLine::chunksExifToolKeepsAreRemoved()
{
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    copyCorpus(QStringLiteral("pngtest.png"), QStringLiteral("pngtest.png"));
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("Apple.jpg"), QStringLiteral("pngtest.png")});
    QCOMPARE(result.out, QStringList({QStringLiteral("cleaned Apple.jpg"), QStringLiteral("cleaned pngtest.png")}));
    QCOMPARE(result.status, 0);
    QVERIFY(tree().contains(QStringLiteral("removed_pngtest.png")));
    QFile copy(m_photos + QStringLiteral("/removed_pngtest.png"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(!copy.readAll().contains("vpAg"));
}

// Where the engine cannot listen (its socket's name would be too long), the
// copies are made by ExifTool alone and not read back.
void TestCommandLine::uncheckedCopiesExitWithZero()
{
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    // m_temp is replaced before run, so the program's temporary folder is this deep one, with 120
    // 't's in its name.
    m_temp = m_root->filePath(QStringLiteral("temp/") + QString(120, u't'));
    QVERIFY(QDir().mkpath(m_temp));
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("Apple.jpg")});
    // cleaned-unchecked rather than cleaned marks a copy that was not read back, and the status
    // still stays 0.
    QCOMPARE(result.out, QStringList{QStringLiteral("cleaned-unchecked Apple.jpg")});
    QCOMPARE(result.err, QStringList());
    QCOMPARE(result.status, 0);
    QVERIFY(tree().contains(QStringLiteral("removed_Apple.jpg")));
}

// Nothing found is said and is no success: a script learns that a folder or
// an --ext was wrong.
void TestCommandLine::emptyFolderCleansNothing()
{
    // Nothing is copied into the tree first, so the walk finds no file.
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("deeper")});
    QCOMPARE(result.out, QStringList());
    QCOMPARE(result.err, QStringList{QStringLiteral("kelvane: no file to clean was found")});
    // Status 1, not 2: the arguments are valid, but nothing was cleaned.
    QCOMPARE(result.status, 1);
}

void TestCommandLine::usageErrorsExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Each row breaks the usage one way: no target, an unknown option, an option that needs
    // --clean, or a missing value at the end.
    QTest::newRow("nothing to clean") << QStringList{QStringLiteral("--clean")}
                                      << QStringLiteral("kelvane: --clean needs at least one file or folder.");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--clean"), QStringLiteral("--frobnicate"),
                                                   QStringLiteral("a.jpg")}
                                    << QStringLiteral("kelvane: Unknown option 'frobnicate'.");
    QTest::newRow("unknown option, no --clean")
        << QStringList{QStringLiteral("--frobnicate")} << QStringLiteral("kelvane: Unknown option 'frobnicate'.");
    QTest::newRow("--ext without --clean") << QStringList{QStringLiteral("--ext"), QStringLiteral("jpg")}
                                           << QStringLiteral("kelvane: --ext is only used with --clean.");
    QTest::newRow("--ext without pattern")
        << QStringList{QStringLiteral("--clean"), QStringLiteral("a.jpg"), QStringLiteral("--ext")}
        << QStringLiteral("kelvane: Missing value after '--ext'.");
    QTest::newRow("--json without --clean")
        << QStringList{QStringLiteral("--json")} << QStringLiteral("kelvane: --json is only used with --clean.");
    QTest::newRow("--files-from without --clean") << QStringList{QStringLiteral("--files-from"), QStringLiteral("-")}
                                                  << QStringLiteral("kelvane: --files-from is only used with --clean.");
    QTest::newRow("--files-from without a file")
        << QStringList{QStringLiteral("--clean"), QStringLiteral("--files-from")}
        << QStringLiteral("kelvane: Missing value after '--files-from'.");
}

void TestCommandLine::usageErrorsExitWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Result result = run(arguments);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QStringList());
    // Every usage error gives two lines on standard error: the message, then the pointer to
    // --help.
    QCOMPARE(result.err, QStringList({message, QStringLiteral("Try \"kelvane --help\" for more information.")}));
    // A usage error writes nothing to the tree.
    QCOMPARE(tree(), QStringList());
}

void TestCommandLine::helpAndVersion()
{
    const Result help = run({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.first().startsWith(QStringLiteral("Usage: ")));
    QVERIFY(help.out.join(u'\n').contains(QStringLiteral("--clean")));
    QVERIFY(help.out.join(u'\n').contains(QStringLiteral("Show this help and exit.")));
    const Result version = run({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    // KELVANE_VERSION is a string literal joined to the text before it, so the line is the program
    // name, a space and the version.
    QCOMPARE(version.out, QStringList{QStringLiteral("kelvane " KELVANE_VERSION)});
}

void TestCommandLine::helpSpeaksTheSystemLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Diese Hilfe anzeigen und beenden.");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Afficher cette aide et quitter.");
    QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << QStringLiteral("Mostrar esta ajuda e sair.");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("显示此帮助并退出。");
    // With no language given, the help falls back to English.
    QTest::newRow("no language: English") << QString() << QStringLiteral("Show this help and exit.");
}

void TestCommandLine::helpSpeaksTheSystemLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // The second argument sets the language the program is started with.
    const Result help = run({QStringLiteral("--help")}, language);
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.join(u'\n').contains(expected), qPrintable(help.out.join(u'\n')));
}

void TestCommandLine::signalsStopAfterTheCurrentFile_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("status");
    // 128 plus the signal's number, as shells report it: 2 for SIGINT, 15 for SIGTERM.
    QTest::newRow("SIGINT") << int(SIGINT) << 130;
    QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
}

// A signal once the first file is cleaned: the file under way is finished,
// the rest are not reached, nothing hidden is left, and the status says which
// signal stopped the run.
void TestCommandLine::signalsStopAfterTheCurrentFile()
{
    QFETCH(int, signal);
    QFETCH(int, status);
    const QStringList names{QStringLiteral("Apple.jpg"),  QStringLiteral("Nikon.jpg"), QStringLiteral("Google.jpg"),
                            QStringLiteral("Reagan.jpg"), QStringLiteral("XMP.jpg"),   QStringLiteral("IPTC.jpg")};
    // Ten copies cycling through six pictures, named photo00 to photo09 with two zero-padded
    // digits.
    for (int i = 0; i < 10; ++i)
        copyCorpus(names.at(i % names.size()), QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    QProcess process;
    // An empty language, as in the English help row.
    process.setProcessEnvironment(environment(QString()));
    process.setWorkingDirectory(m_photos);
    process.start(QStringLiteral(KELVANE_PROGRAM), {QStringLiteral("--clean"), QStringLiteral(".")});
    QByteArray out;
    // Reads until the first "cleaned " line appears, or until 60 s pass with no output; the check
    // below fails in the second case.
    while (!out.contains("cleaned ") && process.waitForReadyRead(60000))
        out += process.readAllStandardOutput();
    QVERIFY2(out.contains("cleaned "), out.constData());
    // The signal goes to the child's process id only once one file is known to be cleaned.
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(120000));
    // NormalExit means the program handled the signal and chose its own status, rather than being
    // ended by the signal.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QStringList err = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // The last error line states how many of the 10 files were not reached; the count itself may
    // vary from run to run.
    QVERIFY2(!err.isEmpty() && err.last().startsWith(QStringLiteral("kelvane: stopped; "))
                 && err.last().endsWith(QStringLiteral(" of 10 files were not reached.")),
             qPrintable(err.join(u'\n')));
    const QStringList files = tree();
    // Fewer than 10 copies shows the stop came before the end.
    QVERIFY2(files.filter(QStringLiteral("removed_")).size() < 10, qPrintable(files.join(u'\n')));
    // No hidden temporary is left behind after the stop.
    QVERIFY2(files.filter(QStringLiteral(".kelvane-")).isEmpty(), qPrintable(files.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
