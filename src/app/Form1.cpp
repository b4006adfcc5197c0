/*
 * Builds the program's main window: a fixed-size form with the file list, five buttons and a
 * progress bar laid out from twip coordinates. The constructor's steps run in a set order: widgets
 * are created, placed and styled before signals are wired, and the load steps (skin, title, icon,
 * hand pointer, sample snapshot, list columns) run under an error trap before the window is
 * centred. Helper objects for removal runs, folder intake, list editing, reordering, hover
 * pointers and the row menu are children of the window and share its file list, pointer and
 * prompts. A BusyState polls the run and the folder walk, and the window pointer is told to follow
 * it.
 */
#include "Form1.h"

#include "ApplicationIcon.h"
#include "CaptionProgressBar.h"
#include "CursorFile.h"
#include "DesktopFolderOpener.h"
#include "DialogPrompts.h"
#include "FileListView.h"
#include "HoverPointers.h"
#include "KeyboardAccess.h"
#include "ListEditing.h"
#include "ListReorder.h"
#include "RowMenu.h"
#include "RunEndNotice.h"
#include "Skin.h"
#include "core/ApplicationTitle.h"
#include "core/ErrorTrap.h"
#include "core/FileHelpers.h"
#include "core/Logging.h"
#include "filelist/FileDialogIntake.h"
#include "filelist/FileList.h"
#include "filelist/FolderIntake.h"
#include "filelist/SampleFiles.h"
#include "RemovalRun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace {

// Every twip coordinate is divided by this fixed ratio whatever the screen's resolution; 1440
// twips to the inch over 15 gives 96 pixels per inch.
constexpr int TwipsPerPixel = 15;

const char *const ListHint =
    QT_TRANSLATE_NOOP("Form1",
                      "Drag and drop files here. Double-click item to remove it. Move | line to right "
                      "and out of window to reveal full names.");

QFont arialBold(qreal pointSize)
{
    // Debian has no Arial; fontconfig gives the metric-compatible Liberation Sans.
    QFont font(QStringLiteral("Arial"));
    // The point size may be fractional, as the buttons' 11.25 shows.
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QRect fromTwips(int left, int top, int width, int height)
{
    // Integer division truncates: fromTwips(120, 2750, 3840, 405) gives (8, 183, 256, 27), since
    // 2750 / 15 is 183.33.
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
}

QPushButton *makeButton(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // The accessible name starts as the caption and is kept in step when the Start button's
    // caption changes.
    button->setAccessibleName(caption);
    return button;
}

} // namespace

// Missing prompts are replaced by DialogPrompts parented to this window, and an empty program
// folder by the executable's folder; both are set before createWidgets uses them.
Form1::Form1(std::unique_ptr<Prompts> prompts, const QString &programFolder, QWidget *parent)
    : QWidget(parent)
    , m_prompts(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>(this))
    , m_settings(std::make_unique<SettingsStore>())
    , m_folderOpener(std::make_unique<DesktopFolderOpener>())
    , m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    // Placement must come before Form_Load, whose column sizing reads the list's viewport width;
    // signals are wired only once the helpers they connect exist, and centring needs the fixed
    // size.
    createWidgets();
    placeWidgets();
    styleWidgets();
    connectSignals();
    Form_Load();
    centreOnScreen();
}

Form1::~Form1() = default;

void Form1::createWidgets()
{
    m_fileList = new FileList(this);
    m_listView = new FileListView(this);
    m_listView->setObjectName(QStringLiteral("ListView1"));
    m_listView->setModel(m_fileList);
    m_addFilesButton = makeButton(QStringLiteral("PushButton1"), tr("Add JPG/PNG File(s)"), this);
    m_startButton = makeButton(QStringLiteral("PushButton2"), tr("Start Removing"), this);
    m_addFolderButton = makeButton(QStringLiteral("PushButton3"), tr("Add All JPG/PNG File(s) In Folder"), this);
    m_clearButton = makeButton(QStringLiteral("PushButton4"), tr("Clear List"), this);
    m_samplesButton = makeButton(QStringLiteral("PushButton5"), tr("Load Sample/Example Files"), this);
    m_progressBar = new CaptionProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    // The run and the intake keep references to the list, progress bar, pointer and prompts, all
    // of which the window holds for its whole life.
    m_removalRun = new RemovalRun(*m_fileList, *m_progressBar, m_pointer, *m_prompts, this);
    // Runs only after every control has its object name, since the setup finds the controls by
    // name.
    KeyboardAccess::setUp(this);
    m_folderIntake = new FolderIntake(*m_fileList, m_pointer, *m_prompts, *m_settings, this);
    m_removalRun->setProgramFolder(m_programFolder);
    m_runEndNotice = new RunEndNotice(*this, this);
    // The busy checks capture these two child pointers rather than the window.
    RemovalRun *run = m_removalRun;
    FolderIntake *intake = m_folderIntake;
    m_busy.watch([run] { return run->RunInProgress(); });
    m_busy.watch([intake] { return intake->isWalking(); });
    m_pointer.follow(&m_busy);
}

