#include "ProcessRunner.h"

#include "AbandonedProcesses.h"
#include "WaitRounds.h"
#include "core/PlainFiles.h"
#include "core/ProgressDisplay.h"

#include <QProcess>
#include <QProcessEnvironment>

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

void ProcessRunner::RunAndWait(const ProcessRequest &request, ProgressDisplay *bar, const QString &statusText,
                               int baseValue, int fileCount)
{
    Q_ASSERT(!m_process);
    m_bar = bar;
    m_statusText = statusText;
    m_baseValue = baseValue;
    m_fileCount = fileCount;
    m_rounds = 0;
    m_started = false;

    m_process = new QProcess;
    m_process->setProgram(request.program);
    m_process->setArguments(request.arguments);
    if (!request.workingDirectory.isEmpty())
        m_process->setWorkingDirectory(request.workingDirectory);
    // A group of its own: Ctrl-C in a terminal reaches the whole foreground
    // group, and the file under way must still be finished.
    m_process->setChildProcessModifier([privateFiles = request.privateFiles] {
        ::setpgid(0, 0);
        if (privateFiles)
            PlainFiles::makeNewFilesPrivate();
    });
    if (!request.environment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &entry : request.environment)
            environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        m_process->setProcessEnvironment(environment);
    }
    // No pipes: the child must be able to finish its copy even if this program is gone.
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(request.errorFile.isEmpty() ? QProcess::nullDevice() : request.errorFile);
    connect(m_process, &QProcess::started, this, &ProcessRunner::onStarted);
    connect(m_process, &QProcess::finished, this, &ProcessRunner::onProcessFinished);
    // Queued: a failure may be reported from inside start().
    connect(m_process, &QProcess::errorOccurred, this, &ProcessRunner::onErrorOccurred, Qt::QueuedConnection);
    m_process->start();
}

void ProcessRunner::onStarted()
{
    m_started = true;
    if (m_bar)
        m_roundTimer.start();
}

void ProcessRunner::onErrorOccurred()
{
    if (!m_process || m_started || m_process->error() != QProcess::FailedToStart)
        return;
    // The bar stays as it was: nothing ran.
    m_process->deleteLater();
    m_process = nullptr;
    Q_EMIT finished(ProcessOutcome::CouldNotStart);
}

void ProcessRunner::onRound()
{
    ++m_rounds;
    if (m_rounds < WaitRounds::FirstCaptionRound)
        return;
    m_bar->setText(WaitRounds::caption(m_statusText, m_rounds));
    if (const auto value = WaitRounds::advancedValue(m_rounds, m_baseValue, m_fileCount))
        m_bar->setExactValue(*value);
}

void ProcessRunner::onProcessFinished()
{
    const bool crashed = m_process->exitStatus() == QProcess::CrashExit;
    const int exitCode = crashed ? ProcessOutcome::Crashed : m_process->exitCode();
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
