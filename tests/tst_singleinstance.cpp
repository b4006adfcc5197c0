/*
 * Tests the single-window handover. The first window listens on a local socket in a private
 * runtime folder, and a later start sends its paths over it with SingleInstance::handOver, which
 * returns whether they were taken. The socket path depends on the runtime folder and the display,
 * and none is given when the folder is unsafe. The listener reads a framed greeting and path list
 * and emits pathsReceived. It drops peers that send too much, too little, the wrong greeting or
 * nothing in time, and keeps at most four connections. init gives each test its own mode 0700
 * runtime folder, and cleanup restores the variable.
 */
#include "app/Form1.h"
#include "app/SingleInstance.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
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
    void misbehavingPeersAreDropped_data();
    void misbehavingPeersAreDropped();
    void largestMessageIsTaken();
    void atMostFourConnectionsAtOnce();

private:
    [[nodiscard]] QStringList handOverInThread(const QString &socket, const QStringList &paths, bool *taken);

    std::unique_ptr<QTemporaryDir> m_root;
    // The runtime folder for the current test; m_oldRuntime holds the variable's earlier value for
    // cleanup.
    QString m_runtime;
    QByteArray m_oldRuntime;
};

void TestSingleInstance::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_runtime = m_root->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(m_runtime));
    // Access for the owner only, the mode socketPath requires; the unsafe cases below break it.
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
    // The socket sits directly in the runtime folder, not in a subfolder.
    QCOMPARE(QFileInfo(socket).absolutePath(), m_runtime);
    QVERIFY(QFileInfo(socket).fileName().startsWith(QStringLiteral("kelvane-")));
    // Another display, another window.
    const QByteArray display = qgetenv("DISPLAY");
    // Appending a character gives a different display, which must give a different socket name;
    // DISPLAY is restored afterwards.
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
        // Group and others can enter and read the folder, which is enough to refuse it.
        QVERIFY(::chmod(QFile::encodeName(m_runtime).constData(), 0755) == 0);
    } else if (kind == QStringLiteral("link")) {
        folder = m_root->filePath(QStringLiteral("link"));
        // A symbolic link is refused even though its target is the private folder.
        QVERIFY(QFile::link(m_runtime, folder));
    } else {
        folder = m_root->filePath(QStringLiteral("missing"));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    QString problem;
    QCOMPARE(SingleInstance::socketPath(&problem), QString());
    // The problem text must name the folder that was refused.
    QVERIFY2(problem.contains(folder), qPrintable(problem));
}

void TestSingleInstance::withoutRuntimeFolderAPrivateOneOfOurs()
{
    // With no runtime folder, the socket goes into a folder of its own under TMPDIR, which points
    // into the test root here.
    qunsetenv("XDG_RUNTIME_DIR");
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_root->path()));
    const QString socket = SingleInstance::socketPath();
    qputenv("TMPDIR", oldTemp);
    QVERIFY(!socket.isEmpty());
    const QString folder = QFileInfo(socket).absolutePath();
    // The socket's folder lies directly inside the TMPDIR folder.
    QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(m_root->path()).absoluteFilePath());
    struct stat info
    {
    };
    // lstat inspects the folder itself, not a link target, and its permission bits must be exactly
    // 0700.
    QVERIFY(::lstat(QFile::encodeName(folder).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0700));
}

// The sender blocks until the window answers, so it runs on a thread of its own.
QStringList TestSingleInstance::handOverInThread(const QString &socket, const QStringList &paths, bool *taken)
{
    SingleInstance instance;
    // If listening fails, the marker string makes the caller's compare fail with a readable value.
    if (!instance.listen(socket))
        return {QStringLiteral("not listening")};
    QSignalSpy received(&instance, &SingleInstance::pathsReceived);
    // The paths are captured by value, so the sending thread has its own copy of the list.
    auto sent = std::async(std::launch::async, [socket, paths] { return SingleInstance::handOver(socket, paths); });
    // Polling with qWait keeps this thread's event loop running, so the listener can accept and
    // read while the sender waits.
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    *taken = sent.get();
    if (received.isEmpty())
        return {QStringLiteral("nothing received")};
    // The first argument of the first signal, which is the received path list.
    return received.first().first().toStringList();
}

