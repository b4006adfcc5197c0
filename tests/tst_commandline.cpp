#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

// `kelvane --clean` and the other options, end to end: the built program
// without a display, on copies of the corpus in a temporary folder.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cleansFilesAndWalksFolders();
    void extensionPatternAsThePromptTakesIt_data();
    void extensionPatternAsThePromptTakesIt();
    void failuresGoToStandardErrorAndExitWithOne_data();
    void failuresGoToStandardErrorAndExitWithOne();
    void emptyFolderCleansNothing();
    void skippedPathsAreSaidAndExitWithOne_data();
    void skippedPathsAreSaidAndExitWithOne();
    void oddNamesOneRecordEach_data();
    void oddNamesOneRecordEach();
    void jsonRecords();
    void filesFrom_data();
    void filesFrom();
    void filesFromTenThousandPaths();
    void chunksExifToolKeepsAreRemoved();
    void uncheckedCopiesExitWithZero();
    void usageErrorsExitWithTwo_data();
    void usageErrorsExitWithTwo();
    void helpAndVersion();
    void helpSpeaksTheSystemLanguage_data();
    void helpSpeaksTheSystemLanguage();
    void signalsStopAfterTheCurrentFile_data();
    void signalsStopAfterTheCurrentFile();

private:
    struct Result
    {
        int status = -1;
        QStringList out;
        QStringList err;
        QByteArray rawOut;
    };
    struct Options
    {
        QString language;
        QByteArray input; // standard input
        bool asOtherUser = false; // as nobody, when the test runs as root
    };
    [[nodiscard]] Result run(const QStringList &arguments, const QString &language = QString());
    [[nodiscard]] Result run(const QStringList &arguments, const Options &options);
    [[nodiscard]] QProcessEnvironment environment(const QString &language) const;
    void writeFile(const QByteArray &relative, const QByteArray &content);
    void copyCorpus(const QString &name, const QString &as);
    [[nodiscard]] QStringList tree() const;

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_photos;
    QString m_temp; // the run's TEMP
};

void TestCommandLine::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_photos = m_root->filePath(QStringLiteral("photos"));
    m_temp = m_root->filePath(QStringLiteral("temp"));
    for (const QString &folder : {QStringLiteral("photos/deeper"), QStringLiteral("home"), QStringLiteral("temp")})
        QVERIFY(QDir(m_root->path()).mkpath(folder));
}

namespace {

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    return 0;
}

} // namespace

// By bytes, as QDir cannot remove names that are not valid UTF-8.
void TestCommandLine::cleanup()
{
    ::chmod(QFile::encodeName(m_photos + QStringLiteral("/locked")).constData(), 0755);
    ::nftw(QFile::encodeName(m_root->path()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    m_root.reset();
}

void TestCommandLine::copyCorpus(const QString &name, const QString &as)
{
    const QString target = m_photos + u'/' + as;
    QVERIFY2(QFile::copy(QStringLiteral(KELVANE_CORPUS "/") + name, target), qPrintable(target));
}

// Every file below the photos folder, relative to it, sorted.
QStringList TestCommandLine::tree() const
{
    QStringList files;
    QDirIterator it(m_photos, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(m_photos).relativeFilePath(it.next()));
    files.sort();
    return files;
}

TestCommandLine::Result TestCommandLine::run(const QStringList &arguments, const QString &language)
{
    Options options;
    options.language = language;
    return run(arguments, options);
}

// A file below the photos folder; the name is bytes, so it need not be UTF-8.
void TestCommandLine::writeFile(const QByteArray &relative, const QByteArray &content)
{
    const QByteArray path = QFile::encodeName(m_photos) + '/' + relative;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY2(fd >= 0, path.constData());
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    QCOMPARE(::close(fd), 0);
}

// No display, the given language, and a home and TEMP of the test's own.
QProcessEnvironment TestCommandLine::environment(const QString &language) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.remove(QStringLiteral("LANGUAGE"));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("HOME"), m_root->filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root->filePath(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("TEMP"), m_temp);
    environment.insert(QStringLiteral("TMPDIR"), m_root->filePath(QStringLiteral("temp")));
    return environment;
}

TestCommandLine::Result TestCommandLine::run(const QStringList &arguments, const Options &options)
{
    QProcess process;
    process.setProcessEnvironment(environment(options.language));
    process.setWorkingDirectory(m_photos);
    if (options.asOtherUser) {
        // Rights that keep root out keep nobody out: the tree is opened to nobody.
        for (const QString &folder : {m_root->path(), m_photos, m_photos + QStringLiteral("/deeper"), m_temp,
                                      m_root->filePath(QStringLiteral("home"))})
            ::chmod(QFile::encodeName(folder).constData(), folder == m_root->path() ? 0755 : 01777);
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                  QStringLiteral(KELVANE_PROGRAM)}
                          + arguments);
    } else {
        process.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    }
    process.write(options.input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        qWarning("kelvane did not finish");
    Result result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const auto lines = [](const QByteArray &bytes) {
        return QString::fromLocal8Bit(bytes).split(u'\n', Qt::SkipEmptyParts);
    };
    result.rawOut = process.readAllStandardOutput();
    result.out = lines(result.rawOut);
    result.err = lines(process.readAllStandardError());
    return result;
}

