/*
 * Checks the main window as it stands right after construction: the placement and size of each
 * control, the fixed window size, centring, captions, fonts, list columns and hint, title and
 * icon, debug logging when skin or pointer files are missing, and the progress bar's value rules.
 * Every test builds its own window through makeWindow, which points Form1 at a fresh temporary
 * program folder and, if asked, copies the shipped skin into it. initTestCase first redirects the
 * configuration home to a temporary folder, so settings the window reads or writes stay inside the
 * test run. init gives each test function, and each data row, an empty program folder of its own.
 */
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

// The window as it stands after start-up, in a program folder without skin,
// pointer or samples, and with the shipped skin.
class TestForm1Window : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void geometry_data();
    void geometry();
    void fixedSizeWithoutMaximise();
    void centredOnTheScreen();
    void captions_data();
    void captions();
    void captionsFitTheirButtons_data();
    void captionsFitTheirButtons();
    void fonts();
    void listColumnAndHint();
    void hintShowsOverTheList_data();
    void hintShowsOverTheList();
    void titleAndIcon();
    void missingFilesAreLoggedWhenAsked();
    void progressBarKeepsQtsOwnValue();

private:
    // Builds a window over the current program folder; with skinned set it first creates the x
    // subfolder and copies the shipped o.cjs skin from KELVANE_PROGRAM_FOLDER, so the window finds
    // it at the same relative path.
    [[nodiscard]] std::unique_ptr<Form1> makeWindow(bool skinned = false);

    // Lives for the whole run, because initTestCase points XDG_CONFIG_HOME at it and later tests
    // still depend on that.
    QTemporaryDir m_configuration;
    // Held by pointer so that init can replace it before each test; replacing it destroys the
    // previous folder and everything copied into it.
    std::unique_ptr<QTemporaryDir> m_programFolder;
};

void TestForm1Window::initTestCase()
{
    // Set before any window exists, so no test reads or changes the real user's configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configuration.path()));
}

void TestForm1Window::init()
{
    m_programFolder = std::make_unique<QTemporaryDir>();
}

std::unique_ptr<Form1> TestForm1Window::makeWindow(bool skinned)
{
    if (skinned) {
        // The skin is looked up at x/o.cjs under the program folder, which
        // missingFilesAreLoggedWhenAsked also expects in its log message.
        QDir(m_programFolder->path()).mkdir(QStringLiteral("x"));
        QFile::copy(QStringLiteral(KELVANE_PROGRAM_FOLDER "/x/o.cjs"),
                    m_programFolder->filePath(QStringLiteral("x/o.cjs")));
    }
    return std::make_unique<Form1>(std::make_unique<ScriptedPrompts>(), m_programFolder->path());
}

void TestForm1Window::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Expected rectangles are given in twips and turned into pixels by geometry at 15 twips per
    // pixel.
    QTest::newRow("ListView1") << QStringLiteral("ListView1") << QRect(120, 120, 7800, 2535);
    QTest::newRow("PushButton1") << QStringLiteral("PushButton1") << QRect(120, 2750, 3840, 405);
    QTest::newRow("PushButton3") << QStringLiteral("PushButton3") << QRect(4080, 2750, 3840, 405);
    QTest::newRow("PushButton4") << QStringLiteral("PushButton4") << QRect(120, 3260, 3840, 405);
    QTest::newRow("PushButton5") << QStringLiteral("PushButton5") << QRect(4080, 3260, 3840, 405);
    QTest::newRow("PushButton2") << QStringLiteral("PushButton2") << QRect(120, 3770, 7800, 405);
    QTest::newRow("ProgressBar1") << QStringLiteral("ProgressBar1") << QRect(120, 4290, 7800, 405);
}

void TestForm1Window::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto *control = window->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // Integer division at 15 twips per pixel: ListView1's 120, 120, 7800, 2535 becomes 8, 8, 520,
    // 169, and a button height of 405 becomes 27.
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    // Compared only after the window is exposed, so any layout done on show is already applied.
    QCOMPARE(control->geometry(), pixels);
    QVERIFY(control->isVisible());
}

