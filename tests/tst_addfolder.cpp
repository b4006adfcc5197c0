/*
 * Drives FolderIntake's add-a-folder action against a fixture tree and checks what it asks, what
 * it stores in the settings file, which rows it adds and in what order, which skipped paths it
 * names in one message, and how it switches the window pointer. init builds a fresh fixture, list,
 * pointer, scripted prompts, settings file and intake for each test. click queues one extension
 * answer and one folder answer, presses the button, and keeps the event loop running until the
 * intake stops working. makePictures lays out the files, links, folders and named pipe that most
 * tests read.
 */
#include "app/Form1.h"
#include "core/ErrorTrap.h"
#include "core/SettingsStore.h"
#include "core/SystemError.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"
#include "filelist/FolderIntake.h"
#include "testsupport/FolderFixture.h"
#include "testsupport/TestSupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// "Add All JPG/PNG File(s) In Folder": the questions, the settings, the rows
// and the hourglass.
class TestAddFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void firstUseAsksAndRemembers();
    void laterUseStartsFromTheSettings();
    void cancelledExtension();
    void cancelledFolder();
    void rows_data();
    void rows();
    void hourglassUntilTheLastRow();
    void sameFolderTwice();
    void failedSettingsAreReportedAndTheActionGoesOn();
    void missingFolderGivesNothing();
    void unreadableFolderIsSaid();
    void skippedPathsAreNamedInOneMessage_data();
    void skippedPathsAreNamedInOneMessage();
    void buttonOfTheWindow();

private:
    void click(const QString &answer, const QString &folder);
    bool makePictures();

    std::unique_ptr<FolderFixture> m_tree;
    std::unique_ptr<FileList> m_list;
    std::unique_ptr<WindowPointer> m_pointer;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<FolderIntake> m_intake;
};

void TestAddFolder::initTestCase()
{
    // Test mode points QStandardPaths at test-only locations, so no test touches the real user's
    // configuration or caches.
    QStandardPaths::setTestModeEnabled(true);
}

void TestAddFolder::init()
{
    m_tree = std::make_unique<FolderFixture>();
    m_list = std::make_unique<FileList>();
    m_pointer = std::make_unique<WindowPointer>();
    m_prompts = std::make_unique<ScriptedPrompts>();
    // The settings file lives inside the fixture, so each test starts with no stored extension or
    // folder, and the file goes when the tree goes.
    m_settings = std::make_unique<SettingsStore>(m_tree->path(QStringLiteral("settings.ini")));
    m_intake = std::make_unique<FolderIntake>(*m_list, *m_pointer, *m_prompts, *m_settings);
}

void TestAddFolder::cleanup()
{
    // Teardown runs in the reverse of init's order: the intake goes before the settings it was
    // given, and the fixture goes last, once nothing uses its folder.
    m_intake.reset();
    m_settings.reset();
    m_tree.reset();
}

// Answers the two questions, clicks and waits until the last row is in.
void TestAddFolder::click(const QString &answer, const QString &folder)
{
    // Each queue gets exactly one answer, for the first text question and the first folder
    // question.
    m_prompts->textAnswers.append(answer);
    m_prompts->folderAnswers.append(folder);
    m_intake->PushButton3_Click();
    // The intake can still be adding rows after the click returns, so QTRY runs the event loop for
    // up to 20 seconds until it is idle.
    QTRY_VERIFY_WITH_TIMEOUT(!m_intake->isWorking(), 20000);
}

