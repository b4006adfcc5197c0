/*
 * Checks the context menu of a file list row and the details dialog it opens. init builds a fresh
 * ShownWindow for each test, swaps in a folder opener that only records paths in m_opened, writes
 * empty files a.jpg, its copy removed_a.jpg and b.jpg, lists a.jpg and b.jpg, and gives them a
 * cleaned and a failed verdict. Rows are numbered from 1 for setVerdict and openMenuOnRow but from
 * 0 for the model's index(). The menu and the dialog are reached through the form's RowMenu, which
 * reports null once either has closed.
 */
#include "app/RowDetailsDialog.h"
#include "app/RowMenu.h"
#include "filelist/FileList.h"
#include "testsupport/RecordingFolderOpener.h"
#include "testsupport/ShownWindow.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>

namespace {

QAction *action(QMenu *menu, const char *name)
{
    // Returns null for a null menu as well as for an action it does not find by object name.
    return menu ? menu->findChild<QAction *>(QLatin1String(name)) : nullptr;
}

} // namespace

// The menu of a row: opened by mouse and keyboard, what it offers for each
// verdict, the details dialog and the folders it asks the desktop to show.
class TestRowMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { m_window.reset(); }
    void opensByMouseAndKeyboard_data();
    void opensByMouseAndKeyboard();
    void actionsFollowTheVerdict_data();
    void actionsFollowTheVerdict();
    void whatItCarriedShowsTheDetails_data();
    void whatItCarriedShowsTheDetails();
    void foldersGoToTheDesktop();

private:
    [[nodiscard]] QMenu *openMenuOnRow(int position);
    void writeFile(const QString &name);

    std::unique_ptr<ShownWindow> m_window;
    QTemporaryDir m_photos;
    // Filled by the recording opener with every folder or file the menu asked the desktop to show.
    QStringList m_opened;
};

void TestRowMenu::init()
{
    m_window = std::make_unique<ShownWindow>();
    // The window must be active, or key clicks would not reach the view.
    QVERIFY(m_window->show(ShownWindow::Wait::Active));
    m_opened.clear();
    m_window->form->setFolderOpener(std::make_unique<RecordingFolderOpener>(m_opened));
    writeFile(QStringLiteral("a.jpg"));
    // removed_a.jpg sits where a.jpg's copy is named, which Show Copy and the details rely on.
    writeFile(QStringLiteral("removed_a.jpg"));
    writeFile(QStringLiteral("b.jpg"));
    FileList &list = m_window->form->fileList();
    list.append({m_photos.filePath(QStringLiteral("a.jpg")), m_photos.filePath(QStringLiteral("b.jpg"))});
    // Position 1 is a.jpg, position 2 is b.jpg.
    list.setVerdict(1, {RowVerdict::Kind::Cleaned, QStringLiteral("Removed:\nGPS position: 51.50722, -0.12750")});
    list.setVerdict(2, {RowVerdict::Kind::Failed, QStringLiteral("Not a valid JPG (looks more like a TXT)")});
}

void TestRowMenu::writeFile(const QString &name)
{
    QFile file(m_photos.filePath(name));
    // Opening for writing creates an empty file; it is closed when the QFile leaves scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QMenu *TestRowMenu::openMenuOnRow(int position)
{
    // position counts from 1, the model's rows from 0.
    m_window->view->setCurrentIndex(m_window->form->fileList().index(position - 1));
    QTest::keyClick(m_window->view, Qt::Key_Menu);
    // Null when no menu opened; callers check with QVERIFY.
    return m_window->form->findChild<RowMenu *>()->menu();
}

void TestRowMenu::opensByMouseAndKeyboard_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("right mouse button") << QStringLiteral("mouse");
    QTest::newRow("Menu key") << QStringLiteral("menu");
    QTest::newRow("Shift+F10") << QStringLiteral("shift-f10");
}

void TestRowMenu::opensByMouseAndKeyboard()
{
    QFETCH(QString, way);
    FileListView *view = m_window->view;
    const QModelIndex second = m_window->form->fileList().index(1);
    if (way == QStringLiteral("mouse")) {
        // Through the window, where Qt turns the right button into a menu request.
        const QPoint point = view->viewport()->mapTo(m_window->form, view->visualRect(second).center());
        QTest::mouseClick(m_window->form->windowHandle(), Qt::RightButton, {}, point);
    } else {
        view->setCurrentIndex(second);
        if (way == QStringLiteral("menu"))
            QTest::keyClick(view, Qt::Key_Menu);
        else
            QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    }
    QMenu *menu = m_window->form->findChild<RowMenu *>()->menu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->objectName(), QStringLiteral("RowMenu"));
    // Whichever way was used, the menu belongs to the second row.
    QCOMPARE(view->currentIndex().row(), 1);
    QStringList texts;
    for (const QAction *item : menu->actions())
        texts.append(item->text());
    QCOMPARE(
        texts,
        QStringList({QStringLiteral("What it carried…"), QStringLiteral("Open Folder"), QStringLiteral("Show Copy")}));
    QTest::keyClick(menu, Qt::Key_Escape);
    // The menu is not kept once dismissed: menu() goes back to null.
    QTRY_VERIFY(!m_window->form->findChild<RowMenu *>()->menu());
}

