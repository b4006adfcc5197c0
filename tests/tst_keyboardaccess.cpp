/*
 * Drives a freshly shown window with synthetic keys and events and checks what a user without a
 * mouse meets: the Tab focus cycle, which keys set off a button's action, the accessible name and
 * description of each control, the list's selection settings, and the tooltip the list shows at a
 * given point. Each test function gets its own window from init, which waits until the window is
 * active so that key events have a focus widget to reach. cleanup destroys the window, so rows,
 * focus and recorded prompts never carry over between data rows. The window's prompts object keeps
 * a list of what the program asked, and buttonKeys reads it by kind.
 */
#include "filelist/FileList.h"
#include "testsupport/ShownWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

// Everything by keyboard, what a screen reader announces, and the list's tooltips.
class TestKeyboardAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tabOrder();
    void buttonKeys_data();
    void buttonKeys();
    void accessibleTexts_data();
    void accessibleTexts();
    void wholeRowSelection();
    void tooltips_data();
    void tooltips();

private:
    std::unique_ptr<ShownWindow> m_window;
};

namespace {

// The tooltip that tooltips() sets on the view; rows whose path fits in the column expect this
// text instead of the path.
const QString Hint = QStringLiteral("Drag and drop files here. Double-click item to remove it.");

} // namespace

void TestKeyboardAccess::initTestCase()
{
    // Test mode sends QStandardPaths locations to Qt's test folders, so anything the window writes
    // there stays away from the user's real files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestKeyboardAccess::init()
{
    m_window = std::make_unique<ShownWindow>();
    // tabOrder reads QApplication::focusWidget(), which only names a widget once the window is
    // active, so the show must wait for activation.
    QVERIFY(m_window->show(ShownWindow::Wait::Active));
}

void TestKeyboardAccess::cleanup()
{
    m_window.reset();
}

void TestKeyboardAccess::tabOrder()
{
    m_window->view->setFocus();
    // The list is both the first and the last name: six Tabs pass the five buttons and wrap back
    // to it, which proves the cycle is closed and that the progress bar never takes focus.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    // The order is not the order of the names: PushButton2 comes after 3, 4 and 5.
    QCOMPARE(visited.join(u' '),
             QStringLiteral("ListView1 PushButton1 PushButton3 PushButton4 PushButton5 "
                            "PushButton2 ListView1"));
}

void TestKeyboardAccess::buttonKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<QStringList>("asked");
    // Each row lists the kinds of prompt expected, in order. Add Files asks one "files" question
    // and ends with the same 2 rows, while Clear List empties the list and asks nothing.
    const QStringList nothing;
    const QStringList dialog{QStringLiteral("files")};
    QTest::newRow("Clear List by Space") << QStringLiteral("PushButton4") << int(Qt::Key_Space) << 0 << nothing;
    QTest::newRow("Clear List by Enter") << QStringLiteral("PushButton4") << int(Qt::Key_Return) << 0 << nothing;
    QTest::newRow("Clear List by keypad Enter") << QStringLiteral("PushButton4") << int(Qt::Key_Enter) << 0 << nothing;
    QTest::newRow("Add Files by Space") << QStringLiteral("PushButton1") << int(Qt::Key_Space) << 2 << dialog;
    QTest::newRow("Add Files by Enter") << QStringLiteral("PushButton1") << int(Qt::Key_Return) << 2 << dialog;
    // X is the control case: a key the button ignores must keep both rows and ask nothing.
    QTest::newRow("Clear List ignores X") << QStringLiteral("PushButton4") << int(Qt::Key_X) << 2 << nothing;
}

void TestKeyboardAccess::buttonKeys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, rowsAfter);
    QFETCH(QStringList, asked);
    // Two rows first, so Clear List has something to remove and an ignored key visibly keeps them.
    m_window->form->fileList().append(QStringList{QStringLiteral("/pics/a.jpg"), QStringLiteral("/pics/b.jpg")});
    auto *target = m_window->form->findChild<QPushButton *>(button);
    target->setFocus();
    // Confirms focus reached the button before the key, so a failure points at key handling and
    // not at focus.
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(m_window->form->fileList().count(), rowsAfter);
    QStringList kinds;
    // std::as_const stops the range-for from detaching the shared list; kinds keeps only each
    // question's kind, in asking order.
    for (const ScriptedPrompts::Asked &question : std::as_const(m_window->prompts->asked))
        kinds.append(question.kind);
    QCOMPARE(kinds, asked);
}