bool TestAddFolder::makePictures()
{
    // Besides the ten paths a jpg answer lists, the tree holds a .jpeg file, a file with no
    // extension, a tilde file, a dot file, a name with a semicolon, hidden and tilde folders, two
    // links to b.jpg, a dangling link, a link to sub and a named pipe, so each row in rows has
    // something to take or leave out.
    return m_tree->folders({"pics", "pics/sub", "pics/sub/deeper", "pics/.dotdir", "pics/~folder"})
        && m_tree->files({"pics/b.jpg", "pics/a10.jpg", "pics/a2.jpg", "pics/PHOTO.JPG", "pics/photo.jpeg",
                          "pics/notes", "pics/~lock.jpg", "pics/.hidden.jpg", "pics/x.jpg;png", "pics/sub/c.jpg",
                          "pics/sub/deeper/d.jpg", "pics/.dotdir/e.jpg", "pics/~folder/f.jpg"})
        && m_tree->link("b.jpg", "pics/link.jpg") && m_tree->link("b.jpg", "pics/.dotlink.jpg")
        && m_tree->link("missing.jpg", "pics/dangling.jpg") && m_tree->link("sub", "pics/linked-sub")
        && m_tree->fifo("pics/fifo.jpg");
}

void TestAddFolder::firstUseAsksAndRemembers()
{
    QVERIFY(makePictures());
    click(QStringLiteral("jpg"), m_tree->path(QStringLiteral("pics")));
    QCOMPARE(m_prompts->texts(QStringLiteral("text")),
             QStringList{QStringLiteral("Enter file extension to load:\n\n"
                                        "(* for all files, txt for all txt files, doc for all doc files, etc.)")});
    // With nothing stored yet, the extension question offers jpg and the folder question starts
    // from an empty folder.
    QCOMPARE(m_prompts->lastDefaultText, QStringLiteral("jpg"));
    QCOMPARE(m_prompts->texts(QStringLiteral("folder")), QStringList{QStringLiteral("Please select folder:")});
    QCOMPARE(m_prompts->lastStartFolder, QString());
    QCOMPARE(m_settings->extension(), QStringLiteral("jpg"));
    QCOMPARE(m_settings->lastFolder(), m_tree->path(QStringLiteral("pics")));
    // Ten rows: six at the top of pics (two of them links to b.jpg) and four in subfolders;
    // ~lock.jpg and .hidden.jpg are not among them.
    QCOMPARE(m_list->count(), 10);
    QCOMPARE(m_prompts->texts(QStringLiteral("error")), QStringList());
}

void TestAddFolder::laterUseStartsFromTheSettings()
{
    // The stored extension has spaces, a dot and capitals; the question offers it back unchanged,
    // not trimmed or lowered.
    m_settings->setExtension(QStringLiteral(" .PNG "));
    m_settings->setLastFolder(QStringLiteral("/somewhere/else"));
    m_prompts->textAnswers.append(QStringLiteral("png"));
    m_intake->PushButton3_Click();
    QCOMPARE(m_prompts->lastDefaultText, QStringLiteral(" .PNG "));
    QCOMPARE(m_prompts->lastStartFolder, QStringLiteral("/somewhere/else"));
}

void TestAddFolder::cancelledExtension()
{
    m_settings->setExtension(QStringLiteral("png"));
    m_settings->setLastFolder(QStringLiteral("/old"));
    QSignalSpy shapes(m_pointer.get(), &WindowPointer::shapeChanged);
    // Only a folder answer is queued, so the extension question gets none. The action then ends
    // without asking for a folder, leaves both settings as they were and never changes the
    // pointer.
    m_prompts->folderAnswers.append(m_tree->root());
    m_intake->PushButton3_Click();
    QCOMPARE(m_prompts->texts(QStringLiteral("folder")), QStringList());
    QCOMPARE(m_settings->extension(), QStringLiteral("png"));
    QCOMPARE(m_settings->lastFolder(), QStringLiteral("/old"));
    QVERIFY(!m_intake->isWorking());
    QCOMPARE(shapes.count(), 0);
}

void TestAddFolder::cancelledFolder()
{
    m_settings->setLastFolder(QStringLiteral("/old"));
    QSignalSpy shapes(m_pointer.get(), &WindowPointer::shapeChanged);
    // An empty folder answer cancels at the second question. The new extension is already saved,
    // but the last folder, the list and the pointer stay as they were.
    click(QStringLiteral("gif"), QString());
    QCOMPARE(m_settings->extension(), QStringLiteral("gif"));
    QCOMPARE(m_settings->lastFolder(), QStringLiteral("/old"));
    QCOMPARE(m_list->count(), 0);
    QCOMPARE(shapes.count(), 0);
}

