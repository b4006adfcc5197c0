#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class FileList;
class FolderOpener;
class Prompts;
class SettingsStore;

inline const QString SampleFolderQuestion = QStringLiteral(
    QT_TRANSLATE_NOOP("SampleFiles",
                      "Would you like this software to open the folder where these sample files are stored (so that "
                      "you can view them before working with them)?"));

// The example images in the Samples folder beside the program. Their paths are
// recorded once, on the first start that finds any, and the button loads only
// what was recorded then: the cleaned copies that a run writes into the folder
// later are never offered as samples.
class SampleFiles
{
public:
    // userFolder is where the samples go when the program's own folder is read-only (an
    // installed program): empty means the Samples folder in the user's data folder.
    SampleFiles(SettingsStore &settings, const QString &programFolder, const QString &userFolder = QString());

    // The shipped Samples folder, or the user's copy of it when the shipped one
    // cannot take the cleaned copies that a run writes beside the samples.
    [[nodiscard]] QString folder() const;

    // Records the full paths of the files now in the Samples folder, joined
    // by '|' and scrambled, as "Snapshot". Throws AppError when the setting
    // cannot be written.
    void TakeSampleSnapshot();

    // The recorded paths, in the recorded order; none when nothing is recorded.
    [[nodiscard]] QStringList recordedPaths() const;

    // Appends the recorded files that still exist and are not listed yet, then
    // asks whether to show the Samples folder and shows it on Yes. Returns the
    // number of files appended.
    int LoadSampleFiles(FileList &list, Prompts &prompts, FolderOpener &opener);

private:
    [[nodiscard]] QStringList sampleNames() const;
    [[nodiscard]] QString shippedFolder() const;
    void copyShippedSamples() const;

    SettingsStore &m_settings;
    QString m_programFolder;
    QString m_userFolder;
};
