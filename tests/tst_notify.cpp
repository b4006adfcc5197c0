#include "testsupport/NotificationStandIn.h"
#include "testsupport/PrivateSessionBus.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// `kelvane --clean --notify`, the built program on a private session bus
// whose notification service and file manager are the test's stand-ins.
class TestNotify : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void oneNotificationWithTheCounts_data();
    void oneNotificationWithTheCounts();
    void theButtonOpensTheFolderOfTheCopies_data();
    void theButtonOpensTheFolderOfTheCopies();
    void withoutButtonsTheProgramEndsAtOnce();
    void withoutServiceItPrintsAsBefore_data();
    void withoutServiceItPrintsAsBefore();

private:
    // What run() collects from one finished child: its exit code and its stdout and stderr split
    // into non-empty lines.
    struct Result
    {
        // Stays -1 when the child crashed or was killed rather than exiting normally.
        int status = -1;
        QStringList out;
        QStringList err;
    };
    // Private gives the child the test's bus address; None gives it no session bus at all.
    enum class Bus
    {
        Private,
        None
    };
    [[nodiscard]] Result run(const QStringList &arguments, Bus bus = Bus::Private);
    void addPhoto(const QString &corpusName, const QString &as);
    void addNotAPhoto(const QString &as);

    // m_bus lives across all tests; m_root and m_standIn are replaced in every init().
    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<NotificationStandIn> m_standIn;
    QString m_photos;
};

void TestNotify::initTestCase()
{
    // If dbus-daemon could not start, the address is empty and the whole test case stops here.
    m_bus = std::make_unique<PrivateSessionBus>();
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
}

void TestNotify::init()
{
    // A fresh root per test, so no files or config from an earlier test reach the next run.
    m_root = std::make_unique<QTemporaryDir>();
    m_photos = m_root->filePath(QStringLiteral("photos"));
    for (const QString &folder :
         {QStringLiteral("photos"), QStringLiteral("home"), QStringLiteral("temp"), QStringLiteral("runtime")})
        QVERIFY(QDir(m_root->path()).mkpath(folder));
    // The runtime folder is limited to its owner, as the XDG base directory rules require for
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(m_root->filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_standIn = std::make_unique<NotificationStandIn>(m_bus->address());
    QVERIFY(m_standIn->connected());
}

void TestNotify::cleanup()
{
    m_standIn.reset();
}

void TestNotify::addPhoto(const QString &corpusName, const QString &as)
{
    // KELVANE_CORPUS is a build-time path to the sample images; the copy keeps the corpus bytes
    // under the test's chosen name.
    const QString target = m_photos + u'/' + as;
    QVERIFY2(QFile::copy(QStringLiteral(KELVANE_CORPUS "/") + corpusName, target), qPrintable(target));
}

void TestNotify::addNotAPhoto(const QString &as)
{
    // A text file under a photo name, so the program reports it as a file it could not clean.
    QFile file(m_photos + u'/' + as);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("just text\n");
}

TestNotify::Result TestNotify::run(const QStringList &arguments, Bus bus)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Display, locale and bus variables are removed so the child runs without a display, prints
    // untranslated messages, and reaches no session bus unless one is added below.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_ALL", "LC_MESSAGES",
                             "LANGUAGE", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(name));
    if (bus == Bus::Private)
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
    // Home, config and temp folders all point inside the test root, so the child writes nothing
    // outside it.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root->filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("HOME"), m_root->filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root->filePath(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("TEMP"), m_root->filePath(QStringLiteral("temp")));
    environment.insert(QStringLiteral("TMPDIR"), m_root->filePath(QStringLiteral("temp")));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Relative arguments such as "." or "Apple.jpg" resolve inside the photos folder.
    process.setWorkingDirectory(m_photos);
    // The spy exists before start(), so a child that exits at once is still seen.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    // The stand-ins answer from this event loop while the program runs.
    if (!finished.wait(120000))
        qWarning("kelvane did not finish");
    Result result;
    // A crash reports -1 instead of whatever exitCode() would return.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const auto lines = [](const QByteArray &bytes) {
        // Empty lines, including the one after the last newline, are dropped, so a silent stream
        // gives an empty list.
        return QString::fromLocal8Bit(bytes).split(u'\n', Qt::SkipEmptyParts);
    };
    result.out = lines(process.readAllStandardOutput());
    result.err = lines(process.readAllStandardError());
    return result;
}