void TestAddFolder::rows_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("said"); // what is not a file, under a name the answer takes
    // Subfolder files come after every top-level match, one level at a time: .dotdir, sub and
    // ~folder, then sub/deeper. linked-sub is not walked, so c.jpg appears only once.
    const QStringList below{QStringLiteral("pics/.dotdir/e.jpg"), QStringLiteral("pics/sub/c.jpg"),
                            QStringLiteral("pics/~folder/f.jpg"), QStringLiteral("pics/sub/deeper/d.jpg")};
    // At the top level, a2 comes before a10 and PHOTO.JPG comes last; ~lock.jpg and .hidden.jpg
    // are left out while .dotlink.jpg is kept.
    const QStringList jpgs = QStringList{QStringLiteral("pics/.dotlink.jpg"), QStringLiteral("pics/a2.jpg"),
                                         QStringLiteral("pics/a10.jpg"),      QStringLiteral("pics/b.jpg"),
                                         QStringLiteral("pics/link.jpg"),     QStringLiteral("pics/PHOTO.JPG")}
        + below;
    const QStringList all = QStringList{QStringLiteral("pics/.dotlink.jpg"), QStringLiteral("pics/a2.jpg"),
                                        QStringLiteral("pics/a10.jpg"),      QStringLiteral("pics/b.jpg"),
                                        QStringLiteral("pics/link.jpg"),     QStringLiteral("pics/notes"),
                                        QStringLiteral("pics/photo.jpeg"),   QStringLiteral("pics/PHOTO.JPG"),
                                        QStringLiteral("pics/x.jpg;png")}
        + below;
    // The dangling link and the pipe have names ending in .jpg. They are reported for jpg, JPG and
    // *, but not for answers their names do not take, such as jpeg or tif.
    const QStringList notFiles{QStringLiteral("pics/dangling.jpg: it is a link that leads nowhere"),
                               QStringLiteral("pics/fifo.jpg: it is a named pipe, not a file")};
    QTest::newRow("jpg") << QStringLiteral("jpg") << jpgs << notFiles;
    QTest::newRow("JPG") << QStringLiteral("JPG") << jpgs << notFiles;
    QTest::newRow("every file") << QStringLiteral("*") << all << notFiles;
    // The answer is matched as one suffix: jpeg does not take .jpg files, jpg;png is not split
    // into two extensions, and a leading dot is kept, so .jpg matches nothing.
    QTest::newRow("jpeg") << QStringLiteral("jpeg") << QStringList{QStringLiteral("pics/photo.jpeg")} << QStringList();
    QTest::newRow("not split") << QStringLiteral("jpg;png") << QStringList{QStringLiteral("pics/x.jpg;png")}
                               << QStringList();
    QTest::newRow("not cleaned") << QStringLiteral(".jpg") << QStringList() << QStringList();
    QTest::newRow("nothing matches") << QStringLiteral("tif") << QStringList() << QStringList();
}

void TestAddFolder::rows()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, said);
    QVERIFY(makePictures());
    click(answer, m_tree->path(QStringLiteral("pics")));
    // m_tree->paths makes the relative names absolute, so the comparison checks the order as well
    // as the members.
    QCOMPARE(m_list->paths(), m_tree->paths(expected));
    QCOMPARE(m_prompts->texts(QStringLiteral("error")), QStringList());
    // All skipped paths go into one message, one per line under the heading; when nothing was
    // skipped there is no message at all.
    QCOMPARE(m_prompts->texts(QStringLiteral("message")),
             said.isEmpty() ? QStringList()
                            : QStringList{QStringLiteral("These could not be listed, so the photos in them are not in "
                                                         "the list:\n\n")
                                          + m_tree->paths(said).join(u'\n')});
}

