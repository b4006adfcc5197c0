/*
 * Checks how Form1 starts up inside a fresh temporary program folder: the skin file x/o.cjs, the
 * HAND-M.CUR pointer, the record of the samples kept in the settings, and the sample and removal
 * buttons. initTestCase points XDG_CONFIG_HOME at a temporary folder. Before each test, init
 * deletes the settings file and makes a new program folder, so every window sees a first start.
 * makeWindow gives Form1 a ScriptedPrompts and keeps a raw pointer to it, so the prompts the
 * window showed can be read back. copyShipped copies real files from the built program folder,
 * while writeFile puts arbitrary bytes in place.
 */
#include "app/CursorFile.h"
#include "app/Form1.h"
#include "app/Skin.h"
#include "filelist/FileList.h"
#include "filelist/SampleFiles.h"
#include "app/RemovalRun.h"
#include "testsupport/RecordingFolderOpener.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

// Start-up in a program folder made by each test: the skin, the hand pointer,
// the first-start record of the samples, and what the window does with them.
class TestForm1Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void withoutSkinTheWindowStaysWhite_data();
    void withoutSkinTheWindowStaysWhite();
    void skinTurnsTheWindowToButtonFace();
    void skinColoursTheNamedKindsOnly();
    void handCursor_data();
    void handCursor();
    void shippedCursorPointsWithTheFingertip();
    void pointerShapes();
    void snapshotOnFirstStartOnly();
    void snapshotTakenAgainWhileEmpty();
    void unwritableSnapshotIsReportedAndStartUpGoesOn();
    void sampleButtonLoadsSamples();
    void shippedSamplesCarryMetadataAndComeOutClean();
    void closingDuringARunEndsTheProgram();

private:
    [[nodiscard]] std::unique_ptr<Form1> makeWindow();
    [[nodiscard]] QString inProgramFolder(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &content) const;
    void copyShipped(const QString &name) const;

    // Lives for the whole run; the settings file is placed under it through XDG_CONFIG_HOME.
    QTemporaryDir m_configuration;
    // Replaced in init, which deletes the previous folder, so each test starts from an empty
    // program folder.
    std::unique_ptr<QTemporaryDir> m_programFolder;
    // Owned by the window made last, and valid only while that window lives.
    ScriptedPrompts *m_prompts = nullptr;
};

void TestForm1Startup::initTestCase()
{
    // Set before any window or SettingsStore exists, so the settings go to the temporary folder
    // and not to the user's configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configuration.path()));
}

void TestForm1Startup::init()
{
    QFile::remove(SettingsStore().fileName());
    m_programFolder = std::make_unique<QTemporaryDir>();
}

std::unique_ptr<Form1> TestForm1Startup::makeWindow()
{
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The raw pointer is taken before ownership moves into Form1.
    m_prompts = prompts.get();
    return std::make_unique<Form1>(std::move(prompts), m_programFolder->path());
}

QString TestForm1Startup::inProgramFolder(const QString &name) const
{
    return m_programFolder->filePath(name);
}

