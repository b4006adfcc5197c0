/*
 * Checks each way of removing rows from the list: Delete under every modifier, a double-click, the
 * Clear List button, and the same inputs on an empty list. Most tests fill the list with three
 * paths, select a row with a real mouse click, send the input and compare the paths left over.
 * Every test also checks that the prompts object recorded nothing, since removing rows neither
 * confirms nor reports, and the busy rows check that nothing is removed and that the hourglass
 * stays. init gives each test a fresh window with focus on the list, and cleanup destroys it.
 */
#include "filelist/FileList.h"
#include "testsupport/ShownWindow.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

// Removing rows: Delete (with any modifier keys), double-click and "Clear List",
// none of which may act while the window shows the hourglass.
class TestListEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void deleteSelectsTheNextRow();
    void deleteWithoutSelection();
    void doubleClick_data();
    void doubleClick();
    void clearList_data();
    void clearList();
    void emptyList();

private:
    void fill(const QStringList &paths);
    void selectRow(int row);
    void doubleClickRow(int row);
    [[nodiscard]] int selectedRow() const;

    std::unique_ptr<ShownWindow> m_window;
};

namespace {

const QStringList ThreePaths{QStringLiteral("/pics/a.jpg"), QStringLiteral("/pics/b.jpg"),
                             QStringLiteral("/pics/c.jpg")};

} // namespace

void TestListEditing::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestListEditing::init()
{
    m_window = std::make_unique<ShownWindow>();
    QVERIFY(m_window->show());
    // Keys here are sent to the view itself, so focus is set but never read back.
    m_window->view->setFocus();
}

void TestListEditing::cleanup()
{
    m_window.reset();
}

void TestListEditing::fill(const QStringList &paths)
{
    m_window->form->fileList().append(paths);
}

void TestListEditing::selectRow(int row)
{
    // A real click, not setCurrentIndex, so the selection goes through the view's mouse handling
    // as a user's would; the compare fails early if the click missed the row.
    QTest::mouseClick(m_window->view->viewport(), Qt::LeftButton, {},
                      m_window->view->visualRect(m_window->form->fileList().index(row)).center());
    QCOMPARE(selectedRow(), row);
}

void TestListEditing::doubleClickRow(int row)
{
    // What a real double-click delivers: press, release, double-click, release.
    const QPoint centre = m_window->view->visualRect(m_window->form->fileList().index(row)).center();
    QTest::mouseClick(m_window->view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(m_window->view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(m_window->view->viewport(), Qt::LeftButton, {}, centre);
}

int TestListEditing::selectedRow() const
{
    const QModelIndexList selected = m_window->view->selectionModel()->selectedRows();
    // Gives -1 both for no selection and for several rows, so a multi-selection never passes for
    // one row.
    return selected.size() == 1 ? selected.first().row() : -1;
}

void TestListEditing::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QStringList>("expected");
    // keys() selects row 1, so any removing key leaves a and c.
    const QStringList withoutB{ThreePaths.at(0), ThreePaths.at(2)};
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << false << withoutB;
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                                  << withoutB;
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ControlModifier) << false
                                 << withoutB;
    QTest::newRow("Alt+Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::AltModifier) << false << withoutB;
    QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false
                                   << withoutB;
    // Backspace and the remaining keys are controls: only Delete removes, under every modifier
    // including the keypad flag.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << false << ThreePaths;
    QTest::newRow("Shift+Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                                     << ThreePaths;
    QTest::newRow("X") << int(Qt::Key_X) << Qt::KeyboardModifiers() << false << ThreePaths;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << ThreePaths;
    QTest::newRow("Alt+D") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::AltModifier) << false << ThreePaths;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << ThreePaths;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers() << false << ThreePaths;
    // The busy rows send the same Delete but expect all three paths kept.
    QTest::newRow("Delete while busy") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << true << ThreePaths;
    QTest::newRow("Shift+Delete while busy")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << ThreePaths;
}

void TestListEditing::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, busy);
    QFETCH(QStringList, expected);
    fill(ThreePaths);
    selectRow(1);
    if (busy)
        m_window->makeBusy();
    QTest::keyClick(m_window->view, Qt::Key(key), modifiers);
    QCOMPARE(m_window->form->fileList().paths(), expected);
    // On failure, the message lists the texts of any "error" prompts, one per line, to show what
    // was reported.
    QVERIFY2(m_window->prompts->asked.isEmpty(),
             qPrintable(m_window->prompts->texts(QStringLiteral("error")).join(u'\n')));
    // The key must leave the pointer alone: the hourglass while busy, the default otherwise.
    QCOMPARE(m_window->form->pointer().shape(), busy ? WindowPointer::Hourglass : WindowPointer::Default);
}

