/*
 * Makes a metadata-free copy of one image with ExifTool, in two steps around the tool's run.
 * PlanCleanCopy checks the source and its folder, then picks three things: a random hidden name
 * beside the source for the tool to write, the copy's final "removed_" name, and the copy's mode.
 * It builds the tool's request from these, passing the names in the environment as well. After the
 * tool ends, FinishCleanCopy checks the exit code and the written file, sets the mode, and only
 * then gives the file its final name through MoveIntoPlace, which never replaces an existing
 * entry. On every failure path the hidden file is unlinked.
 */
#include "CleanCopy.h"

#include "FaithfulArguments.h"
#include "core/SystemError.h"

#include <QCoreApplication>
#include <QDir>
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
    // An absolute path starts with '/', so only relative names change: "-x.jpg" becomes
    // "./-x.jpg".
    return path.startsWith(u'-') ? QStringLiteral("./") + path : path;
}

// The mode a new file of this program gets: 0666 less the umask, read
// without changing it where the system tells it.
mode_t defaultFileMode()
{
    // Worked out once per process, so a later umask change is not seen.
    static const mode_t mode = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                bool isNumber = false;
                // The first six characters are "Umask:", and the rest is octal. For example,
                // "\t0022" gives 022, and the mode becomes 0666 & ~022 = 0644.
                const uint mask = line.mid(6).trimmed().toUInt(&isNumber, 8);
                if (line.startsWith("Umask:") && isNumber)
                    return mode_t(0666 & ~mask);
            }
        }
        // umask() can only be read by setting it, so a placeholder is set and the old mask
        // restored at once.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

// A plain, unguessable name; the suffix stays, as ExifTool writes the type it names.
QString temporaryName(const QFileInfo &source)
{
    // A suffix holding '%' is dropped, leaving a name that ends in '.'.
    const QString suffix = source.suffix().contains(u'%') ? QString() : source.suffix();
    // Two 64-bit random values, each as 16 zero-padded hex digits. "a.jpg" gives ".kelvane-<32 hex
    // digits>.jpg".
    return QStringLiteral(".kelvane-%1%2.%3")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(suffix);
}

