/*
 * Manages the sample files. It finds the folder they live in, records their paths in the settings
 * as a scrambled snapshot, and adds the recorded files back to a file list. The shipped Samples
 * folder beside the program is used when it is writable or absent; otherwise a per-user folder is
 * used, which copyShippedSamples fills. LoadSampleFiles reads only the stored snapshot and not the
 * folder, so it adds files only after TakeSampleSnapshot has run. naturalLess sets the order of
 * the snapshot.
 */
#include "SampleFiles.h"

#include "FolderOpener.h"
#include "Prompts.h"
#include "Scramble.h"
#include "SettingsStore.h"
#include "filelist/FileList.h"
#include "filelist/PathHelpers.h"
#include "run/ToolFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>
#include <algorithm>

namespace {

// The same key is passed to ScrambleText and UnscrambleText, so the two calls must keep sharing
// it.
const QString ScrambleKey = QStringLiteral("tormelid");
// Paths are joined with this character when stored and split on it when read back.
constexpr QChar Separator = u'|';

// The next run of digits or of other characters, starting at position.
QStringView chunkAt(QStringView text, qsizetype position)
{
    // The caller must give a position inside the text; the run ends at the first character whose
    // digit-ness differs, so "photo10a" at position 5 gives "10".
    const bool digits = text[position].isDigit();
    qsizetype end = position;
    while (end < text.size() && text[end].isDigit() == digits)
        ++end;
    return text.mid(position, end - position);
}

int compareNumbers(QStringView a, QStringView b)
{
    // Leading zeros are stripped but one digit is kept, so "000" becomes "0"; a longer digit run
    // is then the larger number, and runs of equal length compare digit by digit, so "007" against
    // "10" becomes "7" against "10" and comes first.
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Natural order, as file managers list names: "photo2" before "photo10",
// letters without regard to case, the same in every locale.
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringView left = chunkAt(a, i);
        const QStringView right = chunkAt(b, j);
        // Only two digit runs compare as numbers; a digit run against letters, or two letter runs,
        // compare as text without regard to case.
        const bool numbers = left.front().isDigit() && right.front().isDigit();
        const int order = numbers ? compareNumbers(left, right) : left.compare(right, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        i += left.size();
        j += right.size();
    }
    // When one name runs out of chunks first it sorts first, so "photo" comes before "photo2".
    if (i < a.size() || j < b.size())
        return j < b.size();
    // Names that are equal under these rules, such as "Photo1" and "photo01", fall back to a plain
    // comparison, so their order does not depend on the order in which they were listed.
    return a < b;
}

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
    // The shipped folder is used when it does not exist or when it can be both written and
    // entered; only an existing shipped folder without that access sends the samples to the user
    // folder.
    if (!IsFolder(shipped) || ::access(QFile::encodeName(shipped).constData(), W_OK | X_OK) == 0)
        return shipped;
    return m_userFolder;
}

// Samples already copied are kept as they are: the user may have looked at or changed them.
void SampleFiles::copyShippedSamples() const
{
    // Nothing is copied when the shipped folder is the one in use, and a user folder that cannot
    // be made skips the copy without an error.
    if (folder() == shippedFolder() || !QDir().mkpath(m_userFolder))
        return;
    const QStringList names = QDir(shippedFolder()).entryList(QDir::Files);
    for (const QString &name : names) {
        const QString copy = m_userFolder + QLatin1Char('/') + name;
        if (!FileExists(copy))
            QFile::copy(shippedFolder() + QLatin1Char('/') + name, copy);
    }
}

// The folder's files (not folders, not hidden ones) in natural order.
QStringList SampleFiles::sampleNames() const
{
    // NoSort, because naturalLess sorts the list right after; the filter has no QDir::Hidden, so
    // hidden files are left out.
    QStringList names = QDir(folder()).entryList(QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end(), naturalLess);
    return names;
}

void SampleFiles::TakeSampleSnapshot()
{
    copyShippedSamples();
    const QString samplesFolder = folder();
    QStringList paths;
    const QStringList names = sampleNames();
    for (const QString &name : names)
        paths.append(samplesFolder + QLatin1Char('/') + name);
    // Full paths, in natural order, are joined with the separator and stored scrambled, replacing
    // any earlier snapshot.
    m_settings.setSnapshot(ScrambleText(paths.join(Separator), ScrambleKey));
}

QStringList SampleFiles::recordedPaths() const
{
    const QString recorded = UnscrambleText(m_settings.snapshot(), ScrambleKey);
    // An empty snapshot gives no paths; splitting an empty string would otherwise give one empty
    // path.
    if (recorded.isEmpty())
        return {};
    return recorded.split(Separator);
}

int SampleFiles::LoadSampleFiles(FileList &list, Prompts &prompts, FolderOpener &opener)
{
    int added = 0;
    const QStringList paths = recordedPaths();
    for (const QString &path : paths) {
        // Recorded paths that no longer exist or are already in the list are skipped, so added
        // counts only the paths actually appended.
        if (FileExists(path) && !ListContainsPath(list, path)) {
            list.append(path);
            ++added;
        }
    }
    // The folder question is asked whatever was added; a folder that fails to open is reported
    // with its path.
    if (prompts.askYesNo(SampleFolderQuestion) && !opener.openFolder(folder()))
        prompts.showMessage(QStringLiteral("The folder could not be opened: %1").arg(folder()));
    return added;
}
