#pragma once

#include <QPalette>
#include <QString>

// The window follows the desktop's light or dark palette; `--color-scheme`
// can ask for one of them instead (the Fusion style with Kelvane's colours),
// e.g. for a desktop whose theme Qt cannot read.
namespace ColorScheme {

// "light" or "dark"; anything else leaves the desktop's palette.
void apply(const QString &scheme);

[[nodiscard]] QPalette darkPalette();

// True when the application's palette is a dark one: the window colour's
// lightness below 128, or a dark scheme announced by the desktop.
[[nodiscard]] bool isDark();

} // namespace ColorScheme