void TestSingleInstance::handOverReachesTheListener()
{
    const QString socket = SingleInstance::socketPath();
    // Non-ASCII letters, a line break inside a name and a bare folder must all arrive unchanged.
    const QStringList paths{QStringLiteral("/photos/été à Lisboa.jpg"), QStringLiteral("/photos/line\nbreak.png"),
                            QStringLiteral("/photos")};
    bool taken = false;
    QCOMPARE(handOverInThread(socket, paths, &taken), paths);
    QVERIFY(taken);
    bool takenEmpty = false;
    // An empty list is still a valid message and is taken.
    QCOMPARE(handOverInThread(socket, {}, &takenEmpty), QStringList());
    QVERIFY(takenEmpty);
}

void TestSingleInstance::nobodyListeningMeansNoHandOver()
{
    const QString socket = SingleInstance::socketPath();
    // With nobody listening, handOver returns false.
    QVERIFY(!SingleInstance::handOver(socket, {QStringLiteral("/a.jpg")}));
    // A socket file left behind by a window that is gone does not stop the next one.
    {
        SingleInstance gone;
        QVERIFY(gone.listen(socket));
    }
    QFile stale(socket);
    // If the gone listener removed its socket file, an empty file is made in its place, so listen
    // always meets an existing file.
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
    // The real program is started in a working folder, with one relative and one absolute path.
    second.start(QStringLiteral(KELVANE_PROGRAM),
                 {QStringLiteral("relative.jpg"), m_root->filePath(QStringLiteral("absolute folder"))});
    // It must hand over and exit on its own within 30 seconds, with code 0.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(received.size(), 1);
    // The relative path arrives resolved against the second start's working folder.
    QCOMPARE(received.first().first().toStringList(),
             QStringList({m_root->filePath(QStringLiteral("work/relative.jpg")),
                          m_root->filePath(QStringLiteral("absolute folder"))}));
}

