#include "ToolFolder.h"

#include "core/AppError.h"
#include "core/FileHelpers.h"
#include "core/SystemError.h"
#include "engine/launcher/EngineProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The launcher built beside the program; empty when it is missing or unreadable.
QByteArray launcherImage(const QString &programFolder)
{
    QFile launcher(programFolder + QLatin1Char('/') + QLatin1String(EngineProtocol::LauncherName));
    if (!QFileInfo(launcher).isFile() || !launcher.open(QIODevice::ReadOnly))
        return {};
    return launcher.readAll();
}

} // namespace

QString ToolFolder::path()
{
    QString base = qEnvironmentVariable("TEMP");
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QStringLiteral("/kelvane-") + QString::number(::getuid());
}

void ToolFolder::ensurePrivate(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw AppError(QCoreApplication::translate("ToolFolder", "Cannot create the tool folder %1: %2")
                           .arg(folder, systemMessage(errno)));
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        throw AppError(QCoreApplication::translate("ToolFolder", "Cannot read the tool folder %1: %2")
                           .arg(folder, systemMessage(errno)));
    QString problem;
    if (S_ISLNK(info.st_mode))
        problem = QCoreApplication::translate("ToolFolder", "it is a symbolic link");
    else if (!S_ISDIR(info.st_mode))
        problem = QCoreApplication::translate("ToolFolder", "it is not a folder");
    else if (info.st_uid != ::getuid())
        problem = QCoreApplication::translate("ToolFolder", "it belongs to another user");
    else if ((info.st_mode & 07777) != 0700)
        problem = QCoreApplication::translate("ToolFolder", "others may write or read it (mode %1, expected 700)")
                      .arg(info.st_mode & 07777, 3, 8, QLatin1Char('0'));
    if (!problem.isEmpty())
        throw AppError(
            QCoreApplication::translate("ToolFolder", "The tool folder %1 is not safe to use: %2. No tool was started.")
                .arg(folder, problem));
}

QString ToolPath()
{
    return ToolFolder::path() + QStringLiteral("/exiftool");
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

void ProvisionTool(const QString &toolPath, const QString &programFolder)
{
    if (FileExists(toolPath))
        return;
    const QString exiftool = InstalledExifTool();
    if (exiftool.isEmpty())
        throw AppError(QCoreApplication::translate("ToolFolder",
                                                   "ExifTool is not installed, so no metadata can be removed. "
                                                   "Install the package libimage-exiftool-perl "
                                                   "(sudo apt install libimage-exiftool-perl) and press \"Start "
                                                   "Removing\" again."));
    QByteArray tool = programFolder.isEmpty() ? QByteArray() : launcherImage(programFolder);
    if (tool.isEmpty())
        tool = "#!/bin/sh\numask 077\nexec " + QFile::encodeName(shellQuoted(exiftool)) + " \"$@\"\n";
    QSaveFile file(toolPath);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QCoreApplication::translate("ToolFolder", "Cannot write the tool %1: %2")
                           .arg(toolPath, file.errorString()));
    file.write(tool);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!file.commit())
        throw AppError(QCoreApplication::translate("ToolFolder", "Cannot write the tool %1: %2")
                           .arg(toolPath, file.errorString()));
}
