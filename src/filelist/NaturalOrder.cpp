/*
 * Orders names as a file manager does: NaturalCompare walks both names at once, digit runs by
 * value and other characters case-folded, and breaks remaining ties case-sensitively;
 * SortNaturally sorts with it.
 */
#include "NaturalOrder.h"

#include "CaseFolding.h"

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype digitRunEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

qsizetype skipZeros(QStringView text, qsizetype from, qsizetype end)
{
    // Stops one short of the run's end so a run of zeros keeps one digit: "000" at 0..3 starts at
    // 2, value length 1.
    while (from < end - 1 && text[from] == u'0')
        ++from;
    return from;
}

// Compares the digit runs that start at l and r by value and moves both
// positions past them.
int compareNumbers(QStringView left, qsizetype &l, QStringView right, qsizetype &r)
{
    const qsizetype leftEnd = digitRunEnd(left, l);
    const qsizetype rightEnd = digitRunEnd(right, r);
    const qsizetype leftStart = skipZeros(left, l, leftEnd);
    const qsizetype rightStart = skipZeros(right, r, rightEnd);
    l = leftEnd;
    r = rightEnd;
    // Without leading zeros the longer run is the larger number: "10" against "2" gives lengths 2
    // and 1, so 1; equal lengths compare digit by digit.
    if (leftEnd - leftStart != rightEnd - rightStart)
        return leftEnd - leftStart < rightEnd - rightStart ? -1 : 1;
    const int digits =
        left.sliced(leftStart, leftEnd - leftStart).compare(right.sliced(rightStart, rightEnd - rightStart));
    return digits < 0 ? -1 : (digits > 0 ? 1 : 0);
}

} // namespace

int NaturalCompare(QStringView left, QStringView right)
{
    qsizetype l = 0;
    qsizetype r = 0;
    while (l < left.size() && r < right.size()) {
        // Digits skip this step so equal digits still compare as whole runs.
        if (left[l] == right[r] && !isDigit(left[l])) {
            ++l;
            ++r;
            continue;
        }
        if (isDigit(left[l]) && isDigit(right[r])) {
            if (const int numbers = compareNumbers(left, l, right, r))
                return numbers;
            continue;
        }
        const char16_t a = folded(left[l].unicode());
        const char16_t b = folded(right[r].unicode());
        if (a != b)
            return a < b ? -1 : 1;
        ++l;
        ++r;
    }
    if (l < left.size() || r < right.size())
        return l < left.size() ? 1 : -1;
    // "img007" and "img7" tie until here; then '0' < '7' puts "img007" first.
    const int exact = left.compare(right, Qt::CaseSensitive);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

void SortNaturally(QStringList &names)
{
    std::sort(names.begin(), names.end(),
              [](const QString &left, const QString &right) { return NaturalLess(left, right); });
}
