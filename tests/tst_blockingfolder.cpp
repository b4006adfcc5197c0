#include "app/CaptionProgressBar.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "app/RemovalRun.h"
#include "testsupport/HangingGate.h"
#include "testsupport/ShownWindow.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString PlainTool = QStringLiteral("#!/bin/sh\nfor a; do out=$src; src=$a; done\n"
                                         "exiftool -q -q -all= -o \"$out\" \"$src\"\n");

enum class Then
{
    FolderAnswers,
    Stop,
    CloseWindow
};

} // namespace

// A run that reaches a folder that has stopped answering, as a network mount
// that has gone away: the window goes on answering and says which file the
// run waits for; Stop and closing the window do not wait for the folder.
// The folder's stand-in is the run's look at the source, which hangs on a
// gate for the files of one folder until the test opens it.
class TestBlockingFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void windowAnswersWhileAFolderHangs_data();
    void windowAnswersWhileAFolderHangs();

private:
    [[nodiscard]] QPushButton *startButton() const;

    std::unique_ptr<TemporaryTemp> m_temp;
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<ShownWindow> m_window;
};

void TestBlockingFolder::init()
{
    m_temp = std::make_unique<TemporaryTemp>();
    m_temp->installStandInTool(PlainTool);
    m_pictures = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<ShownWindow>();
    QVERIFY(m_window->show(ShownWindow::Wait::Active));
}

void TestBlockingFolder::cleanup()
{
    m_window.reset();
    m_pictures.reset();
    m_temp.reset();
}

QPushButton *TestBlockingFolder::startButton() const
{
    return m_window->form->findChild<QPushButton *>(QStringLiteral("PushButton2"));
}

void TestBlockingFolder::windowAnswersWhileAFolderHangs_data()
{
    QTest::addColumn<Then>("then");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<RowVerdict::Kind>>("verdicts");
    using Kind = RowVerdict::Kind;
    QTest::newRow("the folder answers again")
        << Then::FolderAnswers << QStringLiteral("Done.") << QList<Kind>{Kind::Cleaned, Kind::Cleaned, Kind::Cleaned};
    QTest::newRow("Stop") << Then::Stop << QStringLiteral("Stopped.\n\n2 files were not reached.")
                          << QList<Kind>{Kind::Cleaned, Kind::None, Kind::None};
    QTest::newRow("window closed") << Then::CloseWindow << QString() << QList<Kind>();
}

void TestBlockingFolder::windowAnswersWhileAFolderHangs()
{
    QFETCH(Then, then);
    QFETCH(QString, message);
    QFETCH(QList<RowVerdict::Kind>, verdicts);
    const QString answering = m_pictures->filePath(QStringLiteral("answering"));
    const QString hanging = m_pictures->filePath(QStringLiteral("hanging"));
    QVERIFY(QDir().mkpath(answering) && QDir().mkpath(hanging));
    const QStringList sources{copyCorpus({QStringLiteral("Apple.jpg")}, answering).first(),
                              copyCorpus({QStringLiteral("Nikon.jpg")}, hanging).first(),
                              copyCorpus({QStringLiteral("Google.jpg")}, answering).first()};
    auto gate = std::make_shared<HangingGate>();
    const QByteArray hangingFolder = QFile::encodeName(hanging) + '/';
    Form1 &form = *m_window->form;
    form.removalRun().setFileStatus([gate, hangingFolder](const QByteArray &path, Links links) {
        if (path.startsWith(hangingFolder))
            gate->pass();
        return statPath(path, links);
    });
    form.fileList().append(sources);
    QSignalSpy fileFinished(&form.removalRun(), &RemovalRun::fileFinished);
    QSignalSpy runFinished(&form.removalRun(), &RemovalRun::runFinished);
    const auto *bar = form.findChild<CaptionProgressBar *>(QStringLiteral("ProgressBar1"));
    QVERIFY(bar);
    QTest::mouseClick(startButton(), Qt::LeftButton);

    // The first file is cleaned although the files made ahead already wait
    // for the second one's folder; the bar says which file the run waits for.
    QTRY_COMPARE_WITH_TIMEOUT(bar->text(), QStringLiteral("Waiting for the folder of Nikon.jpg to answer"), 60000);
    QCOMPARE(fileFinished.size(), 1);
    QCOMPARE(form.fileList().verdict(1).kind, RowVerdict::Kind::Cleaned);
    QVERIFY(gate->entered() && !gate->passed());

    // The window's thread is free: its timers fire.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(10);
    QTRY_VERIFY(ticks >= 5);

    switch (then) {
    case Then::FolderAnswers:
        gate->open();
        break;
    case Then::Stop:
        QTest::mouseClick(startButton(), Qt::LeftButton);
        QVERIFY(form.removalRun().isStopping());
        break;
    case Then::CloseWindow:
        m_window.reset();
        gate->open();
        QTRY_VERIFY(gate->passed());
        return;
    }
    QVERIFY(runFinished.wait(60000));
    QCOMPARE(m_window->prompts->texts(QStringLiteral("message")), QStringList{message});
    for (int row = 1; row <= verdicts.size(); ++row)
        QCOMPARE(form.fileList().verdict(row).kind, verdicts.at(row - 1));
    QCOMPARE(startButton()->text(), QStringLiteral("Start Removing"));
    QCOMPARE(bar->text(), IdleProgressCaption);
    gate->open();
    QTRY_VERIFY(gate->passed());
    // Nothing hidden is left, whether its folder answered or not.
    const QStringList hidden{QStringLiteral(".kelvane-*")};
    QTRY_COMPARE(QDir(answering).entryList(hidden, QDir::Files | QDir::Hidden), QStringList());
    QTRY_COMPARE(QDir(hanging).entryList(hidden, QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(TestBlockingFolder)
#include "tst_blockingfolder.moc"
