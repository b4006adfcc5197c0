/*
 * Drives the list's row dragging with synthetic presses, moves and releases, and checks the order
 * of paths, the selected row, the viewport's pointer and the scrolling after each step. init only
 * creates the window; each test calls createWindow, which may copy a drag icon into the window's
 * program folder and only then shows the window. dragPointer relies on that order, writing its own
 * icon content before the window is shown. The row helpers compute points from the view's
 * visualRect on every call, so they stay right after rows swap. cleanup checks that no drag raised
 * a prompt, and keyboardMove covers Ctrl+Up and Ctrl+Down.
 */
#include "app/ListReorder.h"
#include "filelist/FileList.h"
#include "testsupport/ShownWindow.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

// Dragging a row with the mouse: each row passed swaps with the dragged one.
class TestListReorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void dragUpRowByRow();
    void samePathChangesNothing();
    void jumpSwapsOnlyTwoRows();
    void movesWithoutPressChangeNothing();
    void releaseElsewhereEndsTheDrag();
    void dragAfterTheRowWasRemoved();
    void dragWhileBusy();
    void dragPointer_data();
    void dragPointer();
    void pointerOverTheList_data();
    void pointerOverTheList();
    void scrollAfterSwap_data();
    void scrollAfterSwap();
    void keyboardMove_data();
    void keyboardMove();

private:
    void createWindow(const QString &dragIconSource);
    void fill(const QStringList &paths);
    [[nodiscard]] QPoint rowCentre(int row) const;
    void press(int row);
    void moveTo(int row);
    void hoverTo(int row);
    void release();
    [[nodiscard]] int selectedRow() const;
    [[nodiscard]] int firstVisibleRow() const;

    std::unique_ptr<ShownWindow> m_window;
};

namespace {

// The icon built beside the program; initTestCase fails at once when it is absent, since most
// tests copy it.
QString builtDragIcon()
{
    return QStringLiteral(KELVANE_PROGRAM_FOLDER "/drag.ico");
}

} // namespace

void TestListReorder::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFile::exists(builtDragIcon()), qPrintable(builtDragIcon()));
}

void TestListReorder::init()
{
    // Shown later by createWindow, so a test can put a drag icon in place first.
    m_window = std::make_unique<ShownWindow>();
}

void TestListReorder::createWindow(const QString &dragIconSource)
{
    if (!dragIconSource.isEmpty())
        QVERIFY(QFile::copy(dragIconSource, m_window->programFolder.filePath(QStringLiteral("drag.ico"))));
    QVERIFY(m_window->show());
}

void TestListReorder::cleanup()
{
    // Skipped when the window has no form, so only a window that was shown is checked.
    if (m_window->form)
        QVERIFY2(m_window->prompts->asked.isEmpty(), "dragging asks and reports nothing");
    m_window.reset();
}

void TestListReorder::fill(const QStringList &paths)
{
    m_window->form->fileList().append(paths);
}

QPoint TestListReorder::rowCentre(int row) const
{
    // Recomputed on every call, so after a swap it gives the point of whatever row now sits at
    // that position.
    return m_window->view->visualRect(m_window->form->fileList().index(row)).center();
}

void TestListReorder::press(int row)
{
    // A press with no release keeps the button held, so later moveTo calls become drag steps.
    QTest::mousePress(m_window->view->viewport(), Qt::LeftButton, {}, rowCentre(row));
}

void TestListReorder::moveTo(int row)
{
    // Each move into another row is a separate drag step, as dragUpRowByRow shows.
    QTest::mouseMove(m_window->view->viewport(), rowCentre(row));
}

// A move without a mouse button goes through the platform's pointer, which
// sends nothing when it is already there (as after an earlier test).
void TestListReorder::hoverTo(int row)
{
    // Parking the pointer off-screen first makes the next move a real change, so it is delivered.
    QCursor::setPos(-1000, -1000);
    QTest::mouseMove(m_window->view->viewport(), rowCentre(row));
}

void TestListReorder::release()
{
    QTest::mouseRelease(m_window->view->viewport(), Qt::LeftButton, {}, QCursor::pos());
}