void TestForm1Window::fixedSizeWithoutMaximise()
{
    const auto window = makeWindow();
    // 536 is 8 + 520 + 8, the list's width with its margins on both sides; 321 is the progress
    // bar's bottom, (4290 + 405) / 15 = 313, plus an 8 pixel margin.
    QCOMPARE(window->size(), QSize(536, 321));
    QCOMPARE(window->minimumSize(), QSize(536, 321));
    QCOMPARE(window->maximumSize(), QSize(536, 321));
    // Minimise and close stay available while maximise is absent, which matches the fixed minimum
    // and maximum sizes checked above.
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void TestForm1Window::centredOnTheScreen()
{
    const auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    const QPoint windowCentre = window->geometry().center();
    const QPoint offset = screenCentre - windowCentre;
    // Up to 2 pixels either way are allowed, so that rounding while halving odd widths or heights
    // does not fail the test.
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                            .arg(windowCentre.x())
                            .arg(windowCentre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

void TestForm1Window::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("PushButton1") << QStringLiteral("PushButton1") << QStringLiteral("Add JPG/PNG File(s)");
    QTest::newRow("PushButton3") << QStringLiteral("PushButton3")
                                 << QStringLiteral("Add All JPG/PNG File(s) In Folder");
    QTest::newRow("PushButton4") << QStringLiteral("PushButton4") << QStringLiteral("Clear List");
    QTest::newRow("PushButton5") << QStringLiteral("PushButton5") << QStringLiteral("Load Sample/Example Files");
    QTest::newRow("PushButton2") << QStringLiteral("PushButton2") << QStringLiteral("Start Removing");
}

void TestForm1Window::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    const auto window = makeWindow();
    const auto *button = window->findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QCOMPARE(button->text(), caption);
    // Checked in every row: the bar shows a fixed label rather than a percentage.
    QCOMPARE(window->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->text(), QStringLiteral("Progress Bar"));
}

void TestForm1Window::captionsFitTheirButtons_data()
{
    QTest::addColumn<bool>("skinned");
    QTest::newRow("designed look") << false;
    QTest::newRow("with the skin") << true;
}

void TestForm1Window::captionsFitTheirButtons()
{
    QFETCH(bool, skinned);
    const auto window = makeWindow(skinned);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    // Both looks, with and without the skin, must keep exactly the five buttons named in
    // captions_data and no others.
    QCOMPARE(buttons.size(), 5);
    for (const QPushButton *button : buttons) {
        const QString what = button->objectName() + QStringLiteral(": needs ")
            + QString::number(button->sizeHint().width()) + QStringLiteral(" x ")
            + QString::number(button->sizeHint().height());
        // The size hint is the room the caption and its padding ask for, so a wider hint than the
        // button means the text is cut.
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(what));
        // Only the height of one text line is required, not the full hint height, since the
        // buttons are a fixed 27 pixels high.
        QVERIFY2(button->fontMetrics().height() <= button->height(), qPrintable(what));
    }
}

void TestForm1Window::fonts()
{
    const auto window = makeWindow();
    // Checks the requested family, size and bold weight, and through QFontInfo also checks that
    // the font actually chosen on this system is bold.
    const auto check = [](const QWidget *widget, qreal pointSize) {
        const QString name = widget->objectName();
        QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
        QCOMPARE(widget->font().pointSizeF(), pointSize);
        QVERIFY2(widget->font().bold(), qPrintable(name));
        QVERIFY2(QFontInfo(widget->font()).bold(), qPrintable(name));
    };
    check(window.get(), 9);
    check(window->findChild<QWidget *>(QStringLiteral("ListView1")), 9);
    // 11.25 points is 15 pixels at 96 dots per inch, so the captions are one twip grid step per
    // pixel line.
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        check(button, 11.25);
}

void TestForm1Window::listColumnAndHint()
{
    const auto window = makeWindow();
    auto *list = window->findChild<QTreeView *>(QStringLiteral("ListView1"));
    QVERIFY(list);
    QCOMPARE(list->model()->columnCount(), 2);
    QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Result"));
    QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("JPG/PNG File(s)"));
    // The file column leaves the Result column the room its longest verdict needs.
    const int fileColumn = list->header()->sectionSize(0);
    // The bounds keep the file column wide, yet narrow enough to leave the Result column room
    // inside the list's width.
    QVERIFY2(fileColumn > 300 && fileColumn <= 433, qPrintable(QString::number(fileColumn)));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Showing the window must not resize the column, so the width set at construction is the one
    // the user sees.
    QCOMPARE(list->header()->sectionSize(0), fileColumn);
    QCOMPARE(list->toolTip(),
             QStringLiteral("Drag and drop files here. Double-click item to remove it. Move | line "
                            "to right and out of window to reveal full names."));
}

