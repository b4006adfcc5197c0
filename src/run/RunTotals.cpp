/*
 * Counts verdicts file by file and turns the counts into the closing lines, one per total, each
 * worded through Qt's plural translations. Only Cleaned and CleanedNotChecked files add their
 * source summary; leftovers and failures return before it is looked at.
 */
#include "RunTotals.h"

#include "core/Joiners.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The line for count files; each language words it in its own plural forms.
QString counted(const char *text, int count)
{
    // count fills the %n in text and also picks the plural form from the translation; text with no
    // translation is used as written.
    return QCoreApplication::translate("RunTotals", text, nullptr, count);
}

} // namespace

void RunTotals::add(const FileVerdict &verdict, const SourceSummary *summary)
{
    switch (verdict.outcome) {
    case FileVerdict::Outcome::Cleaned:
        ++m_cleaned;
        break;
    case FileVerdict::Outcome::Leftovers: // no copy: it counts as not cleaned
        ++m_leftovers;
        return;
    case FileVerdict::Outcome::CleanedNotChecked:
        ++m_notChecked;
        break;
    case FileVerdict::Outcome::Failed:
        ++m_failed;
        return;
    }
    // Without a summary the file still counts as cleaned, but it adds to none of the facts.
    if (!summary)
        return;
    m_gps += summary->gps ? 1 : 0;
    m_camera += summary->camera.isEmpty() ? 0 : 1;
    m_serial += summary->serial ? 1 : 0;
    m_people += summary->people ? 1 : 0;
    m_previews += summary->previews > 0 ? 1 : 0;
}

QString RunTotals::text() const
{
    QStringList lines;
    // Files cleaned but not checked count as cleaned here and also get their own line below: 5
    // cleaned and 2 not checked give "7 files cleaned" and "2 files cleaned, not checked".
    const int copies = m_cleaned + m_notChecked;
    if (copies > 0) {
        QStringList facts;
        const auto fact = [&facts](int count, const char *what) {
            if (count > 0)
                facts.append(counted(what, count));
        };
        // Each counts those of the cleaned files that held it.
        fact(m_gps, QT_TRANSLATE_N_NOOP("RunTotals", "%n had a GPS position"));
        fact(m_camera, QT_TRANSLATE_N_NOOP("RunTotals", "%n named the camera"));
        fact(m_serial, QT_TRANSLATE_N_NOOP("RunTotals", "%n gave its serial number"));
        fact(m_people, QT_TRANSLATE_N_NOOP("RunTotals", "%n named people or a copyright"));
        fact(m_previews, QT_TRANSLATE_N_NOOP("RunTotals", "%n held thumbnails or previews"));
        const QString cleaned = counted(QT_TRANSLATE_N_NOOP("RunTotals", "%n file(s) cleaned"), copies);
        // With no fact counted the line is the total alone; otherwise the facts follow as its
        // labelled list.
        lines.append(facts.isEmpty() ? cleaned : Labelled(cleaned, ListJoined(facts)));
    }
    if (m_leftovers > 0)
        lines.append(counted(
            QT_TRANSLATE_N_NOOP("RunTotals", "%n file(s) held data that could not be removed (leftovers, no copy)"),
            m_leftovers));
    if (m_notChecked > 0)
        lines.append(counted(QT_TRANSLATE_N_NOOP("RunTotals", "%n file(s) cleaned, not checked"), m_notChecked));
    if (m_failed > 0)
        lines.append(counted(QT_TRANSLATE_N_NOOP("RunTotals", "%n file(s) failed"), m_failed));
    // Empty when every count is zero, since then no line was added.
    return lines.join(u'\n');
}
