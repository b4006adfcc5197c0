#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `kelvane --clean` and the other options, end to end: the built program
// without a display, on copies of the corpus in a temporary folder.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleansFilesAndWalksFolders();
    void extensionPatternAsThePromptTakesIt_data();
    void extensionPatternAsThePromptTakesIt();
    void failuresGoToStandardErrorAndExitWithOne_data();
    void failuresGoToStandardErrorAndExitWithOne();
    void emptyFolderCleansNothing();
    void leftoversExitWithOne();
    void uncheckedCopiesExitWithZero();
    void usageErrorsExitWithTwo_data();
    void usageErrorsExitWithTwo();
    void helpAndVersion();
    void helpSpeaksTheSystemLanguage_data();
    void helpSpeaksTheSystemLanguage();

private:
    struct Result
    {
        int status = -1;
        QStringList out;
        QStringList err;
    };
    [[nodiscard]] Result run(const QStringList &arguments, const QString &language = QString());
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
    QProcess process;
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
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_photos);
    process.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    if (!process.waitForFinished(120000))
        qWarning("kelvane did not finish");
    Result result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const auto lines = [](const QByteArray &bytes) {
        return QString::fromLocal8Bit(bytes).split(u'\n', Qt::SkipEmptyParts);
    };
    result.out = lines(process.readAllStandardOutput());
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

// A copy that still holds what ExifTool cannot remove is no clean copy.
void TestCommandLine::leftoversExitWithOne()
{
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    copyCorpus(QStringLiteral("pngtest.png"), QStringLiteral("pngtest.png"));
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("Apple.jpg"), QStringLiteral("pngtest.png")});
    QCOMPARE(result.out, QStringList({QStringLiteral("cleaned Apple.jpg"), QStringLiteral("leftovers pngtest.png")}));
    QVERIFY2(!result.err.isEmpty()
                 && result.err.first().startsWith(QStringLiteral("kelvane: pngtest.png: copy still holds: ")),
             qPrintable(result.err.join(u'\n')));
    QCOMPARE(result.err.last(), QStringLiteral("kelvane: 1 of 2 files got no clean copy."));
    QCOMPARE(result.status, 1);
    QVERIFY(tree().contains(QStringLiteral("removed_pngtest.png")));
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

void TestCommandLine::emptyFolderCleansNothing()
{
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("deeper")});
    QCOMPARE(result.out, QStringList());
    QCOMPARE(result.err, QStringList{QStringLiteral("kelvane: No files added.")});
    QCOMPARE(result.status, 0);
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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
