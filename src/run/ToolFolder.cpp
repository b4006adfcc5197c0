/*
 * Picks a private folder where a run's tool may live and writes that tool: the program's own
 * launcher when one is built beside it, otherwise a short shell script that runs the installed
 * ExifTool. choose() tries path(), then $XDG_RUNTIME_DIR, then the cache folder, and takes the
 * first that ensurePrivate() accepts and that lets programs start; it settles for a noexec folder
 * only when no other is left. WriteTool() removes what stands at the path before QSaveFile writes,
 * so a link is replaced rather than written through. setStandIn() overrides the image for later
 * ToolImage() calls.
 */
#include "ToolFolder.h"

#include "core/AppError.h"
#include "core/FileHelpers.h"
#include "core/Logging.h"
#include "core/SystemError.h"
#include "engine/launcher/EngineProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QByteArray &standIn()
{
    // Empty by default; once set, ToolImage() returns it as it stands and IsLauncherImage()
    // reports false.
    static QByteArray tool;
    return tool;
}

QString shellQuoted(const QString &text)
{
    QString quoted = text;
    // Each ' becomes '\'' (close, escaped quote, reopen), so /opt/it's/exiftool becomes
    // '/opt/it'\''s/exiftool', one shell word.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The launcher built beside the program; empty when it is missing or unreadable.
QByteArray launcherImage(const QString &programFolder)
{
    QFile launcher(programFolder + QLatin1Char('/') + QLatin1String(EngineProtocol::LauncherName));
    // A missing, non-regular or unreadable launcher gives an empty image, which makes ToolImage()
    // fall back to the script.
    if (!QFileInfo(launcher).isFile() || !launcher.open(QIODevice::ReadOnly))
        return {};
    return launcher.readAll();
}

QString cacheFolder(const QString &name)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Only an absolute cache location is used; a relative or empty one yields no folder, and
    // candidates() then leaves it out.
    return cache.startsWith(u'/') ? withoutTrailingSlashes(cache) + QStringLiteral("/kelvane/") + name : QString();
}

QString cacheToolFolder()
{
    return cacheFolder(QStringLiteral("tools"));
}

} // namespace

QString ToolFolder::path()
{
    // $TEMP wins over the system temp path; the uid suffix gives each user a folder of their own.
    QString base = qEnvironmentVariable("TEMP");
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QStringLiteral("/kelvane-") + QString::number(::getuid());
}

void ToolFolder::ensurePrivate(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    // EEXIST is accepted because the folder may already stand; whether it is fit is then judged
    // from lstat, which reports a link as a link.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw AppError(QCoreApplication::translate("ToolFolder", "Cannot create the tool folder %1: %2")
                           .arg(folder, systemMessage(errno)));
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        throw AppError(QCoreApplication::translate("ToolFolder", "Cannot read the tool folder %1: %2")
                           .arg(folder, systemMessage(errno)));
    // An empty problem text means the folder passed.
    if (const QString problem = PrivateFolderProblem(info); !problem.isEmpty())
        throw AppError(
            QCoreApplication::translate("ToolFolder", "The tool folder %1 is not safe to use: %2. No tool was started.")
                .arg(folder, problem));
}

