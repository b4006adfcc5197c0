/*
 * Handles the add-files button: Prompts shows the open dialog with one filter per photo kind plus
 * all files, and the choice is appended to the FileList. Each step runs through ErrorTrap::run
 * with its own number, so a failure is reported for that step of "PushButton1_Click".
 */
#include "FileDialogIntake.h"

#include "FileList.h"
#include "PathHelpers.h"
#include "PhotoKinds.h"
#include "core/ErrorTrap.h"
#include "core/Prompts.h"

FileDialogIntake::FileDialogIntake(Prompts &prompts, FileList &list)
    : m_prompts(prompts)
    , m_list(list)
{
}

QString FileDialogIntake::dialogTitle()
{
    return tr("Add File(s) - Hold Ctrl to select multiple files");
}

QString FileDialogIntake::anyCasePattern(const QString &extension)
{
    QString pattern = QStringLiteral("*.");
    // A letter with two distinct cases becomes a bracket pair, while a digit or other caseless
    // character is copied unchanged; "mp4" gives "*.[mM][pP]4".
    for (const QChar letter : extension) {
        const QChar lower = letter.toLower();
        const QChar upper = letter.toUpper();
        if (lower == upper)
            pattern += letter;
        else
            pattern += QLatin1Char('[') + lower + upper + QLatin1Char(']');
    }
    return pattern;
}

QStringList FileDialogIntake::nameFilters()
{
    QStringList filters;
    for (const PhotoKind &kind : PhotoKinds()) {
        QStringList patterns;
        for (const QString &extension : kind.extensions)
            patterns.append(anyCasePattern(extension));
        // Each filter reads as the kind's name followed by its space-separated patterns in
        // parentheses, the form Qt file dialogs take.
        filters.append(kind.name + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters << tr("All Files (*)");
}

void FileDialogIntake::PushButton1_Click()
{
    ErrorTrap trap(m_prompts, form1Procedure("PushButton1_Click"));
    QStringList chosen;
    trap.run(112, [&] { chosen = m_prompts.chooseFiles(dialogTitle(), nameFilters()); });
    if (chosen.isEmpty())
        return; // cancelled
    // A single file is appended exactly as the dialog returned it; only several are passed through
    // NormalizeBackslashes first.
    if (chosen.size() == 1) {
        trap.run(122, [&] { m_list.append(chosen.first()); });
        return;
    }
    QStringList paths;
    paths.reserve(chosen.size());
    // std::as_const keeps the range loop from detaching the shared QStringList.
    for (const QString &path : std::as_const(chosen))
        paths.append(NormalizeBackslashes(path));
    // One insertion for the whole choice keeps thousands of files cheap.
    trap.run(140, [&] { m_list.append(paths); });
}