void TestAddFolder::hourglassUntilTheLastRow()
{
    QVERIFY(makePictures());
    QList<WindowPointer::Shape> shapesAtInsert;
    // Records the pointer at each insertion, to show that no row arrives before the hourglass or
    // after the default pointer returns.
    connect(m_list.get(), &FileList::rowsInserted, this, [&] { shapesAtInsert.append(m_pointer->shape()); });
    QSignalSpy shapes(m_pointer.get(), &WindowPointer::shapeChanged);
    QSignalSpy finished(m_intake.get(), &FolderIntake::actionFinished);
    click(QStringLiteral("*"), m_tree->path(QStringLiteral("pics")));
    QVERIFY(!shapesAtInsert.isEmpty());
    QVERIFY(std::all_of(shapesAtInsert.begin(), shapesAtInsert.end(),
                        [](WindowPointer::Shape shape) { return shape == WindowPointer::Hourglass; }));
    // Exactly two shape changes: one to the hourglass and one back to the default.
    QCOMPARE(shapes.count(), 2);
    QCOMPARE(shapes.at(0).at(0).value<WindowPointer::Shape>(), WindowPointer::Hourglass);
    QCOMPARE(shapes.at(1).at(0).value<WindowPointer::Shape>(), WindowPointer::Default);
    QCOMPARE(finished.count(), 1);
}

// Two clicks in quick succession: each file twice, the second action's rows
// after all of the first's, and the hourglass over both.
void TestAddFolder::sameFolderTwice()
{
    QVERIFY(makePictures());
    QSignalSpy shapes(m_pointer.get(), &WindowPointer::shapeChanged);
    m_prompts->textAnswers = QStringList{QStringLiteral("jpg"), QStringLiteral("jpg")};
    m_prompts->folderAnswers = QStringList{m_tree->path(QStringLiteral("pics")), m_tree->path(QStringLiteral("pics"))};
    // The second click comes before the first action has finished; its rows must still follow all
    // of the first action's rows.
    m_intake->PushButton3_Click();
    m_intake->PushButton3_Click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_intake->isWorking(), 20000);
    const QStringList paths = m_list->paths();
    QCOMPARE(paths.size(), 20);
    QCOMPARE(paths.mid(0, 10), paths.mid(10));
    // Only two shape changes in all, so the hourglass is not dropped and raised again between the
    // two actions.
    QCOMPARE(shapes.count(), 2);
    QCOMPARE(m_pointer->shape(), WindowPointer::Default);
}

// A settings file that cannot be written: each failed statement is reported
// with its line number and the action still adds the files.
void TestAddFolder::failedSettingsAreReportedAndTheActionGoesOn()
{
    QVERIFY(makePictures());
    // A folder named blocked.ini cannot be opened as a file, so every write the settings store
    // tries fails.
    QVERIFY(m_tree->folder("blocked.ini"));
    // The old intake is dropped before the settings it was built with are replaced.
    m_intake.reset();
    m_settings = std::make_unique<SettingsStore>(m_tree->path(QStringLiteral("blocked.ini")));
    m_intake = std::make_unique<FolderIntake>(*m_list, *m_pointer, *m_prompts, *m_settings);
    click(QStringLiteral("jpg"), m_tree->path(QStringLiteral("pics")));
    const QStringList errors = m_prompts->texts(QStringLiteral("error"));
    // Two errors, one for each failed settings statement, each naming the routine and the
    // statement where it failed; the rows and the pointer come out as they do when the settings
    // work.
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).contains(QStringLiteral("\nin Tessoran2021/08/31.Form1.PushButton3_Click at line 100\n\n")),
             qPrintable(errors.at(0)));
    QVERIFY2(errors.at(1).contains(QStringLiteral("\nin Tessoran2021/08/31.Form1.PushButton3_Click at line 334\n\n")),
             qPrintable(errors.at(1)));
    QCOMPARE(m_list->count(), 10);
    QCOMPARE(m_pointer->shape(), WindowPointer::Default);
}

void TestAddFolder::missingFolderGivesNothing()
{
    // A missing folder is not an error: no rows, no error box, and the pointer is back to its
    // default.
    click(QStringLiteral("jpg"), m_tree->path(QStringLiteral("gone")));
    QCOMPARE(m_list->count(), 0);
    QCOMPARE(m_prompts->texts(QStringLiteral("error")), QStringList());
    QCOMPARE(m_pointer->shape(), WindowPointer::Default);
}