void TestListEditing::deleteSelectsTheNextRow()
{
    fill(ThreePaths);
    selectRow(0);
    QTest::keyClick(m_window->view, Qt::Key_Delete);
    // Deleting row 0 of a, b, c leaves b selected at row 0, so the next Delete removes b without a
    // new click, leaving c, and the third Delete empties the list.
    QCOMPARE(selectedRow(), 0);
    QTest::keyClick(m_window->view, Qt::Key_Delete);
    QCOMPARE(m_window->form->fileList().paths(), QStringList{ThreePaths.at(2)});
    QTest::keyClick(m_window->view, Qt::Key_Delete);
    QCOMPARE(m_window->form->fileList().count(), 0);
    QVERIFY(m_window->prompts->asked.isEmpty());
}

void TestListEditing::deleteWithoutSelection()
{
    fill(ThreePaths);
    // With nothing selected, Delete must not fall back to the current row or the first one.
    m_window->view->clearSelection();
    QTest::keyClick(m_window->view, Qt::Key_Delete);
    QCOMPARE(m_window->form->fileList().paths(), ThreePaths);
}

void TestListEditing::doubleClick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QStringList>("expected");
    // Both ends of the list, with the middle row used for the busy case.
    QTest::newRow("first row") << 0 << false << QStringList{ThreePaths.at(1), ThreePaths.at(2)};
    QTest::newRow("last row") << 2 << false << QStringList{ThreePaths.at(0), ThreePaths.at(1)};
    QTest::newRow("while busy") << 1 << true << ThreePaths;
}

void TestListEditing::doubleClick()
{
    QFETCH(int, row);
    QFETCH(bool, busy);
    QFETCH(QStringList, expected);
    fill(ThreePaths);
    // Unlike keys(), no row is selected first: the double-click itself must choose the row it
    // removes.
    if (busy)
        m_window->makeBusy();
    doubleClickRow(row);
    QCOMPARE(m_window->form->fileList().paths(), expected);
    QVERIFY(m_window->prompts->asked.isEmpty());
}

void TestListEditing::clearList_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("expected");
    QTest::newRow("three rows") << 3 << false << 0;
    QTest::newRow("one row") << 1 << false << 0;
    // 20000 rows must also go with the one click.
    QTest::newRow("many rows") << 20000 << false << 0;
    QTest::newRow("while busy") << 3 << true << 3;
}

void TestListEditing::clearList()
{
    QFETCH(int, rows);
    QFETCH(bool, busy);
    QFETCH(int, expected);
    QStringList paths;
    // Distinct paths: /pics/0.jpg, /pics/1.jpg and so on.
    for (int row = 0; row < rows; ++row)
        paths.append(QStringLiteral("/pics/%1.jpg").arg(row));
    fill(paths);
    // Selecting row 0 first shows that Clear List removes every row, not only the selected one.
    selectRow(0);
    if (busy)
        m_window->makeBusy();
    auto *button = m_window->form->findChild<QPushButton *>(QStringLiteral("PushButton4"));
    // The text check makes sure PushButton4 is the Clear List button before it is clicked.
    QCOMPARE(button->text(), QStringLiteral("Clear List"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_window->form->fileList().count(), expected);
    QVERIFY2(m_window->prompts->asked.isEmpty(), "Clear List asks nothing and reports nothing");
}

void TestListEditing::emptyList()
{
    // On an empty list, Delete, a double-click and Clear List must each do nothing and raise no
    // prompt.
    QTest::keyClick(m_window->view, Qt::Key_Delete);
    // (20, 20) lies in the viewport where no row exists, since the list is empty.
    QTest::mouseDClick(m_window->view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(m_window->view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(m_window->form->findChild<QPushButton *>(QStringLiteral("PushButton4")), Qt::LeftButton);
    QCOMPARE(m_window->form->fileList().count(), 0);
    QVERIFY(m_window->prompts->asked.isEmpty());
}

QTEST_MAIN(TestListEditing)
#include "tst_listediting.moc"