void TestForm1Startup::writeFile(const QString &name, const QByteArray &content) const
{
    // Creates the parent folders the name may include, such as Samples or x.
    QDir().mkpath(QFileInfo(inProgramFolder(name)).path());
    QFile file(inProgramFolder(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
    file.write(content);
}

void TestForm1Startup::copyShipped(const QString &name) const
{
    // KELVANE_PROGRAM_FOLDER is pasted into a string literal, so it must be a path known at
    // compile time.
    writeFile(name, readAll(QStringLiteral(KELVANE_PROGRAM_FOLDER "/") + name));
    // Fails when the shipped file is missing or empty, so no test goes on running with nothing.
    QVERIFY2(QFileInfo(inProgramFolder(name)).size() > 0, qPrintable(name));
}

void TestForm1Startup::withoutSkinTheWindowStaysWhite_data()
{
    QTest::addColumn<QString>("folderNamedLikeTheSkin");
    QTest::newRow("no skin file") << QString();
    // A folder with the skin's name must be treated like no skin at all, and no error is shown.
    QTest::newRow("a folder named o.cjs") << QStringLiteral("x/o.cjs");
}

void TestForm1Startup::withoutSkinTheWindowStaysWhite()
{
    QFETCH(QString, folderNamedLikeTheSkin);
    if (!folderNamedLikeTheSkin.isEmpty())
        QVERIFY(QDir().mkpath(inProgramFolder(folderNamedLikeTheSkin)));
    const auto window = makeWindow();
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(window->autoFillBackground());
    QCOMPARE(window->styleSheet(), QString());
    QCOMPARE(m_prompts->asked.size(), 0);
}

void TestForm1Startup::skinTurnsTheWindowToButtonFace()
{
    copyShipped(QStringLiteral("x/o.cjs"));
    const auto window = makeWindow();
    // With a skin, the window background takes the application's button colour, and the file's
    // text becomes the style sheet unchanged.
    QCOMPARE(window->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    QCOMPARE(window->styleSheet(), QString::fromUtf8(readAll(inProgramFolder(QStringLiteral("x/o.cjs")))));
    QVERIFY(window->styleSheet().contains(QStringLiteral("QPushButton")));
    QCOMPARE(m_prompts->asked.size(), 0);
}

void TestForm1Startup::skinColoursTheNamedKindsOnly()
{
    writeFile(QStringLiteral("x/o.cjs"), "QLabel { color: #123456; }");
    QWidget window;
    auto *label = new QLabel(&window);
    auto *checkBox = new QCheckBox(&window);
    auto *option = new QRadioButton(&window);
    auto *frame = new QGroupBox(&window);
    auto *button = new QPushButton(&window);
    const QColor buttonFace = window.palette().color(QPalette::Button);
    ApplySkin(window, m_programFolder->path());
    QCOMPARE(window.palette().color(QPalette::Window), buttonFace);
    // Labels, check boxes, radio buttons and group boxes get a filled background in the button
    // colour; push buttons are left as they were.
    for (const QWidget *widget : std::initializer_list<const QWidget *>{label, checkBox, option, frame}) {
        QVERIFY2(widget->autoFillBackground(), widget->metaObject()->className());
        QCOMPARE(widget->palette().color(QPalette::Window), buttonFace);
    }
    QVERIFY(!button->autoFillBackground());
    QCOMPARE(window.styleSheet(), QStringLiteral("QLabel { color: #123456; }"));
}

void TestForm1Startup::handCursor_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("loaded");
    QByteArray icon = readAll(QStringLiteral(KELVANE_PROGRAM_FOLDER "/HAND-M.CUR"));
    icon[2] = 1; // the same picture as an icon, not a cursor
    const QByteArray shipped = readAll(QStringLiteral(KELVANE_PROGRAM_FOLDER "/HAND-M.CUR"));
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("valid cursor") << shipped << true;
    QTest::newRow("text file") << QByteArray("not a cursor\n") << false;
    QTest::newRow("PNG picture") << readAll(QStringLiteral(KELVANE_PROGRAM_FOLDER "/Samples/Garden tulips.png"))
                                 << false;
    QTest::newRow("icon file") << icon << false;
    QTest::newRow("cut short") << shipped.left(100) << false;
    // QByteArray("", 0) is empty but not null, unlike the missing row's QByteArray(), so a
    // zero-byte file is written.
    QTest::newRow("empty file") << QByteArray("", 0) << false;
}

void TestForm1Startup::handCursor()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    // present decides both whether a file is written and whether an error is expected.
    const bool present = !content.isNull();
    if (present)
        writeFile(QStringLiteral("HAND-M.CUR"), content);
    const auto window = makeWindow();
    QCOMPARE(window->hasHandCursor(), loaded);
    const QStringList errors = m_prompts->texts(QStringLiteral("error"));
    // A missing file is silent. A file that is present but unusable gives exactly one error, and
    // that error holds the file's full path.
    if (loaded || !present) {
        QCOMPARE(errors, QStringList());
    } else {
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("\nin Tessoran2021/08/31.Form1.Form_Load at line 108\n\n")),
                 qPrintable(errors.first()));
        QVERIFY2(errors.first().contains(inProgramFolder(QStringLiteral("HAND-M.CUR"))), qPrintable(errors.first()));
    }
    // Start-up went on after the pointer step.
    auto *list = window->findChild<QTreeView *>(QStringLiteral("ListView1"));
    QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("JPG/PNG File(s)"));
    QVERIFY(list->header()->stretchLastSection()); // the columns were set up

    // Custom falls back to the arrow when no hand was loaded.
    window->pointer().setShape(WindowPointer::Custom);
    QCOMPARE(window->cursor().shape(), loaded ? Qt::BitmapCursor : Qt::ArrowCursor);
}

void TestForm1Startup::shippedCursorPointsWithTheFingertip()
{
    const QCursor hand = loadCursorFile(QStringLiteral(KELVANE_PROGRAM_FOLDER "/HAND-M.CUR"));
    const QImage picture = hand.pixmap().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    QCOMPARE(hand.hotSpot(), QPoint(13, 1));
    // The hotspot is on the hand, at its top: nothing of the hand lies above it.
    QVERIFY(qAlpha(picture.pixel(hand.hotSpot())) > 0);
    // Row 0 must be at most half opaque across its whole width.
    for (int x = 0; x < picture.width(); ++x)
        QVERIFY2(qAlpha(picture.pixel(x, 0)) < 128, qPrintable(QString::number(x)));
}