void TestForm1Window::hintShowsOverTheList_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("empty list") << 0;
    QTest::newRow("below the rows") << 2;
}

void TestForm1Window::hintShowsOverTheList()
{
    QFETCH(int, rows);
    const auto window = makeWindow();
    // Rows go in through the window's own file list, so the view shows them just as files added by
    // the user would.
    for (int row = 0; row < rows; ++row)
        window->fileList().append(QStringLiteral("/home/ann/%1.jpg").arg(row));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *list = window->findChild<QTreeView *>(QStringLiteral("ListView1"));
    // Ten pixels above the viewport's bottom edge, which stays below the last row in both rows, so
    // the tooltip comes from the list itself and not from an item.
    const QPoint where(50, list->viewport()->height() - 10);
    QHelpEvent help(QEvent::ToolTip, where, list->viewport()->mapToGlobal(where));
    QApplication::sendEvent(list->viewport(), &help);
    // Polls until the tooltip appears or the test timeout runs out.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), list->toolTip());
    // Hidden here so that no tooltip is left showing when the next test starts.
    QToolTip::hideText();
}

void TestForm1Window::titleAndIcon()
{
    const auto window = makeWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvane"));
    QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Kelvane"));
    const QIcon icon = window->windowIcon();
    QVERIFY(!icon.isNull());
    // Each of these square sizes must be in the icon, so every size asked for by the platform has
    // an exact image.
    for (const int size : {16, 32, 48, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
}

// A program folder without skin, hand pointer and drag pointer: the window
// works without them and says so once kelvane.app debug messages are on.
void TestForm1Window::missingFilesAreLoggedWhenAsked()
{
    // Debug output of the kelvane.app category is off unless these rules turn it on.
    QLoggingCategory::setFilterRules(QStringLiteral("kelvane.app.debug=true"));
    const QString folder = QRegularExpression::escape(m_programFolder->path());
    // Expected messages are registered before makeWindow, because the skin and hand pointer are
    // looked up while the window is built; a registered message that never arrives fails the test.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^No skin at \"%1/x/o.cjs\"").arg(folder)));
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^No hand pointer at \"%1/HAND-M.CUR\"").arg(folder)));
    const auto window = makeWindow();
    window->fileList().append(QStringLiteral("/home/ann/a.jpg"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *list = window->findChild<QTreeView *>(QStringLiteral("ListView1"));
    // The drag pointer is only looked up when the list is pressed, so this expectation is
    // registered only now.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^No drag pointer in \"%1/drag.ico\"").arg(folder)));
    // Clicks the centre of the first row's file cell, which starts the path that needs the drag
    // pointer.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    // Clears the rules so that later tests run with the default logging.
    QLoggingCategory::setFilterRules(QString());
    // A single click leaves the file in the list; the list's hint names double-click as the way to
    // remove one.
    QCOMPARE(window->fileList().count(), 1);
}

// Seen as a plain QProgressBar the window's bar behaves as Qt's own: its
// exact value for the run has a name of its own and hides nothing.
void TestForm1Window::progressBarKeepsQtsOwnValue()
{
    const auto window = makeWindow();
    QProgressBar *bar = window->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    QVERIFY(bar);
    // Counts emissions, to prove that rejected values emit nothing.
    QSignalSpy changed(bar, &QProgressBar::valueChanged);
    bar->setValue(42);
    QCOMPARE(bar->value(), 42);
    // 101 lies outside the bar's range, so the value stays at 42 and no signal is sent.
    bar->setValue(101);
    QCOMPARE(bar->value(), 42);
    bar->setValue(100);
    QCOMPARE(bar->value(), 100);
    // Exactly two emissions, for 42 and for 100; the rejected 101 added none.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toInt(), 42);
    QCOMPARE(changed.at(1).at(0).toInt(), 100);
    // Even at 100 the bar shows its fixed label and no percentage.
    QCOMPARE(bar->text(), QStringLiteral("Progress Bar"));
}

QTEST_MAIN(TestForm1Window)
#include "tst_form1window.moc"