void TestCommandLine::cleansFilesAndWalksFolders()
{
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    copyCorpus(QStringLiteral("PNG.png"), QStringLiteral("deeper/Picture.PNG"));
    copyCorpus(QStringLiteral("Nikon.jpg"), QStringLiteral("deeper/Nikon.JPEG"));
    copyCorpus(QStringLiteral("Google.jpg"), QStringLiteral("given.jpg"));
    QFile note(m_photos + QStringLiteral("/deeper/note.txt"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.close();
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("given.jpg"), QStringLiteral("deeper")});
    QCOMPARE(result.err, QStringList());
    QCOMPARE(result.out,
             QStringList({QStringLiteral("cleaned given.jpg"), QStringLiteral("cleaned deeper/Nikon.JPEG"),
                          QStringLiteral("cleaned deeper/Picture.PNG")}));
    QCOMPARE(result.status, 0);
    QCOMPARE(tree(),
             QStringList({QStringLiteral("Apple.jpg"), QStringLiteral("deeper/Nikon.JPEG"),
                          QStringLiteral("deeper/Picture.PNG"), QStringLiteral("deeper/note.txt"),
                          QStringLiteral("deeper/removed_Nikon.JPEG"), QStringLiteral("deeper/removed_Picture.PNG"),
                          QStringLiteral("given.jpg"), QStringLiteral("removed_given.jpg")}));
    // The run's tool folder goes when the run is over.
    QCOMPARE(QDir(m_root->filePath(QStringLiteral("temp"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestCommandLine::extensionPatternAsThePromptTakesIt_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("cleaned");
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
        arguments << QStringLiteral("--ext") << QStringLiteral("*") << QStringLiteral(".");
        broken = QStringLiteral("./") + broken;
    } else {
        arguments << QStringLiteral("Apple.jpg") << broken;
    }
    const Result result = run(arguments);
    QCOMPARE(result.status, 1);
    QVERIFY2(result.out.contains(QStringLiteral("failed ") + broken), qPrintable(result.out.join(u'\n')));
    QCOMPARE(result.out.filter(QStringLiteral("cleaned ")).size(), 1);
    const QString reasonLine = QStringLiteral("kelvane: ") + broken + QStringLiteral(": ");
    QVERIFY2(!result.err.isEmpty() && result.err.first().startsWith(reasonLine)
                 && result.err.first().size() > reasonLine.size(),
             qPrintable(result.err.join(u'\n')));
    QCOMPARE(result.err.last(), QStringLiteral("kelvane: 1 of 2 files got no clean copy."));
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
    m_temp = m_root->filePath(QStringLiteral("temp/") + QString(120, u't'));
    QVERIFY(QDir().mkpath(m_temp));
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("Apple.jpg")});
    QCOMPARE(result.out, QStringList{QStringLiteral("cleaned-unchecked Apple.jpg")});
    QCOMPARE(result.err, QStringList());
    QCOMPARE(result.status, 0);
    QVERIFY(tree().contains(QStringLiteral("removed_Apple.jpg")));
}

// Nothing found is said and is no success: a script learns that a folder or
// an --ext was wrong.
void TestCommandLine::emptyFolderCleansNothing()
{
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("deeper")});
    QCOMPARE(result.out, QStringList());
    QCOMPARE(result.err, QStringList{QStringLiteral("kelvane: no file to clean was found")});
    QCOMPARE(result.status, 1);
}