QList<QPushButton *> Form1::buttons() const
{
    return {m_addFilesButton, m_startButton, m_addFolderButton, m_clearButton, m_samplesButton};
}

void Form1::placeWidgets()
{
    // 536 by 321 leaves an 8-pixel margin to the right of the 520-pixel-wide list, which starts at
    // x = 8.
    setFixedSize(536, 321);
    // Of the title-bar buttons only minimize and close are asked for.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // (120, 120, 7800, 2535) twips becomes (8, 8, 520, 169) pixels.
    m_listView->setGeometry(fromTwips(120, 120, 7800, 2535));
    m_addFilesButton->setGeometry(fromTwips(120, 2750, 3840, 405));
    m_addFolderButton->setGeometry(fromTwips(4080, 2750, 3840, 405));
    m_clearButton->setGeometry(fromTwips(120, 3260, 3840, 405));
    m_samplesButton->setGeometry(fromTwips(4080, 3260, 3840, 405));
    m_startButton->setGeometry(fromTwips(120, 3770, 7800, 405));
    // The progress bar ends at 286 + 27 = 313, 8 pixels above the window's bottom edge.
    m_progressBar->setGeometry(fromTwips(120, 4290, 7800, 405));
}

void Form1::connectSignals()
{
    connect(m_startButton, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(m_addFolderButton, &QPushButton::clicked, this, &Form1::PushButton3_Click);
    connect(m_listView, &FileListView::pathsDropped, m_folderIntake, &FolderIntake::ListView1_OLEDragDrop);
    connect(&m_pointer, &WindowPointer::shapeChanged, this, &Form1::showPointer);
    // The run sets the usual pointer while its closing box is still up, when
    // it is still in progress; once it is over the pointer shows what is left.
    connect(m_removalRun, &RemovalRun::runFinished, this, [this] { m_pointer.setShape(WindowPointer::Default); });
    // During a run the same button stops it; Escape does too.
    connect(m_removalRun, &RemovalRun::runStarted, this, [this] { showStartCaption(true); });
    // Both runFinished slots run in connection order: the pointer is reset before the caption
    // changes back.
    connect(m_removalRun, &RemovalRun::runFinished, this, [this] { showStartCaption(false); });
    m_stopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Starts disabled, so outside a run Escape is not taken from the window.
    m_stopShortcut->setEnabled(false);
    connect(m_stopShortcut, &QShortcut::activated, this, &Form1::stopRun);
    connect(m_addFilesButton, &QPushButton::clicked, this, &Form1::PushButton1_Click);
    // Helpers created here are children of the window; ListReorder is kept by its parent alone, so
    // no pointer to it is stored.
    auto *listEditing = new ListEditing(*m_listView, *m_fileList, m_pointer, *m_prompts, this);
    connect(m_clearButton, &QPushButton::clicked, listEditing, &ListEditing::PushButton4_Click);
    new ListReorder(*m_listView, *m_fileList, m_pointer, m_programFolder + QStringLiteral("/drag.ico"), this);
    auto *hoverPointers = new HoverPointers(m_pointer, this);
    hoverPointers->watchBackground(this);
    hoverPointers->watchBackground(m_progressBar);
    // Each button gets the hand; the window itself and the progress bar count as background.
    for (QPushButton *button : buttons())
        hoverPointers->watchButton(button);
    connect(m_samplesButton, &QPushButton::clicked, this, &Form1::PushButton5_Click);
    connectDesktop();
}

// The row menu's folders and the end of a run in the background reach the
// desktop through the window's folder opener, which tests replace.
void Form1::connectDesktop()
{
    auto *rowMenu = new RowMenu(*m_listView, *m_fileList, this);
    // Shared by the row menu and the run-end notice; the lambda goes through m_folderOpener on
    // each call, so an opener set later by setFolderOpener is the one used.
    const auto openFolder = [this](const QString &folder) { m_folderOpener->openFolder(folder); };
    connect(rowMenu, &RowMenu::folderRequested, this, openFolder);
    connect(rowMenu, &RowMenu::copyRequested, this, [this](const QString &copy) { m_folderOpener->showFile(copy); });
    // Each finished file is passed on to the notice, whose folder request goes to the same opener.
    connect(m_removalRun, &RemovalRun::fileFinished, m_runEndNotice, &RunEndNotice::fileFinished);
    connect(m_runEndNotice, &RunEndNotice::folderRequested, this, openFolder);
}

// The designed look: white background, Arial 9 pt bold, the buttons larger.
void Form1::styleWidgets()
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without auto-fill the white window palette would not be painted.
    setAutoFillBackground(true);
    setFont(arialBold(9));
    m_listView->setFont(arialBold(9));
    for (QPushButton *button : buttons())
        button->setFont(arialBold(11.25));
    m_listView->setToolTip(tr(ListHint));
}

void Form1::centreOnScreen()
{
    const QRect available = screen()->availableGeometry();
    // Centres within the available area, which leaves out taskbars and docks.
    move(available.center() - QPoint(width() / 2, height() / 2));
}