int TestListReorder::selectedRow() const
{
    const QModelIndexList selected = m_window->view->selectionModel()->selectedRows();
    return selected.size() == 1 ? selected.first().row() : -1;
}

int TestListReorder::firstVisibleRow() const
{
    // The row under a point 5 pixels in and 1 down in the viewport: the top visible row, which may
    // be partly hidden.
    return m_window->view->indexAt(QPoint(5, 1)).row();
}

void TestListReorder::dragUpRowByRow()
{
    createWindow(builtDragIcon());
    fill(letterPaths(QStringLiteral("ABC")));
    press(2);
    QCOMPARE(selectedRow(), 2);
    // A move within the pressed row changes nothing; only entering another row swaps.
    moveTo(2);
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("ABC")));
    // C passes B: the order becomes A C B and the selection follows C to row 1.
    moveTo(1);
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("ACB")));
    QCOMPARE(selectedRow(), 1);
    // C passes A: C A B, with the selection at row 0.
    moveTo(0);
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("CAB")));
    QCOMPARE(selectedRow(), 0);
    // The release keeps the order the moves reached.
    release();
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("CAB")));
    QCOMPARE(selectedRow(), 0);
}

void TestListReorder::samePathChangesNothing()
{
    createWindow(builtDragIcon());
    // A swap would carry the selection with the dragged row, ending at row 1 after the last move;
    // staying at row 0 shows that none happened between equal paths.
    const QStringList twice{QStringLiteral("/pics/same.jpg"), QStringLiteral("/pics/same.jpg")};
    fill(twice);
    press(0);
    moveTo(1);
    moveTo(0);
    moveTo(1);
    release();
    QCOMPARE(m_window->form->fileList().paths(), twice);
    QCOMPARE(selectedRow(), 0);
}

void TestListReorder::jumpSwapsOnlyTwoRows()
{
    createWindow(builtDragIcon());
    fill(letterPaths(QStringLiteral("ABCDE")));
    press(0);
    // Jumping from row 0 straight to row 3 swaps only A and D, giving D B C A E; B and C stay put.
    moveTo(3);
    release();
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("DBCAE")));
    QCOMPARE(selectedRow(), 3);
}

void TestListReorder::movesWithoutPressChangeNothing()
{
    createWindow(builtDragIcon());
    fill(letterPaths(QStringLiteral("ABC")));
    // A press and release without a move only selects C; hovering afterwards must not drag it.
    press(2);
    release();
    hoverTo(1);
    hoverTo(0);
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("ABC")));
    QCOMPARE(selectedRow(), 2);
}

void TestListReorder::releaseElsewhereEndsTheDrag()
{
    createWindow(builtDragIcon());
    fill(letterPaths(QStringLiteral("ABC")));
    press(2);
    moveTo(1);
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("ACB")));
    // The release goes to another window, as to a box that opened meanwhile.
    QWidget box;
    QTest::mouseRelease(&box, Qt::LeftButton);
    // The view never saw the release, so the reorder object still believes the button is down; the
    // next move without a button must end the drag without a swap and drop the drag pointer.
    QVERIFY(m_window->form->findChild<ListReorder *>()->ListMouseDown());
    hoverTo(0); // no button held any more
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("ACB")));
    QVERIFY(!m_window->form->findChild<ListReorder *>()->ListMouseDown());
    QVERIFY(!m_window->view->viewport()->testAttribute(Qt::WA_SetCursor));
}

void TestListReorder::dragAfterTheRowWasRemoved()
{
    createWindow(builtDragIcon());
    fill(letterPaths(QStringLiteral("ABCD")));
    press(3);
    QTest::keyClick(m_window->view, Qt::Key_Delete); // the dragged row goes while the button is held
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("ABC")));
    // After the dragged row is gone, a move must not swap with a stale row: the list stays A B C
    // and dragPosition() reads 0.
    moveTo(0);
    release();
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("ABC")));
    QCOMPARE(m_window->form->findChild<ListReorder *>()->dragPosition(), 0);
}