void TestCommandLine::usageErrorsExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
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
    QCOMPARE(result.err, QStringList({message, QStringLiteral("Try \"kelvane --help\" for more information.")}));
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
    QTest::newRow("no language: English") << QString() << QStringLiteral("Show this help and exit.");
}

void TestCommandLine::helpSpeaksTheSystemLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const Result help = run({QStringLiteral("--help")}, language);
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.join(u'\n').contains(expected), qPrintable(help.out.join(u'\n')));
}

// Folders that cannot be read and names that cannot be taken: one line each on
// standard error, "kelvane: PATH: reason", the rest cleaned, exit status 1.
// Rights keep root out of nothing, so as root the program runs as nobody.
void TestCommandLine::skippedPathsAreSaidAndExitWithOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("listed"); // --files-from, given on standard input
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QStringList>("err");
    const QString denied = QStringLiteral("Permission denied");
    const QString notUtf8 = QStringLiteral("the name is not valid UTF-8");
    const QString nothing = QStringLiteral("kelvane: no file to clean was found");
    const QString unreadable = QStringLiteral("kelvane: ./locked: ") + denied;
    QTest::newRow("unreadable subfolder")
        << QStringList{QStringLiteral(".")} << QByteArray()
        << QStringList{QStringLiteral("cleaned ./Apple.jpg"), QStringLiteral("cleaned ./deeper/Nikon.jpg")}
        << QStringList{unreadable, QStringLiteral("kelvane: './deeper/bad'$'\\377''.jpg': ") + notUtf8};
    QTest::newRow("unreadable folder given") << QStringList{QStringLiteral("locked/")} << QByteArray() << QStringList()
                                             << QStringList{QStringLiteral("kelvane: locked: ") + denied, nothing};
    QTest::newRow("name not UTF-8 in a folder")
        << QStringList{QStringLiteral("deeper")} << QByteArray()
        << QStringList{QStringLiteral("cleaned deeper/Nikon.jpg")}
        << QStringList{QStringLiteral("kelvane: 'deeper/bad'$'\\377''.jpg': ") + notUtf8};
    QTest::newRow("name not UTF-8 in --files-from")
        << QStringList{QStringLiteral("--files-from"), QStringLiteral("-")}
        << QByteArray("Apple.jpg\ndeeper/bad\xff.jpg\n") << QStringList{QStringLiteral("cleaned Apple.jpg")}
        << QStringList{QStringLiteral("kelvane: 'deeper/bad'$'\\377''.jpg': ") + notUtf8};
    QTest::newRow("named pipe in a folder")
        << QStringList{QStringLiteral("piped")} << QByteArray()
        << QStringList{QStringLiteral("cleaned piped/Apple.jpg")}
        << QStringList{QStringLiteral("kelvane: piped/stream.jpg: it is a named pipe, not a file")};
    QTest::newRow("mistyped --ext") << QStringList{QStringLiteral("--ext"), QStringLiteral("jgp"), QStringLiteral(".")}
                                    << QByteArray() << QStringList() << QStringList{unreadable, nothing};
}

