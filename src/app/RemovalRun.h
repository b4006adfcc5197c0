#pragma once

#include "core/ErrorTrap.h"
#include "run/CleaningRun.h"

#include <QObject>

class FileList;
class ProgressDisplay;
class Prompts;
class WindowPointer;

// "Start Removing" in the window: a CleaningRun over the paths the list holds
// when it starts, shown on the window's bar, pointer and rows, its failed
// statements in error boxes with their procedure path, and its end in the
// closing box. The rows may be edited, reordered or added to meanwhile
// without changing what the run does.
class RemovalRun : public QObject
{
    Q_OBJECT

public:
    RemovalRun(FileList &list, ProgressDisplay &bar, WindowPointer &pointer, Prompts &prompts,
               QObject *parent = nullptr);

    // Starts a run; during a run it stops it, as stop() does.
    void PushButton2_Click();
    void stop() { m_run.stop(); }
    // Until the closing box is answered.
    [[nodiscard]] bool RunInProgress() const { return m_RunInProgress; }
    [[nodiscard]] bool isStopping() const { return m_run.isStopping(); }
    [[nodiscard]] int notReached() const { return m_run.notReached(); }
    void setProgramFolder(const QString &folder) { m_run.setProgramFolder(folder); }
    void setExecutableProbe(ToolFolder::ExecutableProbe probe) { m_run.setExecutableProbe(std::move(probe)); }
    [[nodiscard]] const RunToolFolder &toolFolder() const { return m_run.toolFolder(); }
    [[nodiscard]] const ResidentEngine &engine() const { return m_run.engine(); }
    [[nodiscard]] const FilesAhead &filesAhead() const { return m_run.filesAhead(); }
    void setWorkingAhead(bool on) { m_run.setWorkingAhead(on); }
    void setWorkerCount(int count) { m_run.setWorkerCount(count); }
    void setFileStatus(const FileStatus &status) { m_run.setFileStatus(status); }
    [[nodiscard]] const QList<FileVerdict> &failures() const { return m_run.failures(); }
    [[nodiscard]] const QList<FileVerdict> &leftovers() const { return m_run.leftovers(); }
    [[nodiscard]] const RunTotals &totals() const { return m_run.totals(); }

Q_SIGNALS:
    // Once the run is under way, before its first file.
    void runStarted();
    // Once for every file the run handled, in the run's order.
    void fileFinished(const FileVerdict &verdict);
    // After the closing box; the run is over.
    void runFinished();

private:
    void onFileFinished(int position, const FileVerdict &verdict);
    void onRunFinished();
    [[nodiscard]] QString closingText() const;
    [[nodiscard]] QString closingDetails() const;

    FileList &m_list;
    ProgressDisplay &m_bar;
    WindowPointer &m_pointer;
    Prompts &m_prompts;
    ErrorTrap m_trap;
    CleaningRun m_run;
    bool m_RunInProgress = false;
};
