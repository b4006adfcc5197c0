/*
 * Drives the real main window offscreen with made-up drag-enter, drag-move and drop events that
 * carry local file URLs. After each drop the test waits for the folder intake to finish, then
 * compares the list's paths with the expected ones. makeTree builds a tree with hidden and tilde
 * files, symbolic links and a named pipe, and drops_data sets out what each drop should expand to
 * and in which order. init gives every test a fresh fixture and window, and cleanup removes them.
 */
#include "app/FileListView.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "filelist/FolderIntake.h"
#include "testsupport/FolderFixture.h"
#include "testsupport/TestSupport.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

// Files and folders dropped on the list of the real window, offscreen.
class TestDrops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refusesDataWithoutFiles();
    void drops_data();
    void drops();
    void rowsOfOneDropStayTogether();

private:
    bool makeTree();
    // Drags the data over the list and drops it; returns whether the list took it.
    bool drop(QMimeData *data);
    static QMimeData *urls(const QStringList &paths);

    std::unique_ptr<FolderFixture> m_tree;
    std::unique_ptr<Form1> m_form;
    ScriptedPrompts *m_prompts = nullptr;
};

void TestDrops::initTestCase()
{
    // Test mode sends the standard locations to test-only folders, so the window leaves the user's
    // own folders alone.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDrops::init()
{
    m_tree = std::make_unique<FolderFixture>();
    QVERIFY(m_tree->folder("program"));
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    // The window's program folder is a fresh folder of the fixture, made new for each test by
    // init.
    m_form = std::make_unique<Form1>(std::move(prompts), m_tree->path(QStringLiteral("program")));
    m_form->show();
    // Drops are sent only once the window is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestDrops::cleanup()
{
    // The window is destroyed first, while the folders it was given still exist.
    m_form.reset();
    m_tree.reset();
}

bool TestDrops::makeTree()
{
    // One tree serves every row. It holds hidden and tilde files, a hidden folder, links to a file
    // and to a folder inside A, a link to a folder outside A, and a named pipe in A, besides plain
    // files at the top.
    return m_tree->folders({"A", "A/sub", "A/.dot", "B", "empty", "real", "real/in"})
        && m_tree->files({"A/z.jpg", "A/img10.png", "A/img2.png", "A/notes.txt", "A/~lock.jpg", "A/.hidden",
                          "A/sub/s.jpg", "A/.dot/d.jpg", "B/b.jpg", "real/in/r.jpg", "one.jpg", "two.png", "text.txt",
                          "~tilde.jpg"})
        && m_tree->link("z.jpg", "A/.dotlink") && m_tree->link("sub", "A/sublink") && m_tree->fifo("A/fifo")
        && m_tree->link("real", "linked");
}

QMimeData *TestDrops::urls(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const QString &path : paths)
        list.append(QUrl::fromLocalFile(path));
    data->setUrls(list);
    return data;
}

bool TestDrops::drop(QMimeData *data)
{
    // The events go to the viewport of the list named ListView1, which is where an item view takes
    // its drag and drop events.
    QWidget *viewport = m_form->findChild<FileListView *>(QStringLiteral("ListView1"))->viewport();
    const QPoint centre = viewport->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent dropped(QPointF(centre), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &dropped);
    // The events only borrow the data, so it is deleted here once all three have been sent;
    // callers pass a fresh object each time.
    delete data;
    // If one stage accepts while another refuses, the stages are logged to show which one broke
    // the drop.
    if (enter.isAccepted() != move.isAccepted() || move.isAccepted() != dropped.isAccepted())
        qWarning() << "accepted on enter, move, drop:" << enter.isAccepted() << move.isAccepted()
                   << dropped.isAccepted();
    // The drop counts as taken only when all three stages accepted and it ended as a copy.
    return enter.isAccepted() && move.isAccepted() && dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
}

void TestDrops::refusesDataWithoutFiles()
{
    auto *text = new QMimeData;
    text->setText(QStringLiteral("/etc/passwd"));
    QVERIFY(!drop(text));
    auto *web = new QMimeData;
    web->setUrls({QUrl(QStringLiteral("https://example.org/a.jpg"))});
    QVERIFY(!drop(web));
    // A short wait lets any queued work start before the test checks that the list is empty and
    // the intake is idle.
    QTest::qWait(50);
    QCOMPARE(m_form->fileList().count(), 0);
    QVERIFY(!m_form->findChild<FolderIntake *>()->isWorking());
}

void TestDrops::drops_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("expected");
    // The expected listing of A puts the files of A itself first, with img2 before img10, then
    // those of the hidden folder and of sub. It lists .dotlink but not .hidden, ~lock.jpg, the
    // pipe or sublink.
    const QStringList filesOfA{QStringLiteral("A/.dotlink"),  QStringLiteral("A/img2.png"),
                               QStringLiteral("A/img10.png"), QStringLiteral("A/notes.txt"),
                               QStringLiteral("A/z.jpg"),     QStringLiteral("A/.dot/d.jpg"),
                               QStringLiteral("A/sub/s.jpg")};
    // Files dropped directly keep their order, their duplicates and any name or type.
    QTest::newRow("three files, unchanged and unfiltered")
        << QStringList{QStringLiteral("two.png"), QStringLiteral("text.txt"), QStringLiteral("one.jpg")}
        << QStringList{QStringLiteral("two.png"), QStringLiteral("text.txt"), QStringLiteral("one.jpg")};
    QTest::newRow("tilde file dropped itself")
        << QStringList{QStringLiteral("~tilde.jpg")} << QStringList{QStringLiteral("~tilde.jpg")};
    QTest::newRow("folder") << QStringList{QStringLiteral("A")} << filesOfA;
    QTest::newRow("folder and file") << QStringList{QStringLiteral("A"), QStringLiteral("one.jpg")}
                                     << filesOfA + QStringList{QStringLiteral("one.jpg")};
    QTest::newRow("file and folder") << QStringList{QStringLiteral("one.jpg"), QStringLiteral("A")}
                                     << QStringList{QStringLiteral("one.jpg")} + filesOfA;
    QTest::newRow("two folders") << QStringList{QStringLiteral("B"), QStringLiteral("A")}
                                 << QStringList{QStringLiteral("B/b.jpg")} + filesOfA;
    QTest::newRow("empty folder") << QStringList{QStringLiteral("empty")} << QStringList();
    QTest::newRow("link to a folder") << QStringList{QStringLiteral("linked")}
                                      << QStringList{QStringLiteral("linked/in/r.jpg")};
    // A path that does not exist is left out, and the other paths still come in.
    QTest::newRow("missing path skipped")
        << QStringList{QStringLiteral("gone.jpg"), QStringLiteral("one.jpg")} << QStringList{QStringLiteral("one.jpg")};
    QTest::newRow("same file twice") << QStringList{QStringLiteral("one.jpg"), QStringLiteral("one.jpg")}
                                     << QStringList{QStringLiteral("one.jpg"), QStringLiteral("one.jpg")};
}