QStringList ToolFolder::candidates()
{
    QStringList folders{path()};
    if (const QString runtime = environmentFolder("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        folders.append(runtime + QStringLiteral("/kelvane"));
    if (const QString cache = cacheToolFolder(); !cache.isEmpty())
        folders.append(cache);
    return folders;
}

bool ToolFolder::canExecute(const QString &folder)
{
    struct statvfs info
    {
    };
    // A failing statvfs also counts as not executable.
    return ::statvfs(QFile::encodeName(folder).constData(), &info) == 0 && (info.f_flag & ST_NOEXEC) == 0;
}

// The cache folder's parents are made as any program of the user's makes
// them; $XDG_RUNTIME_DIR is the system's to make.
QString ToolFolder::choose(const ExecutableProbe &canExecute)
{
    const QStringList folders = candidates();
    std::optional<AppError> firstProblem;
    QString noexec;
    for (const QString &folder : folders) {
        try {
            // mkpath's result is not checked: a failure shows up in ensurePrivate just below.
            if (folder == cacheToolFolder())
                QDir().mkpath(QFileInfo(folder).path());
            ensurePrivate(folder);
        } catch (const AppError &error) {
            qCWarning(lcRun).noquote() << "Tool folder not used:" << error.description();
            // Only the first failure is kept; it is thrown when no folder at all can be used.
            if (!firstProblem)
                firstProblem = error;
            continue;
        }
        if (!canExecute(folder)) {
            qCWarning(lcRun).noquote() << "Tool folder not used:" << folder
                                       << "cannot start programs (its file system is mounted noexec)";
            if (noexec.isEmpty())
                noexec = folder;
            continue;
        }
        if (folder != folders.first())
            qCInfo(lcRun).noquote() << "Tool folder:" << folder;
        return folder;
    }
    if (!noexec.isEmpty()) {
        qCWarning(lcRun).noquote() << "Every private tool folder is mounted noexec; using" << noexec;
        return noexec;
    }
    // Reached only when every candidate failed ensurePrivate, since a noexec one returns above;
    // path() is always a candidate, so firstProblem is set here.
    throw *firstProblem;
}

void ToolFolder::setStandIn(const QByteArray &tool)
{
    standIn() = tool;
}

QString ToolPath(const QString &folder)
{
    return folder + QStringLiteral("/exiftool");
}

QString InstalledExifTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("exiftool"));
}

QString ReaderProgram(const QString &programFolder)
{
    const QFileInfo reader(programFolder + QStringLiteral("/kelvane-reader"));
    return reader.isFile() && reader.isExecutable() ? reader.absoluteFilePath() : QString();
}

QByteArray ToolImage(const QString &programFolder)
{
    if (!standIn().isEmpty())
        return standIn();
    const QString exiftool = InstalledExifTool();
    if (exiftool.isEmpty())
        throw AppError(QCoreApplication::translate("ToolFolder",
                                                   "ExifTool is not installed, so no metadata can be removed. "
                                                   "Install the package libimage-exiftool-perl "
                                                   "(sudo apt install libimage-exiftool-perl) and press \"Start "
                                                   "Removing\" again."));
    // An empty programFolder skips the launcher and goes straight to the script.
    QByteArray tool = programFolder.isEmpty() ? QByteArray() : launcherImage(programFolder);
    if (tool.isEmpty())
        tool = "#!/bin/sh\numask 077\nexec " + QFile::encodeName(shellQuoted(exiftool)) + " \"$@\"\n";
    return tool;
}

bool IsLauncherImage(const QByteArray &image)
{
    return standIn().isEmpty()
        && image.startsWith("\x7f"
                            "ELF");
}

void ProvisionTool(const QString &toolPath, const QString &programFolder)
{
    const QByteArray image = ToolImage(programFolder);
    // Nothing is written when the file there already holds exactly this image.
    if (ReadOwnRegularFile(toolPath) == image)
        return;
    WriteTool(toolPath, image);
}

// Whatever stands there goes first: QSaveFile would write through a link.
void WriteTool(const QString &toolPath, const QByteArray &image)
{
    const QByteArray native = nativePath(toolPath);
    // Only entries that are not folders are unlinked, and without following links, so a link is
    // removed itself rather than its target.
    if (const auto info = statPath(native, Links::DoNotFollow); info && !S_ISDIR(info->st_mode))
        ::unlink(native.constData());
    QSaveFile file(toolPath);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QCoreApplication::translate("ToolFolder", "Cannot write the tool %1: %2")
                           .arg(toolPath, file.errorString()));
    file.write(image);
    // Owner read, write and execute only, mode 0700, set on the file being written before commit
    // puts it in place.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!file.commit())
        throw AppError(QCoreApplication::translate("ToolFolder", "Cannot write the tool %1: %2")
                           .arg(toolPath, file.errorString()));
}
