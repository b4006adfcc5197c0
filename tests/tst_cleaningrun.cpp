#include "run/CleaningRun.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The run without a window: paths in, signals out. Nothing here is a
// widget, a list or a prompt; what the run did is read from its signals.
class TestCleaningRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void eachFileStartsAndFinishesInTurn();
    void progressIsAShareOfTheShownRows();
    void failedPreparationIsSaidOnceAndEveryFileFails();
    void nextLauncherWaitsForItsTurn_data();
    void nextLauncherWaitsForItsTurn();

private:
    // The signals of one run, in the order they came, as "kind position".
    QStringList runAndRecord(const QStringList &paths);

    std::unique_ptr<TemporaryTemp> m_temp;
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<CleaningRun> m_run;
    QList<FileVerdict> m_verdicts;
    QList<double> m_values;
    QStringList m_statements;
};

void TestCleaningRun::init()
{
    m_temp = std::make_unique<TemporaryTemp>();
    m_pictures = std::make_unique<QTemporaryDir>();
    m_run = std::make_unique<CleaningRun>();
    m_verdicts.clear();
    m_values.clear();
    m_statements.clear();
}

void TestCleaningRun::cleanup()
{
    m_run.reset();
    m_pictures.reset();
    m_temp.reset();
}

QStringList TestCleaningRun::runAndRecord(const QStringList &paths)
{
    QStringList events;
    // The connections end with this call, as the recording does.
    QObject recording;
    connect(m_run.get(), &CleaningRun::runStarted, &recording, [&] { events.append(QStringLiteral("run")); });
    connect(m_run.get(), &CleaningRun::fileStarted, &recording, [&](int position, const QString &path) {
        QCOMPARE(path, paths.at(position - 1));
        events.append(QStringLiteral("start %1").arg(position));
    });
    connect(m_run.get(), &CleaningRun::fileFinished, &recording, [&](int position, const FileVerdict &verdict) {
        events.append(QStringLiteral("finish %1").arg(position));
        m_verdicts.append(verdict);
    });
    connect(m_run.get(), &CleaningRun::statementFailed, &recording, [&](int line, const QString &description) {
        m_statements.append(QString::number(line) + u' ' + description);
    });
    connect(&m_run->progress(), &RunProgress::valueChanged, &recording, [&](double value) { m_values.append(value); });
    QSignalSpy finished(m_run.get(), &CleaningRun::runFinished);
    m_run->start(paths);
    if (finished.isEmpty())
        finished.wait(120000);
    events.append(QStringLiteral("end x%1").arg(finished.count()));
    return events;
}

// One verdict a path, in the order given, each file finished before the next
// starts; the progress is back at rest once the run is over.
void TestCleaningRun::eachFileStartsAndFinishesInTurn()
{
    const QStringList photos =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path());
    const QString missing = m_pictures->filePath(QStringLiteral("missing.jpg"));
    const QStringList paths{photos.at(0), missing, photos.at(1)};
    const QStringList events = runAndRecord(paths);
    QCOMPARE(events,
             (QStringList{QStringLiteral("run"), QStringLiteral("start 1"), QStringLiteral("finish 1"),
                          QStringLiteral("start 2"), QStringLiteral("finish 2"), QStringLiteral("start 3"),
                          QStringLiteral("finish 3"), QStringLiteral("end x1")}));
    QCOMPARE(m_verdicts.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_verdicts.at(i).path, paths.at(i));
    QVERIFY2(m_verdicts.at(0).cleaned(), qPrintable(m_verdicts.at(0).reason));
    QCOMPARE(m_verdicts.at(1).outcome, FileVerdict::Outcome::Failed);
    QVERIFY2(m_verdicts.at(2).cleaned(), qPrintable(m_verdicts.at(2).reason));
    QCOMPARE(m_run->failures().size(), 1);
    QVERIFY(!m_run->isRunning());
    QCOMPARE(m_run->progress().exactValue(), 0.0);
    QCOMPARE(m_run->progress().text(), IdleProgressCaption);
    QVERIFY(m_statements.isEmpty());
    QVERIFY(QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
}

// Rows shown beside the run's files make each file a smaller share; fewer
// rows never make it a larger one than one of the run's own.
void TestCleaningRun::progressIsAShareOfTheShownRows()
{
    const QStringList photos =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path());
    m_run->setShownCount(8);
    runAndRecord(photos);
    QVERIFY(m_values.contains(12.5) && m_values.contains(25.0));
    QVERIFY(std::all_of(m_values.begin(), m_values.end(), [](double value) { return value >= 0 && value <= 25; }));
    m_values.clear();
    m_run->setShownCount(1);
    runAndRecord(photos);
    QVERIFY(m_values.contains(50.0) && m_values.contains(100.0));
}

