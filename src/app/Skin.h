#pragma once

#include <QString>

class QWidget;

// The optional skin "x/o.cjs" in the program folder: a Qt style sheet. When it
// is there the window takes the colour of button faces and the style sheet;
// when it is missing nothing changes. With a dark palette the dark sheet
// beside it takes its place. Throws AppError when the file is there
// but cannot be read.
void ApplySkin(QWidget &window, const QString &programFolder);

[[nodiscard]] QString skinFilePath(const QString &programFolder);
// The skin's dark sheet "x/o-dark.cjs", taken instead of the skin when the
// desktop's palette is dark.
[[nodiscard]] QString darkSkinFilePath(const QString &programFolder);
