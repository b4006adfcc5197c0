#pragma once

#include "core/FileIdentity.h"

#include "ToolFolder.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

// The folder of one run, "run-<pid>-<start>-<random>" inside the tool folder
// ToolFolder::choose picks: it holds the run's tool, its error file and the
// engine's socket. No other run uses it, so two runs at once (a window and
// `kelvane --clean`) never remove each other's tool. The process is named by
// its pid and start time, so a folder whose process is gone is known as left
// behind even once the pid is reused.
class RunToolFolder
{
public:
    explicit RunToolFolder(ToolFolder::ExecutableProbe canExecute = &ToolFolder::canExecute);
    RunToolFolder(const RunToolFolder &) = delete;
    RunToolFolder &operator=(const RunToolFolder &) = delete;
    ~RunToolFolder();

    void setExecutableProbe(ToolFolder::ExecutableProbe canExecute) { m_canExecute = std::move(canExecute); }

    // Picks the tool folder, removes what ended runs left in it and makes this
    // run's folder. Throws AppError when no tool folder is private.
    void create();
    // Writes the tool this program makes (ToolImage). Throws AppError.
    void provision(const QString &programFolder);
    // Before each start of the tool: rewrites it when what stands at the tool
    // path is no longer the file written (replaced, changed, removed).
    // Throws AppError when it cannot be written.
    void ensureTool();
    // Removes the folder and what it holds; nothing when it was not made.
    void remove();

    [[nodiscard]] bool exists() const { return !m_path.isEmpty(); }
    [[nodiscard]] const QString &base() const { return m_base; }
    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] QString toolPath() const { return ToolPath(m_path); }
    // Whether the tool written is the program's launcher (IsLauncherImage).
    [[nodiscard]] bool toolIsLauncher() const { return IsLauncherImage(m_image); }
    // Where the launcher of the file at position writes its errors: the
    // next file's launcher may start while this file's still writes.
    [[nodiscard]] QString errorFile(int position) const;

    struct Owner
    {
        pid_t pid = 0;
        quint64 started = 0;
    };
    // The run that named a folder so; nothing for any other name.
    [[nodiscard]] static std::optional<Owner> ownerOf(const QByteArray &name);
    // True when the process that named a folder has ended.
    [[nodiscard]] static bool isGone(const Owner &owner);
    // Removes the folders in base that runs left behind when their process
    // ended (crashed or killed); only this user's folders named as runs, never
    // through a link. Returns how many went.
    static int removeAbandoned(const QString &base);

private:
    [[nodiscard]] std::optional<FileIdentity> toolIdentity() const;
    void writeTool();

    ToolFolder::ExecutableProbe m_canExecute;
    QString m_base;
    QString m_path;
    QByteArray m_image;
    std::optional<FileIdentity> m_written;
};
