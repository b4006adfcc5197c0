/*
 * Drives a shown Form1 through QTest to check that a removal run and an "Add All…" walk share one
 * busy state. Each test starts one activity and lets it end while the other still holds. It then
 * checks the pointer shape, and checks that Delete, a double-click and PushButton4 leave the list
 * unchanged until both activities are over. init builds a folder tree and a form that takes
 * ownership of scripted prompts. startRunThatWaits installs a shell tool that blocks until the go
 * file exists, so creating that file is what lets a run end.
 */
#include "app/FileListView.h"
#include "app/Form1.h"
#include "app/RemovalRun.h"
#include "filelist/FileList.h"
#include "filelist/FolderIntake.h"
#include "testsupport/FolderFixture.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

// One busy state for the window: a run or an "Add All…" walk under way. The
// end of one does not end the other's: Delete, a double-click and "Clear List"
// stay off, and the pointer stays the hourglass, until both are over.
class TestBusyState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void walkEndingDuringARun();
    void runEndingDuringAWalk();

private:
    // True when none of the three removing actions changed the list.
    [[nodiscard]] bool removingDoesNothing();
    void startRunThatWaits();

    std::unique_ptr<TemporaryTemp> m_temp;
    std::unique_ptr<FolderFixture> m_tree;
    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<Form1> m_form;
    FileListView *m_view = nullptr;
    QString m_go; // the stand-in tool finishes once this file exists
};

void TestBusyState::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so whatever the form stores stays out of
    // the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestBusyState::init()
{
    m_temp = std::make_unique<TemporaryTemp>();
    m_tree = std::make_unique<FolderFixture>();
    QVERIFY(m_tree->folders({"run", "walk", "program"}));
    // One file for the run and two for the walk, so a run's file plus a finished walk gives a list
    // of three.
    QVERIFY(m_tree->files({"run/a.jpg", "walk/w1.jpg", "walk/w2.jpg"}));
    auto prompts = std::make_unique<ScriptedPrompts>();
    // Taken before the move: the form owns the prompts, so m_prompts is valid only while m_form
    // lives, and tests queue answers through it.
    m_prompts = prompts.get();
    m_form = std::make_unique<Form1>(std::move(prompts), m_tree->path(QStringLiteral("program")));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_view = m_form->findChild<FileListView *>(QStringLiteral("ListView1"));
    // Only a path: the file is not made here, so any run started later blocks until a test or
    // cleanup creates it.
    m_go = m_temp->filePath(QStringLiteral("go"));
}

void TestBusyState::cleanup()
{
    // Creating the go file releases a run still waiting, also one left by a failed check; open
    // succeeds whether or not the file already exists.
    QFile(m_go).open(QIODevice::WriteOnly);
    if (m_form && m_form->removalRun().RunInProgress())
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->removalRun().RunInProgress(), 30000);
    m_form.reset();
    m_tree.reset();
    m_temp.reset();
}

bool TestBusyState::removingDoesNothing()
{
    // Each of the three actions below would remove row 0 if enabled, so an unchanged list means
    // all three were off.
    const QStringList before = m_form->fileList().paths();
    m_view->setFocus();
    // Delete needs a current row to act on.
    m_view->setCurrentIndex(m_form->fileList().index(0, 0));
    QTest::keyClick(m_view, Qt::Key_Delete);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {},
                       m_view->visualRect(m_form->fileList().index(0)).center());
    // PushButton4 empties the whole list when enabled, as the last checks of both tests show.
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("PushButton4")), Qt::LeftButton);
    return m_form->fileList().paths() == before;
}

void TestBusyState::startRunThatWaits()
{
    // The script waits for m_go and then exits with 1, so the run stays in progress until that
    // file exists.
    m_temp->installStandInTool(QStringLiteral("#!/bin/sh\n%1\nexit 1\n").arg(ShellWaitFor(m_go)));
    m_form->fileList().append(m_tree->path(QStringLiteral("run/a.jpg")));
    m_form->PushButton2_Click();
    QVERIFY(m_form->removalRun().RunInProgress());
}

void TestBusyState::walkEndingDuringARun()
{
    startRunThatWaits();
    m_prompts->textAnswers.append(QStringLiteral("jpg"));
    m_prompts->folderAnswers.append(m_tree->path(QStringLiteral("walk")));
    m_form->PushButton3_Click();
    auto *intake = m_form->findChild<FolderIntake *>();
    // The walk ends while the run still waits, because nothing has created m_go yet.
    QTRY_VERIFY_WITH_TIMEOUT(!intake->isWorking(), 20000);
    QCOMPARE(m_form->fileList().count(), 3);
    QVERIFY(m_form->removalRun().RunInProgress());
    // The walk's end leaves the hourglass, since the run is still busy.
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Hourglass);
    QVERIFY(removingDoesNothing());

    // The spy is made before the release, so a quick runFinished is not missed.
    QSignalSpy finished(&m_form->removalRun(), &RemovalRun::runFinished);
    QVERIFY(QFile(m_go).open(QIODevice::WriteOnly));
    QVERIFY(finished.wait(30000));
    // Only now, with both over, does the pointer return to the default.
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Default);
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("PushButton4")), Qt::LeftButton);
    QCOMPARE(m_form->fileList().count(), 0);
}

// A walk held on a folder that does not answer outlives a run.
void TestBusyState::runEndingDuringAWalk()
{
    auto *intake = m_form->findChild<FolderIntake *>();
    // Shared: a walk left hanging by a failed check outlives this function.
    const auto answer = std::make_shared<std::atomic_bool>(false);
    // The reader polls every 10 ms until answer is set and then reads normally; answer is captured
    // by shared_ptr so it outlives this function.
    intake->setDirectoryReader([answer](const QByteArray &folder, DirectoryContents &contents) {
        while (!answer->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return readDirectory(folder, contents);
    });
    m_prompts->textAnswers.append(QStringLiteral("jpg"));
    m_prompts->folderAnswers.append(m_tree->path(QStringLiteral("walk")));
    m_form->PushButton3_Click();
    // The walk is held inside the reader, so it is already walking right after the click.
    QVERIFY(intake->isWalking());
    // Made before the run starts, so the tool's wait ends at once and the run finishes while the
    // walk is still held.
    QVERIFY(QFile(m_go).open(QIODevice::WriteOnly)); // the run's tool ends at once
    QSignalSpy finished(&m_form->removalRun(), &RemovalRun::runFinished);
    startRunThatWaits();
    QVERIFY(finished.wait(30000));
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Hourglass);
    QVERIFY(removingDoesNothing());

    answer->store(true);
    QTRY_VERIFY_WITH_TIMEOUT(!intake->isWorking(), 20000);
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Default);
    // 3 = run/a.jpg plus the walk's w1.jpg and w2.jpg.
    QCOMPARE(m_form->fileList().count(), 3);
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("PushButton4")), Qt::LeftButton);
    QCOMPARE(m_form->fileList().count(), 0);
}

QTEST_MAIN(TestBusyState)
#include "tst_busystate.moc"