void TestListReorder::dragWhileBusy()
{
    createWindow(builtDragIcon());
    fill(letterPaths(QStringLiteral("ABC")));
    m_window->makeBusy();
    press(0);
    moveTo(1);
    moveTo(2);
    release();
    // Unlike removing rows, dragging still works while busy: A passes B and then C, giving B C A,
    // and the hourglass stays.
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("BCA")));
    QCOMPARE(m_window->form->pointer().shape(), WindowPointer::Hourglass);
}

void TestListReorder::dragPointer_data()
{
    QTest::addColumn<QByteArray>("iconContent"); // empty: no file at all
    QTest::addColumn<bool>("shown");
    // The real icon's bytes, so the "our icon" row writes the same content the other tests copy.
    QFile built(builtDragIcon());
    QVERIFY(built.open(QIODevice::ReadOnly));
    QTest::newRow("our icon") << built.readAll() << true;
    // Absent and unreadable icons: rows still swap, but no pointer of its own is set.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a picture") << QByteArray("this is no icon\n") << false;
}

void TestListReorder::dragPointer()
{
    QFETCH(QByteArray, iconContent);
    QFETCH(bool, shown);
    // Empty content writes no file at all, so the "missing" row tests an absent icon, not an empty
    // one.
    if (!iconContent.isEmpty()) {
        QFile icon(m_window->programFolder.filePath(QStringLiteral("drag.ico")));
        QVERIFY(icon.open(QIODevice::WriteOnly));
        icon.write(iconContent);
    }
    createWindow(QString());
    fill(letterPaths(QStringLiteral("ABC")));
    QWidget *viewport = m_window->view->viewport();
    // WA_SetCursor is set only once the viewport has a pointer of its own; before the press it
    // shows the window's.
    QVERIFY(!viewport->testAttribute(Qt::WA_SetCursor));
    press(0);
    QCOMPARE(viewport->testAttribute(Qt::WA_SetCursor), shown);
    // A cursor made from a picture has the shape Qt::BitmapCursor, so this shows the icon was
    // used.
    if (shown)
        QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    moveTo(1);
    QCOMPARE(viewport->testAttribute(Qt::WA_SetCursor), shown);
    release();
    QVERIFY2(!viewport->testAttribute(Qt::WA_SetCursor), "after the release the list shows the window's pointer");
    // Whatever the icon, the drag still swaps rows: A passes B.
    QCOMPARE(m_window->form->fileList().paths(), letterPaths(QStringLiteral("BAC")));
}

void TestListReorder::pointerOverTheList_data()
{
    QTest::addColumn<WindowPointer::Shape>("before");
    QTest::addColumn<WindowPointer::Shape>("after");
    // A custom pointer such as the hand turns back to the default over the list, whether hovering
    // or dragging; only the hourglass stays.
    QTest::newRow("hand") << WindowPointer::Custom << WindowPointer::Default;
    QTest::newRow("default") << WindowPointer::Default << WindowPointer::Default;
    QTest::newRow("hourglass") << WindowPointer::Hourglass << WindowPointer::Hourglass;
}

void TestListReorder::pointerOverTheList()
{
    QFETCH(WindowPointer::Shape, before);
    QFETCH(WindowPointer::Shape, after);
    createWindow(builtDragIcon());
    fill(letterPaths(QStringLiteral("AB")));
    // The hourglass row also makes the window busy, so the shape matches the window's state.
    if (before == WindowPointer::Hourglass)
        m_window->makeBusy();
    m_window->form->pointer().setShape(before);
    hoverTo(1); // no button held
    QCOMPARE(m_window->form->pointer().shape(), after);
    // Set again before the drag, since the hover may already have changed it.
    m_window->form->pointer().setShape(before);
    press(0);
    moveTo(1); // dragging
    QCOMPARE(m_window->form->pointer().shape(), after);
    release();
}

