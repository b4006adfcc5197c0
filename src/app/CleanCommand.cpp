/*
 * Runs the cleaning from the command line. start() turns the request's arguments and --files-from
 * entries into paths and drops names that are not valid UTF-8 or that the intake refuses, then
 * queues startRun(), which hands the rest to CleaningRun. Each finished file is written through
 * VerdictOutput, added to the notification when there is one, and reported on standard error if it
 * failed. onRunFinished() writes the totals and the summary, and finish() sets the exit status. A
 * stop signal received before the run starts skips the run; one received during the run stops it.
 */
#include "CleanCommand.h"

#include "CleanNotification.h"
#include "CommandLine.h"
#include "CommandLineIntake.h"
#include "ConsoleOutput.h"
#include "PathListFile.h"
#include "StopSignals.h"
#include "copy/FileVerdict.h"
#include "core/ShellQuoting.h"
#include "filelist/NameChecks.h"
#include "core/ErrorTrap.h"
#include "run/CleaningRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

// An argument as the system gave it: the parser's text turns bytes that are
// not UTF-8 into U+FFFD, which names no file.
QByteArray nativeArgument(const QString &argument, const QByteArrayList &natives)
{
    // Only a text holding U+FFFD can have lost bytes: the native argument that decodes to this
    // same text, but is not what re-encoding the text gives, is the original name.
    if (argument.contains(QChar::ReplacementCharacter)) {
        for (const QByteArray &native : natives) {
            if (QFile::decodeName(native) == argument && QFile::encodeName(argument) != native)
                return native;
        }
    }
    return QFile::encodeName(argument);
}

} // namespace

// The prompts get a callback that clears the terminal progress line.
CleanCommand::CleanCommand(const QString &programFolder, QObject *parent)
    : QObject(parent)
    , m_prompts([this] { m_progress.clear(); })
    , m_run(new CleaningRun(this))
    , m_stopSignals(new StopSignals(this))
{
    m_run->setProgramFolder(programFolder);
    const RunProgress &progress = m_run->progress();
    connect(&progress, &RunProgress::valueChanged, this, [this](double value) { m_progress.setExactValue(value); });
    connect(&progress, &RunProgress::textChanged, this, [this](const QString &text) { m_progress.setText(text); });
    connect(m_run, &CleaningRun::statementFailed, this, [this](int line, const QString &description) {
        ErrorTrap(m_prompts, form1Procedure("PushButton2_Click")).report(description, line);
    });
    connect(m_run, &CleaningRun::fileFinished, this,
            [this](int, const FileVerdict &verdict) { onFileFinished(verdict); });
    connect(m_run, &CleaningRun::runFinished, this, &CleanCommand::onRunFinished);
    connect(m_stopSignals, &StopSignals::received, this, &CleanCommand::onStopSignal);
}

CleanCommand::~CleanCommand() = default;

void CleanCommand::start(const CommandLineRequest &request)
{
    // Perl loads while the paths are gathered and checked.
    m_run->startToolsEarly();
    if (!m_stopSignals->install())
        writeError(tr("cannot catch SIGINT and SIGTERM; they end the program at once"));
    if (request.notify)
        m_notification = new CleanNotification(this);
    // Created before any of the returns below, since onRunFinished() writes its summary through
    // it.
    m_output = std::make_unique<VerdictOutput>(
        request.json ? VerdictOutput::Format::Json : VerdictOutput::Format::Words, request.nullTerminated);
    QByteArrayList natives;
    // An unreadable --files-from file ends the program with status 2 and no summary.
    if (!gatherPaths(request, natives)) {
        finish(UsageError);
        return;
    }
    CommandLineIntake intake(request.extension);
    QStringList paths;
    for (const QByteArray &native : std::as_const(natives)) {
        QString text;
        if (isFaithfulName(native.constData(), native.size(), text))
            paths.append(text);
        else
            intake.skip(native, tr("the name is not valid UTF-8"));
    }
    m_paths = intake.take(paths);
    for (const QString &problem : intake.problems())
        writeError(problem);
    // Each problem is a skipped path, so any problem makes the exit status 1 even if every
    // remaining file is then cleaned.
    m_skipped = int(intake.problems().size());
    m_someFailed = m_skipped > 0;
    if (m_paths.isEmpty()) {
        writeError(tr("no file to clean was found"));
        m_someFailed = true;
        // With nothing to clean the run is never started, but onRunFinished() still writes the
        // summary and exits with 1.
        onRunFinished();
        return;
    }
    m_total = int(m_paths.size());
    // Queued: a run whose every file is refused ends before it returns.
    QTimer::singleShot(0, this, &CleanCommand::startRun);
}

