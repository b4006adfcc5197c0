#pragma once

#include <QString>
#include <QStringList>

// The arguments after the tool path for one copy: ExifTool's removal of every
// field, written to output instead of changing the source, and nothing else.
// What decides how the picture looks is put back by the program afterwards
// (ComposeCopy), from its own reading of the source.
[[nodiscard]] QStringList CleaningArguments(const QString &output, const QString &source);
