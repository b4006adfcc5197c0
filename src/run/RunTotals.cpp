#include "RunTotals.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("RunTotals", text);
}

// The line for count files, in its singular or plural sentence.
QString filesLine(int count, const char *one, const char *many)
{
    return count == 1 ? translated(one) : translated(many).arg(count);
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
    const int copies = m_cleaned + m_notChecked;
    if (copies > 0) {
        QStringList facts;
        const auto fact = [&facts](int count, const QString &what) {
            if (count > 0)
                facts.append(what.arg(count));
        };
        fact(m_gps, translated(QT_TRANSLATE_NOOP("RunTotals", "%1 had a GPS position")));
        fact(m_camera, translated(QT_TRANSLATE_NOOP("RunTotals", "%1 named the camera")));
        fact(m_serial, translated(QT_TRANSLATE_NOOP("RunTotals", "%1 gave its serial number")));
        fact(m_people, translated(QT_TRANSLATE_NOOP("RunTotals", "%1 named people or a copyright")));
        fact(m_previews, translated(QT_TRANSLATE_NOOP("RunTotals", "%1 held thumbnails or previews")));
        const QString cleaned = filesLine(copies, QT_TRANSLATE_NOOP("RunTotals", "1 file cleaned"),
                                          QT_TRANSLATE_NOOP("RunTotals", "%1 files cleaned"));
        lines.append(facts.isEmpty() ? cleaned : cleaned + QStringLiteral(": ") + facts.join(QStringLiteral(", ")));
    }
    if (m_leftovers > 0)
        lines.append(filesLine(
            m_leftovers, QT_TRANSLATE_NOOP("RunTotals", "1 file held data that could not be removed (leftovers, no copy)"),
            QT_TRANSLATE_NOOP("RunTotals", "%1 files held data that could not be removed (leftovers, no copy)")));
    if (m_notChecked > 0)
        lines.append(filesLine(m_notChecked, QT_TRANSLATE_NOOP("RunTotals", "1 file cleaned, not checked"),
                               QT_TRANSLATE_NOOP("RunTotals", "%1 files cleaned, not checked")));
    if (m_failed > 0)
        lines.append(filesLine(m_failed, QT_TRANSLATE_NOOP("RunTotals", "1 file failed"),
                               QT_TRANSLATE_NOOP("RunTotals", "%1 files failed")));
    return lines.join(u'\n');
}
