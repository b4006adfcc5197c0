#include "app/Form1.h"
#include "filelist/FileList.h"
#include "app/RemovalRun.h"
#include "testsupport/ShownWindow.h"
#include "testsupport/TestSupport.h"

#include <QDirIterator>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Cleans the source into the output with the plain ExifTool after a pause, so
// that a run is still under way when the test acts.
const QString SlowTool = QStringLiteral("#!/bin/sh\nsleep 0.3\nfor a; do out=$src; src=$a; done\n"
                                        "exiftool -q -q -all= -o \"$out\" \"$src\"\n");

QStringList filesIn(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext())
        names.append(QFileInfo(it.next()).fileName());
    names.sort();
    return names;
}

} // namespace

// Stopping a run in the window: the button, which reads "Stop" during a run,
// and Escape end it after the file being cleaned.
class TestStopRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stopsAfterTheCurrentFile_data();
    void stopsAfterTheCurrentFile();
    void secondPressStops();

private:
    [[nodiscard]] QPushButton *startButton() const;

    std::unique_ptr<TemporaryTemp> m_temp;
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<ShownWindow> m_window;
};

void TestStopRun::init()
{
    m_temp = std::make_unique<TemporaryTemp>();
    m_temp->installStandInTool(SlowTool);
    m_pictures = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<ShownWindow>();
    QVERIFY(m_window->show(ShownWindow::Wait::Active));
}

void TestStopRun::cleanup()
{
    m_window.reset();
    m_pictures.reset();
    m_temp.reset();
}

QPushButton *TestStopRun::startButton() const
{
    return m_window->form->findChild<QPushButton *>(QStringLiteral("PushButton2"));
}

void TestStopRun::stopsAfterTheCurrentFile_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Stop button") << false;
    QTest::newRow("Escape") << true;
}

// Stopped once the first file has its verdict, the run finishes the second,
// which is then under way, and leaves the last two as they were.
void TestStopRun::stopsAfterTheCurrentFile()
{
    QFETCH(bool, escape);
    const QStringList names{QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg"), QStringLiteral("Google.jpg"),
                            QStringLiteral("PNG.png")};
    const QStringList sources = copyCorpus(names, m_pictures->path());
    Form1 &form = *m_window->form;
    form.fileList().append(sources);
    QSignalSpy fileFinished(&form.removalRun(), &RemovalRun::fileFinished);
    QSignalSpy runFinished(&form.removalRun(), &RemovalRun::runFinished);
    QSignalSpy engineStopped(&form.removalRun().engine(), &ResidentEngine::stopped);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    QCOMPARE(startButton()->text(), QStringLiteral("Stop"));
    QVERIFY(fileFinished.wait(60000));
    if (escape)
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        QTest::mouseClick(startButton(), Qt::LeftButton);
    QVERIFY(form.removalRun().isStopping());
    QVERIFY(runFinished.wait(60000));
    QVERIFY(!engineStopped.isEmpty() || engineStopped.wait(30000));
    QCOMPARE(fileFinished.size(), 2);
    QCOMPARE(m_window->prompts->texts(QStringLiteral("message")),
             QStringList{QStringLiteral("Stopped.\n\n2 files were not reached.")});
    QCOMPARE(form.fileList().verdict(1).kind, RowVerdict::Kind::Cleaned);
    QCOMPARE(form.fileList().verdict(2).kind, RowVerdict::Kind::Cleaned);
    QCOMPARE(form.fileList().verdict(3).kind, RowVerdict::Kind::None);
    QCOMPARE(form.fileList().verdict(4).kind, RowVerdict::Kind::None);
    // Nothing hidden is left: the copies prepared ahead went with the run.
    QTRY_COMPARE(filesIn(m_pictures->path()),
             QStringList({QStringLiteral("Apple.jpg"), QStringLiteral("Google.jpg"), QStringLiteral("Nikon.jpg"),
                          QStringLiteral("PNG.png"), QStringLiteral("removed_Apple.jpg"),
                          QStringLiteral("removed_Nikon.jpg")}));
    QCOMPARE(startButton()->text(), QStringLiteral("Start Removing"));
    QVERIFY(!form.removalRun().RunInProgress());
}

// A second press at once stops the run after its first file.
void TestStopRun::secondPressStops()
{
    const QStringList sources =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path());
    Form1 &form = *m_window->form;
    form.fileList().append(sources);
    QSignalSpy runFinished(&form.removalRun(), &RemovalRun::runFinished);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    QVERIFY(runFinished.wait(60000));
    QCOMPARE(m_window->prompts->texts(QStringLiteral("message")),
             QStringList{QStringLiteral("Stopped.\n\n1 file was not reached.")});
    QCOMPARE(form.fileList().verdict(1).kind, RowVerdict::Kind::Cleaned);
    QCOMPARE(form.fileList().verdict(2).kind, RowVerdict::Kind::None);
    QCOMPARE(startButton()->text(), QStringLiteral("Start Removing"));
}

QTEST_MAIN(TestStopRun)
#include "tst_stoprun.moc"