void TestKeyboardAccess::accessibleTexts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::newRow("list") << QStringLiteral("ListView1") << QStringLiteral("JPG/PNG File(s)");
    QTest::newRow("add files") << QStringLiteral("PushButton1") << QStringLiteral("Add JPG/PNG File(s)");
    QTest::newRow("start") << QStringLiteral("PushButton2") << QStringLiteral("Start Removing");
    QTest::newRow("add folder") << QStringLiteral("PushButton3") << QStringLiteral("Add All JPG/PNG File(s) In Folder");
    QTest::newRow("clear") << QStringLiteral("PushButton4") << QStringLiteral("Clear List");
    QTest::newRow("samples") << QStringLiteral("PushButton5") << QStringLiteral("Load Sample/Example Files");
    QTest::newRow("bar") << QStringLiteral("ProgressBar1") << QStringLiteral("Progress");
}

void TestKeyboardAccess::accessibleTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    const QWidget *widget = m_window->form->findChild<QWidget *>(objectName);
    QVERIFY2(widget, qPrintable(objectName));
    QCOMPARE(widget->accessibleName(), name);
    // An exact name and a description longer than 20 characters are both required, so an empty or
    // token description fails.
    QVERIFY2(widget->accessibleDescription().size() > 20, qPrintable(objectName));
}

void TestKeyboardAccess::wholeRowSelection()
{
    // Whole-row single selection with focus drawn across all columns and no edit triggers: a click
    // on any column picks the path, and no key can start editing it.
    QCOMPARE(m_window->view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(m_window->view->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(m_window->view->allColumnsShowFocus());
    QCOMPARE(m_window->view->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestKeyboardAccess::tooltips_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("scrolledBy"); // pixels the list is scrolled to the right
    QTest::addColumn<bool>("fullPath"); // false: the list's hint
    // The 80 x's make a path too long for a 433-pixel column, so its tooltip is the full path; the
    // short path fits and gets the hint. Scrolled 30 pixels in a 900-pixel column, even the short
    // path is cut at its start. An empty path adds no second row and points below the only row.
    const QString longPath = QStringLiteral("/home/somebody/Pictures/") + QString(80, u'x') + QStringLiteral(".jpg");
    QTest::newRow("long path") << longPath << 433 << 0 << true;
    QTest::newRow("short path") << QStringLiteral("/pics/a.jpg") << 433 << 0 << false;
    QTest::newRow("short path scrolled") << QStringLiteral("/pics/a.jpg") << 900 << 30 << true;
    QTest::newRow("below the rows") << QString() << 433 << 0 << false;
}

void TestKeyboardAccess::tooltips()
{
    QFETCH(QString, path);
    QFETCH(int, columnWidth);
    QFETCH(int, scrolledBy);
    QFETCH(bool, fullPath);
    m_window->view->setToolTip(Hint);
    // Without stretching, section 0 keeps exactly columnWidth, and a width wider than the viewport
    // gives a horizontal scroll range.
    m_window->view->header()->setStretchLastSection(false);
    m_window->view->header()->resizeSection(0, columnWidth);
    // A first row, so the path under test is always row 1.
    m_window->form->fileList().append(QStringLiteral("/pics/first.jpg"));
    if (!path.isEmpty())
        m_window->form->fileList().append(path);
    // The scroll range grows only after layout, so wait until it can hold scrolledBy; the compare
    // then confirms the value was not clamped.
    QTRY_VERIFY(m_window->view->horizontalScrollBar()->maximum() >= scrolledBy);
    m_window->view->horizontalScrollBar()->setValue(scrolledBy);
    QCOMPARE(m_window->view->horizontalScrollBar()->value(), scrolledBy);
    // Row 1's centre in viewport coordinates, or 40 pixels in and 5 above the viewport's bottom
    // when there is no second row.
    const QPoint at = path.isEmpty() ? QPoint(40, m_window->view->viewport()->height() - 5)
                                     : m_window->view->visualRect(m_window->form->fileList().index(1)).center();
    QWidget *viewport = m_window->view->viewport();
    // A ToolTip help event built by hand, so the result depends neither on the hover delay nor on
    // where the real pointer sits.
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    // Polled, because the tooltip may only show once the event loop has run.
    QTRY_COMPARE(QToolTip::text(), fullPath ? path : Hint);
    // Hidden again, or the next data row could read this row's tooltip text.
    QToolTip::hideText();
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
