#include "RunTotals.h"

#include <QStringList>

namespace {

QString files(int count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

} // namespace

void RunTotals::add(const FileVerdict &verdict, const SourceSummary *summary)
{
    switch (verdict.outcome) {
    case FileVerdict::Outcome::Cleaned:
        ++m_cleaned;
        break;
    case FileVerdict::Outcome::Leftovers:
        ++m_leftovers;
        break;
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
    m_serial += summary->camera.contains(QLatin1String("serial ")) ? 1 : 0;
    m_people += summary->people ? 1 : 0;
    m_previews += summary->previews > 0 ? 1 : 0;
}

QString RunTotals::text() const
{
    QStringList lines;
    const int copies = m_cleaned + m_leftovers + m_notChecked;
    if (copies > 0) {
        QStringList facts;
        const auto fact = [&facts](int count, const char *what) {
            if (count > 0)
                facts.append(QStringLiteral("%1 %2").arg(count).arg(QLatin1String(what)));
        };
        fact(m_gps, "had a GPS position");
        fact(m_camera, "named the camera");
        fact(m_serial, "gave its serial number");
        fact(m_people, "named people or a copyright");
        fact(m_previews, "held thumbnails or previews");
        lines.append(files(copies) + QStringLiteral(" cleaned")
                     + (facts.isEmpty() ? QString() : QStringLiteral(": ") + facts.join(QStringLiteral(", "))));
    }
    if (m_leftovers > 0)
        lines.append(files(m_leftovers)
                     + (m_leftovers == 1 ? QStringLiteral(" still holds") : QStringLiteral(" still hold"))
                     + QStringLiteral(" data ExifTool cannot remove (leftovers)"));
    if (m_notChecked > 0)
        lines.append(files(m_notChecked) + QStringLiteral(" cleaned, not checked"));
    if (m_failed > 0)
        lines.append(files(m_failed) + QStringLiteral(" failed"));
    return lines.join(u'\n');
}
