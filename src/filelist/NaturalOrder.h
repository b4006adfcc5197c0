#pragma once

#include <QStringList>
#include <QStringView>

// File-manager order for names: runs of digits compare by their value
// ("img2" before "img10"), letters without regard to case; names that are
// still equal then compare code unit by code unit, so the order is total.
[[nodiscard]] int NaturalCompare(QStringView left, QStringView right);
[[nodiscard]] inline bool NaturalLess(QStringView left, QStringView right)
{
    return NaturalCompare(left, right) < 0;
}
void SortNaturally(QStringList &names);
