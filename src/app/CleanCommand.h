#pragma once

#include "CommandLinePrompts.h"
#include "TerminalProgress.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"

#include <QObject>

class CleanNotification;
class RemovalRun;
struct CommandLineRequest;
struct FileVerdict;

// `kelvane --clean PATH...`: the window's removal run without a window. Prints
// "cleaned PATH" (or the verdict) for each file on standard output, the reasons
// of failures on standard error, and ends the application with 0 when every
// file got a clean copy, 1 when some did not.
class CleanCommand : public QObject
{
    Q_OBJECT

public:
    explicit CleanCommand(const QString &programFolder, QObject *parent = nullptr);
    ~CleanCommand() override;

    // Lists the paths and starts the run once the event loop runs.
    void start(const CommandLineRequest &request);

    static constexpr int AllCleaned = 0;
    static constexpr int SomeNotCleaned = 1;

private:
    void onFileFinished(const FileVerdict &verdict);
    void onRunFinished();
    void finish(int status);
    void writeError(const QString &text);

    TerminalProgress m_progress;
    CommandLinePrompts m_prompts;
    WindowPointer m_pointer;
    FileList m_list;
    RemovalRun *m_run = nullptr;
    CleanNotification *m_notification = nullptr; // with --notify
    bool m_someFailed = false;
    int m_failures = 0;
    int m_total = 0;
};