void TestForm1Startup::pointerShapes()
{
    copyShipped(QStringLiteral("HAND-M.CUR"));
    const auto window = makeWindow();
    WindowPointer &pointer = window->pointer();
    // Custom uses the shipped hand with its hotspot, Hourglass maps to Qt's wait cursor, and
    // Default maps to the arrow.
    pointer.setShape(WindowPointer::Custom);
    QCOMPARE(window->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(window->cursor().hotSpot(), QPoint(13, 1));
    pointer.setShape(WindowPointer::Hourglass);
    QCOMPARE(window->cursor().shape(), Qt::WaitCursor);
    pointer.setShape(WindowPointer::Default);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void TestForm1Startup::snapshotOnFirstStartOnly()
{
    // The files are written in reverse name order, yet the record lists a before b.
    writeFile(QStringLiteral("Samples/b.png"), "b");
    writeFile(QStringLiteral("Samples/a.jpg"), "a");
    const QStringList recorded{inProgramFolder(QStringLiteral("Samples/a.jpg")),
                               inProgramFolder(QStringLiteral("Samples/b.png"))};
    {
        const auto window = makeWindow();
        QCOMPARE(SampleFiles(window->settings(), m_programFolder->path()).recordedPaths(), recorded);
    }
    writeFile(QStringLiteral("Samples/c.jpg"), "c");
    const auto window = makeWindow();
    // A second start keeps the first record, so c.jpg is not added.
    QCOMPARE(SampleFiles(window->settings(), m_programFolder->path()).recordedPaths(), recorded);
    QCOMPARE(m_prompts->asked.size(), 0);
}

void TestForm1Startup::snapshotTakenAgainWhileEmpty()
{
    {
        const auto window = makeWindow();
        // With no samples, the record stays empty. The next start records again, so a.jpg, added
        // later, is taken then.
        QCOMPARE(window->settings().snapshot(), QString());
    }
    writeFile(QStringLiteral("Samples/a.jpg"), "a");
    const auto window = makeWindow();
    QCOMPARE(SampleFiles(window->settings(), m_programFolder->path()).recordedPaths(),
             QStringList{inProgramFolder(QStringLiteral("Samples/a.jpg"))});
}

void TestForm1Startup::unwritableSnapshotIsReportedAndStartUpGoesOn()
{
    writeFile(QStringLiteral("Samples/a.jpg"), "a");
    const QString iniFile = SettingsStore().fileName();
    // A folder in place of the settings file makes saving the record fail.
    QVERIFY(QDir().mkpath(iniFile)); // a folder where the file should be
    const auto window = makeWindow();
    // Removed right after start-up so that later tests can write settings again.
    QVERIFY(QDir(iniFile).removeRecursively());
    const QStringList errors = m_prompts->texts(QStringLiteral("error"));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("in Tessoran2021/08/31.Form1.Form_Load at line 110\n")),
             qPrintable(errors.first()));
    // The failed save leaves no record, and the columns are still set up, which shows start-up
    // went on.
    QCOMPARE(window->settings().snapshot(), QString());
    auto *list = window->findChild<QTreeView *>(QStringLiteral("ListView1"));
    QVERIFY(list->header()->stretchLastSection()); // the columns were set up
}

