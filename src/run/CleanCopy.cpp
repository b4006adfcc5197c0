#include "CleanCopy.h"

#include "core/SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// A relative name that starts with '-' would be read as an option.
QString safeArgument(const QString &path)
{
    return path.startsWith(u'-') ? QStringLiteral("./") + path : path;
}

// ExifTool reads the output name as a pattern in which '%' codes are replaced,
// with no way to escape them. A name with '%' is therefore written under a
// plain temporary name inside the source's folder and moved afterwards.
void planPercentName(CleanCopyPlan &plan)
{
    const QFileInfo source(plan.source);
    const QString suffix = source.suffix().contains(u'%') ? QString() : source.suffix();
    const QString name = QStringLiteral(".kelvane-%1.%2")
                             .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                             .arg(suffix);
    plan.request.workingDirectory = source.absolutePath();
    plan.toolOutput = source.absolutePath() + QLatin1Char('/') + name;
    plan.request.arguments = RemovalArguments(name, source.absoluteFilePath());
}

QString errorLine(const QString &toolErrors, const QString &source)
{
    const QStringList lines = toolErrors.split(u'\n', Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->startsWith(QStringLiteral("Error: ")))
            continue;
        QString reason = line->mid(7).trimmed();
        const QString tail = QStringLiteral(" - ") + source;
        if (reason.endsWith(tail))
            reason.chop(tail.size());
        return reason;
    }
    return {};
}

QString moveIntoPlace(const QString &from, const QString &to)
{
    const QByteArray target = nativePath(to);
    if (::renameat2(AT_FDCWD, nativePath(from).constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    const int error = errno;
    ::unlink(nativePath(from).constData());
    if (error == EEXIST)
        return QStringLiteral("'%1' already exists").arg(to);
    return QStringLiteral("Cannot name the copy '%1': %2").arg(to, systemMessage(error));
}

// The tool writes copies with the default mode; a private photo must not give a readable copy.
void limitModeToSource(const QString &output, const QString &source)
{
    struct stat sourceInfo
    {
    };
    struct stat outputInfo
    {
    };
    if (::stat(nativePath(source).constData(), &sourceInfo) != 0
        || ::stat(nativePath(output).constData(), &outputInfo) != 0)
        return;
    const mode_t limited = outputInfo.st_mode & sourceInfo.st_mode & 07777;
    if (limited != (outputInfo.st_mode & 07777))
        ::chmod(nativePath(output).constData(), limited);
}

QString refusalFor(const QString &source)
{
    struct stat info
    {
    };
    const QByteArray native = nativePath(source);
    if (native.isEmpty() || ::stat(native.constData(), &info) != 0)
        return QStringLiteral("Cannot read the file: %1").arg(systemMessage(native.isEmpty() ? ENOENT : errno));
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("It is a folder, not an image file");
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("It is not a regular file (a pipe, socket or device), so it was not opened");
    const QString folder = QFileInfo(source).absolutePath();
    if (::access(nativePath(folder).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("The folder %1 is read-only for you, so no clean copy can be written beside the "
                              "image. Copy the image into one of your own folders and clean it there.")
            .arg(folder);
    return {};
}

} // namespace

QString FileNamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString OutputPathFor(const QString &source)
{
    const qsizetype cut = source.lastIndexOf(u'/') + 1;
    return source.left(cut) + CopyPrefix + source.mid(cut);
}

QStringList RemovalArguments(const QString &output, const QString &source)
{
    return {QStringLiteral("-all="),
            QStringLiteral("-Photoshop:All="),
            QStringLiteral("-XMP-crss:all="),
            QStringLiteral("-out"),
            safeArgument(output),
            safeArgument(source)};
}

CleanCopyPlan PlanCleanCopy(const QString &toolPath, const QString &source)
{
    CleanCopyPlan plan;
    plan.source = source;
    plan.output = OutputPathFor(source);
    plan.toolOutput = plan.output;
    plan.request.program = toolPath;
    plan.request.arguments = RemovalArguments(plan.output, source);
    plan.refusal = refusalFor(source);
    if (plan.output.contains(u'%'))
        planPercentName(plan);
    return plan;
}

QString FinishCleanCopy(const CleanCopyPlan &plan, int exitCode, const QString &toolErrors)
{
    const bool written = QFileInfo::exists(plan.toolOutput);
    if (exitCode != 0 || !written) {
        if (written && plan.toolOutput != plan.output)
            ::unlink(nativePath(plan.toolOutput).constData());
        if (exitCode < 0)
            return exitCode == -1 ? QStringLiteral("ExifTool stopped unexpectedly")
                                  : QStringLiteral("ExifTool could not be started");
        const QString reason = errorLine(toolErrors, plan.request.arguments.constLast());
        if (!reason.isEmpty())
            return reason;
        return exitCode != 0 ? QStringLiteral("ExifTool ended with exit code %1").arg(exitCode)
                             : QStringLiteral("ExifTool wrote no copy");
    }
    if (plan.toolOutput != plan.output) {
        const QString problem = moveIntoPlace(plan.toolOutput, plan.output);
        if (!problem.isEmpty())
            return problem;
    }
    limitModeToSource(plan.output, plan.source);
    return {};
}
