/*
 * Manages the example images: folder() picks the shipped Samples folder or, when that exists but
 * cannot be written, a user folder the samples are copied into; TakeSampleSnapshot records the
 * samples' full paths in the settings as one scrambled '|'-joined string; LoadSampleFiles reads
 * that record back and appends the files still present to the list. The record passes between them
 * only through SettingsStore, so loading before any snapshot adds nothing.
 */
#include "SampleFiles.h"

#include "AddFolder.h"
#include "FileList.h"
#include "PathHelpers.h"
#include "core/FileHelpers.h"
#include "core/FolderOpener.h"
#include "core/Prompts.h"
#include "core/Scramble.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QString ScrambleKey = QStringLiteral("tormelid");
constexpr QChar Separator = u'|';

} // namespace

SampleFiles::SampleFiles(SettingsStore &settings, const QString &programFolder, const QString &userFolder)
    : m_settings(settings)
    , m_programFolder(programFolder)
    , m_userFolder(userFolder.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Samples")
                       : userFolder)
{
}

QString SampleFiles::shippedFolder() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("Samples"));
}

QString SampleFiles::folder() const
{
    const QString shipped = shippedFolder();
    // access asks whether this process may write to and enter the folder; a missing shipped folder
    // is returned as well, so only a present, unwritable one leads to the user folder.
    if (!IsFolder(shipped) || ::access(QFile::encodeName(shipped).constData(), W_OK | X_OK) == 0)
        return shipped;
    return m_userFolder;
}

// Samples already copied are kept as they are: the user may have looked at or changed them.
void SampleFiles::copyShippedSamples() const
{
    if (folder() == shippedFolder() || !QDir().mkpath(m_userFolder))
        return;
    const QStringList names = QDir(shippedFolder()).entryList(QDir::Files);
    for (const QString &name : names) {
        const QString copy = m_userFolder + QLatin1Char('/') + name;
        if (!FileExists(copy))
            QFile::copy(shippedFolder() + QLatin1Char('/') + name, copy);
    }
}

// The folder's files in natural order; none when there is no such folder.
QStringList SampleFiles::sampleNames() const
{
    if (!IsFolder(folder()))
        return {};
    return ListMatchingFiles(folder(), QStringLiteral("*.*"));
}

void SampleFiles::TakeSampleSnapshot()
{
    copyShippedSamples();
    // Copying first makes the recorded paths point into the folder that folder() now returns.
    const QString samplesFolder = folder();
    QStringList paths;
    const QStringList names = sampleNames();
    for (const QString &name : names)
        paths.append(samplesFolder + QLatin1Char('/') + name);
    m_settings.setSnapshot(ScrambleText(paths.join(Separator), ScrambleKey));
}

QStringList SampleFiles::recordedPaths() const
{
    const QString recorded = UnscrambleText(m_settings.snapshot(), ScrambleKey);
    // Checked first because splitting an empty string would give one empty path.
    if (recorded.isEmpty())
        return {};
    return recorded.split(Separator);
}

int SampleFiles::LoadSampleFiles(FileList &list, Prompts &prompts, FolderOpener &opener)
{
    int added = 0;
    const QStringList paths = recordedPaths();
    for (const QString &path : paths) {
        // Files gone since the snapshot and paths already listed are skipped, so a second load
        // adds nothing.
        if (FileExists(path) && !ListContainsPath(list, path)) {
            list.append(path);
            ++added;
        }
    }
    // The question comes even when nothing was added; a Yes whose folder fails to open is reported
    // with the path.
    if (prompts.askYesNo(QCoreApplication::translate("SampleFiles", SampleFolderQuestion.toUtf8().constData()))
        && !opener.openFolder(folder()))
        prompts.showMessage(
            QCoreApplication::translate("SampleFiles", "The folder could not be opened: %1").arg(folder()));
    return added;
}
