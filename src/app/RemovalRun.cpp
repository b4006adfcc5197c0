/*
 * Drives a CleaningRun for the window. The start button copies the list's paths, clears their
 * verdicts and starts the run. The run's signals then feed the progress bar, the pointer, the rows
 * and the error boxes. Bar updates and failed statements go through the ErrorTrap, so they are
 * reported under the start button's procedure. Each file's verdict is written back to the list by
 * path and position. At the end, the closing box sums up failures, leftovers and totals, and only
 * then is m_RunInProgress reset and runFinished emitted.
 */
#include "RemovalRun.h"

#include "core/ProgressDisplay.h"
#include "core/Prompts.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"
#include "run/VerdictRow.h"

RemovalRun::RemovalRun(FileList &list, ProgressDisplay &bar, WindowPointer &pointer, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_bar(bar)
    , m_pointer(pointer)
    , m_prompts(prompts)
    , m_trap(prompts, form1Procedure("PushButton2_Click"))
{
    const RunProgress &progress = m_run.progress();
    connect(&progress, &RunProgress::valueChanged, this,
            [this](double value) { m_trap.run(114, [&] { m_bar.setExactValue(value); }); });
    connect(&progress, &RunProgress::textChanged, this,
            [this](const QString &text) { m_trap.run(116, [&] { m_bar.setText(text); }); });
    connect(&m_run, &CleaningRun::statementFailed, this,
            [this](int line, const QString &description) { m_trap.report(description, line); });
    connect(&m_run, &CleaningRun::runStarted, this, &RemovalRun::runStarted);
    // Rows added during the run make each of its files a smaller share of the bar.
    connect(&m_run, &CleaningRun::fileStarted, this, [this] {
        m_run.setShownCount(m_list.count());
        m_pointer.setShape(WindowPointer::Hourglass);
    });
    connect(&m_run, &CleaningRun::fileFinished, this, &RemovalRun::onFileFinished);
    connect(&m_run, &CleaningRun::runFinished, this, &RemovalRun::onRunFinished);
}

void RemovalRun::PushButton2_Click()
{
    if (m_RunInProgress) {
        stop();
        return;
    }
    if (m_list.count() == 0) {
        m_prompts.showMessage(tr("No files added."));
        return;
    }
    // Set first, so a second click during this run reaches stop() instead of starting another.
    m_RunInProgress = true;
    m_pointer.setShape(WindowPointer::Hourglass);
    // The paths are copied here. Later edits to the list do not change what the run is given.
    const QStringList paths = m_list.paths();
    // Positions run from 1 to the count, matching the list's 1-based positions.
    for (int position = 1; position <= paths.size(); ++position)
        m_list.clearVerdict(position);
    m_run.start(paths);
}

void RemovalRun::onFileFinished(int position, const FileVerdict &verdict)
{
    m_list.setVerdictOf(verdict.path, position, RowVerdictFor(verdict));
    // Relayed after the row is updated, in the order the run reports files.
    Q_EMIT fileFinished(verdict);
}

// The closing box is up while the run is still in progress, so the window
// keeps its busy state until it is answered.
void RemovalRun::onRunFinished()
{
    m_pointer.setShape(WindowPointer::Default);
    m_prompts.showMessage(closingText(), closingDetails());
    m_RunInProgress = false;
    Q_EMIT runFinished();
}

QString RemovalRun::closingText() const
{
    // Failures and leftovers both count as not cleaned. With 10 files, 2 failures, 1 leftover and
    // none unreached, the text is "Done." followed by "3 of 10 file(s) got no clean copy".
    const qsizetype notCleaned = m_run.failures().size() + m_run.leftovers().size();
    const int total = m_run.total();
    if (m_run.notReached() == 0) {
        if (notCleaned == 0)
            return tr("Done.");
        return tr("Done.\n\n%1 of %n file(s) got no clean copy. The details say why.", nullptr, total).arg(notCleaned);
    }
    // A stopped run names the unreached count first. Any not-cleaned count follows on the same
    // line after a space.
    QString text =
        tr("Stopped.") + QStringLiteral("\n\n") + tr("%n file(s) were not reached.", nullptr, m_run.notReached());
    if (notCleaned > 0)
        text += u' ' + tr("%1 of %n file(s) got no clean copy. The details say why.", nullptr, total).arg(notCleaned);
    return text;
}

QString RemovalRun::closingDetails() const
{
    // Failures come first, each path followed by its indented reason. Leftovers follow under their
    // own heading, then the totals text. A blank line goes between groups only when an earlier
    // group wrote something.
    QStringList lines;
    for (const FileVerdict &failure : m_run.failures())
        lines.append(failure.path + QStringLiteral("\n    ") + failure.reason);
    if (!m_run.leftovers().isEmpty()) {
        if (!lines.isEmpty())
            lines.append(QString());
        lines.append(tr("%n file(s) held data that could not be removed, so they got no copy:", nullptr,
                        int(m_run.leftovers().size())));
        for (const FileVerdict &leftover : m_run.leftovers())
            lines.append(leftover.path + QStringLiteral("\n    ") + leftover.reason);
    }
    if (const QString totals = m_run.totals().text(); !totals.isEmpty()) {
        if (!lines.isEmpty())
            lines.append(QString());
        lines.append(totals);
    }
    return lines.join(u'\n');
}