// A signal that came while the paths were listed leaves every file unreached.
void CleanCommand::startRun()
{
    if (m_stopSignal == 0) {
        m_run->start(m_paths);
        return;
    }
    // The whole list counts as not reached: with 4 paths this reports 4 of 4 and exits with the
    // signal's status.
    writeError(tr("stopped; %1 of %n file(s) were not reached.", nullptr, m_total).arg(m_total));
    m_output->writeSummary(m_skipped, StopSignals::exitStatusFor(m_stopSignal));
    finish(StopSignals::exitStatusFor(m_stopSignal));
}

// Only the first signal counts; the run stops after the file being cleaned.
void CleanCommand::onStopSignal(int signal)
{
    if (m_stopSignal != 0)
        return;
    m_stopSignal = signal;
    // Before the run has started, the recorded signal is acted on by startRun() instead.
    if (m_run->isRunning())
        m_run->stop();
}

// The arguments, then the paths of --files-from.
bool CleanCommand::gatherPaths(const CommandLineRequest &request, QByteArrayList &natives)
{
    for (const QString &argument : request.paths)
        natives.append(nativeArgument(argument, request.nativeArguments));
    if (request.filesFrom.isEmpty())
        return true;
    PathListFile list(request.filesFrom, request.nullTerminated);
    if (!list.read()) {
        writeError(ShellEscaped(request.filesFrom) + QStringLiteral(": ") + list.error());
        return false;
    }
    natives.append(list.paths());
    return true;
}

void CleanCommand::onFileFinished(const FileVerdict &verdict)
{
    m_progress.clear();
    if (m_notification)
        m_notification->add(verdict);
    m_output->write(verdict);
    if (verdict.cleaned())
        return;
    // m_failures feeds the closing line, while m_someFailed also covers skipped paths.
    m_someFailed = true;
    ++m_failures;
    writeError(ShellEscaped(verdict.path) + QStringLiteral(": ") + verdict.reason);
}

void CleanCommand::onRunFinished()
{
    // For example, 2 failures out of 5 files prints "2 of 5 file(s) got no clean copy." and the
    // program exits with 1.
    if (m_failures > 0)
        writeError(tr("%1 of %n file(s) got no clean copy.", nullptr, m_total).arg(m_failures));
    if (m_run->notReached() > 0)
        writeError(tr("stopped; %1 of %n file(s) were not reached.", nullptr, m_total).arg(m_run->notReached()));
    int status = m_someFailed ? SomeNotCleaned : AllCleaned;
    // A stop signal's status replaces 0 or 1, even when every file that was reached got cleaned.
    if (m_stopSignal != 0)
        status = StopSignals::exitStatusFor(m_stopSignal);
    m_output->writeSummary(m_skipped, status);
    finish(status);
}

void CleanCommand::finish(int status)
{
    // Cleared first so that no progress line is left on the terminal when the program ends.
    m_progress.clear();
    // The notification ends the program itself once it is answered.
    if (m_notification && m_notification->finish(status))
        return;
    // Also when called before the event loop runs.
    QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
}

void CleanCommand::writeError(const QString &text)
{
    // Clearing the progress line first lets the error start on a line of its own.
    m_progress.clear();
    ConsoleOutput::writeLine(stderr, QStringLiteral("kelvane: ") + text);
}