void TestCommandLine::skippedPathsAreSaidAndExitWithOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, listed);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    copyCorpus(QStringLiteral("Nikon.jpg"), QStringLiteral("deeper/Nikon.jpg"));
    writeFile("deeper/bad\xff.jpg", "not read");
    QVERIFY(QDir(m_photos).mkdir(QStringLiteral("locked")));
    copyCorpus(QStringLiteral("Google.jpg"), QStringLiteral("locked/inside.jpg"));
    QVERIFY(::chmod(QFile::encodeName(m_photos + QStringLiteral("/locked")).constData(), 0) == 0);
    if (arguments.contains(QStringLiteral("piped"))) {
        QVERIFY(QDir(m_photos).mkdir(QStringLiteral("piped")));
        copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("piped/Apple.jpg"));
        QVERIFY(::mkfifo(QFile::encodeName(m_photos + QStringLiteral("/piped/stream.jpg")).constData(), 0600) == 0);
    }
    const bool locking = arguments.contains(QStringLiteral(".")) || arguments.contains(QStringLiteral("locked/"));
    Options options;
    options.input = listed;
    options.asOtherUser = locking && ::geteuid() == 0;
    if (options.asOtherUser && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("Running as root reads every folder, and setpriv, which would run the program as nobody, is missing");
    const Result result = run(QStringList{QStringLiteral("--clean")} + arguments, options);
    ::chmod(QFile::encodeName(m_photos + QStringLiteral("/locked")).constData(), 0755);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, 1);
    QVERIFY(!tree().contains(QStringLiteral("locked/removed_inside.jpg")));
}

// A name with a line break, a tab or ESC is one record: quoted as ls
// --quoting-style=shell-escape quotes it, which the shell reads back to the
// same bytes; with --null written as it is and ended by NUL.
void TestCommandLine::oddNamesOneRecordEach_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("line break") << QByteArray("new\nline.jpg") << QStringLiteral("'new'$'\\n''line.jpg'");
    QTest::newRow("tab and quote") << QByteArray("it's\ta.jpg") << QStringLiteral("'it'\\''s'$'\\t''a.jpg'");
    QTest::newRow("escape sequence") << QByteArray("\x1b[31mred.jpg") << QStringLiteral("''$'\\033''[31mred.jpg'");
    QTest::newRow("carriage return") << QByteArray("cr\r.jpg") << QStringLiteral("'cr'$'\\r''.jpg'");
    QTest::newRow("C1 control") << QByteArray("c1\xc2\x85.jpg") << QStringLiteral("'c1'$'\\302\\205''.jpg'");
    QTest::newRow("plain accents stay") << QByteArray("\xc3\xa9t\xc3\xa9 1.jpg") << QStringLiteral("été 1.jpg");
}

void TestCommandLine::oddNamesOneRecordEach()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, quoted);
    QFile::copy(QStringLiteral(KELVANE_CORPUS "/Apple.jpg"), m_photos + QStringLiteral("/odd.tmp"));
    QVERIFY(::rename(QFile::encodeName(m_photos + QStringLiteral("/odd.tmp")).constData(),
                     (QFile::encodeName(m_photos) + "/deeper/" + name).constData())
            == 0);
    const Result lines = run({QStringLiteral("--clean"), QStringLiteral("deeper")});
    QCOMPARE(lines.status, 0);
    QCOMPARE(lines.rawOut.count('\n'), 1);
    const QByteArray record = lines.rawOut.chopped(1);
    QVERIFY2(record.endsWith(" deeper/" + quoted.toUtf8()) || record.endsWith(" 'deeper/" + quoted.mid(1).toUtf8()),
             record.constData());
    // The shell reads a quoted path back to the name's bytes.
    const QByteArray path = record.mid(record.indexOf(' ') + 1);
    if (path.startsWith('\'')) {
        QProcess shell;
        shell.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"), QStringLiteral("printf %s ") + QString::fromUtf8(path)});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(shell.readAllStandardOutput(), "deeper/" + name);
    } else {
        QCOMPARE(path, "deeper/" + name);
    }

    QVERIFY(QFile::remove(m_photos + QStringLiteral("/deeper/removed_") + QFile::decodeName(name)));
    const Result records = run({QStringLiteral("--clean"), QStringLiteral("--null"), QStringLiteral("deeper")});
    QCOMPARE(records.status, 0);
    QVERIFY2(records.rawOut.endsWith(" deeper/" + name + '\0'), records.rawOut.constData());
    QCOMPARE(records.rawOut.count('\0'), 1);
}