void TestSingleInstance::openedPathsAreListedAsADropListsThem()
{
    QTemporaryDir configuration;
    // The window reads and writes settings, so they go to a throwaway configuration folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    const QString folder = m_root->filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/deeper")));
    QVERIFY(QFile::copy(QStringLiteral(KELVANE_CORPUS "/Apple.jpg"), folder + QStringLiteral("/deeper/b.jpg")));
    QVERIFY(QFile::copy(QStringLiteral(KELVANE_CORPUS "/PNG.png"), m_root->filePath(QStringLiteral("a.png"))));
    Form1 window(std::make_unique<ScriptedPrompts>(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    SingleInstance instance;
    QVERIFY(instance.listen(SingleInstance::socketPath()));
    // Received paths go through the same openPaths the window uses itself.
    connect(&instance, &SingleInstance::pathsReceived, &window, &Form1::openPaths);
    // The file opened directly comes first in the list.
    window.openPaths({m_root->filePath(QStringLiteral("a.png"))});
    bool taken = false;
    auto sent = std::async(std::launch::async,
                           [folder] { return SingleInstance::handOver(SingleInstance::socketPath(), {folder}); });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    taken = sent.get();
    QVERIFY(taken);
    // The handed-over folder is searched down to its subfolder, and its picture is added after the
    // earlier file.
    QTRY_COMPARE(window.fileList().paths(),
                 QStringList({m_root->filePath(QStringLiteral("a.png")), folder + QStringLiteral("/deeper/b.jpg")}));
    // The window is visible after the handover, although the test never showed it.
    QVERIFY(window.isVisible());
}

namespace {

// A message as a later start frames it: the body, itself a byte array holding
// the greeting and the paths.
QByteArray framed(const QByteArray &greeting, const QStringList &paths)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream << greeting << paths;
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    // A QByteArray is written as a 32-bit big-endian length followed by its bytes, so the frame's
    // first four bytes announce the body size.
    out << body;
    return frame;
}

// A later start to the window this test listens with; true when it was taken.
bool handOverWhileListening(const QStringList &paths)
{
    auto sent = std::async(std::launch::async,
                           [paths] { return SingleInstance::handOver(SingleInstance::socketPath(), paths); });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    return sent.get();
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes;
    // QDataStream writes integers big-endian by default, which gives the four-byte length prefix
    // on its own.
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

} // namespace

// A raw peer on the socket that does not keep to the protocol: the window drops
// it, lists nothing and goes on listening.
void TestSingleInstance::misbehavingPeersAreDropped_data()
{
    QTest::addColumn<QByteArray>("sent");
    // Connects and sends nothing, so the read timeout has to end the connection.
    QTest::newRow("says nothing") << QByteArray();
    // Nine bytes: the four-byte length and only five bytes of the body.
    QTest::newRow("stops half-way") << framed("kelvane-open-1", {QStringLiteral("/a.jpg")}).left(9);
    // The announced length exceeds 1 MB by one byte.
    QTest::newRow("announces more than 1 MB") << bigEndian(1024 * 1024 + 1) + QByteArray(64, 'x');
    // 0xffffffff is how QDataStream marks a null byte array.
    QTest::newRow("announces a null body") << bigEndian(0xffffffff);
    // A properly framed body whose greeting is not the expected one.
    QTest::newRow("another greeting") << framed("someone-else", {QStringLiteral("/a.jpg")});
    // A 20-byte body whose contents must not be accepted as a greeting and paths.
    QTest::newRow("paths cut short") << bigEndian(20) + QByteArray(20, '\x7f');
}

void TestSingleInstance::misbehavingPeersAreDropped()
{
    QFETCH(QByteArray, sent);
    SingleInstance instance;
    // A short timeout, so the silent and half-sent cases end quickly.
    instance.setReadTimeout(300);
    QVERIFY(instance.listen(SingleInstance::socketPath()));
    QSignalSpy received(&instance, &SingleInstance::pathsReceived);
    QLocalSocket peer;
    QSignalSpy gone(&peer, &QLocalSocket::disconnected);
    peer.connectToServer(SingleInstance::socketPath());
    QVERIFY(peer.waitForConnected(3000));
    peer.write(sent);
    peer.flush();
    // The window closes the connection, and the peer receives no answer bytes.
    QVERIFY(gone.wait(10000));
    QCOMPARE(peer.readAll(), QByteArray());
    // The dropped connection is no longer counted.
    QTRY_COMPARE(instance.connectionCount(), 0);
    QCOMPARE(received.size(), 0);
    // The next start is still heard.
    QVERIFY(handOverWhileListening({QStringLiteral("/b.jpg")}));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toStringList(), QStringList{QStringLiteral("/b.jpg")});
}

// Hundreds of long paths fit in the largest message.
void TestSingleInstance::largestMessageIsTaken()
{
    QStringList paths;
    // Each path has 4001 characters, about 8006 bytes in the stream (a 4-byte length plus two
    // bytes per character). The loop stops once the frame is within 8200 bytes of 1 MB, so the
    // last path cannot push it past the limit.
    while (framed("kelvane-open-1", paths).size() + 8200 < 1024 * 1024)
        paths.append(u'/' + QString(4000, QChar(char16_t(u'a' + paths.size() % 26))));
    // About 130 such paths fit, well over 100.
    QVERIFY(paths.size() > 100);
    bool taken = false;
    QCOMPARE(handOverInThread(SingleInstance::socketPath(), paths, &taken), paths);
    QVERIFY(taken);
}

// Four silent peers fill the window's connections: a fifth is dropped at once;
// once the four are gone for want of a message, a start is heard again.
void TestSingleInstance::atMostFourConnectionsAtOnce()
{
    SingleInstance instance;
    // One second of silence ends a connection, so the four silent peers are dropped within the
    // wait below.
    instance.setReadTimeout(1000);
    QVERIFY(instance.listen(SingleInstance::socketPath()));
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int index = 0; index < 4; ++index) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(SingleInstance::socketPath());
        QVERIFY(silent.back()->waitForConnected(3000));
    }
    // The count reaches 4 once the listener has accepted all four.
    QTRY_COMPARE(instance.connectionCount(), 4);
    QLocalSocket fifth;
    QSignalSpy fifthGone(&fifth, &QLocalSocket::disconnected);
    fifth.connectToServer(SingleInstance::socketPath());
    QVERIFY(fifth.waitForConnected(3000));
    // The fifth connects at socket level but is then closed, while the count stays at 4.
    QVERIFY(fifthGone.wait(10000));
    QCOMPARE(instance.connectionCount(), 4);
    // After the timeout all four are dropped, and each socket ends up unconnected.
    QTRY_COMPARE_WITH_TIMEOUT(instance.connectionCount(), 0, 10000);
    for (const auto &peer : silent)
        QCOMPARE(peer->state(), QLocalSocket::UnconnectedState);
    QSignalSpy received(&instance, &SingleInstance::pathsReceived);
    // The freed slots let a new start be heard.
    QVERIFY(handOverWhileListening({QStringLiteral("/c.jpg")}));
    QCOMPARE(received.size(), 1);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
