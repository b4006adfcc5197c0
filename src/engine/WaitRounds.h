#pragma once

#include <QString>

#include <optional>

// The arithmetic of the wait for one process, one round every 100 ms.
namespace WaitRounds {

inline constexpr int IntervalMs = 100;
inline constexpr int FirstCaptionRound = 50;
inline constexpr int RoundsPerAdvance = 150;

// Rounds to the nearest whole number, a half going to the even neighbour.
[[nodiscard]] int roundHalfEven(double value);

// The caption in a round from FirstCaptionRound on, e.g. "Processing: a.jpg, Please wait.. 3".
[[nodiscard]] QString caption(const QString &statusText, int round);

// The value the bar takes in this round, if it moves; none without files.
[[nodiscard]] std::optional<double> advancedValue(int round, int baseValue, int fileCount);

} // namespace WaitRounds
