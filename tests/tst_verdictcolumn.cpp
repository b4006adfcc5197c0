/*
 * Exercises the FileList model's result column: each verdict's word and kind role, its details as
 * tooltips, and how the verdict follows its file through swap, remove, clear and lookup by path.
 * Every test starts from the three files init sets up, A cleaned, B failed and C without a
 * verdict. resultWords condenses the column into one string so that whole-column states compare in
 * one step. FileList calls take 1-based positions, while model indexes are 0-based. The last test
 * drives a shown window for the column's width, Ctrl+Down moving and the tooltip.
 */
#include "core/AppError.h"
#include "filelist/FileList.h"
#include "testsupport/ShownWindow.h"
#include "testsupport/TestSupport.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

namespace {

RowVerdict verdict(RowVerdict::Kind kind, const QString &details)
{
    return {kind, details};
}

// Each row's result word, "-" for none.
QString resultWords(const FileList &list)
{
    QStringList words;
    // Positions run from 1 to count, as in FileList's own calls, and the model row is one less;
    // after init this gives "cleaned failed -".
    for (int position = 1; position <= list.count(); ++position) {
        const QString word = list.data(list.index(position - 1, FileList::ResultColumn)).toString();
        words.append(word.isEmpty() ? QStringLiteral("-") : word);
    }
    return words.join(u' ');
}

} // namespace

// The "Result" column: each row's verdict, which stays with its file.
class TestVerdictColumn : public QObject
{
    Q_OBJECT

