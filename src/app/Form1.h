#pragma once

#include "core/BusyState.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "core/WindowPointer.h"

#include <QCursor>
#include <QWidget>

#include <memory>
#include <optional>

class CaptionProgressBar;
class FileList;
class FileListView;
class FolderOpener;
class FolderIntake;
class QPushButton;
class QShortcut;
class RemovalRun;
class RunEndNotice;

// The program's only window: the file list, five buttons and the progress bar.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // Without prompts the window asks its questions with real dialogs; without
    // a program folder it uses the folder of the executable.
    explicit Form1(std::unique_ptr<Prompts> prompts = nullptr, const QString &programFolder = QString(),
                   QWidget *parent = nullptr);
    ~Form1() override;

    [[nodiscard]] FileList &fileList() const { return *m_fileList; }
    [[nodiscard]] WindowPointer &pointer() { return m_pointer; }
    // A run or an "Add All…" walk under way; tests may watch a flag of their own.
    [[nodiscard]] BusyState &busyState() { return m_busy; }
    [[nodiscard]] RemovalRun &removalRun() const { return *m_removalRun; }
    [[nodiscard]] Prompts &prompts() const { return *m_prompts; }
    [[nodiscard]] SettingsStore &settings() const { return *m_settings; }
    [[nodiscard]] const QString &programFolder() const { return m_programFolder; }
    [[nodiscard]] RunEndNotice &runEndNotice() const { return *m_runEndNotice; }

    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton5_Click();

    // Where "Load Sample/Example Files" shows the Samples folder; tests put a recorder here.
    void setFolderOpener(std::unique_ptr<FolderOpener> opener);
    [[nodiscard]] bool hasHandCursor() const { return m_handCursor.has_value(); }
    void PushButton3_Click();

    // Paths given on the command line or by a later start: listed as a drop
    // lists them. The window comes to the front.
    void openPaths(const QStringList &paths);
    // True while dropped or opened paths are still being listed.
    [[nodiscard]] bool isListing() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();
    void placeWidgets();
    [[nodiscard]] QList<QPushButton *> buttons() const;
    void connectSignals();
    void connectDesktop();
    void styleWidgets();
    void centreOnScreen();
    void Form_Load();
    void SetApplicationTitle();
    void loadHandCursor();
    void recordSamplesOnFirstStart();
    void addListColumn();
    void Form_Unload();
    void showPointer(WindowPointer::Shape shape);
    void showStartCaption(bool running);
    void stopRun();

    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<FolderOpener> m_folderOpener;
    std::optional<QCursor> m_handCursor;
    QString m_programFolder;
    BusyState m_busy;
    WindowPointer m_pointer;
    FileList *m_fileList = nullptr;
    FileListView *m_listView = nullptr;
    QPushButton *m_addFilesButton = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_addFolderButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_samplesButton = nullptr;
    QShortcut *m_stopShortcut = nullptr; // Escape, only during a run
    CaptionProgressBar *m_progressBar = nullptr;
    RemovalRun *m_removalRun = nullptr;
    FolderIntake *m_folderIntake = nullptr;
    RunEndNotice *m_runEndNotice = nullptr;
};
