#include "app/FileListView.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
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
    QTemporaryDir *m_programFolder = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    Form1 *m_form = nullptr;
    FileListView *m_view = nullptr;
};

namespace {

const QString Hint = QStringLiteral("Drag and drop files here. Double-click item to remove it.");

} // namespace

void TestKeyboardAccess::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestKeyboardAccess::init()
{
    m_programFolder = new QTemporaryDir;
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    m_form = new Form1(std::move(prompts), m_programFolder->path());
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_view = m_form->findChild<FileListView *>(QStringLiteral("ListView1"));
    QVERIFY(m_view);
}

void TestKeyboardAccess::cleanup()
{
    delete m_form;
    m_form = nullptr;
    delete m_programFolder;
    m_programFolder = nullptr;
}

void TestKeyboardAccess::tabOrder()
{
    m_view->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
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
    const QStringList nothing;
    const QStringList dialog{QStringLiteral("files")};
    QTest::newRow("Clear List by Space") << QStringLiteral("PushButton4") << int(Qt::Key_Space) << 0 << nothing;
    QTest::newRow("Clear List by Enter") << QStringLiteral("PushButton4") << int(Qt::Key_Return) << 0 << nothing;
    QTest::newRow("Clear List by keypad Enter") << QStringLiteral("PushButton4") << int(Qt::Key_Enter) << 0 << nothing;
    QTest::newRow("Add Files by Space") << QStringLiteral("PushButton1") << int(Qt::Key_Space) << 2 << dialog;
    QTest::newRow("Add Files by Enter") << QStringLiteral("PushButton1") << int(Qt::Key_Return) << 2 << dialog;
    QTest::newRow("Clear List ignores X") << QStringLiteral("PushButton4") << int(Qt::Key_X) << 2 << nothing;
}

void TestKeyboardAccess::buttonKeys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, rowsAfter);
    QFETCH(QStringList, asked);
    m_form->fileList().append(QStringList{QStringLiteral("/pics/a.jpg"), QStringLiteral("/pics/b.jpg")});
    auto *target = m_form->findChild<QPushButton *>(button);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(m_form->fileList().count(), rowsAfter);
    QStringList kinds;
    for (const ScriptedPrompts::Asked &question : std::as_const(m_prompts->asked))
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
    const QWidget *widget = m_form->findChild<QWidget *>(objectName);
    QVERIFY2(widget, qPrintable(objectName));
    QCOMPARE(widget->accessibleName(), name);
    QVERIFY2(widget->accessibleDescription().size() > 20, qPrintable(objectName));
}

void TestKeyboardAccess::wholeRowSelection()
{
    QCOMPARE(m_view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(m_view->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(m_view->allColumnsShowFocus());
    QCOMPARE(m_view->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestKeyboardAccess::tooltips_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("scrolledBy"); // pixels the list is scrolled to the right
    QTest::addColumn<bool>("fullPath"); // false: the list's hint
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
    m_view->setToolTip(Hint);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->resizeSection(0, columnWidth);
    m_form->fileList().append(QStringLiteral("/pics/first.jpg"));
    if (!path.isEmpty())
        m_form->fileList().append(path);
    QTRY_VERIFY(m_view->horizontalScrollBar()->maximum() >= scrolledBy);
    m_view->horizontalScrollBar()->setValue(scrolledBy);
    QCOMPARE(m_view->horizontalScrollBar()->value(), scrolledBy);
    const QPoint at = path.isEmpty() ? QPoint(40, m_view->viewport()->height() - 5)
                                     : m_view->visualRect(m_form->fileList().index(1)).center();
    QWidget *viewport = m_view->viewport();
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    QTRY_COMPARE(QToolTip::text(), fullPath ? path : Hint);
    QToolTip::hideText();
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