    FileList m_list;

private Q_SLOTS:
    // Test mode sends QStandardPaths' writable locations to test folders, keeping anything the
    // shown window stores out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // m_list lives across all tests, so it is emptied before each test refills it.
        m_list.clear();
        m_list.append(letterPaths(QStringLiteral("ABC")));
        m_list.setVerdict(1, verdict(RowVerdict::Kind::Cleaned, QStringLiteral("GPS position: 1.00000, 2.00000")));
        m_list.setVerdict(2, verdict(RowVerdict::Kind::Failed, QStringLiteral("Not a valid JPG")));
    }

    void columns()
    {
        m_list.setHeaderText(QStringLiteral("JPG/PNG File(s)"));
        QCOMPARE(m_list.columnCount(), 2);
        QCOMPARE(m_list.headerData(0, Qt::Horizontal).toString(), QStringLiteral("JPG/PNG File(s)"));
        QCOMPARE(m_list.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Result"));
        QCOMPARE(resultWords(m_list), QStringLiteral("cleaned failed -"));
        const QModelIndex failed = m_list.index(1, FileList::ResultColumn);
        QCOMPARE(failed.data(Qt::ToolTipRole).toString(), QStringLiteral("Not a valid JPG"));
        // The file column's tooltip is the path, a blank line and the details; row C, which has no
        // verdict, gets the path alone and no tooltip in its result cell.
        QCOMPARE(m_list.index(1).data(Qt::ToolTipRole).toString(), QStringLiteral("/pics/B.jpg\n\nNot a valid JPG"));
        QCOMPARE(m_list.index(2).data(Qt::ToolTipRole).toString(), QStringLiteral("/pics/C.jpg"));
        QCOMPARE(m_list.index(2, FileList::ResultColumn).data(Qt::ToolTipRole), QVariant());
    }

    void words_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("word");
        QTest::newRow("cleaned") << int(RowVerdict::Kind::Cleaned) << QStringLiteral("cleaned");
        QTest::newRow("leftovers") << int(RowVerdict::Kind::Leftovers) << QStringLiteral("leftovers");
        QTest::newRow("failed") << int(RowVerdict::Kind::Failed) << QStringLiteral("failed");
        QTest::newRow("not checked") << int(RowVerdict::Kind::NotChecked) << QStringLiteral("not checked");
        QTest::newRow("none") << int(RowVerdict::Kind::None) << QString();
    }

    void words()
    {
        QFETCH(int, kind);
        QFETCH(QString, word);
        // Position 3 is row C, which init left without a verdict.
        m_list.setVerdict(3, verdict(RowVerdict::Kind(kind), QString()));
        QCOMPARE(m_list.index(2, FileList::ResultColumn).data().toString(), word);
        QCOMPARE(m_list.index(2, FileList::ResultColumn).data(FileList::VerdictKindRole).toInt(), kind == 0 ? 0 : kind);
    }

    void swapMovesVerdicts()
    {
        QSignalSpy changed(&m_list, &FileList::dataChanged);
        m_list.swap(1, 3);
        QCOMPARE(m_list.paths(), letterPaths(QStringLiteral("CBA")));
        QCOMPARE(resultWords(m_list), QStringLiteral("- failed cleaned"));
        QCOMPARE(m_list.verdict(3).details, QStringLiteral("GPS position: 1.00000, 2.00000"));
        // The swap emits two dataChanged signals, and the first one's bottom-right index lies in
        // the result column, so views repaint the moved verdicts too.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.first().at(1).toModelIndex().column(), int(FileList::ResultColumn));
    }

    void removeTakesTheVerdict()
    {
        // Removing A moves B and its verdict up to position 1; a row appended later starts with
        // none, and clear leaves no verdict behind for new rows.
        m_list.remove(1);
        QCOMPARE(resultWords(m_list), QStringLiteral("failed -"));
        m_list.append(QStringLiteral("/pics/D.jpg"));
        QCOMPARE(resultWords(m_list), QStringLiteral("failed - -"));
        m_list.clear();
        m_list.append(letterPaths(QStringLiteral("AB")));
        QCOMPARE(resultWords(m_list), QStringLiteral("- -"));
    }

    void clearedVerdictGoes()
    {
        m_list.clearVerdict(2);
        QCOMPARE(resultWords(m_list), QStringLiteral("cleaned - -"));
    }

    void verdictFindsItsFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("results");
        // The path decides and the position is only a first guess: A is found at 1 though 3 was
        // given, C at 3 though 9 is past the end, and a path not in the list returns false and
        // changes nothing.
        QTest::newRow("where it was") << QStringLiteral("/pics/C.jpg") << 3 << true
                                      << QStringLiteral("cleaned failed leftovers");
        QTest::newRow("moved since") << QStringLiteral("/pics/A.jpg") << 3 << true
                                     << QStringLiteral("leftovers failed -");
        QTest::newRow("position gone") << QStringLiteral("/pics/C.jpg") << 9 << true
                                       << QStringLiteral("cleaned failed leftovers");
        QTest::newRow("removed since") << QStringLiteral("/pics/Z.jpg") << 1 << false
                                       << QStringLiteral("cleaned failed -");
    }

    void verdictFindsItsFile()
    {
        QFETCH(QString, path);
        QFETCH(int, position);
        QFETCH(bool, found);
        QFETCH(QString, results);
        QCOMPARE(m_list.setVerdictOf(path, position, verdict(RowVerdict::Kind::Leftovers, QString())), found);
        QCOMPARE(resultWords(m_list), results);
    }

    void outOfRangeThrows()
    {
        // Position 4 is past the three rows, and 0 is below the first position.
        QVERIFY_THROWS_EXCEPTION(AppError, m_list.setVerdict(4, {}));
        QVERIFY_THROWS_EXCEPTION(AppError, m_list.swap(0, 1));
    }

    // In the window: the result has the room of its longest verdict and fills
    // the rest, Ctrl+Down carries the verdict along and the result shows its details.
    void inTheWindow()
    {
        ShownWindow window;
        // Waits until the window is active so that focus and the key click reach the view.
        QVERIFY(window.show(ShownWindow::Wait::Active));
        FileList &list = window.form->fileList();
        list.append(letterPaths(QStringLiteral("ABC")));
        list.setVerdict(1, verdict(RowVerdict::Kind::Leftovers, QStringLiteral("copy still holds: PNG text")));
        QVERIFY(window.view->header()->sectionSize(FileList::ResultColumn) >= window.view->resultColumnWidth());
        QVERIFY(window.view->header()->stretchLastSection());
        // Both sections together fill the viewport exactly; QTRY_COMPARE waits because the header
        // stretches after layout.
        QTRY_COMPARE(window.view->header()->sectionSize(0) + window.view->header()->sectionSize(1),
                     window.view->viewport()->width());
        window.view->setFocus();
        window.view->setCurrentIndex(list.index(0));
        // Ctrl+Down on the first row moves A below B, and A's verdict goes with it to row 1.
        QTest::keyClick(window.view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(list.paths(), letterPaths(QStringLiteral("BAC")));
        QCOMPARE(resultWords(list), QStringLiteral("- leftovers -"));
        const QPoint at = window.view->visualRect(list.index(1, FileList::ResultColumn)).center();
        // A tooltip help event at the centre of that result cell, with the global point for the
        // tooltip's position.
        QHelpEvent help(QEvent::ToolTip, at, window.view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(window.view->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("copy still holds: PNG text"));
        // Hidden so the tooltip does not outlast the test.
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestVerdictColumn)
#include "tst_verdictcolumn.moc"
