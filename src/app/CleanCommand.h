#pragma once

#include "CommandLinePrompts.h"
#include "TerminalProgress.h"
#include "VerdictOutput.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CleanNotification;
class StopSignals;

class CleaningRun;
struct CommandLineRequest;
struct FileVerdict;

// `kelvane --clean PATH...`: the run the window starts, without a window. Writes
// a record for each file on standard output (VerdictOutput), and on standard
// error one line per cause, "kelvane: PATH: reason": the failures, folders
// that could not be read, names that could not be taken. Ends the application
// with 0 when every file got a clean copy, 1 when some did not, a path was
// skipped or no file was found, 2 when the --files-from file cannot be read.
// SIGINT and SIGTERM stop the run after the file being cleaned, and end it
// with 130 or 143.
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
    static constexpr int UsageError = 2;

private:
    [[nodiscard]] bool gatherPaths(const CommandLineRequest &request, QByteArrayList &natives);
    void onFileFinished(const FileVerdict &verdict);
    void startRun();
    void onStopSignal(int signal);
    void onRunFinished();
    void finish(int status);
    void writeError(const QString &text);

    TerminalProgress m_progress;
    CommandLinePrompts m_prompts;
    QStringList m_paths; // the files to clean
    std::unique_ptr<VerdictOutput> m_output;
    CleaningRun *m_run = nullptr;
    CleanNotification *m_notification = nullptr; // with --notify
    StopSignals *m_stopSignals = nullptr;
    int m_stopSignal = 0; // the first SIGINT or SIGTERM received
    bool m_someFailed = false;
    int m_skipped = 0;
    int m_failures = 0;
    int m_total = 0;
};