void TestListReorder::scrollAfterSwap_data()
{
    QTest::addColumn<bool>("upwards");
    QTest::addColumn<int>("screenY"); // of the pointer on the row it moves to
    QTest::addColumn<int>("scrolled"); // rows; negative: up
    // Thresholds in screen coordinates: an upward swap scrolls one row up when the target's centre
    // is at 200 or 304 but not at 305 or 364; a downward swap scrolls one row down at 365 or 500
    // but not at 364 or 304.
    QTest::newRow("up at 200") << true << 200 << -1;
    QTest::newRow("up at 304") << true << 304 << -1;
    QTest::newRow("up at 305") << true << 305 << 0;
    QTest::newRow("up at 364") << true << 364 << 0;
    QTest::newRow("down at 364") << false << 364 << 0;
    QTest::newRow("down at 365") << false << 365 << 1;
    QTest::newRow("down at 500") << false << 500 << 1;
    QTest::newRow("down at 304") << false << 304 << 0;
}

void TestListReorder::scrollAfterSwap()
{
    QFETCH(bool, upwards);
    QFETCH(int, screenY);
    QFETCH(int, scrolled);
    createWindow(builtDragIcon());
    QStringList many;
    // 60 rows, far more than fit, so the view can scroll either way; the names run 00 to 59.
    for (int row = 0; row < 60; ++row)
        many.append(QStringLiteral("/pics/%1.jpg").arg(row, 2, 10, QLatin1Char('0')));
    fill(many);
    // Row 20 at the top, so rows remain both above and below the visible ones.
    m_window->view->scrollTo(m_window->form->fileList().index(20), QAbstractItemView::PositionAtTop);
    const int top = firstVisibleRow();
    // One above the row at the viewport's bottom edge, since that row may be cut off.
    const int bottom =
        m_window->view->indexAt(QPoint(5, m_window->view->viewport()->height() - 2)).row() - 1; // fully shown
    QVERIFY(top > 0 && bottom > top + 2);
    // Upward, the row just below the top moves into the top row; downward, the row above the last
    // full one moves into it.
    const int from = upwards ? top + 1 : bottom - 1;
    const int to = upwards ? top : bottom;
    // Put the window where the target row's centre lies at screenY on the screen.
    const int targetY = m_window->view->viewport()->mapToGlobal(rowCentre(to)).y();
    // Moves the window by the difference: with the centre at 340 and screenY 200, the window goes
    // up 140 pixels. QTRY waits until the window system has applied the move.
    m_window->form->move(m_window->form->x(), m_window->form->y() + screenY - targetY);
    QTRY_COMPARE(m_window->view->viewport()->mapToGlobal(rowCentre(to)).y(), screenY);
    press(from);
    moveTo(to);
    release();
    QCOMPARE(m_window->form->fileList().itemText(to + 1), many.at(from));
    // Counted in rows from the first visible row, so -1 means the view scrolled up by one.
    QCOMPARE(firstVisibleRow() - top, scrolled);
}

void TestListReorder::keyboardMove_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("selected");
    QTest::newRow("Ctrl+Up") << 2 << int(Qt::Key_Up) << letterPaths(QStringLiteral("ACB")) << 1;
    QTest::newRow("Ctrl+Down") << 0 << int(Qt::Key_Down) << letterPaths(QStringLiteral("BAC")) << 1;
    // At either end the move does nothing and the selection stays where it was.
    QTest::newRow("Ctrl+Up on the top row") << 0 << int(Qt::Key_Up) << letterPaths(QStringLiteral("ABC")) << 0;
    QTest::newRow("Ctrl+Down on the last row") << 2 << int(Qt::Key_Down) << letterPaths(QStringLiteral("ABC")) << 2;
}

void TestListReorder::keyboardMove()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    QFETCH(int, selected);
    createWindow(builtDragIcon());
    fill(letterPaths(QStringLiteral("ABC")));
    m_window->view->setFocus();
    // setCurrentIndex instead of a click, so no mouse press can start a drag; the compare confirms
    // the selection followed.
    m_window->view->setCurrentIndex(m_window->form->fileList().index(row));
    QCOMPARE(selectedRow(), row);
    QTest::keyClick(m_window->view, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(m_window->form->fileList().paths(), expected);
    QCOMPARE(selectedRow(), selected);
    // Both the selection and the current index must follow the moved row, so a second Ctrl+Up
    // moves the same path again.
    QCOMPARE(m_window->view->currentIndex().row(), selected);
}

QTEST_MAIN(TestListReorder)
#include "tst_listreorder.moc"
