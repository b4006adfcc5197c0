/*
 * Plans, checks and finishes one clean copy that ExifTool makes beside its source. PlanCleanCopy
 * names the copy and a hidden file for the tool to write. It runs RecheckCleanCopy's checks and
 * builds the tool's command. RecheckCleanCopy repeats those checks when the file's turn comes and
 * strikes the hidden name of a refused file. After the tool ends, CheckToolOutput sets the hidden
 * file's mode, has it rewritten and records its identity, removing it on any failure; NameCopy
 * then moves that recorded file to the copy's name, and the plan carries all state between these
 * calls.
 */
#include "CleanCopy.h"

#include "CleaningArguments.h"
#include "HiddenCopyRewrite.h"
#include "core/FileHelpers.h"
#include "core/PlainFiles.h"
#include "core/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode a new file of this program gets: 0666 less the umask, read
// without changing it where the system tells it.
mode_t defaultFileMode()
{
    // The mode is worked out once per process and cached. Example: "Umask:\t0027" parses as octal
    // 027, giving 0666 & ~027 = 0640.
    static const mode_t mode = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                bool isNumber = false;
                // mid(6) drops the six characters of "Umask:" and the rest is parsed as octal; the
                // value is used only when the line has that prefix.
                const uint mask = line.mid(6).trimmed().toUInt(&isNumber, 8);
                if (line.startsWith("Umask:") && isNumber)
                    return mode_t(0666 & ~mask);
            }
        }
        // Without the status line the umask can only be read by setting one; the old mask it
        // returns is put straight back.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

QString errorLine(const QString &toolErrors, const QString &source)
{
    const QStringList lines = toolErrors.split(u'\n', Qt::SkipEmptyParts);
    // The list is walked from its end, so the last "Error: " line wins.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->startsWith(QStringLiteral("Error: ")))
            continue;
        // 7 is the length of "Error: ". Example: "Error: Not a valid JPEG - /p/a.jpg" for source
        // "/p/a.jpg" gives "Not a valid JPEG"; with no such line the result is empty.
        QString reason = line->mid(7).trimmed();
        const QString tail = QStringLiteral(" - ") + source;
        if (reason.endsWith(tail))
            reason.chop(tail.size());
        return reason;
    }
    return {};
}

// The mode is set on the file the tool wrote, opened without following a
// link, before it gets the copy's name.
QString setCopyMode(const HiddenFile &toolOutput, mode_t mode)
{
    // A nonzero result is an errno value, except for the NotRegularFile code, which gets its own
    // message.
    const int error = PlainFiles::setModeOf(toolOutput.nativePath().constData(), mode);
    if (error == PlainFiles::NotRegularFile)
        return QCoreApplication::translate("CleanCopy", "ExifTool wrote no regular file");
    if (error != 0)
        return QCoreApplication::translate("CleanCopy", "Cannot set the permissions of the clean copy: %1")
            .arg(systemMessage(error));
    return {};
}

