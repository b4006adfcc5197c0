/*
 * Turns a copy's FileVerdict into the RowVerdict the file list shows: kindOf maps the outcome to
 * the row's kind, and RowVerdictFor builds the details text from the verdict's summary and reason.
 */
#include "VerdictRow.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Failed, and any value outside the four listed outcomes, falls through to Kind::Failed.
RowVerdict::Kind kindOf(FileVerdict::Outcome outcome)
{
    switch (outcome) {
    case FileVerdict::Outcome::Cleaned:
        return RowVerdict::Kind::Cleaned;
    case FileVerdict::Outcome::Leftovers:
        return RowVerdict::Kind::Leftovers;
    case FileVerdict::Outcome::CleanedNotChecked:
        return RowVerdict::Kind::NotChecked;
    case FileVerdict::Outcome::Failed:
        break;
    }
    return RowVerdict::Kind::Failed;
}

} // namespace

RowVerdict RowVerdictFor(const FileVerdict &verdict)
{
    const RowVerdict::Kind kind = kindOf(verdict.outcome);
    // Without a copy nothing was removed: the reason says why.
    if (kind == RowVerdict::Kind::Failed || kind == RowVerdict::Kind::Leftovers)
        return {kind, verdict.reason};
    // For example, Cleaned with an empty summary and reason gives only the no-metadata sentence,
    // while NotChecked with both empty gives only "cleaned, not checked".
    QStringList details;
    if (!verdict.summary.isEmpty())
        details.append(QCoreApplication::translate("VerdictRow", "Removed:") + u'\n' + verdict.summary);
    else if (kind != RowVerdict::Kind::NotChecked)
        details.append(QCoreApplication::translate("VerdictRow", "It carried no metadata to remove."));
    if (kind == RowVerdict::Kind::NotChecked)
        details.append(QCoreApplication::translate("VerdictRow", "cleaned, not checked"));
    if (!verdict.reason.isEmpty())
        details.append(verdict.reason);
    // Each part stands as its own paragraph, separated by one blank line.
    return {kind, details.join(QStringLiteral("\n\n"))};
}
