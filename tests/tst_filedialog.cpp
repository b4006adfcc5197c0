/*
 * Checks the "Add JPG/PNG File(s)" button from the dialog's answer to the file list. Scripted
 * prompts answer the open dialog, and the test checks the list that results, that the dialog was
 * the only prompt, and its text and filters. A prompts object that throws checks that the failure
 * is reported and the list is kept. The filter strings are matched with fnmatch against
 * SpelledNames. A real QFileDialog is then driven from a zero-delay timer to check its title, what
 * each filter lists, and the paths it returns for three typed names.
 */
#include "app/DialogPrompts.h"
#include "app/Form1.h"
#include "core/ErrorTrap.h"
#include "filelist/FileDialogIntake.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fnmatch.h>

// "Add JPG/PNG File(s)": the open dialog and what its answer adds to the list.
class TestFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answers_data();
    void answers();
    void failingDialogIsReported();
    void filtersMatchAnyCase_data();
    void filtersMatchAnyCase();
    void realDialog();
};

namespace {

// Mixed-case names, including a bare "jpg" and "x.jpg.txt" that no image filter may take.
// filtersMatchAnyCase collects matches in this order, so each expected row must keep it, and the
// "All Files" row compares against the list as it stands. realDialog creates each of these names
// as an empty file.
const QStringList SpelledNames{
    QStringLiteral("PHOTO.JPG"), QStringLiteral("a.Jpeg"),     QStringLiteral("c.jpg"),    QStringLiteral("B.PNG"),
    QStringLiteral("e.png"),     QStringLiteral("notes.txt"),  QStringLiteral("jpg"),      QStringLiteral("x.jpg.txt"),
    QStringLiteral("Anim.WebP"), QStringLiteral("f.webp"),     QStringLiteral("LOOP.GIF"), QStringLiteral("scan.TIF"),
    QStringLiteral("page.tiff"), QStringLiteral("IMG_1.HEIC"), QStringLiteral("a.heif"),   QStringLiteral("b.avif")};

// "a|b|c" as a list, for short table rows.
QStringList names(const char *joined)
{
    // SkipEmptyParts makes an empty string give an empty list rather than one empty name.
    return QString::fromUtf8(joined).split(u'|', Qt::SkipEmptyParts);
}

// A dialog that cannot be shown.
class BrokenDialogPrompts : public ScriptedPrompts
{
public:
    // Only chooseFiles is overridden, so every other prompt, including the error report, is
    // recorded as ScriptedPrompts does.
    QStringList chooseFiles(const QString &, const QStringList &) override
    {
        throw AppError(QStringLiteral("No dialog today"));
    }
};

// The patterns of a filter as Qt, GTK and the desktop portal take them.
QStringList patternsOf(const QString &filter)
{
    // Takes the text between the first '(' and the filter's last character. For "PNG (*.png
    // *.PNG)", open is 4 and the size is 17, so mid(5, 11) gives "*.png *.PNG", which is split
    // into two patterns.
    const qsizetype open = filter.indexOf(u'(');
    return filter.mid(open + 1, filter.size() - open - 2).split(u' ', Qt::SkipEmptyParts);
}

// fnmatch with flags 0 is case-sensitive, so a filter matches any case only if it lists each
// spelling. An empty pattern list matches nothing.
bool globMatches(const QStringList &patterns, const QString &name)
{
    for (const QString &pattern : patterns) {
        if (::fnmatch(pattern.toUtf8().constData(), name.toUtf8().constData(), 0) == 0)
            return true;
    }
    return false;
}

} // namespace

