#include "Form1.h"

#include "CaptionProgressBar.h"
#include "DialogPrompts.h"
#include "FileListView.h"
#include "filelist/FileList.h"
#include "run/RemovalRun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>

#include <cstdlib>

namespace {

constexpr int TwipsPerPixel = 15;

QRect fromTwips(int left, int top, int width, int height)
{
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
}

QPushButton *makeButton(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

Form1::Form1(std::unique_ptr<Prompts> prompts, const QString &programFolder, QWidget *parent)
    : QWidget(parent)
    , m_prompts(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>(this))
    , m_settings(std::make_unique<SettingsStore>())
    , m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    createWidgets();
    placeWidgets();
    connectSignals();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createWidgets()
{
    m_fileList = new FileList(this);
    m_listView = new FileListView(this);
    m_listView->setObjectName(QStringLiteral("ListView1"));
    m_listView->setModel(m_fileList);
    m_addFilesButton = makeButton(QStringLiteral("PushButton1"), QStringLiteral("Add JPG/PNG File(s)"), this);
    m_startButton = makeButton(QStringLiteral("PushButton2"), QStringLiteral("Start Removing"), this);
    m_addFolderButton =
        makeButton(QStringLiteral("PushButton3"), QStringLiteral("Add All JPG/PNG File(s) In Folder"), this);
    m_clearButton = makeButton(QStringLiteral("PushButton4"), QStringLiteral("Clear List"), this);
    m_samplesButton = makeButton(QStringLiteral("PushButton5"), QStringLiteral("Load Sample/Example Files"), this);
    m_progressBar = new CaptionProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_removalRun = new RemovalRun(*m_fileList, *m_progressBar, m_pointer, *m_prompts, this);
    m_removalRun->setProgramFolder(m_programFolder);
}

void Form1::placeWidgets()
{
    setFixedSize(536, 321);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_listView->setGeometry(fromTwips(120, 120, 7800, 2535));
    m_addFilesButton->setGeometry(fromTwips(120, 2750, 3840, 405));
    m_addFolderButton->setGeometry(fromTwips(4080, 2750, 3840, 405));
    m_clearButton->setGeometry(fromTwips(120, 3260, 3840, 405));
    m_samplesButton->setGeometry(fromTwips(4080, 3260, 3840, 405));
    m_startButton->setGeometry(fromTwips(120, 3770, 7800, 405));
    m_progressBar->setGeometry(fromTwips(120, 4290, 7800, 405));
}

void Form1::connectSignals()
{
    connect(m_startButton, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(m_listView, &FileListView::pathsDropped, m_fileList,
            qOverload<const QStringList &>(&FileList::append));
    connect(&m_pointer, &WindowPointer::shapeChanged, this, &Form1::showPointer);
}

void Form1::Form_Load()
{
    setWindowTitle(QStringLiteral("Kelvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvane"));
    m_fileList->setHeaderText(QStringLiteral("JPG/PNG File(s)"));
    m_listView->header()->resizeSection(0, 6500 / TwipsPerPixel);
}

void Form1::PushButton2_Click()
{
    m_removalRun->PushButton2_Click();
}

void Form1::showPointer(WindowPointer::Shape shape)
{
    if (shape == WindowPointer::Hourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing ends the program at once, also during a run; a running ExifTool
    // is left to finish its copy.
    event->accept();
    QApplication::quit();
}
