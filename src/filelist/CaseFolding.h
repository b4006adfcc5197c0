#pragma once

#include <QChar>

// One UTF-16 code unit folded for comparing names without regard to case:
// ASCII by hand, as it is nearly every unit of a file name, the rest by
// Unicode's simple case folding (a surrogate stays as it is).
[[nodiscard]] inline char16_t folded(char16_t unit)
{
    if (unit < 128)
        return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + 32) : unit;
    return char16_t(QChar::toCaseFolded(char32_t(unit)));
}