void TestAddFolder::unreadableFolderIsSaid()
{
    // Root is not held back by the permission bits that lock sets, so the folder would be read and
    // the test would show nothing.
    if (::geteuid() == 0)
        QSKIP("Running as root reads every folder");
    QVERIFY(makePictures());
    QVERIFY(m_tree->lock("pics"));
    click(QStringLiteral("jpg"), m_tree->path(QStringLiteral("pics")));
    QCOMPARE(m_list->count(), 0);
    // Passing "pics: " to m_tree->path gives the absolute folder followed by the colon; the
    // system's text for EACCES follows it.
    QCOMPARE(m_prompts->texts(QStringLiteral("message")),
             QStringList{QStringLiteral("These could not be listed, so the photos in them are not in the list:\n\n")
                         + m_tree->path(QStringLiteral("pics: ")) + systemMessage(EACCES)});
    QCOMPARE(m_pointer->shape(), WindowPointer::Default);
}

// Folders that cannot be read (made so by the reader, which holds as root
// too), names that are not valid UTF-8 and what is not a file under a photo's
// name: the files around them are listed, and one message after the walk
// names each with its reason.
void TestAddFolder::skippedPathsAreNamedInOneMessage_data()
{
    QTest::addColumn<QByteArray>("failing"); // a folder whose reading fails, relative
    QTest::addColumn<QByteArray>("badName"); // a file made in pics, relative
    QTest::addColumn<QByteArray>("pipe"); // a named pipe made in pics, relative
    QTest::addColumn<int>("listed");
    QTest::addColumn<QStringList>("lines");
    const QString denied = systemMessage(EACCES);
    // In the fixture beside the photos: said whenever pics is read.
    const QString dangling = QStringLiteral("pics/dangling.jpg: it is a link that leads nowhere");
    const QString fifo = QStringLiteral("pics/fifo.jpg: it is a named pipe, not a file");
    // When pics/sub fails, c.jpg and sub/deeper/d.jpg are lost, leaving 8 of 10; the failed folder
    // is named before the link and the pipe.
    QTest::newRow("subfolder") << QByteArray("pics/sub/") << QByteArray() << QByteArray() << 8
                               << QStringList{QStringLiteral("pics/sub: ") + denied, dangling, fifo};
    // When pics itself cannot be read, nothing below it is reached, so the dangling link and the
    // pipe are not reported either.
    QTest::newRow("chosen folder") << QByteArray("pics/") << QByteArray() << QByteArray() << 0
                                   << QStringList{QStringLiteral("pics: ") + denied};
    // A name that is not valid UTF-8 is given in shell quoting, with the byte as an octal escape;
    // %1 stands for the fixture root.
    QTest::newRow("name not UTF-8") << QByteArray() << QByteArray("pics/bad\xff.jpg") << QByteArray() << 10
                                    << QStringList{
                                           QStringLiteral("'%1/pics/bad'$'\\377''.jpg': the name is not valid UTF-8"),
                                           dangling, fifo};
    // When ~folder fails, f.jpg is lost and 9 rows remain. Unreadable folders lead the message,
    // followed by the other skipped paths in walk order.
    QTest::newRow("both") << QByteArray("pics/~folder/") << QByteArray("pics/sub/\xfe.JPG") << QByteArray() << 9
                          << QStringList{QStringLiteral("pics/~folder: ") + denied, dangling, fifo,
                                         QStringLiteral("'%1/pics/sub/'$'\\376''.JPG': the name is not valid UTF-8")};
    // Paths whose names the answer does not take are never reported, whatever is wrong with their
    // name or their kind.
    QTest::newRow("name not UTF-8, not wanted")
        << QByteArray() << QByteArray("pics/bad\xff.txt") << QByteArray() << 10 << QStringList{dangling, fifo};
    QTest::newRow("named pipe in a subfolder")
        << QByteArray() << QByteArray() << QByteArray("pics/sub/stream.jpg") << 10
        << QStringList{dangling, fifo, QStringLiteral("pics/sub/stream.jpg: it is a named pipe, not a file")};
    QTest::newRow("named pipe, not wanted")
        << QByteArray() << QByteArray() << QByteArray("pics/stream.txt") << 10 << QStringList{dangling, fifo};
    // A pipe with a dot name is skipped like other dot files, with no line in the message.
    QTest::newRow("hidden named pipe") << QByteArray() << QByteArray() << QByteArray("pics/.stream.jpg") << 10
                                       << QStringList{dangling, fifo};
}