// --json: one object a line for each file, every field present, names intact
// whatever they hold, and the summary last.
void TestCommandLine::jsonRecords()
{
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    const QString odd = QStringLiteral("new\nline \"quoted\" été.jpg");
    copyCorpus(QStringLiteral("Nikon.jpg"), odd);
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("--json"), QStringLiteral("Apple.jpg"), odd,
                               QStringLiteral("missing.jpg")});
    QCOMPARE(result.status, 1);
    const QList<QByteArray> lines = result.rawOut.trimmed().split('\n');
    QCOMPARE(lines.size(), 4);
    QList<QJsonObject> objects;
    for (const QByteArray &line : lines) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), line.constData());
        objects.append(document.object());
    }
    const QStringList fields{QStringLiteral("carried"), QStringLiteral("copy"), QStringLiteral("path"),
                             QStringLiteral("reason"), QStringLiteral("verdict")};
    for (const QJsonObject &object : objects.mid(0, 3))
        QCOMPARE(object.keys(), fields);
    QCOMPARE(objects.at(0).value(QStringLiteral("path")).toString(), QStringLiteral("Apple.jpg"));
    QCOMPARE(objects.at(0).value(QStringLiteral("copy")).toString(), QStringLiteral("removed_Apple.jpg"));
    QCOMPARE(objects.at(0).value(QStringLiteral("verdict")).toString(), QStringLiteral("cleaned"));
    const QJsonObject carried = objects.at(0).value(QStringLiteral("carried")).toObject();
    QCOMPARE(carried.value(QStringLiteral("gps")).toBool(), true);
    QCOMPARE(carried.value(QStringLiteral("gpsPosition")).toString(), QStringLiteral("53.38285, -1.45668"));
    QCOMPARE(carried.value(QStringLiteral("latitude")).toDouble(), 53.38285);
    QCOMPARE(carried.value(QStringLiteral("camera")).toString(), QStringLiteral("Apple iPhone 7"));
    for (const char *key : {"serial", "dates", "people", "software", "descriptions"})
        QVERIFY2(carried.value(QLatin1String(key)).isBool(), key);
    for (const char *key : {"previews", "otherFields"})
        QVERIFY2(carried.value(QLatin1String(key)).isDouble(), key);
    QCOMPARE(objects.at(1).value(QStringLiteral("path")).toString(), odd);
    QCOMPARE(objects.at(2).value(QStringLiteral("verdict")).toString(), QStringLiteral("failed"));
    QVERIFY(objects.at(2).value(QStringLiteral("copy")).isNull());
    QVERIFY(objects.at(2).value(QStringLiteral("carried")).isNull());
    QVERIFY(!objects.at(2).value(QStringLiteral("reason")).toString().isEmpty());
    const QJsonObject summary = objects.at(3).value(QStringLiteral("summary")).toObject();
    QCOMPARE(summary.value(QStringLiteral("files")).toInt(), 3);
    QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("cleaned")).toInt()
                 + summary.value(QStringLiteral("cleanedUnchecked")).toInt(),
             2);
    QCOMPARE(summary.value(QStringLiteral("carried")).toObject().value(QStringLiteral("gps")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("status")).toInt(), 1);
}

