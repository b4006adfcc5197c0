#pragma once

#include <QtGlobal>

#include <limits>

// The count by which a translated text picks its plural form. Qt takes an int;
// a larger count keeps its last six digits and stays above a million, which is
// all that plural rules look at.
[[nodiscard]] inline int PluralCount(qint64 count)
{
    return count > std::numeric_limits<int>::max() ? int(count % 1000000) + 1000000 : int(count);
}
