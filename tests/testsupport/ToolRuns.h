#pragma once

// Running the tool at the tool path and the plain exiftool side by side, and
// looking for ExifTool processes. Header-only: only the engine tests use it.

#include "app/RemovalRun.h"
#include "copy/CleaningArguments.h"
#include "copy/CleaningCommand.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"
#include "image/CleanImage.h"
#include "image/ImageLook.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <unistd.h>

// The copy the run makes of what ExifTool wrote for source: composed with the
// look read from the source. When none can be composed, the reason, which no
// file read back equals.
inline QByteArray ComposedCopyOf(const QByteArray &written, const QString &source)
{
    QFile file(source);
    const ImageLook look = file.open(QIODevice::ReadOnly) ? ReadImageLook(file.readAll()) : ImageLook();
    const CleanedImage composed = ComposeCopy(written, look);
    if (!composed.ok())
        return "no copy: " + composed.error.toUtf8();
    return composed.changed ? composed.bytes.joined() : written;
}

// A run over a list of its own, without a window: the bar, the pointer and
// the prompts record what the window would show.
struct HeadlessRun
{
    HeadlessRun(const QStringList &sources, const QString &programFolder)
    {
        list.append(sources);
        removal.setProgramFolder(programFolder);
    }

    // Presses Start and waits until the run has ended and its ExifTools with it.
    bool runToEnd()
    {
        QSignalSpy finished(&removal, &RemovalRun::runFinished);
        QSignalSpy stopped(&removal.engine(), &ResidentEngine::stopped);
        removal.PushButton2_Click();
        return finished.wait(300000) && (!stopped.isEmpty() || stopped.wait(30000));
    }

    FileList list;
    RecordingBar bar;
    WindowPointer pointer;
    ScriptedPrompts prompts;
    RemovalRun removal{list, bar, pointer, prompts};
};

struct ToolOutcome
{
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
    bool copyWritten = false;
    QByteArray copy;
};

// Waits through the event loop, so that an engine in this process can serve the tool.
inline ToolOutcome runTool(const QString &program, const QStringList &arguments, const QString &copy,
                           const QString &workingFolder = QString())
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    QSignalSpy finished(&process, &QProcess::finished);
    process.start();
    if (!finished.wait(120000))
        return {};
    ToolOutcome outcome;
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.output = process.readAllStandardOutput();
    outcome.errors = process.readAllStandardError();
    QFile written(copy.startsWith(u'/') || workingFolder.isEmpty() ? copy : workingFolder + u'/' + copy);
    outcome.copyWritten = !copy.isEmpty() && written.open(QIODevice::ReadOnly);
    outcome.copy = outcome.copyWritten ? written.readAll() : QByteArray();
    return outcome;
}

// How long a test waits for an ExifTool or a reader to start or end: on a
// busy machine (under the sanitizers, tests side by side) Perl loads slowly,
// and one still loading reads its stop only when loaded.
constexpr int ProcessWait = 30000;

// Ended and gone, or ended and waiting for a parent that does not reap it.
inline bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) == "Z";
}

// Processes started by this one that run ExifTool and have not ended.
inline QList<qint64> runningExifToolChildren()
{
    QList<qint64> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!isPid || !stat.open(QIODevice::ReadOnly) || !commandLine.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(0) != "Z" && fields.at(1).toLongLong() == ::getpid()
            && commandLine.readAll().contains("exiftool"))
            pids.append(pid);
    }
    return pids;
}

// Makes the private tool folder and puts the built launcher at the tool path.
// Returns the installed exiftool; empty, with nothing made, when there is none.
inline QString provisionLauncher()
{
    const QString exiftool = InstalledExifTool();
    if (exiftool.isEmpty())
        return {};
    ToolFolder::ensurePrivate(ToolFolder::path());
    ProvisionTool(ToolPath(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    return exiftool;
}
