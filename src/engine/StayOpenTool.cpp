#include "StayOpenTool.h"

#include "AbandonedProcesses.h"
#include "core/PlainFiles.h"

#include <QProcess>
#include <QRandomGenerator>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Runs in the child before ExifTool starts. Its copies are private from
// their first byte; the run gives them their final mode.
void setUpChild(pid_t parent)
{
    PlainFiles::makeNewFilesPrivate();
    // Out of the terminal's foreground group, so that Ctrl-C stops the run
    // rather than killing the ExifTool cleaning the current file.
    ::setpgid(0, 0);
    ::signal(SIGPIPE, SIG_IGN);
    ::prctl(PR_SET_PDEATHSIG, SIGINT);
    if (::getppid() != parent) // the parent died before the line above
        ::raise(SIGINT);
    // Most of its work is for files ahead: the window, the launcher and the
    // checks of the file at its turn come first (a tenth of the processor
    // when they want it all, by the scheduler's weights).
    (void)::nice(10);
}

bool endsWithLine(const QByteArray &text, const QByteArray &line)
{
    return text.endsWith(line) && (text.size() == line.size() || text.at(text.size() - line.size() - 1) == '\n');
}

} // namespace

StayOpenTool::StayOpenTool(const QString &exiftool, QObject *parent)
    : QObject(parent)
    , m_exiftool(exiftool)
    , m_token(QByteArray::number(QRandomGenerator::global()->generate64(), 16))
{
}

StayOpenTool::~StayOpenTool()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    if (const qint64 pid = m_process->processId(); pid > 0)
        ::kill(pid_t(pid), SIGINT);
    // ExifTool finishes or removes the copy it is writing, then ends.
    AbandonProcess(m_process);
}

qint64 StayOpenTool::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void StayOpenTool::start()
{
    if (m_process)
        return;
    m_process = new QProcess(this);
    m_process->setProgram(m_exiftool);
    m_process->setArguments(
        {QStringLiteral("-stay_open"), QStringLiteral("True"), QStringLiteral("-@"), QStringLiteral("-")});
    const pid_t parent = ::getpid();
    m_process->setChildProcessModifier([parent] { setUpChild(parent); });
    connect(m_process, &QProcess::readyReadStandardOutput, this, &StayOpenTool::onOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &StayOpenTool::onErrors);
    connect(m_process, &QProcess::finished, this, &StayOpenTool::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, &StayOpenTool::onErrorOccurred, Qt::QueuedConnection);
    m_process->start();
}

void StayOpenTool::execute(const QList<QByteArray> &arguments)
{
    Q_ASSERT(!m_busy && !m_ended);
    start();
    ++m_command;
    m_busy = true;
    m_output.clear();
    m_errors.clear();
    QByteArray command;
    for (const QByteArray &argument : arguments)
        command += argument + '\n';
    command += "-echo4\n" + statusMarker() + "${status}}\n";
    command += "-execute" + QByteArray::number(m_command) + '\n';
    m_process->write(command);
}

void StayOpenTool::stop()
{
    if (!m_process || m_ended) {
        QMetaObject::invokeMethod(
            this, [this] { end(m_process != nullptr); }, Qt::QueuedConnection);
        return;
    }
    m_process->write("-stay_open\nFalse\n");
    m_process->closeWriteChannel();
}

void StayOpenTool::killNow()
{
    m_ended = true;
    m_endReported = true;
    m_busy = false;
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->disconnect(this);
    m_process->kill();
    // A killed process is gone within moments; the bound only guards
    // against a system too busy to reap it.
    m_process->waitForFinished(2000);
}

void StayOpenTool::onOutput()
{
    m_output += m_process->readAllStandardOutput();
    finishCommandIfComplete();
}

void StayOpenTool::onErrors()
{
    m_errors += m_process->readAllStandardError();
    finishCommandIfComplete();
}

QByteArray StayOpenTool::statusMarker() const
{
    return "{done-" + m_token + '-' + QByteArray::number(m_command) + ' ';
}

void StayOpenTool::finishCommandIfComplete()
{
    if (!m_busy)
        return;
    const QByteArray ready = "{ready" + QByteArray::number(m_command) + "}\n";
    const qsizetype markerAt = m_errors.lastIndexOf(statusMarker());
    if (!endsWithLine(m_output, ready) || markerAt < 0 || (markerAt > 0 && m_errors.at(markerAt - 1) != '\n')
        || !m_errors.endsWith("}\n"))
        return;
    const qsizetype statusAt = markerAt + statusMarker().size();
    bool isNumber = false;
    const int status = m_errors.mid(statusAt, m_errors.size() - 2 - statusAt).toInt(&isNumber);
    if (!isNumber)
        return;
    m_output.chop(ready.size());
    m_errors.truncate(markerAt);
    m_busy = false;
    Q_EMIT executed(status, m_output, m_errors);
}

void StayOpenTool::onFinished()
{
    // Set first: whoever gets executed() below must not hand this tool another command.
    m_ended = true;
    // A command whose output is whole was done before ExifTool went.
    m_output += m_process->readAllStandardOutput();
    m_errors += m_process->readAllStandardError();
    finishCommandIfComplete();
    end(true);
}

void StayOpenTool::onErrorOccurred()
{
    if (m_process->error() == QProcess::FailedToStart)
        end(false);
}

void StayOpenTool::end(bool started)
{
    m_ended = true;
    if (m_endReported)
        return;
    m_endReported = true;
    const bool midCommand = m_busy;
    m_busy = false;
    Q_EMIT ended(started, midCommand, m_errors);
}