void TestDrops::drops()
{
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, expected);
    QVERIFY(makeTree());
    QSignalSpy finished(m_form->findChild<FolderIntake *>(), &FolderIntake::actionFinished);
    QVERIFY(drop(urls(m_tree->paths(dropped))));
    // A single actionFinished marks the end of the drop; the long timeout leaves time for folders
    // to be listed.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(m_form->fileList().paths(), m_tree->paths(expected));
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Default);
    // The named pipe in A is said.
    const QStringList said = m_prompts->texts(QStringLiteral("message"));
    // One message is expected exactly when A, which holds the pipe, is among the dropped paths: 1
    // for those rows and 0 for the rest.
    QCOMPARE(said.size(), int(dropped.contains(QStringLiteral("A"))));
    QVERIFY(said.isEmpty()
            || said.constFirst().endsWith(m_tree->path(QStringLiteral("A/fifo: it is a named pipe, not a file"))));
    // Every prompt that was asked must be that message and no other question.
    QCOMPARE(m_prompts->asked.size(), said.size());
}

// A second drop while the first is still being listed: each drop's rows stay
// together, in the order of the drops.
void TestDrops::rowsOfOneDropStayTogether()
{
    QVERIFY(makeTree());
    QSignalSpy finished(m_form->findChild<FolderIntake *>(), &FolderIntake::actionFinished);
    QVERIFY(drop(urls(m_tree->paths({QStringLiteral("A"), QStringLiteral("B")}))));
    QVERIFY(drop(urls(m_tree->paths({QStringLiteral("one.jpg"), QStringLiteral("A")}))));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    const QStringList paths = m_form->fileList().paths();
    // The first drop (A, B) gives 7 + 1 rows, with b.jpg at row 7. The second drop (one.jpg, A)
    // gives 1 + 7 rows, with one.jpg at row 8 and A's files at rows 9 to 15, so there are 16 rows
    // in all.
    QCOMPARE(paths.size(), 16);
    QCOMPARE(paths.at(7), m_tree->path(QStringLiteral("B/b.jpg")));
    QCOMPARE(paths.at(8), m_tree->path(QStringLiteral("one.jpg")));
    // The two runs of A's seven files must match: rows 0 to 6 equal rows 9 to 15.
    QCOMPARE(paths.mid(0, 7), paths.mid(9));
}

QTEST_MAIN(TestDrops)
#include "tst_drops.moc"
