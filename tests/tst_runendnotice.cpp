/*
 * Checks when a finished removal run posts a desktop notice and what that notice says. The rule
 * worthNotifying is tried over a table of run lengths and window states. The end-to-end test
 * starts a real run from a shown window while another window holds focus, then reads the notice
 * back from the notification service on a private session bus. That bus must be started, and its
 * address exported in initTestCase, before any code opens the session bus.
 */
#include "app/RunEndNotice.h"
#include "filelist/FileList.h"
#include "app/RemovalRun.h"
#include "testsupport/NotificationStandIn.h"
#include "testsupport/PrivateSessionBus.h"
#include "testsupport/RecordingFolderOpener.h"
#include "testsupport/ShownWindow.h"

#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

// A run that ends while the window is behind another one says so on the
// desktop, through a stand-in notification service on a private bus.
class TestRunEndNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void worthNotifying_data();
    void worthNotifying();
    void aRunEndingBehindAnotherWindowNotifies();

private:
    std::unique_ptr<PrivateSessionBus> m_bus;
};

void TestRunEndNotice::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the run writes no user data.
    QStandardPaths::setTestModeEnabled(true);
    m_bus = std::make_unique<PrivateSessionBus>();
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    // Before anything asks for the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
}

void TestRunEndNotice::worthNotifying_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("worth");
    // The rows sit at the edges. Exactly the minimum with the window behind notifies, one
    // millisecond less does not, and an active window suppresses the notice even at ten times the
    // minimum.
    const qint64 minimum = RunEndNotice::DefaultMinimumMs;
    QTest::newRow("long run, window behind") << minimum << false << true;
    QTest::newRow("long run, window in front") << minimum * 10 << true << false;
    QTest::newRow("short run, window behind") << minimum - 1 << false << false;
    QTest::newRow("short run, window in front") << qint64(0) << true << false;
}

void TestRunEndNotice::worthNotifying()
{
    QFETCH(qint64, elapsed);
    QFETCH(bool, active);
    QFETCH(bool, worth);
    QCOMPARE(RunEndNotice::worthNotifying(elapsed, RunEndNotice::DefaultMinimumMs, active), worth);
}

void TestRunEndNotice::aRunEndingBehindAnotherWindowNotifies()
{
    NotificationStandIn standIn(m_bus->address());
    QVERIFY(standIn.connected());
    // The notification service answers each notice by pressing its button, which drives the
    // folder-opening check at the end.
    standIn.answer = NotificationStandIn::Answer::PressButton;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations/kelvane_en.qm")));
    // The summary and body are compared as English text, so the English translation must load and
    // be installed for the comparisons below.
    QCoreApplication::installTranslator(&english);
    ShownWindow window;
    QVERIFY(window.show());
    QStringList opened;
    window.form->setFolderOpener(std::make_unique<RecordingFolderOpener>(opened));
    // With a zero minimum any run, however short, is long enough, so whether a notice comes
    // depends only on the form's window being inactive.
    window.form->runEndNotice().setMinimumDuration(0);
    QWidget other;
    other.show();
    // The other window must really be active before the run starts; otherwise worthNotifying sees
    // the form in front and no notice comes.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTemporaryDir photos;
    window.form->fileList().append(copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("PNG.png")}, photos.path()));
    window.form->PushButton2_Click();
    // Waits up to a minute for the run to end; the notice may still follow later, hence the
    // polling compare after it.
    QTRY_VERIFY_WITH_TIMEOUT(!window.form->removalRun().RunInProgress(), 60000);
    QTRY_COMPARE(standIn.notices.size(), 1);
    QCOMPARE(standIn.notices.first().summary, QStringLiteral("Metadata removed"));
    QCOMPARE(standIn.notices.first().body, QStringLiteral("2 files cleaned."));
    // The button opens the folder of the copies, as the window's folder opener does.
    QTRY_COMPARE(opened, QStringList{photos.path()});
    // Removed here so the application keeps no pointer to this translator once the local object is
    // destroyed.
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TestRunEndNotice)
#include "tst_runendnotice.moc"