void TestNotify::oneNotificationWithTheCounts_data()
{
    QTest::addColumn<QStringList>("photos");
    QTest::addColumn<QStringList>("notPhotos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("button");
    const QStringList two{QStringLiteral("Apple.jpg"), QStringLiteral("PNG.png")};
    QTest::newRow("all cleaned") << two << QStringList() << 0 << QStringLiteral("Metadata removed")
                                 << QStringLiteral("2 files cleaned.") << true;
    QTest::newRow("one failed") << QStringList{QStringLiteral("Apple.jpg")} << QStringList{QStringLiteral("text.jpg")}
                                << 1 << QStringLiteral("Some photos could not be cleaned")
                                << QStringLiteral("1 file cleaned.\n1 file could not be cleaned.") << true;
    // When nothing was cleaned there is no copy to show, so no button is expected.
    QTest::newRow("all failed") << QStringList() << QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.png")} << 1
                                << QStringLiteral("Some photos could not be cleaned")
                                << QStringLiteral("2 files could not be cleaned.") << false;
}

void TestNotify::oneNotificationWithTheCounts()
{
    QFETCH(QStringList, photos);
    QFETCH(QStringList, notPhotos);
    QFETCH(int, status);
    QFETCH(QString, summary);
    QFETCH(QString, body);
    QFETCH(bool, button);
    for (const QString &name : photos)
        addPhoto(name, name);
    for (const QString &name : notPhotos)
        addNotAPhoto(name);
    m_standIn->answer = NotificationStandIn::Answer::Close;
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("--notify"), QStringLiteral(".")});
    QCOMPARE(result.status, status);
    // The lines on standard output stay as they are without --notify.
    QCOMPARE(result.out.size(), photos.size() + notPhotos.size());
    QCOMPARE(m_standIn->notices.size(), 1);
    const NotificationStandIn::Notice &notice = m_standIn->notices.first();
    QCOMPARE(notice.appName, QStringLiteral("Kelvane"));
    QCOMPARE(notice.summary, summary);
    QCOMPARE(notice.body, body);
    const QStringList actions =
        button ? QStringList{QStringLiteral("button"), QStringLiteral("Open Folder")} : QStringList();
    QCOMPARE(notice.actions, actions);
    // The desktop-entry hint must name the program's application id.
    QCOMPARE(notice.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("app.kelvane.Kelvane"));
    QCOMPARE(m_standIn->shownFolders, QStringList());
}

void TestNotify::theButtonOpensTheFolderOfTheCopies_data()
{
    QTest::addColumn<int>("answer");
    // The answer is stored as an int in the data table and cast back to the enum in the test.
    QTest::newRow("pressed after the reply") << int(NotificationStandIn::Answer::PressButton);
    // The press may come before the reply that names the notification.
    QTest::newRow("pressed before the reply") << int(NotificationStandIn::Answer::PressButtonAtOnce);
}

void TestNotify::theButtonOpensTheFolderOfTheCopies()
{
    QFETCH(int, answer);
    // broken.jpg comes first on the command line and fails, so the first copy made is the one
    // inside trip.
    QVERIFY(QDir(m_photos).mkdir(QStringLiteral("trip")));
    addNotAPhoto(QStringLiteral("broken.jpg"));
    addPhoto(QStringLiteral("Apple.jpg"), QStringLiteral("trip/Apple.jpg"));
    m_standIn->answer = NotificationStandIn::Answer(answer);
    const Result result = run(
        {QStringLiteral("--clean"), QStringLiteral("--notify"), QStringLiteral("broken.jpg"), QStringLiteral("trip")});
    QCOMPARE(result.status, 1);
    QCOMPARE(m_standIn->notices.size(), 1);
    // The folder of the first copy, not of the first file.
    QCOMPARE(m_standIn->shownFolders, QStringList{QDir(m_photos).filePath(QStringLiteral("trip"))});
    // The cleaned copy sits next to its source with a "removed_" prefix.
    QVERIFY(QFile::exists(m_photos + QStringLiteral("/trip/removed_Apple.jpg")));
}

void TestNotify::withoutButtonsTheProgramEndsAtOnce()
{
    addPhoto(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    m_standIn->showsActions = false;
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("--notify"), QStringLiteral("Apple.jpg")});
    QCOMPARE(result.status, 0);
    QCOMPARE(m_standIn->notices.size(), 1);
    QCOMPARE(m_standIn->notices.first().actions, QStringList());
}

void TestNotify::withoutServiceItPrintsAsBefore_data()
{
    QTest::addColumn<bool>("busRuns");
    QTest::newRow("no session bus") << false;
    QTest::newRow("no notification service on the bus") << true;
}

void TestNotify::withoutServiceItPrintsAsBefore()
{
    QFETCH(bool, busRuns);
    m_standIn.reset();
    addPhoto(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("--notify"), QStringLiteral("Apple.jpg")},
                              busRuns ? Bus::Private : Bus::None);
    // The output must match the output without --notify, and no warning about the missing service
    // may reach stderr.
    QCOMPARE(result.out, QStringList{QStringLiteral("cleaned Apple.jpg")});
    QCOMPARE(result.err, QStringList());
    QCOMPARE(result.status, 0);
}

QTEST_GUILESS_MAIN(TestNotify)
#include "tst_notify.moc"
