/*
 * Tests how the program records the sample pictures in its Samples folder and later adds them back
 * to the file list. SampleFiles snapshots the folder into the settings store, scrambled with a
 * fixed key. LoadSampleFiles adds the recorded files that still exist, asks through the prompts
 * whether to show the folder, and on yes opens it through the folder opener. init gives each test
 * a new program folder, configuration folder, settings store and prompts, so snapshots never carry
 * over between tests. When the program folder is read-only, SampleFiles works on a copy in a user
 * folder instead.
 */
#include "core/Scramble.h"
#include "core/SettingsStore.h"
#include "filelist/FileList.h"
#include "filelist/SampleFiles.h"
#include "testsupport/RecordingFolderOpener.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestSampleFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void snapshotRecordsFilesInNaturalOrder();
    void snapshotIsStoredScrambled();
    void snapshotOfMissingOrEmptyFolder_data();
    void snapshotOfMissingOrEmptyFolder();
    void snapshotHasNoLengthLimit();
    void loadAddsRecordedFilesOnce();
    void loadSkipsDeletedSamplesSilently();
    void loadIgnoresFilesAddedLater();
    void loadAfterTheProgramFolderMoved();
    void loadWithNothingRecordedStillAsks();
    void yesShowsTheSamplesFolder();
    void folderThatCannotBeShownIsReported();
    void readOnlyProgramFolderUsesTheUsersCopy();

private:
    void makeSamples(const QStringList &names);
    [[nodiscard]] QString samplePath(const QString &name) const;

    // The program folder holds Samples and the configuration folder holds the ini file; both are
    // replaced for every test.
    std::unique_ptr<QTemporaryDir> m_programFolder;
    std::unique_ptr<QTemporaryDir> m_configuration;
    std::unique_ptr<SettingsStore> m_settings;
    // Records every prompt shown, by kind, and answers yes/no questions from yesNoAnswers in turn;
    // when none are scripted, the tests see no folder opened.
    ScriptedPrompts m_prompts;
    // The folders the RecordingFolderOpener was asked to open.
    QStringList m_opened;
};

void TestSampleFiles::init()
{
    m_programFolder = std::make_unique<QTemporaryDir>();
    m_configuration = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<SettingsStore>(m_configuration->filePath(QStringLiteral("Kelvane.ini")));
    // Clears any answers scripted by an earlier test and the prompts it recorded.
    m_prompts = ScriptedPrompts();
    m_opened.clear();
}

void TestSampleFiles::cleanup()
{
    // Dropped after each test, so no store outlives the folders of its test.
    m_settings.reset();
}

