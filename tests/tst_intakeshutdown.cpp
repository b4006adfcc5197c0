#include "app/Form1.h"
#include "core/SettingsStore.h"
#include "core/WindowPointer.h"
#include "filelist/DirectoryReader.h"
#include "filelist/FileList.h"
#include "filelist/FolderIntake.h"
#include "testsupport/FolderFixture.h"
#include "testsupport/TestSupport.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <memory>

namespace {

// A folder that does not answer, as on a network mount that has gone away:
// the first read waits until the test opens the gate. The wait gives up
// after a minute only so that an intake that does wait fails the test
// instead of hanging it.
class Gate
{
public:
    [[nodiscard]] static DirectoryReader reader(const std::shared_ptr<Gate> &gate)
    {
        return [gate](const QByteArray &folder, DirectoryContents &contents) {
            gate->hang();
            const int failure = readDirectory(folder, contents);
            gate->m_returned = true;
            return failure;
        };
    }

    void open()
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_opened.wakeAll();
    }

    [[nodiscard]] bool entered() const { return m_thread.load() != nullptr; }
    [[nodiscard]] bool returned() const { return m_returned; }
    // The walk's thread; it is never deleted once its intake has left it.
    [[nodiscard]] QThread *thread() const { return m_thread.load(); }

private:
    void hang()
    {
        QMutexLocker lock(&m_mutex);
        m_thread = QThread::currentThread();
        const QDeadlineTimer giveUp(60000);
        while (!m_open && !giveUp.hasExpired())
            m_opened.wait(&m_mutex, giveUp);
    }

    QMutex m_mutex;
    QWaitCondition m_opened;
    bool m_open = false;
    std::atomic<QThread *> m_thread{nullptr};
    std::atomic_bool m_returned{false};
};

// An intake on its own, with what it needs, reading folders through the gate.
struct GatedIntake
{
    GatedIntake(const FolderFixture &tree, const std::shared_ptr<Gate> &gate)
        : settings(tree.path(QStringLiteral("settings.ini")))
        , intake(std::make_unique<FolderIntake>(list, pointer, prompts, settings))
    {
        intake->setDirectoryReader(Gate::reader(gate));
    }

    FileList list;
    WindowPointer pointer;
    ScriptedPrompts prompts;
    SettingsStore settings;
    std::unique_ptr<FolderIntake> intake;
};

} // namespace

// Closing the window, or an intake going away, never waits for a folder walk
// that hangs; the walk ends on its own thread once the folder answers.
class TestIntakeShutdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void intakeGoesAwayWhileTheWalkHangs();
    void windowClosesWhileTheWalkHangs();
    void idleIntakeGoesAwayAtOnce();
    void programEndsWhileAWalkStillHangs();

private:
    [[nodiscard]] bool makePictures() const;

    std::unique_ptr<FolderFixture> m_tree;
    std::shared_ptr<Gate> m_gate;
};

void TestIntakeShutdown::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestIntakeShutdown::init()
{
    m_tree = std::make_unique<FolderFixture>();
    m_gate = std::make_shared<Gate>();
}

void TestIntakeShutdown::cleanup()
{
    m_gate.reset();
    m_tree.reset();
}

bool TestIntakeShutdown::makePictures() const
{
    return m_tree->folders({"pics", "pics/sub"}) && m_tree->files({"pics/a.jpg", "pics/sub/b.jpg"});
}

void TestIntakeShutdown::intakeGoesAwayWhileTheWalkHangs()
{
    QVERIFY(makePictures());
    GatedIntake gated(*m_tree, m_gate);
    auto &intake = gated.intake;
    intake->ListView1_OLEDragDrop({m_tree->path(QStringLiteral("pics")), m_tree->path(QStringLiteral("pics"))});
    QTRY_VERIFY_WITH_TIMEOUT(m_gate->entered(), 20000);
    QVERIFY(intake->isWorking());

    intake.reset();
    QVERIFY2(!m_gate->returned(), "the intake waited for the walk");

    m_gate->open();
    QTRY_VERIFY_WITH_TIMEOUT(m_gate->thread()->isFinished(), 60000);
    QVERIFY(m_gate->returned());
    QCOMPARE(gated.list.count(), 0);
    QCOMPARE(gated.prompts.asked.size(), 0);
}

// The window's own close, then its end as main() has it.
void TestIntakeShutdown::windowClosesWhileTheWalkHangs()
{
    QVERIFY(makePictures());
    QVERIFY(m_tree->folder("program"));
    auto window = std::make_unique<Form1>(std::make_unique<ScriptedPrompts>(), m_tree->path(QStringLiteral("program")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *intake = window->findChild<FolderIntake *>();
    QVERIFY(intake);
    intake->setDirectoryReader(Gate::reader(m_gate));
    intake->ListView1_OLEDragDrop({m_tree->path(QStringLiteral("pics"))});
    QTRY_VERIFY_WITH_TIMEOUT(m_gate->entered(), 20000);

    QVERIFY(window->close());
    window.reset();
    QVERIFY2(!m_gate->returned(), "closing the window waited for the walk");

    m_gate->open();
    QTRY_VERIFY_WITH_TIMEOUT(m_gate->thread()->isFinished(), 60000);
}

// With every action finished the intake ends its thread and takes it along.
void TestIntakeShutdown::idleIntakeGoesAwayAtOnce()
{
    QVERIFY(makePictures());
    GatedIntake gated(*m_tree, m_gate);
    auto &intake = gated.intake;
    m_gate->open();
    intake->ListView1_OLEDragDrop({m_tree->path(QStringLiteral("pics"))});
    QTRY_VERIFY_WITH_TIMEOUT(!intake->isWorking(), 20000);
    QCOMPARE(gated.list.paths(), m_tree->paths({QStringLiteral("pics/a.jpg"), QStringLiteral("pics/sub/b.jpg")}));
    QThread *thread = m_gate->thread();
    QVERIFY(thread);
    QPointer<QThread> watched(thread);
    intake.reset();
    QVERIFY(watched.isNull());
}

// The last test leaves a walk hanging for good: the test program, like the
// program itself, must end without waiting for it, crashing or leaking.
void TestIntakeShutdown::programEndsWhileAWalkStillHangs()
{
    QVERIFY(makePictures());
    GatedIntake gated(*m_tree, m_gate);
    auto &intake = gated.intake;
    intake->ListView1_OLEDragDrop({m_tree->path(QStringLiteral("pics"))});
    QTRY_VERIFY_WITH_TIMEOUT(m_gate->entered(), 20000);
    intake.reset();
    QVERIFY(!m_gate->returned());
}

QTEST_MAIN(TestIntakeShutdown)
#include "tst_intakeshutdown.moc"
