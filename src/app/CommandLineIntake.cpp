/*
 * Expands command-line paths into the files to clean. Paths that are not folders pass through
 * unchanged. Folders are walked by an IntakeWorker and filtered by the name patterns built in the
 * constructor. Unreadable folders and skipped names go into m_problems as text instead of stopping
 * the run.
 */
#include "CommandLineIntake.h"

#include "core/FileHelpers.h"
#include "core/ShellQuoting.h"
#include "filelist/IntakeWorker.h"
#include "filelist/PhotoKinds.h"

#include <QFile>

#include <atomic>

CommandLineIntake::CommandLineIntake(const QString &extension)
{
    // With no extension there is one pattern per PhotoExtensions() entry; "jpg" becomes "*.jpg"
    // and "*" becomes "*.*".
    const QStringList extensions = extension.isEmpty() ? PhotoExtensions() : QStringList{extension};
    for (const QString &each : extensions)
        m_patterns.append(WildcardPattern(QStringLiteral("*.") + each));
}

QStringList CommandLineIntake::take(const QStringList &paths)
{
    QStringList taken;
    for (const QString &path : paths) {
        // An empty path is never probed with IsFolder and is passed on as a file.
        if (!path.isEmpty() && IsFolder(path))
            takeFolder(withoutTrailingSlashes(path), taken);
        else
            taken.append(path);
    }
    return taken;
}

// Every file of the walk is looked at once, so the names of one folder stay
// in their natural order whichever of the patterns they match.
void CommandLineIntake::takeFolder(const QString &folder, QStringList &taken)
{
    // The cancel flag is created false and nothing here sets it, so the walk is never cancelled.
    // taken is captured by reference; the worker and its connections live only for this call.
    IntakeWorker worker(std::make_shared<const std::atomic_bool>(false));
    QObject::connect(&worker, &IntakeWorker::rowsFound, [this, &taken](int, const QStringList &rows) {
        for (const QString &row : rows) {
            if (wanted(row))
                taken.append(row);
        }
    });
    QObject::connect(&worker, &IntakeWorker::statementFailed,
                     [this](int, int, const QString &description) { m_problems.append(description); });
    QObject::connect(&worker, &IntakeWorker::pathsSkipped, [this](int, const QList<SkippedPath> &skipped) {
        for (const SkippedPath &each : skipped) {
            // The walk takes every name; only those the pattern wants are missed.
            if (each.isFolder || wanted(QFile::decodeName(each.path)))
                skip(each.path, each.reason);
        }
    });
    IntakeJob job;
    job.kind = IntakeJob::Kind::AddFolder;
    job.folder = folder == QStringLiteral("/") ? QString() : folder;
    job.pattern = QStringLiteral("*.*");
    worker.run(job);
}

bool CommandLineIntake::wanted(const QString &row) const
{
    // lastIndexOf gives -1 when there is no slash, so mid(0) keeps the whole row; for "a/b.JPG"
    // the name is "b.JPG".
    const QStringView name = QStringView(row).mid(row.lastIndexOf(u'/') + 1);
    for (const WildcardPattern &pattern : m_patterns) {
        if (pattern.matches(name))
            return true;
    }
    return false;
}

void CommandLineIntake::skip(const QByteArray &native, const QString &reason)
{
    m_problems.append(ShellEscaped(native) + QStringLiteral(": ") + reason);
}