void TestSampleFiles::makeSamples(const QStringList &names)
{
    QVERIFY(QDir(m_programFolder->path()).mkpath(QStringLiteral("Samples")));
    for (const QString &name : names) {
        QFile file(samplePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
        // The content is only a marker; only the read-only test reads it back, from the copies.
        file.write("picture");
    }
}

QString TestSampleFiles::samplePath(const QString &name) const
{
    return m_programFolder->filePath(QStringLiteral("Samples/") + name);
}

void TestSampleFiles::snapshotRecordsFilesInNaturalOrder()
{
    makeSamples({QStringLiteral("photo10.jpg"), QStringLiteral("photo2.jpg"), QStringLiteral("Beach.png"),
                 QStringLiteral("apple.jpg"), QStringLiteral("photo002b.jpg"), QStringLiteral("noextension"),
                 QStringLiteral(".hidden.jpg")});
    // A folder whose name looks like a picture must still be left out.
    QVERIFY(QDir(m_programFolder->filePath(QStringLiteral("Samples"))).mkdir(QStringLiteral("folder.jpg")));
    SampleFiles samples(*m_settings, m_programFolder->path());
    samples.TakeSampleSnapshot();
    // Like the folder search, "*.*" also takes hidden files; folders never.
    const QStringList expected{samplePath(QStringLiteral(".hidden.jpg")), samplePath(QStringLiteral("apple.jpg")),
                               samplePath(QStringLiteral("Beach.png")),   samplePath(QStringLiteral("noextension")),
                               samplePath(QStringLiteral("photo2.jpg")),  samplePath(QStringLiteral("photo002b.jpg")),
                               samplePath(QStringLiteral("photo10.jpg"))};
    // The expected order puts the dotted name first, compares letters without regard to case and
    // numbers by value, so photo2 and photo002b come before photo10.
    QCOMPARE(samples.recordedPaths(), expected);
}

void TestSampleFiles::snapshotIsStoredScrambled()
{
    makeSamples({QStringLiteral("a.jpg"), QStringLiteral("b.png")});
    SampleFiles(*m_settings, m_programFolder->path()).TakeSampleSnapshot();
    // The stored form is the full paths in snapshot order, joined by a vertical bar and scrambled
    // as a whole.
    const QString plain = samplePath(QStringLiteral("a.jpg")) + QLatin1Char('|') + samplePath(QStringLiteral("b.png"));
    QCOMPARE(m_settings->snapshot(), ScrambleText(plain, QStringLiteral("tormelid")));
    // So the folder name cannot be read in the settings file.
    QVERIFY(!m_settings->snapshot().contains(QStringLiteral("Samples")));
}

void TestSampleFiles::snapshotOfMissingOrEmptyFolder_data()
{
    QTest::addColumn<bool>("makeFolder");
    QTest::newRow("no Samples folder") << false;
    QTest::newRow("empty Samples folder") << true;
}

void TestSampleFiles::snapshotOfMissingOrEmptyFolder()
{
    QFETCH(bool, makeFolder);
    if (makeFolder)
        makeSamples({});
    // A stale value proves the snapshot overwrites it with an empty string instead of leaving it.
    m_settings->setSnapshot(QStringLiteral("old"));
    SampleFiles samples(*m_settings, m_programFolder->path());
    samples.TakeSampleSnapshot();
    QCOMPARE(m_settings->snapshot(), QString());
    QCOMPARE(samples.recordedPaths(), QStringList());
}

// A 16-bit counter once refused lists of more than 32,767 characters; a
// program folder with many samples must still record and load them all.
void TestSampleFiles::snapshotHasNoLengthLimit()
{
    QStringList names;
    // 400 names of about 60 characters each, plus the folder path, make a joined list well over
    // 32,767 characters.
    for (int i = 0; i < 400; ++i)
        names.append(QStringLiteral("a rather long sample picture name number %1 for the limit.jpg").arg(i));
    makeSamples(names);
    SampleFiles samples(*m_settings, m_programFolder->path());
    samples.TakeSampleSnapshot();
    QVERIFY2(m_settings->snapshot().size() > 32767, qPrintable(QString::number(m_settings->snapshot().size())));
    FileList list;
    RecordingFolderOpener opener(m_opened);
    QCOMPARE(samples.LoadSampleFiles(list, m_prompts, opener), 400);
    QCOMPARE(list.count(), 400);
}

void TestSampleFiles::loadAddsRecordedFilesOnce()
{
    makeSamples({QStringLiteral("b.png"), QStringLiteral("a.jpg")});
    SampleFiles samples(*m_settings, m_programFolder->path());
    samples.TakeSampleSnapshot();
    FileList list;
    // A path already in the list stays first, and the samples are appended after it.
    list.append(QStringLiteral("/home/ann/own.jpg"));
    RecordingFolderOpener opener(m_opened);
    QCOMPARE(samples.LoadSampleFiles(list, m_prompts, opener), 2);
    // The second load finds both samples already listed and adds none, yet it still asks the
    // question.
    QCOMPARE(samples.LoadSampleFiles(list, m_prompts, opener), 0);
    QCOMPARE(list.paths(),
             (QStringList{QStringLiteral("/home/ann/own.jpg"), samplePath(QStringLiteral("a.jpg")),
                          samplePath(QStringLiteral("b.png"))}));
    QCOMPARE(m_prompts.texts(QStringLiteral("yesno")), (QStringList{SampleFolderQuestion, SampleFolderQuestion}));
    // No answers were scripted, so both questions count as no and no folder opens.
    QCOMPARE(m_opened, QStringList());
}

void TestSampleFiles::loadSkipsDeletedSamplesSilently()
{
    makeSamples({QStringLiteral("1.jpg"), QStringLiteral("2.jpg"), QStringLiteral("3.png")});
    SampleFiles samples(*m_settings, m_programFolder->path());
    samples.TakeSampleSnapshot();
    // A recorded sample deleted between snapshot and load must be dropped without an error or
    // message prompt.
    QVERIFY(QFile::remove(samplePath(QStringLiteral("2.jpg"))));
    FileList list;
    RecordingFolderOpener opener(m_opened);
    QCOMPARE(samples.LoadSampleFiles(list, m_prompts, opener), 2);
    QCOMPARE(list.paths(), (QStringList{samplePath(QStringLiteral("1.jpg")), samplePath(QStringLiteral("3.png"))}));
    QCOMPARE(m_prompts.texts(QStringLiteral("error")), QStringList());
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList());
}

void TestSampleFiles::loadIgnoresFilesAddedLater()
{
    makeSamples({QStringLiteral("a.jpg")});
    SampleFiles samples(*m_settings, m_programFolder->path());
    samples.TakeSampleSnapshot();
    // Created after the snapshot, so the load must not pick it up even though it sits in the same
    // folder.
    makeSamples({QStringLiteral("removed_a.jpg")});
    FileList list;
    RecordingFolderOpener opener(m_opened);
    samples.LoadSampleFiles(list, m_prompts, opener);
    QCOMPARE(list.paths(), QStringList{samplePath(QStringLiteral("a.jpg"))});
}

