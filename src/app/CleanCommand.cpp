#include "CleanCommand.h"

#include "CleanNotification.h"
#include "CommandLine.h"
#include "CommandLineIntake.h"
#include "ConsoleOutput.h"
#include "copy/FileVerdict.h"
#include "run/RemovalRun.h"

#include <QCoreApplication>
#include <QTimer>

CleanCommand::CleanCommand(const QString &programFolder, QObject *parent)
    : QObject(parent)
    , m_prompts([this] { m_progress.clear(); })
    , m_run(new RemovalRun(m_list, m_progress, m_pointer, m_prompts, this))
{
    m_run->setProgramFolder(programFolder);
    connect(m_run, &RemovalRun::fileFinished, this, &CleanCommand::onFileFinished);
    connect(m_run, &RemovalRun::runFinished, this, &CleanCommand::onRunFinished);
}

CleanCommand::~CleanCommand() = default;

void CleanCommand::start(const CommandLineRequest &request)
{
    if (request.notify)
        m_notification = new CleanNotification(this);
    CommandLineIntake intake(request.extension);
    intake.take(request.paths, m_list);
    for (const QString &problem : intake.problems())
        writeError(problem);
    m_someFailed = !intake.problems().isEmpty();
    if (m_list.count() == 0) {
        writeError(tr("No files added."));
        finish(m_someFailed ? SomeNotCleaned : AllCleaned);
        return;
    }
    m_total = m_list.count();
    // The closing box's text; the lines above and the summary say it here.
    m_prompts.setMessagesShown(false);
    // Queued: a run whose every file is refused ends before it returns.
    QTimer::singleShot(0, m_run, &RemovalRun::PushButton2_Click);
}

// One line a file on standard output, with a word scripts can match; these
// words stay English.
void CleanCommand::onFileFinished(const FileVerdict &verdict)
{
    m_progress.clear();
    if (m_notification)
        m_notification->add(verdict);
    switch (verdict.outcome) {
    case FileVerdict::Outcome::Cleaned:
        ConsoleOutput::writeLine(stdout, QStringLiteral("cleaned ") + verdict.path);
        return;
    case FileVerdict::Outcome::CleanedNotChecked:
        ConsoleOutput::writeLine(stdout, QStringLiteral("cleaned-unchecked ") + verdict.path);
        return;
    case FileVerdict::Outcome::Leftovers:
        ConsoleOutput::writeLine(stdout, QStringLiteral("leftovers ") + verdict.path);
        break;
    case FileVerdict::Outcome::Failed:
        ConsoleOutput::writeLine(stdout, QStringLiteral("failed ") + verdict.path);
        break;
    }
    m_someFailed = true;
    ++m_failures;
    writeError(verdict.path + QStringLiteral(": ") + verdict.reason);
}

void CleanCommand::onRunFinished()
{
    if (m_failures > 0)
        writeError(tr("%1 of %2 files got no clean copy.").arg(m_failures).arg(m_total));
    finish(m_someFailed ? SomeNotCleaned : AllCleaned);
}

void CleanCommand::finish(int status)
{
    m_progress.clear();
    // The notification ends the program itself once it is answered.
    if (m_notification && m_notification->finish(status))
        return;
    // Also when called before the event loop runs.
    QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
}

void CleanCommand::writeError(const QString &text)
{
    m_progress.clear();
    ConsoleOutput::writeLine(stderr, QStringLiteral("kelvane: ") + text);
}
