/*
 * Runs "Start Removing". It copies the listed paths and prepares the private tool folder, the tool
 * and one error file once, then cleans one file at a time: it plans a clean copy, starts the tool
 * through ProcessRunner, and continues in onFileFinished when the child ends. Each file reaches
 * conclude once, which emits fileFinished and keeps the failures for the closing message. When an
 * installed ExifTool is found, the resident engine listens for launcher commands. finishRun stops
 * the engine, removes the tool and error file only when the folder was made private, and resets
 * the bar and pointer.
 */
#include "RemovalRun.h"

#include "ProgressDisplay.h"
#include "ToolFolder.h"
#include "core/FileHelpers.h"
#include "core/Logging.h"
#include "core/Prompts.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

RemovalRun::RemovalRun(FileList &list, ProgressDisplay &bar, WindowPointer &pointer, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_bar(bar)
    , m_pointer(pointer)
    , m_prompts(prompts)
    , m_trap(prompts, form1Procedure("PushButton2_Click"))
    , m_programFolder(QCoreApplication::applicationDirPath())
{
    connect(&m_runner, &ProcessRunner::finished, this, &RemovalRun::onFileFinished);
}

void RemovalRun::PushButton2_Click()
{
    // The flag is set before anything else, so a click during a run does nothing until finishRun
    // clears it.
    if (m_RunInProgress)
        return;
    m_RunInProgress = true;
    if (m_list.count() == 0) {
        m_prompts.showMessage(QStringLiteral("No files added."));
        m_RunInProgress = false;
        return;
    }
    m_pointer.setShape(WindowPointer::Hourglass);
    prepareTool();
    // The paths are copied here, so rows edited, moved or added during the run do not change which
    // files are cleaned.
    m_paths = m_list.paths();
    m_total = int(m_paths.size());
    m_position = 0;
    m_failures.clear();
    startNextFile();
}

void RemovalRun::prepareTool()
{
    m_toolFolder = ToolFolder::path();
    m_toolPath = ToolPath();
    m_toolProblem.clear();
    m_folderSafe = false;
    // The process id in the name gives each running copy of the program its own error file.
    m_errorFile = m_toolFolder + QStringLiteral("/errors-") + QString::number(QCoreApplication::applicationPid());
    const bool ready = m_trap.run(108, [this] {
        try {
            // If making the folder private fails, its description becomes the run's problem and is
            // rethrown for the trap; m_folderSafe stays false, so finishRun deletes nothing in
            // that folder.
            ToolFolder::ensurePrivate(m_toolFolder);
            m_folderSafe = true;
        } catch (const AppError &error) {
            m_toolProblem = error.description();
            throw;
        }
        ProvisionTool(m_toolPath, m_programFolder);
    });
    // A failure outside the folder step leaves no description, so a general one is used; every
    // file then fails with it in startFile.
    if (!ready && m_toolProblem.isEmpty())
        m_toolProblem = QStringLiteral("ExifTool is not available");
    // Without the engine the launcher runs ExifTool itself: slower, same result.
    if (const QString exiftool = InstalledExifTool();
        ready && !exiftool.isEmpty() && !m_engine.listen(m_toolFolder, exiftool))
        qCDebug(lcRun) << "engine not listening, running ExifTool directly:" << m_engine.socketPath();
}

void RemovalRun::startNextFile()
{
    // Positions count from 1, because the increment takes 0 to 1 first. A file that fails or is
    // refused at its start is concluded and skipped here; for example, with 3 paths and the second
    // refused, file 1 runs, then this loop concludes file 2 and starts file 3.
    while (++m_position <= m_total) {
        if (startFile(m_position))
            return; // onFileFinished continues
    }
    finishRun();
}

bool RemovalRun::startFile(int position)
{
    m_source = m_paths.at(position - 1);
    // For example, position 2 of 4 shown files sets the bar to 50.
    m_trap.run(114, [&] { m_bar.setExactValue(double(position) / shownCount() * 100); });
    m_trap.run(116, [&] { m_bar.setText(QStringLiteral("Processing: ") + FileNamePart(m_source)); });
    m_pointer.setShape(WindowPointer::Hourglass);
    m_plan = PlanCleanCopy(m_toolPath, m_source);
    // The run's tool problem is checked before the plan's refusal, so with a problem every file
    // fails with that reason.
    if (!m_toolProblem.isEmpty()) {
        fail(m_source, m_toolProblem);
        return false;
    }
    if (m_plan.refusal) {
        conclude(*m_plan.refusal);
        return false;
    }
    try {
        // Another running copy of the program shares the tool and removes it when its own run ends.
        ProvisionTool(m_toolPath, m_programFolder);
    } catch (const AppError &error) {
        fail(m_source, error.description());
        return false;
    }
    // Every file's stderr goes to the same error file, which readToolErrors reads once the child
    // has ended.
    m_plan.request.errorFile = m_errorFile;
    m_runner.RunAndWait(m_plan.request, 0, &m_bar, m_bar.text(), qRound(m_bar.exactValue()), shownCount());
    return true;
}

// Rows added during the run make each file a smaller share of the bar; rows
// removed never make it a larger one, so the value stays within 0 to 100.
int RemovalRun::shownCount() const
{
    // For example, 4 files at the start plus 2 rows added gives 6, so file 4 shows about 66.
    return std::max(m_list.count(), m_total);
}

void RemovalRun::onFileFinished(int exitCode)
{
    // A failed bar update is reported, but the file still gets its verdict from the exit code.
    if (!m_runner.waitError().isEmpty())
        m_trap.report(m_runner.waitError(), 132);
    conclude(FinishCleanCopy(m_plan, exitCode, readToolErrors()));
    startNextFile();
}

void RemovalRun::fail(const QString &path, const QString &reason)
{
    conclude(FileVerdict::failure(path, reason));
}

void RemovalRun::conclude(const FileVerdict &verdict)
{
    // Only verdicts that are not cleaned are kept, and closingText counts them.
    if (!verdict.cleaned())
        m_failures.append(verdict);
    Q_EMIT fileFinished(verdict);
}

QString RemovalRun::readToolErrors() const
{
    QFile file(m_errorFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 64 KiB is read; a missing or unreadable file gives empty text.
    return QString::fromUtf8(file.read(64 * 1024));
}

void RemovalRun::finishRun()
{
    m_engine.stop();
    // When the folder was never made private, nothing in it is deleted.
    if (m_folderSafe) {
        DeleteFileQuietly(m_toolPath);
        DeleteFileQuietly(m_errorFile);
    }
    m_paths.clear();
    m_pointer.setShape(WindowPointer::Default);
    m_bar.setExactValue(0);
    m_bar.setText(IdleProgressCaption);
    m_prompts.showMessage(closingText(), closingDetails());
    m_RunInProgress = false;
    Q_EMIT runFinished();
}

QString RemovalRun::closingText() const
{
    if (m_failures.isEmpty())
        return QStringLiteral("Done.");
    // For example, 2 failures out of 5 give "2 of 5 files got no clean copy."
    return QStringLiteral("Done.\n\n%1 of %2 files got no clean copy. The details say why.")
        .arg(m_failures.size())
        .arg(m_total);
}

QString RemovalRun::closingDetails() const
{
    QStringList lines;
    // Each failure is its path followed by its reason, indented on the next line.
    for (const FileVerdict &failure : m_failures)
        lines.append(failure.path + QStringLiteral("\n    ") + failure.reason);
    return lines.join(u'\n');
}
