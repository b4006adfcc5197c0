/*
 * Checks that reordering the file list by mouse while a removal run is in progress changes only
 * the list, not the run. A shell script installed as the tool appends the last argument of each
 * call to a log, so the log shows which sources the run processed and in what order. The test
 * starts the run, drags a row from `from` across the rows in `passing` and releases it on the last
 * of them, then waits for runFinished. It checks that the list shows the dragged order, that the
 * log still reads a, b, c, and that the form reported "Done." with no error.
 */
#include "app/FileListView.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "app/RemovalRun.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A drag during a run is not held back, and it does not change the run: the
// run cleans the paths listed when it started, in that order.
class TestReorderDuringRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reorder_data();
    void reorder();
};

void TestReorderDuringRun::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the form's settings and files do not
    // touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestReorderDuringRun::reorder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("passing");
    QTest::addColumn<QString>("processed"); // one letter a file
    QTest::addColumn<QString>("listed"); // the rows after the drag
    // Pressing row 2 (c) and releasing on row 1 puts c above b, so the list reads acb while the
    // log still reads abc.
    QTest::newRow("c up to the second row") << 2 << QList<int>{1} << QStringLiteral("abc") << QStringLiteral("acb");
    QTest::newRow("the running a down to the end")
        << 0 << QList<int>{1, 2} << QStringLiteral("abc") << QStringLiteral("bca");
    // c is carried up over row 1 and released back on row 2, so the list ends where it started.
    QTest::newRow("b and c swapped back") << 2 << QList<int>{1, 2} << QStringLiteral("abc") << QStringLiteral("abc");
}

void TestReorderDuringRun::reorder()
{
    QFETCH(int, from);
    QFETCH(QList<int>, passing);
    QFETCH(QString, processed);
    QFETCH(QString, listed);

    TemporaryTemp temp;
    const QString log = temp.filePath(QStringLiteral("sources.log"));
    // The empty loop leaves $last holding the final argument, the source path, and one line is
    // appended per call, so the log order is the order in which the tool was run.
    temp.installStandInTool(
        QStringLiteral("#!/bin/sh\nfor last; do :; done\nprintf '%s\\n' \"$last\" >> '%1'\n").arg(log));
    QTemporaryDir pictures;
    QStringList sources;
    // The files are left empty: the script never reads them, and only their paths are compared.
    for (const char *name : {"a", "b", "c"}) {
        sources.append(pictures.filePath(QLatin1String(name) + QStringLiteral(".jpg")));
        QFile file(sources.last());
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(sources.last()));
    }

    QTemporaryDir programFolder;
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The form takes ownership of the prompts; this raw pointer stays valid while the form lives
    // and is used to read what was shown.
    ScriptedPrompts *asked = prompts.get();
    Form1 form(std::move(prompts), programFolder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.fileList().append(sources);
    auto *view = form.findChild<FileListView *>(QStringLiteral("ListView1"));
    // Viewport coordinates of a row's centre, used for the press, each move and the release.
    const auto centre = [&](int row) { return view->visualRect(form.fileList().index(row)).center(); };

    // The spy is set up before the click so that a quick runFinished is not missed.
    QSignalSpy finished(&form.removalRun(), &RemovalRun::runFinished);
    form.PushButton2_Click(); // the tool now works on the first file
    QVERIFY(form.removalRun().RunInProgress());
    QCOMPARE(form.pointer().shape(), WindowPointer::Hourglass);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre(from));
    for (int row : passing)
        QTest::mouseMove(view->viewport(), centre(row));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre(passing.last()));
    // Waits up to 20 s for all three files to go through the script.
    QVERIFY(finished.wait(20000));

    const auto paths = [&](const QString &letters) {
        QStringList result;
        for (const QChar name : letters)
            result.append(pictures.filePath(name + QStringLiteral(".jpg")));
        return result;
    };
    QCOMPARE(form.fileList().paths(), paths(listed));
    const QStringList expected = paths(processed);
    const QStringList seen = QString::fromUtf8(readAll(log)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(seen, expected);
    // value(0) yields an empty string when no message was shown, so the check fails instead of
    // reading past the end.
    QVERIFY(asked->texts(QStringLiteral("message")).value(0).startsWith(QStringLiteral("Done.")));
    QVERIFY(asked->texts(QStringLiteral("error")).isEmpty());
}

QTEST_MAIN(TestReorderDuringRun)
#include "tst_reorderduringrun.moc"