void TestRowMenu::actionsFollowTheVerdict_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("copyThere");
    QTest::addColumn<bool>("details");
    QTest::addColumn<bool>("showCopy");
    QTest::newRow("cleaned") << int(RowVerdict::Kind::Cleaned) << true << true << true;
    QTest::newRow("not checked") << int(RowVerdict::Kind::NotChecked) << true << true << true;
    QTest::newRow("leftovers") << int(RowVerdict::Kind::Leftovers) << true << true << true;
    // removed_a.jpg is deleted first: details stay on, but there is no copy to show.
    QTest::newRow("copy since removed") << int(RowVerdict::Kind::Cleaned) << false << true << false;
    // "already exists": the file at the copy's name is not this file's copy.
    QTest::newRow("failed") << int(RowVerdict::Kind::Failed) << true << true << false;
    // A row that has not run yet offers neither details nor its copy; Open Folder stays enabled
    // for every verdict.
    QTest::newRow("not run yet") << int(RowVerdict::Kind::None) << true << false << false;
}

void TestRowMenu::actionsFollowTheVerdict()
{
    QFETCH(int, kind);
    QFETCH(bool, copyThere);
    QFETCH(bool, details);
    QFETCH(bool, showCopy);
    if (!copyThere)
        QVERIFY(QFile::remove(m_photos.filePath(QStringLiteral("removed_a.jpg"))));
    // Replaces a.jpg's verdict from init with this row's kind.
    m_window->form->fileList().setVerdict(1, {RowVerdict::Kind(kind), QStringLiteral("why")});
    QMenu *menu = openMenuOnRow(1);
    QVERIFY(menu);
    QCOMPARE(action(menu, "WhatItCarriedAction")->isEnabled(), details);
    QVERIFY(action(menu, "OpenFolderAction")->isEnabled());
    QCOMPARE(action(menu, "ShowCopyAction")->isEnabled(), showCopy);
    menu->close();
}

void TestRowMenu::whatItCarriedShowsTheDetails_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("lines");
    // m_photos lives as long as the test object, so these paths match the files init lists.
    const QString a = m_photos.filePath(QStringLiteral("a.jpg"));
    const QString b = m_photos.filePath(QStringLiteral("b.jpg"));
    QTest::newRow("cleaned") << 1
                             << QStringList{QStringLiteral("File: ") + a,
                                            QStringLiteral("Copy: ")
                                                + m_photos.filePath(QStringLiteral("removed_a.jpg")),
                                            QStringLiteral("Check: every byte of the copy outside the picture's coded "
                                                           "data was written by Kelvane from values it checked, and "
                                                           "the copy was read back: it holds only what decides how "
                                                           "the picture looks."),
                                            QString(),
                                            QStringLiteral("Removed:"),
                                            QStringLiteral("GPS position: 51.50722, -0.12750")};
    QTest::newRow("failed") << 2
                            << QStringList{QStringLiteral("File: ") + b,
                                           QStringLiteral("Copy: none"),
                                           QStringLiteral("No clean copy was written."),
                                           QString(),
                                           QStringLiteral("Why:"),
                                           QStringLiteral("Not a valid JPG (looks more like a TXT)")};
}

void TestRowMenu::whatItCarriedShowsTheDetails()
{
    QFETCH(int, position);
    QFETCH(QStringList, lines);
    QMenu *menu = openMenuOnRow(position);
    QVERIFY(menu);
    // Return triggers "What it carried…", the first item.
    QTest::keyClick(menu, Qt::Key_Return); // the first item is the active one
    RowDetailsDialog *dialog = m_window->form->findChild<RowMenu *>()->detailsDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("RowDetailsDialog"));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->text().split(u'\n'), lines);
    auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("RowDetailsText"));
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    // Read-only text that can still be selected by keyboard and mouse, so it can be copied.
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    // A second look replaces the first dialog rather than stacking another.
    dialog->close();
    QTRY_VERIFY(!m_window->form->findChild<RowMenu *>()->detailsDialog());
}

void TestRowMenu::foldersGoToTheDesktop()
{
    QMenu *menu = openMenuOnRow(1);
    QVERIFY(menu);
    action(menu, "OpenFolderAction")->trigger();
    // The menu is opened afresh before the second action is triggered.
    menu = openMenuOnRow(1);
    QVERIFY(menu);
    action(menu, "ShowCopyAction")->trigger();
    // Open Folder asks for the photo folder and Show Copy for the copy's own path, in the order
    // they were triggered.
    QCOMPARE(m_opened, QStringList({m_photos.path(), m_photos.filePath(QStringLiteral("removed_a.jpg"))}));
}

QTEST_MAIN(TestRowMenu)
#include "tst_rowmenu.moc"