void TestSampleFiles::loadAfterTheProgramFolderMoved()
{
    makeSamples({QStringLiteral("a.jpg")});
    SampleFiles(*m_settings, m_programFolder->path()).TakeSampleSnapshot();
    QTemporaryDir elsewhere;
    const QString moved = elsewhere.filePath(QStringLiteral("kelvane"));
    // After the rename the recorded paths point to the old location, so none exists and 0 are
    // added; the question is still asked once.
    QVERIFY(QDir().rename(m_programFolder->path(), moved));
    FileList list;
    RecordingFolderOpener opener(m_opened);
    QCOMPARE(SampleFiles(*m_settings, moved).LoadSampleFiles(list, m_prompts, opener), 0);
    QCOMPARE(m_prompts.texts(QStringLiteral("yesno")).size(), 1);
    // Moved back so the temporary folder removes its own contents.
    QVERIFY(QDir().rename(moved, m_programFolder->path()));
}

void TestSampleFiles::loadWithNothingRecordedStillAsks()
{
    makeSamples({QStringLiteral("a.jpg")});
    FileList list;
    RecordingFolderOpener opener(m_opened);
    QCOMPARE(SampleFiles(*m_settings, m_programFolder->path()).LoadSampleFiles(list, m_prompts, opener), 0);
    QCOMPARE(list.count(), 0);
    // With no snapshot taken the load adds nothing, but it still asks once.
    QCOMPARE(m_prompts.texts(QStringLiteral("yesno")), QStringList{SampleFolderQuestion});
}

void TestSampleFiles::yesShowsTheSamplesFolder()
{
    makeSamples({QStringLiteral("a.jpg")});
    SampleFiles samples(*m_settings, m_programFolder->path());
    samples.TakeSampleSnapshot();
    // Yes on the first load and no on the second, so the folder is opened exactly once.
    m_prompts.yesNoAnswers = {true, false};
    FileList list;
    RecordingFolderOpener opener(m_opened);
    samples.LoadSampleFiles(list, m_prompts, opener);
    samples.LoadSampleFiles(list, m_prompts, opener);
    QCOMPARE(m_opened, QStringList{m_programFolder->filePath(QStringLiteral("Samples"))});
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList());
}

void TestSampleFiles::folderThatCannotBeShownIsReported()
{
    m_prompts.yesNoAnswers = {true};
    FileList list;
    // The second argument makes opening fail. No samples exist here, so only the report matters.
    RecordingFolderOpener opener(m_opened, false);
    SampleFiles(*m_settings, m_programFolder->path()).LoadSampleFiles(list, m_prompts, opener);
    const QStringList messages = m_prompts.texts(QStringLiteral("message"));
    // The failure is reported as a single message that names the folder it could not show.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(m_programFolder->filePath(QStringLiteral("Samples"))),
             qPrintable(messages.first()));
}

void TestSampleFiles::readOnlyProgramFolderUsesTheUsersCopy()
{
    // Folder permissions do not stop root, so the read-only case cannot be set up.
    if (::geteuid() == 0)
        QSKIP("root may write into any folder");
    makeSamples({QStringLiteral("a.jpg"), QStringLiteral("b.png")});
    const QString shipped = m_programFolder->filePath(QStringLiteral("Samples"));
    // Read and enter for the owner only: files can be listed and read, but not written.
    QVERIFY(QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString userFolder = m_configuration->filePath(QStringLiteral("data/Samples"));
    SampleFiles samples(*m_settings, m_programFolder->path(), userFolder);
    // The user folder is chosen at construction, before any snapshot.
    QCOMPARE(samples.folder(), userFolder);

    samples.TakeSampleSnapshot();
    const QStringList copies{userFolder + QStringLiteral("/a.jpg"), userFolder + QStringLiteral("/b.png")};
    QCOMPARE(samples.recordedPaths(), copies);
    // The snapshot copies the shipped files into the user folder and records the copies.
    QCOMPARE(readAll(copies.first()), QByteArray("picture"));

    QFile changed(copies.first());
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write("looked at");
    changed.close();
    // A second snapshot leaves an existing copy as it is, so changes made to it survive.
    samples.TakeSampleSnapshot();
    QCOMPARE(readAll(copies.first()), QByteArray("looked at"));

    m_prompts.yesNoAnswers = {true};
    FileList list;
    RecordingFolderOpener opener(m_opened);
    QCOMPARE(samples.LoadSampleFiles(list, m_prompts, opener), 2);
    // On yes it shows the user folder, not the shipped one.
    QCOMPARE(m_opened, QStringList{userFolder});
    // Write permission is restored so the temporary folder can be removed.
    QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_GUILESS_MAIN(TestSampleFiles)
#include "tst_samplefiles.moc"