void TestCommandLine::filesFrom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("list"); // written to list.txt, or given on standard input
    QTest::addColumn<bool>("onStandardInput");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("lines") << QStringList{QStringLiteral("--files-from"), QStringLiteral("list.txt")}
                           << QByteArray("a.jpg\n\nsp ace.jpg\n") << false
                           << QByteArray("cleaned a.jpg\ncleaned sp ace.jpg\n");
    QTest::newRow("after the arguments") << QStringList{QStringLiteral("b.jpg"),
                                                        QStringLiteral("--files-from=list.txt")}
                                         << QByteArray("a.jpg") << false
                                         << QByteArray("cleaned b.jpg\ncleaned a.jpg\n");
    QTest::newRow("NUL-separated, a line break in a name")
        << QStringList{QStringLiteral("--null"), QStringLiteral("--files-from"), QStringLiteral("list.txt")}
        << QByteArray("a.jpg\0new\nline.jpg\0", 19) << false
        << QByteArray("cleaned a.jpg\0cleaned new\nline.jpg\0", 35);
    QTest::newRow("standard input") << QStringList{QStringLiteral("--files-from"), QStringLiteral("-")}
                                    << QByteArray("b.jpg\n") << true << QByteArray("cleaned b.jpg\n");
}

void TestCommandLine::filesFrom()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, list);
    QFETCH(bool, onStandardInput);
    QFETCH(QByteArray, out);
    for (const char *name : {"a.jpg", "b.jpg", "sp ace.jpg", "new\nline.jpg"})
        copyCorpus(QStringLiteral("Apple.jpg"), QString::fromUtf8(name));
    Options options;
    if (onStandardInput)
        options.input = list;
    else
        writeFile("list.txt", list);
    const Result result = run(QStringList{QStringLiteral("--clean")} + arguments, options);
    QCOMPARE(result.rawOut, out);
    QCOMPARE(result.status, 0);
}

// Far more paths than a command line holds; only a few are photos, as each
// costs a run of ExifTool, the others a refusal each. Every path gets its
// record, in order.
void TestCommandLine::filesFromTenThousandPaths()
{
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("photo.jpg"));
    QByteArray list;
    QByteArray expected;
    for (int index = 0; index < 10000; ++index) {
        QByteArray name = "missing-" + QByteArray::number(index) + ".jpg";
        if (index % 5000 == 0 || index == 9999) {
            name = "linked-" + QByteArray::number(index) + ".jpg";
            QVERIFY(::link(QFile::encodeName(m_photos + QStringLiteral("/photo.jpg")).constData(),
                           (QFile::encodeName(m_photos) + '/' + name).constData())
                    == 0);
            expected += "cleaned " + name + '\0';
        } else {
            expected += "failed " + name + '\0';
        }
        list += name + '\0';
    }
    writeFile("list.txt", list);
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("--null"), QStringLiteral("--files-from"),
                               QStringLiteral("list.txt")});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.rawOut.count('\0'), 10000);
    QVERIFY(result.rawOut == expected);
    QCOMPARE(result.err.last(), QStringLiteral("kelvane: 9997 of 10000 files got no clean copy."));
}

void TestCommandLine::signalsStopAfterTheCurrentFile_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("status");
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
    for (int i = 0; i < 10; ++i)
        copyCorpus(names.at(i % names.size()), QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    QProcess process;
    process.setProcessEnvironment(environment(QString()));
    process.setWorkingDirectory(m_photos);
    process.start(QStringLiteral(KELVANE_PROGRAM), {QStringLiteral("--clean"), QStringLiteral(".")});
    QByteArray out;
    while (!out.contains("cleaned ") && process.waitForReadyRead(60000))
        out += process.readAllStandardOutput();
    QVERIFY2(out.contains("cleaned "), out.constData());
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QStringList err = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!err.isEmpty() && err.last().startsWith(QStringLiteral("kelvane: stopped; "))
                 && err.last().endsWith(QStringLiteral(" of 10 files were not reached.")),
             qPrintable(err.join(u'\n')));
    const QStringList files = tree();
    QVERIFY2(files.filter(QStringLiteral("removed_")).size() < 10, qPrintable(files.join(u'\n')));
    QVERIFY2(files.filter(QStringLiteral(".kelvane-")).isEmpty(), qPrintable(files.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
