#include "app/Form1.h"
#include "app/SingleInstance.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <sys/stat.h>

// One window per user and display: a later start hands its paths to the
// window that listens in the user's private runtime folder.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void socketLivesInThePrivateRuntimeFolder();
    void unsafeRuntimeFolderGivesNoSocket_data();
    void unsafeRuntimeFolderGivesNoSocket();
    void withoutRuntimeFolderAPrivateOneOfOurs();
    void handOverReachesTheListener();
    void nobodyListeningMeansNoHandOver();
    void secondStartOfTheProgramReachesTheWindow();
    void openedPathsAreListedAsADropListsThem();

private:
    [[nodiscard]] QStringList handOverInThread(const QString &socket, const QStringList &paths, bool *taken);

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_runtime;
    QByteArray m_oldRuntime;
};

void TestSingleInstance::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_runtime = m_root->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(m_runtime));
    QVERIFY(QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
}

void TestSingleInstance::cleanup()
{
    qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
}

void TestSingleInstance::socketLivesInThePrivateRuntimeFolder()
{
    QString problem;
    const QString socket = SingleInstance::socketPath(&problem);
    QCOMPARE(problem, QString());
    QCOMPARE(QFileInfo(socket).absolutePath(), m_runtime);
    QVERIFY(QFileInfo(socket).fileName().startsWith(QStringLiteral("kelvane-")));
    // Another display, another window.
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", display + "7");
    QVERIFY(SingleInstance::socketPath() != socket);
    qputenv("DISPLAY", display);
}

void TestSingleInstance::unsafeRuntimeFolderGivesNoSocket_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("others may enter") << QStringLiteral("mode 755");
    QTest::newRow("a link to a private folder") << QStringLiteral("link");
    QTest::newRow("missing") << QStringLiteral("missing");
}

void TestSingleInstance::unsafeRuntimeFolderGivesNoSocket()
{
    QFETCH(QString, kind);
    QString folder = m_runtime;
    if (kind == QStringLiteral("mode 755")) {
        QVERIFY(::chmod(QFile::encodeName(m_runtime).constData(), 0755) == 0);
    } else if (kind == QStringLiteral("link")) {
        folder = m_root->filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(m_runtime, folder));
    } else {
        folder = m_root->filePath(QStringLiteral("missing"));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    QString problem;
    QCOMPARE(SingleInstance::socketPath(&problem), QString());
    QVERIFY2(problem.contains(folder), qPrintable(problem));
}

void TestSingleInstance::withoutRuntimeFolderAPrivateOneOfOurs()
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_root->path()));
    const QString socket = SingleInstance::socketPath();
    qputenv("TMPDIR", oldTemp);
    QVERIFY(!socket.isEmpty());
    const QString folder = QFileInfo(socket).absolutePath();
    QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(m_root->path()).absoluteFilePath());
    struct stat info
    {
    };
    QVERIFY(::lstat(QFile::encodeName(folder).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0700));
}

// The sender blocks until the window answers, so it runs on a thread of its own.
QStringList TestSingleInstance::handOverInThread(const QString &socket, const QStringList &paths, bool *taken)
{
    SingleInstance instance;
    if (!instance.listen(socket))
        return {QStringLiteral("not listening")};
    QSignalSpy received(&instance, &SingleInstance::pathsReceived);
    auto sent = std::async(std::launch::async, [socket, paths] { return SingleInstance::handOver(socket, paths); });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    *taken = sent.get();
    if (received.isEmpty())
        return {QStringLiteral("nothing received")};
    return received.first().first().toStringList();
}

void TestSingleInstance::handOverReachesTheListener()
{
    const QString socket = SingleInstance::socketPath();
    const QStringList paths{QStringLiteral("/photos/été à Lisboa.jpg"), QStringLiteral("/photos/line\nbreak.png"),
                            QStringLiteral("/photos")};
    bool taken = false;
    QCOMPARE(handOverInThread(socket, paths, &taken), paths);
    QVERIFY(taken);
    bool takenEmpty = false;
    QCOMPARE(handOverInThread(socket, {}, &takenEmpty), QStringList());
    QVERIFY(takenEmpty);
}

void TestSingleInstance::nobodyListeningMeansNoHandOver()
{
    const QString socket = SingleInstance::socketPath();
    QVERIFY(!SingleInstance::handOver(socket, {QStringLiteral("/a.jpg")}));
    // A socket file left behind by a window that is gone does not stop the next one.
    {
        SingleInstance gone;
        QVERIFY(gone.listen(socket));
    }
    QFile stale(socket);
    if (!stale.exists()) {
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
    }
    SingleInstance next;
    QVERIFY(next.listen(socket));
    QVERIFY(next.isListening());
}

void TestSingleInstance::secondStartOfTheProgramReachesTheWindow()
{
    SingleInstance instance;
    QVERIFY(instance.listen(SingleInstance::socketPath()));
    QSignalSpy received(&instance, &SingleInstance::pathsReceived);
    QDir(m_root->path()).mkdir(QStringLiteral("work"));
    QProcess second;
    second.setWorkingDirectory(m_root->filePath(QStringLiteral("work")));
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(KELVANE_PROGRAM),
                 {QStringLiteral("relative.jpg"), m_root->filePath(QStringLiteral("absolute folder"))});
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toStringList(),
             QStringList({m_root->filePath(QStringLiteral("work/relative.jpg")),
                          m_root->filePath(QStringLiteral("absolute folder"))}));
}

void TestSingleInstance::openedPathsAreListedAsADropListsThem()
{
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    const QString folder = m_root->filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/deeper")));
    QVERIFY(QFile::copy(QStringLiteral(KELVANE_CORPUS "/Apple.jpg"), folder + QStringLiteral("/deeper/b.jpg")));
    QVERIFY(QFile::copy(QStringLiteral(KELVANE_CORPUS "/PNG.png"), m_root->filePath(QStringLiteral("a.png"))));
    Form1 window(std::make_unique<ScriptedPrompts>(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    SingleInstance instance;
    QVERIFY(instance.listen(SingleInstance::socketPath()));
    connect(&instance, &SingleInstance::pathsReceived, &window, &Form1::openPaths);
    window.openPaths({m_root->filePath(QStringLiteral("a.png"))});
    bool taken = false;
    auto sent = std::async(std::launch::async,
                           [folder] { return SingleInstance::handOver(SingleInstance::socketPath(), {folder}); });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    taken = sent.get();
    QVERIFY(taken);
    QTRY_COMPARE(window.fileList().paths(),
                 QStringList({m_root->filePath(QStringLiteral("a.png")), folder + QStringLiteral("/deeper/b.jpg")}));
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
