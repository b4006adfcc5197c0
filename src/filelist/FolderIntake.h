#pragma once

#include "DirectoryReader.h"
#include "SkippedPath.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>

class FileList;
class IntakeWorker;
class Prompts;
class QThread;
class SettingsStore;
class WindowPointer;
struct IntakeJob;

// "Add All JPG/PNG File(s) In Folder" and folders or files dropped on the
// list. The walk and the listing run on a worker thread one action after
// another; the rows come back in batches and are appended here, on the
// window's thread, so the rows of one action stay together and in order.
// Going away never waits for a walk: a folder on a network mount that has
// stopped answering would hold the window's thread for good. A walk still
// under way is told to stop and left to end on its own thread. Folders that
// could not be read and names that could not be taken are named in one
// message when the action is done.
class FolderIntake : public QObject
{
    Q_OBJECT

public:
    FolderIntake(FileList &list, WindowPointer &pointer, Prompts &prompts, SettingsStore &settings,
                 QObject *parent = nullptr);
    ~FolderIntake() override;

    // How the walks of the actions started from now on read a folder; tests
    // put a reader here that hangs.
    void setDirectoryReader(DirectoryReader reader) { m_reader = std::move(reader); }

    void PushButton3_Click();
    void ListView1_OLEDragDrop(const QStringList &droppedPaths);

    // True while an action has rows still to come.
    [[nodiscard]] bool isWorking() const { return m_pendingJobs > 0; }
    // True while an "Add All…" walk is under way: the window is busy.
    [[nodiscard]] bool isWalking() const { return !m_addFolderJobs.isEmpty(); }

    static const QString ExtensionPrompt;
    static const QString FolderTitle;

Q_SIGNALS:
    // The last row of one action is in the list.
    void actionFinished();

private:
    void enqueue(IntakeJob job);
    void onRowsFound(int job, const QStringList &rows);
    void onStatementFailed(int job, int line, const QString &description);
    void onPathsSkipped(int job, const QList<SkippedPath> &skipped);
    void onJobFinished(int job);
    void reportSkipped(int job);

    FileList &m_list;
    WindowPointer &m_pointer;
    Prompts &m_prompts;
    SettingsStore &m_settings;
    QString m_lastFolder;

    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    // Owned, unless a walk was under way when the intake went away.
    QThread *m_thread = nullptr;
    IntakeWorker *m_worker = nullptr;
    DirectoryReader m_reader = readDirectory;
    int m_nextJob = 1;
    int m_pendingJobs = 0;
    QList<int> m_addFolderJobs;
    // What each job could not list, said in one message when the job is done.
    QHash<int, QList<SkippedPath>> m_skipped;
};