void Form1::Form_Load()
{
    // Each step goes to the trap with its own number, in this order; SetApplicationTitle runs
    // early so boxes shown from then on carry the product title.
    ErrorTrap trap(*m_prompts, form1Procedure("Form_Load"));
    trap.run(100, [this] { ApplySkin(*this, m_programFolder); });
    trap.run(102, [this] { setWindowTitle(ProductTitle); });
    trap.run(104, [this] { setWindowIcon(applicationIcon()); });
    trap.run(106, [this] { SetApplicationTitle(); });
    trap.run(108, [this] { loadHandCursor(); });
    trap.run(110, [this] { recordSamplesOnFirstStart(); });
    trap.run(112, [this] { addListColumn(); });
}

// Message boxes that name no caption of their own show this title.
void Form1::SetApplicationTitle()
{
    // DialogPrompts reads this display name for every box it shows without a caption of its own.
    QApplication::setApplicationDisplayName(applicationTitle(ProductTitle));
}

void Form1::loadHandCursor()
{
    const QString path = QDir(m_programFolder).filePath(QStringLiteral("HAND-M.CUR"));
    // Without the file m_handCursor stays empty, hasHandCursor() is false and the Custom pointer
    // shape falls back to the usual pointer.
    if (FileExists(path))
        m_handCursor = loadCursorFile(path);
    else
        qCDebug(lcApp) << "No hand pointer at" << path << "- the buttons show the usual pointer";
}

void Form1::recordSamplesOnFirstStart()
{
    // Only an empty stored snapshot triggers recording, so it happens once unless the settings are
    // cleared.
    if (m_settings->snapshot().isEmpty())
        SampleFiles(*m_settings, m_programFolder).TakeSampleSnapshot();
}

void Form1::addListColumn()
{
    m_fileList->setHeaderText(tr("JPG/PNG File(s)"));
    QHeaderView *header = m_listView->header();
    header->setMinimumSectionSize(40);
    // The "Result" column takes what its longest verdict needs, also with a
    // scroll bar showing; a stretched section never gets narrower than it
    // was when stretching began.
    const int result = m_listView->resultColumnWidth();
    // The scroll bar's width is subtracted even when none is showing, so the Result column still
    // fits once one appears.
    const int room = m_listView->viewport()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With 500 pixels of room and a result width of 120, the path column gets 380; it never drops
    // below the 40-pixel minimum.
    header->resizeSection(0, std::max(room - result, header->minimumSectionSize()));
    header->resizeSection(1, result);
    header->setStretchLastSection(true);
}

void Form1::PushButton1_Click()
{
    FileDialogIntake(*m_prompts, *m_fileList).PushButton1_Click();
}

void Form1::PushButton2_Click()
{
    // Only a click that finds no run in progress tells the notice how many files the run starts
    // with.
    if (!m_removalRun->RunInProgress())
        m_runEndNotice->runStarting(m_fileList->count());
    m_removalRun->PushButton2_Click();
}

void Form1::showStartCaption(bool running)
{
    const QString caption = running ? tr("Stop") : tr("Start Removing");
    m_startButton->setText(caption);
    // The accessible name changes with the caption, so assistive tools announce the button's
    // current action.
    m_startButton->setAccessibleName(caption);
    // Escape keeps its usual meaning outside a run.
    m_stopShortcut->setEnabled(running);
}

void Form1::stopRun()
{
    // Checked again, so an Escape that arrives after the run has ended stops nothing.
    if (m_removalRun->RunInProgress())
        m_removalRun->stop();
}

void Form1::PushButton5_Click()
{
    ErrorTrap trap(*m_prompts, form1Procedure("PushButton5_Click"));
    trap.run(100, [this] {
        SampleFiles(*m_settings, m_programFolder).LoadSampleFiles(*m_fileList, *m_prompts, *m_folderOpener);
    });
}

void Form1::setFolderOpener(std::unique_ptr<FolderOpener> opener)
{
    // Replaces the opener the constructor made; the old one is destroyed here.
    m_folderOpener = std::move(opener);
}

void Form1::PushButton3_Click()
{
    m_folderIntake->PushButton3_Click();
}

void Form1::openPaths(const QStringList &paths)
{
    m_folderIntake->ListView1_OLEDragDrop(paths);
    // Clearing only the minimized bit keeps a maximized or full-screen state.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool Form1::isListing() const
{
    return m_folderIntake->isWorking();
}

void Form1::showPointer(WindowPointer::Shape shape)
{
    // Custom needs the loaded hand cursor; without it, as with Default, the window's own cursor is
    // unset so the usual pointer shows.
    if (shape == WindowPointer::Hourglass)
        setCursor(Qt::WaitCursor);
    else if (shape == WindowPointer::Arrow)
        setCursor(Qt::ArrowCursor);
    else if (shape == WindowPointer::Custom && m_handCursor)
        setCursor(*m_handCursor);
    else
        unsetCursor();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing ends the program at once, also during a run; a running ExifTool
    // is left to finish its copy.
    event->accept();
    // Quits the whole application rather than only hiding the window.
    Form_Unload();
}

void Form1::Form_Unload()
{
    QApplication::quit();
}
