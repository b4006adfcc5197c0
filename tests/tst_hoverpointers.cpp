/*
 * Shows a Form1 for each test with scripted prompts and a temporary program folder, moves the
 * mouse with QTest and reads the shape from the form's pointer. A busy-state watch that always
 * answers true gives the hourglass of a run. The pointer is parked off screen first, so the first
 * move in a test really is a move.
 */
#include "app/Form1.h"
#include "testsupport/TestSupport.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The window's pointer as the mouse moves: the hand over the five buttons,
// the default pointer elsewhere, and the hourglass of a run stays.
class TestHoverPointers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void moves_data();
    void moves();
    void buttonThenBackground();

private:
    [[nodiscard]] QWidget *widget(const QString &objectName) const;

    QTemporaryDir *m_programFolder = nullptr;
    Form1 *m_form = nullptr;
};

void TestHoverPointers::initTestCase()
{
    // Test mode makes QStandardPaths use test locations, so the form's files stay out of the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestHoverPointers::init()
{
    m_programFolder = new QTemporaryDir;
    // The form takes ownership of the prompts and is given the temporary folder as its program
    // folder.
    m_form = new Form1(std::make_unique<ScriptedPrompts>(), m_programFolder->path());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Off every window: the platform sends no move to where the pointer already is.
    QCursor::setPos(-1000, -1000);
}

void TestHoverPointers::cleanup()
{
    // The form is deleted before the folder it was given.
    delete m_form;
    m_form = nullptr;
    delete m_programFolder;
    m_programFolder = nullptr;
}

QWidget *TestHoverPointers::widget(const QString &objectName) const
{
    // findChild searches only children, so the form itself is matched by name here; an unknown
    // name gives null, which moves then reports.
    if (objectName == m_form->objectName())
        return m_form;
    return m_form->findChild<QWidget *>(objectName);
}

void TestHoverPointers::moves_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<QPoint>("at"); // null: the centre
    QTest::addColumn<WindowPointer::Shape>("before");
    QTest::addColumn<WindowPointer::Shape>("after");
    const QStringList buttons{QStringLiteral("PushButton1"), QStringLiteral("PushButton2"),
                              QStringLiteral("PushButton3"), QStringLiteral("PushButton4"),
                              QStringLiteral("PushButton5")};
    for (const QString &button : buttons) {
        // Each button gets a row going from the default pointer to Custom, and a busy row where
        // the hourglass stays.
        QTest::addRow("%s", qPrintable(button))
            << button << QPoint() << WindowPointer::Default << WindowPointer::Custom;
        QTest::addRow("%s while busy", qPrintable(button))
            << button << QPoint() << WindowPointer::Hourglass << WindowPointer::Hourglass;
    }
    const QString window = QStringLiteral("Form1");
    // (3, 3) and (267, 200) are points of the form's own background; moves checks that no child
    // lies there.
    QTest::newRow("window edge") << window << QPoint(3, 3) << WindowPointer::Custom << WindowPointer::Default;
    QTest::newRow("between buttons") << window << QPoint(267, 200) << WindowPointer::Custom << WindowPointer::Default;
    QTest::newRow("window while busy") << window << QPoint(3, 3) << WindowPointer::Hourglass
                                       << WindowPointer::Hourglass;
    QTest::newRow("progress bar") << QStringLiteral("ProgressBar1") << QPoint() << WindowPointer::Custom
                                  << WindowPointer::Default;
    QTest::newRow("progress bar while busy")
        << QStringLiteral("ProgressBar1") << QPoint() << WindowPointer::Hourglass << WindowPointer::Hourglass;
}

void TestHoverPointers::moves()
{
    QFETCH(QString, over);
    QFETCH(QPoint, at);
    QFETCH(WindowPointer::Shape, before);
    QFETCH(WindowPointer::Shape, after);
    QWidget *target = widget(over);
    QVERIFY2(target, qPrintable(over));
    if (!at.isNull())
        QCOMPARE(m_form->childAt(at), nullptr); // really the window's own background
    // The watch answers true every time, so the form stays busy for the whole row.
    if (before == WindowPointer::Hourglass) // as during a run
        m_form->busyState().watch([] { return true; });
    // Setting the shape first means the move has to change it, except in busy rows, where it must
    // stay.
    m_form->pointer().setShape(before);
    QTest::mouseMove(target, at.isNull() ? target->rect().center() : at);
    QCOMPARE(m_form->pointer().shape(), after);
}

void TestHoverPointers::buttonThenBackground()
{
    QWidget *button = widget(QStringLiteral("PushButton4"));
    QTest::mouseMove(button, button->rect().center());
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Custom);
    // A second move inside the same button keeps Custom.
    QTest::mouseMove(button, button->rect().topLeft() + QPoint(2, 2)); // still on the button
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Custom);
    QTest::mouseMove(m_form, QPoint(3, 3));
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Default);
    QTest::mouseMove(button, button->rect().center());
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Custom);
    // The list view is none of the five buttons, so the pointer goes back to Default.
    QWidget *list = widget(QStringLiteral("ListView1"));
    QTest::mouseMove(list, list->rect().center());
    QCOMPARE(m_form->pointer().shape(), WindowPointer::Default);
}

QTEST_MAIN(TestHoverPointers)
#include "tst_hoverpointers.moc"