QString errorLine(const QString &toolErrors, const QString &source)
{
    // Walks from the last line back and takes the first "Error: " line, so the latest error wins.
    // "Error: Bad format - a.jpg" with source "a.jpg" gives "Bad format".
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

QString alreadyExists(const QString &output)
{
    return QCoreApplication::translate("CleanCopy", "'%1' already exists").arg(output);
}

bool entryExists(const QByteArray &path)
{
    struct stat info
    {
    };
    // lstat does not follow links, so a link, even a dangling one, counts as an existing entry.
    return ::lstat(path.constData(), &info) == 0;
}

// The mode is set on the file the tool wrote, opened without following a
// link, before it gets the copy's name.
QString setCopyMode(const QString &toolOutput, mode_t mode)
{
    // O_NOFOLLOW makes the open fail if the name is a link. O_NONBLOCK keeps a FIFO placed there
    // from blocking the open. The fstat below then checks what was actually opened.
    const int fd = ::open(nativePath(toolOutput).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QCoreApplication::translate("CleanCopy", "Cannot open the clean copy: %1").arg(systemMessage(errno));
    struct stat info
    {
    };
    QString problem;
    if (::fstat(fd, &info) != 0)
        problem = QCoreApplication::translate("CleanCopy", "Cannot read the clean copy: %1").arg(systemMessage(errno));
    else if (!S_ISREG(info.st_mode))
        problem = QCoreApplication::translate("CleanCopy", "ExifTool wrote no regular file");
    else if ((info.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0)
        problem = QCoreApplication::translate("CleanCopy", "Cannot set the permissions of the clean copy: %1")
                      .arg(systemMessage(errno));
    ::close(fd);
    return problem;
}

// Why no tool may be started for the source; empty when it may.
QString refusalFor(const QString &source, const QString &output, mode_t &sourceMode)
{
    struct stat info
    {
    };
    const QByteArray native = nativePath(source);
    // stat follows links, so a link to a regular file passes. A path that cannot be encoded is
    // reported as ENOENT.
    if (native.isEmpty() || ::stat(native.constData(), &info) != 0)
        return QCoreApplication::translate("CleanCopy", "Cannot read the file: %1")
            .arg(systemMessage(native.isEmpty() ? ENOENT : errno));
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("CleanCopy", "It is a folder, not an image file");
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("CleanCopy",
                                           "It is not a regular file (a pipe, socket or device), so it was not opened");
    // Set only for a regular file, so a refused source leaves the caller's 0.
    sourceMode = info.st_mode;
    const QString folder = QFileInfo(source).absolutePath();
    // Writing and searching the folder are both needed to create the hidden file and then link or
    // rename it there.
    if (::access(nativePath(folder).constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("CleanCopy",
                                           "The folder %1 is read-only for you, so no clean copy can be written "
                                           "beside the image. Copy the image into one of your own folders "
                                           "and clean it there.")
            .arg(folder);
    if (entryExists(nativePath(output)))
        return alreadyExists(output);
    return {};
}

QString toolFailure(int exitCode, const QString &toolErrors, const QString &sourceArgument)
{
    // The runner's special negative codes are matched before the generic negative case.
    if (exitCode == ProcessRunner::DidNotFinish)
        return QCoreApplication::translate("CleanCopy", "ExifTool did not finish");
    if (exitCode == ProcessRunner::Crashed)
        return QCoreApplication::translate("CleanCopy", "ExifTool stopped unexpectedly");
    if (exitCode < 0)
        return QCoreApplication::translate("CleanCopy", "ExifTool could not be started");
    // A reason from ExifTool's own error lines is preferred over the exit code. Exit 0 with no
    // file gives "wrote no copy".
    const QString reason = errorLine(toolErrors, sourceArgument);
    if (!reason.isEmpty())
        return reason;
    return exitCode != 0 ? QCoreApplication::translate("CleanCopy", "ExifTool ended with exit code %1").arg(exitCode)
                         : QCoreApplication::translate("CleanCopy", "ExifTool wrote no copy");
}

} // namespace

std::optional<QString> MoveIntoPlace(const QString &from, const QString &to, MoveMethod method)
{
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    // Starting at EINVAL sends any method other than Rename straight to the link step.
    int error = EINVAL;
    if (method == MoveMethod::Rename) {
        // The rename is atomic and fails with EEXIST if the target exists. EINVAL (file system
        // without support) or ENOSYS (kernel without the call) falls back to link, which also
        // refuses an existing target.
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return std::nullopt;
        error = errno;
    }
    if (error == EINVAL || error == ENOSYS) {
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return std::nullopt;
        }
        error = errno;
    }
    ::unlink(source.constData());
    if (error == EEXIST)
        return alreadyExists(to);
    return QCoreApplication::translate("CleanCopy", "Cannot name the copy '%1': %2").arg(to, systemMessage(error));
}

QString TemporaryCopyPath(const QString &source)
{
    const QFileInfo info(source);
    // The hidden file sits in the source's folder, on the same file system as the final name,
    // which rename and link require.
    return QDir(info.absolutePath()).filePath(temporaryName(info));
}

QString FileNamePart(const QString &path)
{
    // With no '/', lastIndexOf gives -1, so the whole path is kept.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString OutputPathFor(const QString &source)
{
    const qsizetype cut = source.lastIndexOf(u'/') + 1;
    // "/pics/a.jpg" gives "/pics/removed_a.jpg", and "a.jpg" gives "removed_a.jpg".
    return source.left(cut) + CopyPrefix + source.mid(cut);
}

QStringList RemovalArguments(const QString &output, const QString &source)
{
    // Besides -all=, the Photoshop and XMP-crss groups are cleared by name. -out writes a new file
    // instead of editing the source.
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
    mode_t sourceMode = 0;
    // A refused plan is still filled in completely, so the caller can read every field.
    if (const QString refusal = refusalFor(source, plan.output, sourceMode); !refusal.isEmpty())
        plan.refusal = FileVerdict::failure(source, refusal);
    // Drops the special bits and anything the default new-file mode lacks. Source 0755 with umask
    // 022 gives 0755 & 0644 = 0644, and source 0600 stays 0600.
    plan.copyMode = sourceMode & 0777 & defaultFileMode();
    plan.toolOutput = TemporaryCopyPath(source);
    const QString name = FileNamePart(plan.toolOutput);
    plan.request.program = toolPath;
    // The tool runs in the source's folder, so the hidden copy can be named without a path.
    plan.request.workingDirectory = QFileInfo(source).absolutePath();
    SetLookValues(plan, std::nullopt);
    plan.request.privateFiles = true;
    // Should the program end while the tool runs (its window closed), the
    // launcher gives the copy its name itself, as FinishCleanCopy would.
    plan.request.environment = {
        QStringLiteral("KELVANE_TEMPORARY_COPY=") + name,
        QStringLiteral("KELVANE_COPY=") + FileNamePart(plan.output),
        QStringLiteral("KELVANE_COPY_MODE=") + QString::number(plan.copyMode, 8),
    };
    return plan;
}

void SetLookValues(CleanCopyPlan &plan, const std::optional<LookValues> &values)
{
    plan.request.arguments =
        FaithfulArguments(FileNamePart(plan.toolOutput), QFileInfo(plan.source).absoluteFilePath(), values);
}

void DiscardToolOutput(const CleanCopyPlan &plan)
{
    // unlink() removes a link itself, never what it points to.
    ::unlink(nativePath(plan.toolOutput).constData());
}

FileVerdict FinishCleanCopy(const CleanCopyPlan &plan, int exitCode, const QString &toolErrors)
{
    // A link left at the hidden name counts as written; setCopyMode then refuses it.
    const bool written = entryExists(nativePath(plan.toolOutput));
    // A nonzero exit discards the output even when a file was written.
    if (exitCode != 0 || !written) {
        DiscardToolOutput(plan);
        // The last argument is the source as the tool saw it, used to strip " - <source>" from its
        // error line.
        QString reason = toolFailure(exitCode, toolErrors, plan.request.arguments.constLast());
        // The user knows the copy by its own name, not by the temporary one.
        reason.replace(plan.request.arguments.at(plan.request.arguments.size() - 2), plan.output);
        return FileVerdict::failure(plan.source, reason);
    }
    // The mode is set before naming, so the final name never shows a file with other permissions.
    if (const QString problem = setCopyMode(plan.toolOutput, plan.copyMode); !problem.isEmpty()) {
        DiscardToolOutput(plan);
        return FileVerdict::failure(plan.source, problem);
    }
    // MoveIntoPlace unlinks the hidden file itself when it fails, so nothing is discarded here.
    if (const auto problem = MoveIntoPlace(plan.toolOutput, plan.output))
        return FileVerdict::failure(plan.source, *problem);
    return FileVerdict::clean(plan.source);
}