void TestAddFolder::skippedPathsAreNamedInOneMessage()
{
    QFETCH(QByteArray, failing);
    QFETCH(QByteArray, badName);
    QFETCH(QByteArray, pipe);
    QFETCH(int, listed);
    QFETCH(QStringList, lines);
    QVERIFY(makePictures());
    if (!badName.isEmpty())
        QVERIFY(m_tree->file(badName));
    if (!pipe.isEmpty())
        QVERIFY(::mkfifo(m_tree->native(pipe).constData(), 0600) == 0);
    const QByteArray failingFolder = m_tree->native(failing);
    // The reader fails with EACCES for one folder only and reads every other folder normally. The
    // folder is compared byte for byte with the native path, trailing slash included.
    m_intake->setDirectoryReader([failing, failingFolder](const QByteArray &folder, DirectoryContents &contents) {
        return !failing.isEmpty() && folder == failingFolder ? EACCES : readDirectory(folder, contents);
    });
    click(QStringLiteral("jpg"), m_tree->path(QStringLiteral("pics")));
    QCOMPARE(m_list->count(), listed);
    QStringList named;
    for (const QString &line : lines)
        named.append(line.contains(QStringLiteral("%1")) ? line.arg(m_tree->root()) : m_tree->path(line));
    const QStringList expected{QStringLiteral("These could not be listed, so the photos in them are not in the "
                                              "list:\n\n")
                               + named.join(u'\n')};
    QCOMPARE(m_prompts->texts(QStringLiteral("message")), lines.isEmpty() ? QStringList() : expected);
    QCOMPARE(m_prompts->texts(QStringLiteral("error")), QStringList());
    QCOMPARE(m_pointer->shape(), WindowPointer::Default);
}

// The button on the real window runs the action, and the window shows the
// wait cursor while the rows come in.
void TestAddFolder::buttonOfTheWindow()
{
    QVERIFY(makePictures());
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The answers are queued before the prompts are moved into the window, which owns them from
    // then on.
    prompts->textAnswers.append(QStringLiteral("jpg"));
    prompts->folderAnswers.append(m_tree->path(QStringLiteral("pics")));
    QVERIFY(m_tree->folder("program"));
    Form1 form(std::move(prompts), m_tree->path(QStringLiteral("program")));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<Qt::CursorShape> cursorsAtInsert;
    // Records the window's cursor at each insertion; a wait cursor there shows that the pointer's
    // hourglass reaches the real widget.
    connect(&form.fileList(), &FileList::rowsInserted, this, [&] { cursorsAtInsert.append(form.cursor().shape()); });
    auto *intake = form.findChild<FolderIntake *>();
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("PushButton3")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!intake->isWorking(), 20000);
    QCOMPARE(form.fileList().count(), 10);
    // Rows count from 1: row 1 holds the first path in walk order, the link .dotlink.jpg.
    QCOMPARE(form.fileList().itemText(1), m_tree->path(QStringLiteral("pics/.dotlink.jpg")));
    QVERIFY(!cursorsAtInsert.isEmpty());
    QVERIFY(std::all_of(cursorsAtInsert.begin(), cursorsAtInsert.end(),
                        [](Qt::CursorShape shape) { return shape == Qt::WaitCursor; }));
    QCOMPARE(form.pointer().shape(), WindowPointer::Default);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestAddFolder)
#include "tst_addfolder.moc"
