#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The private folders in which runs keep the tool they start. Each run makes
// a folder of its own inside one of them (RunToolFolder). Only their owner may
// write there, so nobody else can put a program where a run will start it.
namespace ToolFolder {

// The first choice: "kelvane-<uid>" inside $TEMP, or inside the system's
// temporary folder when TEMP is unset or empty.
[[nodiscard]] QString path();

// Creates the folder with mode 0700 when it is missing, then checks that it is
// a real folder (not a link) owned by this user with mode 0700. Throws AppError
// with the reason when it is not.
void ensurePrivate(const QString &folder);

// Where the tool may go, in order: path(), then "kelvane" in $XDG_RUNTIME_DIR
// when that is set, then "kelvane/tools" in the user's cache folder.
[[nodiscard]] QStringList candidates();

// False when programs cannot be started from the folder (a file system
// mounted noexec).
[[nodiscard]] bool canExecute(const QString &folder);

using ExecutableProbe = std::function<bool(const QString &folder)>;

// The first candidate that is private (made so when missing) and can start
// programs; the log says why the ones before it were passed over. When every
// private one is mounted noexec, the first of those. Throws the first
// candidate's AppError when none is private.
[[nodiscard]] QString choose(const ExecutableProbe &canExecute = &ToolFolder::canExecute);

// For tests: what every run of this process writes as its tool instead of the
// launcher or the script; empty to write those again.
void setStandIn(const QByteArray &tool);

} // namespace ToolFolder

// Where a run puts the tool it starts for every file, in its folder.
[[nodiscard]] QString ToolPath(const QString &folder = ToolFolder::path());

// The program's own reader in the program folder, run from there; empty when
// it is missing, so that ExifTool reads instead.
[[nodiscard]] QString ReaderProgram(const QString &programFolder);

// The installed exiftool found on PATH; empty when there is none.
[[nodiscard]] QString InstalledExifTool();

// What the program writes as its tool: a copy of the launcher that hands each
// file to the run's resident ExifTool, taken from the program folder, or,
// when that holds none, a script that starts the installed exiftool. Throws
// AppError when ExifTool is not installed.
[[nodiscard]] QByteArray ToolImage(const QString &programFolder);
// Whether a tool image is the launcher, which waits at the run's engine when
// it is started ahead of its file's turn; the script, or a test's stand-in,
// does its work at once.
[[nodiscard]] bool IsLauncherImage(const QByteArray &image);

// Puts the tool at toolPath unless the very tool is already there: whatever
// else stands there (another file, an older launcher, a link) is replaced.
// Throws AppError when ExifTool is not installed or the tool cannot be written.
void ProvisionTool(const QString &toolPath, const QString &programFolder = QString());

// Writes image at toolPath, private and executable, replacing whatever is
// there. Throws AppError when it cannot be written.
void WriteTool(const QString &toolPath, const QByteArray &image);
