#pragma once

#include <QString>

// The private folder in which the run keeps the tool it starts:
// "kelvane-<uid>" inside $TEMP, or inside the system's temporary folder when
// TEMP is unset or empty. Only its owner may write there, so nobody else can
// put a program where the run will start it.
namespace ToolFolder {

[[nodiscard]] QString path();

// Creates the folder with mode 0700 when it is missing, then checks that it is
// a real folder (not a link) owned by this user with mode 0700. Throws AppError
// with the reason when it is not.
void ensurePrivate(const QString &folder);

} // namespace ToolFolder

// Where the run puts the tool it starts for every file.
[[nodiscard]] QString ToolPath();

// The program's own reader in the program folder, run from there; empty when
// it is missing, so that ExifTool reads instead.
[[nodiscard]] QString ReaderProgram(const QString &programFolder);

// The installed exiftool found on PATH; empty when there is none.
[[nodiscard]] QString InstalledExifTool();

// Puts the tool at toolPath unless a file is already there: a copy of the
// launcher that hands each file to the run's resident ExifTool, taken from the
// program folder, or, when that holds none, a script that starts the installed
// exiftool. Throws AppError when ExifTool is not installed or the tool cannot
// be written.
void ProvisionTool(const QString &toolPath, const QString &programFolder = QString());