void TestForm1Startup::sampleButtonLoadsSamples()
{
    copyShipped(QStringLiteral("Samples/Harbour at dusk.jpg"));
    copyShipped(QStringLiteral("Samples/Garden tulips.png"));
    const auto window = makeWindow();
    QStringList opened;
    // Folders the window would open are recorded here and not shown.
    window->setFolderOpener(std::make_unique<RecordingFolderOpener>(opened));
    // One answer for each click. Both clicks ask the same question, and only the second answer
    // leads to the Samples folder being opened.
    m_prompts->yesNoAnswers = {false, true};
    auto *button = window->findChild<QPushButton *>(QStringLiteral("PushButton5"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // After two presses the list holds each sample once, in name order.
    QCOMPARE(window->fileList().paths(),
             (QStringList{inProgramFolder(QStringLiteral("Samples/Garden tulips.png")),
                          inProgramFolder(QStringLiteral("Samples/Harbour at dusk.jpg"))}));
    QCOMPARE(m_prompts->texts(QStringLiteral("yesno")), (QStringList{SampleFolderQuestion, SampleFolderQuestion}));
    QCOMPARE(opened, QStringList{inProgramFolder(QStringLiteral("Samples"))});
    QCOMPARE(m_prompts->texts(QStringLiteral("error")), QStringList());
}

namespace {

// What ExifTool finds in a picture beyond the file's own description.
QStringList personalTags(const QString &path)
{
    QProcess exiftool;
    // -j prints JSON with one object per file, and -G puts the group before each tag, as in
    // EXIF:Make.
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-G"), path});
    exiftool.waitForFinished();
    // If the tool does not start or prints nothing, the parse gives an empty object and so no
    // tags.
    const QJsonObject tags = QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().at(0).toObject();
    QStringList found;
    for (const QString &tag : tags.keys()) {
        const QString group = tag.section(QLatin1Char(':'), 0, 0);
        // EXIF tags listed in keptExifTags() may remain and are not counted.
        if (group == QLatin1String("EXIF") && keptExifTags().contains(tag.section(QLatin1Char(':'), 1)))
            continue;
        // Every other EXIF, XMP or IPTC tag counts, and so do the file comment and the PNG author.
        if (group == QLatin1String("EXIF") || group == QLatin1String("XMP") || group == QLatin1String("IPTC")
            || tag == QLatin1String("File:Comment") || tag == QLatin1String("PNG:Author"))
            found.append(tag);
    }
    return found;
}

} // namespace

// What a new user sees: the shipped samples load with one press, carry the
// camera, the place and the author, and come out of a run without them.
void TestForm1Startup::shippedSamplesCarryMetadataAndComeOutClean()
{
    TemporaryTemp temp;
    const QStringList names = QDir(QStringLiteral(KELVANE_PROGRAM_FOLDER "/Samples")).entryList(QDir::Files);
    // Four or more samples are required, with at least two of each kind checked below, so both
    // formats are covered.
    QVERIFY2(names.size() >= 4, qPrintable(names.join(u',')));
    for (const QString &name : names)
        copyShipped(QStringLiteral("Samples/") + name);
    QVERIFY(names.filter(QStringLiteral(".jpg")).size() >= 2 && names.filter(QStringLiteral(".png")).size() >= 2);
    const auto window = makeWindow();
    // The buttons are pressed by calling their slots. The run ends asynchronously, shown by
    // runFinished, and up to a minute is allowed.
    window->PushButton5_Click();
    QCOMPARE(window->fileList().count(), names.size());
    QSignalSpy finished(&window->removalRun(), &RemovalRun::runFinished);
    window->PushButton2_Click();
    QVERIFY(finished.wait(60000));
    for (const QString &name : names) {
        const QString source = inProgramFolder(QStringLiteral("Samples/") + name);
        // The cleaned copy is expected beside its source, with a removed_ prefix.
        const QString clean = inProgramFolder(QStringLiteral("Samples/removed_") + name);
        const QStringList before = personalTags(source);
        // Checks that the source carries the tags, so a clean copy cannot come from a sample that
        // never had them.
        QVERIFY2(before.contains(QStringLiteral("EXIF:GPSLatitude")) && before.contains(QStringLiteral("EXIF:Make"))
                     && before.contains(QStringLiteral("XMP:Creator")),
                 qPrintable(source + QStringLiteral(": ") + before.join(u',')));
        const QStringList ownKind = name.endsWith(QLatin1String(".jpg"))
            ? QStringList{QStringLiteral("IPTC:By-line"), QStringLiteral("File:Comment")}
            : QStringList{QStringLiteral("PNG:Author")};
        for (const QString &tag : ownKind)
            QVERIFY2(before.contains(tag), qPrintable(source + QStringLiteral(": no ") + tag));
        QVERIFY2(QFile::exists(clean), qPrintable(clean));
        QCOMPARE(personalTags(clean), QStringList());
    }
    // Exactly one "Done." message is shown for the whole run.
    QCOMPARE(m_prompts->texts(QStringLiteral("message")), QStringList{QStringLiteral("Done.")});
}

// The window closes in the middle of a file; the event loop ends at once and
// the tool is not waited for.
void TestForm1Startup::closingDuringARunEndsTheProgram()
{
    TemporaryTemp temp;
    // The tool only sleeps ten seconds, which keeps the run busy while the window closes.
    temp.installStandInTool(QStringLiteral("#!/bin/sh\nexec sleep 10\n"));
    writeFile(QStringLiteral("Samples/a.jpg"), "a");
    const auto window = makeWindow();
    window->fileList().append(inProgramFolder(QStringLiteral("Samples/a.jpg")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    bool wasRunning = false;
    // Queued to run once exec has started, so the click, the check and the close all happen inside
    // the running event loop.
    QTimer::singleShot(0, window.get(), [&] {
        window->PushButton2_Click();
        wasRunning = window->removalRun().RunInProgress();
        window->close();
    });
    QCOMPARE(QApplication::exec(), 0);
    // wasRunning shows that the close really came during a run and not after it.
    QVERIFY(wasRunning);
    QVERIFY(!window->isVisible());
    // No message at all is shown for the interrupted run.
    QCOMPARE(m_prompts->texts(QStringLiteral("message")), QStringList());
}

QTEST_MAIN(TestForm1Startup)
#include "tst_form1startup.moc"
