#pragma once

#include "CleanCopy.h"
#include "FileVerdict.h"
#include "ProcessRunner.h"
#include "ResidentEngine.h"
#include "core/ErrorTrap.h"

#include <QObject>
#include <QStringList>

class FileList;
class ProgressDisplay;
class Prompts;
class WindowPointer;

// "Start Removing": one ExifTool process per listed file, one after another,
// each writing "removed_<name>" beside its source. The run cleans the paths
// that are listed when it starts, in that order, and gives each one verdict;
// the rows may be edited, reordered or added to meanwhile without changing
// what the run does.
class RemovalRun : public QObject
{
    Q_OBJECT

public:
    RemovalRun(FileList &list, ProgressDisplay &bar, WindowPointer &pointer, Prompts &prompts,
               QObject *parent = nullptr);

    void PushButton2_Click();
    [[nodiscard]] bool RunInProgress() const { return m_RunInProgress; }
    // Where the launcher the run puts at the tool path is taken from; the
    // executable's folder unless set.
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    [[nodiscard]] const ResidentEngine &engine() const { return m_engine; }
    [[nodiscard]] const QList<FileVerdict> &failures() const { return m_failures; }

Q_SIGNALS:
    // Once for every file the run handled, in the run's order.
    void fileFinished(const FileVerdict &verdict);
    // After the closing box; the run is over.
    void runFinished();

private:
    void prepareTool();
    void startNextFile();
    bool startFile(int position);
    void onFileFinished(int exitCode);
    void finishRun();
    void fail(const QString &path, const QString &reason);
    void conclude(const FileVerdict &verdict);
    [[nodiscard]] int shownCount() const;
    [[nodiscard]] QString readToolErrors() const;
    [[nodiscard]] QString closingText() const;
    [[nodiscard]] QString closingDetails() const;

    FileList &m_list;
    ProgressDisplay &m_bar;
    WindowPointer &m_pointer;
    Prompts &m_prompts;
    ErrorTrap m_trap;
    ProcessRunner m_runner;
    // The run's ExifTool, which the launcher at the tool path hands each file.
    ResidentEngine m_engine;

    bool m_RunInProgress = false;
    QString m_programFolder;
    QString m_toolFolder;
    QString m_toolPath;
    QString m_toolProblem; // set when no tool may be started in this run
    bool m_folderSafe = false;
    QString m_errorFile;
    QStringList m_paths; // as listed when the run started
    int m_total = 0;
    int m_position = 0;
    QString m_source;
    CleanCopyPlan m_plan;
    QList<FileVerdict> m_failures;
};