// Why no tool may be started for the source; empty when it may.
QString refusalFor(const QString &source, const QString &output, const FileStatus &status, mode_t &sourceMode)
{
    const QByteArray native = nativePath(source);
    // An empty native path is treated as a missing file (ENOENT) without calling status; otherwise
    // a failing status call is expected to have left errno set for the message.
    const std::optional<struct stat> info = native.isEmpty() ? std::nullopt : status(native, Links::Follow);
    if (!info)
        return QCoreApplication::translate("CleanCopy", "Cannot read the file: %1")
            .arg(systemMessage(native.isEmpty() ? ENOENT : errno));
    // Folders are tested before the general regular-file test so they get the more specific
    // message.
    if (S_ISDIR(info->st_mode))
        return QCoreApplication::translate("CleanCopy", "It is a folder, not an image file");
    if (!S_ISREG(info->st_mode))
        return QCoreApplication::translate("CleanCopy",
                                           "It is not a regular file (a pipe, socket or device), so it was not opened");
    // sourceMode is written only for a regular file; after an earlier refusal the caller's value
    // stays.
    sourceMode = info->st_mode;
    const QString folder = QFileInfo(source).absolutePath();
    // access tests write and search permission on the folder for the real user, as creating an
    // entry in it needs both.
    if (::access(nativePath(folder).constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("CleanCopy",
                                           "The folder %1 is read-only for you, so no clean copy can be written "
                                           "beside the image. Copy the image into one of your own folders "
                                           "and clean it there.")
            .arg(folder);
    if (PlainFiles::entryExists(nativePath(output).constData()))
        return AlreadyExistsReason(output);
    return {};
}

QString toolFailure(int exitCode, const QString &toolErrors, const QString &sourceArgument)
{
    // The crash outcome is tested first; any other negative code then means the tool never ran.
    if (exitCode == ProcessOutcome::Crashed)
        return QCoreApplication::translate("CleanCopy", "ExifTool stopped unexpectedly");
    if (exitCode < 0)
        return QCoreApplication::translate("CleanCopy", "ExifTool could not be started");
    const QString reason = errorLine(toolErrors, sourceArgument);
    if (!reason.isEmpty())
        return reason;
    // Exit code 0 reaches here only when the tool left no hidden file, hence "wrote no copy".
    return exitCode != 0 ? QCoreApplication::translate("CleanCopy", "ExifTool ended with exit code %1").arg(exitCode)
                         : QCoreApplication::translate("CleanCopy", "ExifTool wrote no copy");
}

} // namespace

QString FileNamePart(const QString &path)
{
    // lastIndexOf gives -1 when there is no '/', so the cut starts at 0: "/p/a.jpg" gives "a.jpg",
    // and "a.jpg" stays whole.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString OutputPathFor(const QString &source)
{
    const qsizetype cut = source.lastIndexOf(u'/') + 1;
    // Example: "/p/a.jpg" gives "/p/removed_a.jpg"; a bare "a.jpg" gives "removed_a.jpg".
    return source.left(cut) + CopyPrefix + source.mid(cut);
}

CleanCopyPlan PlanCleanCopy(const QString &toolPath, const QString &source, const FileStatus &status)
{
    CleanCopyPlan plan;
    plan.source = source;
    plan.output = OutputPathFor(source);
    plan.toolOutput = HiddenFile::besideSource(source);
    // The request is built even for a refused plan; callers look at plan.refusal before starting
    // anything.
    plan = RecheckCleanCopy(plan, status);
    const QString name = plan.toolOutput.fileName();
    plan.request.program = toolPath;
    plan.request.workingDirectory = QFileInfo(source).absolutePath();
    // The hidden name is passed relative to the working folder set above, the source as an
    // absolute path.
    plan.request.arguments = CleaningArguments(name, QFileInfo(source).absoluteFilePath());
    plan.request.privateFiles = true;
    // Should the program end while the tool runs (its window closed), the
    // launcher removes the copy, which nobody is left to check.
    plan.request.environment = {QStringLiteral("KELVANE_TEMPORARY_COPY=") + name};
    return plan;
}

CleanCopyPlan RecheckCleanCopy(CleanCopyPlan plan, const FileStatus &status)
{
    mode_t sourceMode = 0;
    // A refusal already in the plan is kept; a passing recheck does not clear it.
    if (const QString refusal = refusalFor(plan.source, plan.output, status, sourceMode); !refusal.isEmpty())
        plan.refusal = FileVerdict::failure(plan.source, refusal);
    // Example: source 0755 under umask 022 gives 0755 & 0777 & 0644 = 0644; the & 0777 drops
    // setuid, setgid and sticky bits. A file refused before its status was read gets 0.
    plan.copyMode = sourceMode & 0777 & defaultFileMode();
    // No tool runs for a refused file, so its name is struck at once.
    if (plan.refusal)
        plan.toolOutput.remove();
    return plan;
}

void DiscardToolOutput(const CleanCopyPlan &plan)
{
    plan.toolOutput.remove();
}

ToolOutputCheck CheckToolOutput(const CleanCopyPlan &plan, int exitCode, const QString &toolErrors,
                                const HiddenCopyRewrite *checkedAhead)
{
    ToolOutputCheck check;
    // The checks run in this order: tool result, mode, rewrite, identity. Each failure removes the
    // hidden file before returning, so a failing file leaves none behind.
    if (exitCode != 0 || !plan.toolOutput.exists()) {
        DiscardToolOutput(plan);
        // The last argument is the source and the one before it the hidden output name, as
        // CleaningArguments places them.
        QString reason = toolFailure(exitCode, toolErrors, plan.request.arguments.constLast());
        // The user knows the copy by its own name, not by the temporary one.
        reason.replace(plan.request.arguments.at(plan.request.arguments.size() - 2), plan.output);
        check.failure = FileVerdict::failure(plan.source, reason);
        return check;
    }
    if (const QString problem = setCopyMode(plan.toolOutput, plan.copyMode); !problem.isEmpty()) {
        DiscardToolOutput(plan);
        check.failure = FileVerdict::failure(plan.source, problem);
        return check;
    }
    // The rewrite works on the hidden path; its list of what it took out becomes the check's.
    const HiddenCopyRewrite structure = RewriteHiddenCopy(plan.toolOutput.path(), plan.source, checkedAhead);
    if (!structure.ok()) {
        DiscardToolOutput(plan);
        check.failure = FileVerdict::failure(plan.source, structure.error);
        return check;
    }
    // The identity is taken after the rewrite, so it describes the file as finally composed;
    // NameCopy moves only a file that still matches it.
    const std::optional<FileIdentity> copy = plan.toolOutput.recordIdentity();
    if (!copy) {
        DiscardToolOutput(plan);
        check.failure =
            FileVerdict::failure(plan.source, QCoreApplication::translate("CleanCopy", "ExifTool wrote no copy"));
        return check;
    }
    check.copy = *copy;
    check.removed = structure.removed;
    return check;
}

FileVerdict NameCopy(const CleanCopyPlan &plan, const FileIdentity &checked)
{
    // moveIntoPlace gives a problem text when the move fails and nothing when it succeeds.
    if (const auto problem = plan.toolOutput.moveIntoPlace(plan.output, checked))
        return FileVerdict::failure(plan.source, *problem);
    return FileVerdict::clean(plan.source);
}
