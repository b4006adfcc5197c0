/*
 * Turns the round number of one wait into its caption and the bar's value, both counted from
 * FirstCaptionRound.
 */
#include "WaitRounds.h"

#include <QCoreApplication>
#include <cmath>

namespace WaitRounds {

int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode is to nearest, ties to even
}

QString caption(const QString &statusText, int round)
{
    QString text = statusText;
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    return text + QCoreApplication::translate("WaitRounds", "Please wait.. ")
        + QString::number(round - FirstCaptionRound);
}

std::optional<double> advancedValue(int round, int baseValue, int fileCount)
{
    const int waited = round - FirstCaptionRound;
    if (waited < 0 || waited % RoundsPerAdvance != 0 || fileCount <= 0)
        return std::nullopt;
    // For example, with 4 files and base 10: share is 25, step is 2 (2.5 rounds to even) and cap
    // is 33. Round 200 then gives 12, and round 100 gives nothing.
    const double share = 100.0 / fileCount;
    const int step = roundHalfEven(share / 10);
    const int cap = roundHalfEven(share + baseValue - step);
    const double candidate = double(waited) / RoundsPerAdvance * step + baseValue;
    return candidate >= cap ? cap : candidate;
}

} // namespace WaitRounds