// Without ExifTool nothing can be prepared: the run says so once, with its
// statement's line, and every file fails with that reason.
void TestCleaningRun::failedPreparationIsSaidOnceAndEveryFileFails()
{
    const QStringList photos =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_pictures->path()));
    const QStringList events = runAndRecord(photos);
    qputenv("PATH", path);
    QCOMPARE(m_statements.size(), 1);
    QVERIFY2(m_statements.first().startsWith(QStringLiteral("108 ExifTool is not installed")),
             qPrintable(m_statements.first()));
    QCOMPARE(events.constLast(), QStringLiteral("end x1"));
    QCOMPARE(m_verdicts.size(), 2);
    for (const FileVerdict &verdict : std::as_const(m_verdicts))
        QCOMPARE(verdict.outcome, FileVerdict::Outcome::Failed);
    QVERIFY(!QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
}

void TestCleaningRun::nextLauncherWaitsForItsTurn_data()
{
    QTest::addColumn<QString>("change"); // made once the first file is done
    QTest::addColumn<QString>("outcomes"); // of the three files, by '|'; "-" when not reached
    QTest::newRow("nothing") << ""
                             << "cleaned|cleaned|cleaned";
    QTest::newRow("stopped") << "stop"
                             << "cleaned|-|-";
    QTest::newRow("its copy's name taken") << "name taken"
                                           << "cleaned|already exists|cleaned";
    QTest::newRow("its source removed") << "source removed"
                                        << "cleaned|Cannot read|cleaned";
    QTest::newRow("the run gone") << "run gone"
                                  << "cleaned|-|-";
}

// The next file's launcher starts while a file is cleaned and waits for its
// turn. At that turn the file is checked again; a launcher not taken (the
// run stopped or gone, the file refused) ends having written nothing, and
// nothing of it stays.
void TestCleaningRun::nextLauncherWaitsForItsTurn()
{
    QFETCH(QString, change);
    QFETCH(QString, outcomes);
    const QStringList paths = copyCorpus(
        {QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg"), QStringLiteral("XMP.jpg")}, m_pictures->path());
    QSignalSpy finished(m_run.get(), &CleaningRun::runFinished);
    QSignalSpy gone(m_run.get(), &QObject::destroyed);
    connect(m_run.get(), &CleaningRun::fileFinished, this, [&](int position, const FileVerdict &verdict) {
        m_verdicts.append(verdict);
        if (position != 1)
            return;
        if (change == QStringLiteral("stop"))
            m_run->stop();
        if (change == QStringLiteral("name taken"))
            QVERIFY(QFile(OutputPathFor(paths.at(1))).open(QIODevice::WriteOnly));
        if (change == QStringLiteral("source removed"))
            QVERIFY(QFile::remove(paths.at(1)));
        if (change == QStringLiteral("run gone"))
            m_run.release()->deleteLater();
    });
    m_run->start(paths);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !gone.isEmpty(), 120000);
    for (int i = 0; i < 3; ++i) {
        const QString expected = outcomes.section(u'|', i, i);
        if (expected == QStringLiteral("-")) {
            QVERIFY(i >= m_verdicts.size());
            QVERIFY(!QFile::exists(OutputPathFor(paths.at(i))));
        } else if (expected == QStringLiteral("cleaned")) {
            QVERIFY2(m_verdicts.at(i).cleaned(), qPrintable(m_verdicts.at(i).reason));
        } else {
            QVERIFY2(m_verdicts.at(i).reason.contains(expected), qPrintable(m_verdicts.at(i).reason));
        }
    }
    if (change.isEmpty())
        QCOMPARE(m_run->launchersTakenAhead(), 2);
    // Hidden copies and launchers not taken go, also with the run.
    const auto hidden = [&] {
        return QDir(m_pictures->path()).entryList({QStringLiteral(".kelvane-*")}, QDir::Files | QDir::Hidden);
    };
    QTRY_COMPARE(hidden(), QStringList());
    QTRY_COMPARE(runningExifToolChildren(), QList<qint64>());
}

QTEST_GUILESS_MAIN(TestCleaningRun)

#include "tst_cleaningrun.moc"