void TestFileDialog::initTestCase()
{
    // Redirects standard locations to test folders, so the form does not read or write the user's
    // real ones.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFileDialog::answers_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    // Each row gives what the list holds before the click, the dialog's answer, and the list
    // afterwards; an empty answer is a cancel.
    QTest::newRow("cancel") << none << none << none;
    QTest::newRow("cancel keeps the list") << names("/pics/a.jpg") << none << names("/pics/a.jpg");
    // A single chosen path is appended exactly as given, double slash included, while several
    // paths are each normalised and kept in the dialog's order.
    QTest::newRow("one path, unchanged") << none << names("/pics//a.jpg") << names("/pics//a.jpg");
    QTest::newRow("three paths, normalised, in order")
        << none << names("/pics/c.jpg|//pics//a.jpg|/pics/b b.PNG") << names("/pics/c.jpg|/pics/a.jpg|/pics/b b.PNG");
    QTest::newRow("at the root") << none << names("//a.jpg|//b.jpg") << names("/a.jpg|/b.jpg");
    // A path already listed is appended again, not merged.
    QTest::newRow("already listed, added again")
        << names("/pics/a.jpg") << names("/pics/a.jpg") << names("/pics/a.jpg|/pics/a.jpg");
    QTest::newRow("any file") << none << names("/pics/notes.txt|/pics/a.jpg") << names("/pics/notes.txt|/pics/a.jpg");
}

void TestFileDialog::answers()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, expected);
    QTemporaryDir programFolder;
    auto prompts = std::make_unique<ScriptedPrompts>();
    // Kept before ownership moves into Form1, so the test can read what was asked after the click.
    ScriptedPrompts *asked = prompts.get();
    asked->fileAnswers.append(chosen);
    Form1 form(std::move(prompts), programFolder.path());
    form.fileList().append(listed);
    form.busyState().watch([] { return true; }); // the dialog is open during a run too
    form.pointer().setShape(WindowPointer::Hourglass);

    // The button is found by its object name, so renaming it breaks this test.
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);

    QCOMPARE(form.fileList().paths(), expected);
    QCOMPARE(asked->asked.size(), 1); // the dialog, and no message after it
    QCOMPARE(asked->texts(QStringLiteral("files")),
             QStringList{QStringLiteral("Add File(s) - Hold Ctrl to select multiple files")});
    // The dialog must receive exactly the filters the intake publishes, which the filter tests
    // below check.
    QCOMPARE(asked->lastFilters, FileDialogIntake::nameFilters());
}

void TestFileDialog::failingDialogIsReported()
{
    BrokenDialogPrompts prompts;
    FileList list;
    list.append(QStringLiteral("/pics/a.jpg"));
    FileDialogIntake(prompts, list).PushButton1_Click();
    // A failing dialog leaves the existing entry untouched.
    QCOMPARE(list.paths(), names("/pics/a.jpg"));
    QCOMPARE(prompts.texts(QStringLiteral("error")),
             QStringList{errorReportText(QStringLiteral("No dialog today"),
                                         QStringLiteral("Tessoran2021/08/31.Form1.PushButton1_Click"), 112)});
}

void TestFileDialog::filtersMatchAnyCase_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("matching");
    const QStringList filters = FileDialogIntake::nameFilters();
    // Rows 0 to 6 index the filters by position, so adding or reordering a filter needs this count
    // and the rows changed.
    QCOMPARE(filters.size(), 7);
    QTest::newRow("JPG") << 0 << QStringLiteral("JPG") << names("PHOTO.JPG|a.Jpeg|c.jpg");
    QTest::newRow("PNG") << 1 << QStringLiteral("PNG") << names("B.PNG|e.png");
    QTest::newRow("WebP") << 2 << QStringLiteral("WebP") << names("Anim.WebP|f.webp");
    QTest::newRow("GIF") << 3 << QStringLiteral("GIF") << names("LOOP.GIF");
    QTest::newRow("TIFF") << 4 << QStringLiteral("TIFF") << names("scan.TIF|page.tiff");
    QTest::newRow("HEIC/AVIF") << 5 << QStringLiteral("HEIC/AVIF") << names("IMG_1.HEIC|a.heif|b.avif");
    QTest::newRow("All Files") << 6 << QStringLiteral("All Files") << SpelledNames;
}

