#pragma once

#include <QString>
#include <QStringList>

// The arguments after the tool path for one copy: ExifTool's removal of every
// field, written to output instead of changing the source, and nothing else.
// What decides how the picture looks is put back by the program afterwards
// (ComposeCopy), from its own reading of the source.
[[nodiscard]] QStringList CleaningArguments(const QString &output, const QString &source);

// One command for several sources, each cleaned into the stem (NewHiddenStem)
// followed by its own file name, beside it: ExifTool makes each name from the
// source's folder and file name (the pattern "%d<stem>%f.%e"). Only for
// sources that MayShareCommand.
[[nodiscard]] QStringList SharedCleaningArguments(const QString &stem, const QStringList &sources);

// Whether ExifTool's pattern gives a source's copy exactly the stem and the
// source's file name: an absolute path the argument file carries, with
// nothing ExifTool would read as a code, a file name that ends in a suffix,
// and a copy's name within the system's limit.
[[nodiscard]] bool MayShareCommand(const QString &source);
