/*
 * Starts one child program with no pipes, notices its end through QProcess::finished, and reports
 * that end as one finished(int): the exit code, -1 for a crash, or StartErrorBase plus an error
 * number when the start failed. While the child runs with a bar, a timer counts rounds and, from
 * WaitRounds::FirstCaptionRound on, updates the bar's caption and value. If that update throws,
 * the runner abandons the process and reports a failed wait. Only one process is held at a time,
 * and RunAndWait asserts that none is.
 */
#include "ProcessRunner.h"

#include "AbandonedProcesses.h"
#include "ProgressDisplay.h"
#include "WaitRounds.h"
#include "core/AppError.h"

#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int FileNotFound = 53;
constexpr int PermissionDenied = 70;
constexpr int InvalidCall = 5;

// The number comes from what is at the program path: nothing there gives FileNotFound, a folder or
// a non-executable file gives PermissionDenied, and an executable that still failed gives
// InvalidCall.
int startErrorNumber(const QString &program)
{
    const QFileInfo info(program);
    if (!info.exists())
        return FileNotFound;
    if (!info.isFile() || !info.isExecutable())
        return PermissionDenied;
    return InvalidCall;
}

} // namespace

ProcessRunner::ProcessRunner(QObject *parent)
    : QObject(parent)
{
    m_roundTimer.setInterval(WaitRounds::IntervalMs);
    connect(&m_roundTimer, &QTimer::timeout, this, &ProcessRunner::onRound);
}

ProcessRunner::~ProcessRunner()
{
    if (m_process)
        AbandonProcess(m_process);
}

void ProcessRunner::RunAndWait(const ProcessRequest &request, std::optional<int> windowStyle, ProgressDisplay *bar,
                               const QString &statusText, int baseValue, int fileCount)
{
    Q_ASSERT(!m_process);
    m_windowStyle = WaitRounds::clampWindowStyle(windowStyle);
    m_bar = bar;
    m_statusText = statusText;
    m_baseValue = baseValue;
    m_fileCount = fileCount;
    m_rounds = 0;
    m_waitError.clear();

    auto *process = new QProcess;
    process->setProgram(request.program);
    process->setArguments(request.arguments);
    if (!request.workingDirectory.isEmpty())
        process->setWorkingDirectory(request.workingDirectory);
    // No pipes: the child must be able to finish its copy even if this program is gone.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(request.errorFile.isEmpty() ? QProcess::nullDevice() : request.errorFile);
    process->start();
    // waitForStarted(-1) waits with no time limit until the start succeeds or fails.
    if (!process->waitForStarted(-1)) {
        delete process;
        // The failure is queued, so the caller always gets finished after RunAndWait returns, as
        // it does when a process ends normally.
        failToStart(startErrorNumber(request.program));
        return;
    }
    m_process = process;
    connect(process, &QProcess::finished, this, &ProcessRunner::onProcessFinished);
    // Without a bar the timer never starts, so rounds() stays 0.
    if (m_bar)
        m_roundTimer.start();
}

void ProcessRunner::failToStart(int errorNumber)
{
    const int code = StartErrorBase + errorNumber;
    QMetaObject::invokeMethod(
        this, [this, code] { Q_EMIT finished(code); }, Qt::QueuedConnection);
}

void ProcessRunner::onRound()
{
    ++m_rounds;
    // Rounds before FirstCaptionRound are only counted and do not touch the bar.
    if (m_rounds < WaitRounds::FirstCaptionRound)
        return;
    try {
        m_bar->setText(WaitRounds::caption(m_statusText, m_rounds));
        if (const auto value = WaitRounds::advancedValue(m_rounds, m_baseValue, m_fileCount))
            m_bar->setExactValue(*value);
    } catch (const AppError &error) {
        // The process goes on by itself; the caller reports the failed wait.
        m_waitError = error.description();
        AbandonProcess(m_process);
        // With m_process cleared, isRunning() is false and another RunAndWait may start.
        m_process = nullptr;
        m_roundTimer.stop();
        Q_EMIT finished(0);
    }
}

void ProcessRunner::onProcessFinished()
{
    const bool crashed = m_process->exitStatus() == QProcess::CrashExit;
    // After a crash the exit code carries no meaning, so -1 is reported instead.
    const int exitCode = crashed ? -1 : m_process->exitCode();
    // deleteLater is used because this runs inside the process's own finished signal.
    m_process->deleteLater();
    m_process = nullptr;
    end(exitCode);
}

void ProcessRunner::end(int exitCode)
{
    m_roundTimer.stop();
    if (m_bar)
        m_bar->setText(m_statusText.isEmpty() ? IdleProgressCaption : m_statusText);
    Q_EMIT finished(exitCode);
}