void TestFileDialog::filtersMatchAnyCase()
{
    QFETCH(int, filter);
    QFETCH(QString, name);
    QFETCH(QStringList, matching);
    const QString text = FileDialogIntake::nameFilters().at(filter);
    // The parentheses parsed by patternsOf must follow the display name and a space.
    QVERIFY2(text.startsWith(name + QStringLiteral(" (")), qPrintable(text));
    QStringList matched;
    // Walks SpelledNames in order, so for JPG the result is "PHOTO.JPG", "a.Jpeg", "c.jpg", with
    // "jpg" and "x.jpg.txt" left out.
    for (const QString &file : SpelledNames) {
        if (globMatches(patternsOf(text), file))
            matched.append(file);
    }
    // fnmatch() matches as the desktop's own dialogs do (GTK, the portal).
    QCOMPARE(matched, matching);
}

// The names a file dialog lists in its current folder, sorted.
QString listedNames(const QFileDialog *dialog)
{
    // Reads the rows under the view's root index, which is the current folder, then sorts them
    // case-sensitively. Uppercase therefore comes first, as in "IMG_1.HEIC a.heif b.avif".
    const auto *files = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    QStringList shown;
    for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row)
        shown.append(files->model()->index(row, 0, files->rootIndex()).data().toString());
    shown.sort();
    return shown.join(u' ');
}

void TestFileDialog::realDialog()
{
    QTemporaryDir folder;
    for (const QString &name : SpelledNames) {
        // Empty files are enough, because the dialog filters by name only.
        QFile file(folder.filePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(folder.filePath(name)));
    }
    // Sorted to match listedNames for the "All Files" row.
    QStringList everything = SpelledNames;
    everything.sort();
    const QStringList expectedListing{QStringLiteral("JPG: PHOTO.JPG a.Jpeg c.jpg"),
                                      QStringLiteral("PNG: B.PNG e.png"),
                                      QStringLiteral("WebP: Anim.WebP f.webp"),
                                      QStringLiteral("GIF: LOOP.GIF"),
                                      QStringLiteral("TIFF: page.tiff scan.TIF"),
                                      QStringLiteral("HEIC/AVIF: IMG_1.HEIC a.heif b.avif"),
                                      QStringLiteral("All Files: ") + everything.join(u' ')};
    QWidget owner;
    DialogPrompts prompts(&owner);
    QString title;
    // chooseFiles below blocks while the dialog is modal, so this zero-delay timer fires inside
    // the dialog's own event loop and finds it as the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // A failed check returns from the lambda early; rejecting the dialog then lets chooseFiles
        // return instead of hanging the test.
        auto closeOnFailure = qScopeGuard([dialog] { dialog->reject(); });
        title = dialog->windowTitle();
        dialog->setDirectory(folder.path());
        const auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QCOMPARE(combo->count(), expectedListing.size());
        for (int filter = 0; filter < combo->count(); ++filter) {
            dialog->selectNameFilter(dialog->nameFilters().at(filter));
            // Retried, because the dialog's model fills the folder listing asynchronously after
            // each filter change.
            QTRY_COMPARE(combo->itemText(filter) + QStringLiteral(": ") + listedNames(dialog),
                         expectedListing.at(filter));
        }
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Quoted names separated by spaces select several files; the expected result keeps this
        // typed order.
        nameEdit->setText(QStringLiteral("\"c.jpg\" \"PHOTO.JPG\" \"a.Jpeg\""));
        // From here, Return accepts the dialog, so the guard must not also reject it.
        closeOnFailure.dismiss();
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    const QStringList chosen = prompts.chooseFiles(FileDialogIntake::dialogTitle(), FileDialogIntake::nameFilters());
    // A check that failed inside the timer already closed the dialog, so the result is not
    // compared.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(title, FileDialogIntake::dialogTitle());
    QCOMPARE(chosen,
             (QStringList{folder.filePath(QStringLiteral("c.jpg")), folder.filePath(QStringLiteral("PHOTO.JPG")),
                          folder.filePath(QStringLiteral("a.Jpeg"))}));
}

// QTEST_MAIN creates a QApplication, which the real dialog and the form's widgets need.
QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
