/*
 * Tallies cleaned and not-cleaned verdicts and remembers the folder of the first verdict that was
 * not a failure. summary() and body() turn the tallies into the notification's title and text.
 */
#include "RunNotice.h"

#include "copy/FileVerdict.h"

#include <QFileInfo>
#include <QStringList>

void RunNotice::add(const FileVerdict &verdict)
{
    if (verdict.cleaned())
        ++m_cleaned;
    else
        ++m_notCleaned;
    // A copy with leftovers is still a copy the user may want to look at.
    if (m_copyFolder.isEmpty() && verdict.outcome != FileVerdict::Outcome::Failed)
        m_copyFolder = QFileInfo(verdict.path).absolutePath();
}

QString RunNotice::summary() const
{
    // With no verdicts at all, the title says there was nothing to clean.
    if (m_cleaned == 0 && m_notCleaned == 0)
        return tr("No photos to clean");
    if (m_notCleaned == 0)
        return tr("Metadata removed");
    return tr("Some photos could not be cleaned");
}

QString RunNotice::body() const
{
    // With 3 cleaned and 1 not, the body has two lines. With nothing counted it is empty.
    QStringList lines;
    if (m_cleaned > 0)
        lines.append(tr("%n file(s) cleaned.", nullptr, m_cleaned));
    if (m_notCleaned > 0)
        lines.append(tr("%n file(s) could not be cleaned.", nullptr, m_notCleaned));
    return lines.join(u'\n');
}

QString RunNotice::openFolderLabel()
{
    return tr("Open Folder");
}
