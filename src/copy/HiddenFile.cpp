#include "HiddenFile.h"

#include "CleaningCommand.h"

#include "HiddenFileJournal.h"
#include "core/FileHelpers.h"
#include "core/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The suffix stays, as ExifTool writes the type it names; one with a
// pattern code, which ExifTool would expand, is left out.
QString hiddenName(const QFileInfo &source)
{
    const bool patterned = source.suffix().contains(QLatin1Char(CleaningCommand::PatternCode));
    return NewHiddenName(patterned ? QString() : source.suffix());
}

} // namespace

QString NewHiddenName(const QString &suffix)
{
    static_assert(HiddenNameHexDigits == 32, "two 64-bit numbers");
    return QLatin1String(HiddenNamePrefix)
        + QStringLiteral("%1%2.")
              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        + suffix;
}

HiddenFile::HiddenFile(const QString &path)
    : m_path(path)
    , m_native(::nativePath(path))
{
}

HiddenFile HiddenFile::besideSource(const QString &source)
{
    const QFileInfo info(source);
    const HiddenFile file(QDir(info.absolutePath()).filePath(hiddenName(info)));
    HiddenFileJournal::forThisUser().recordMade(file.nativeFolder(), file.nativeName());
    return file;
}

QByteArray HiddenFile::nativeFolder() const
{
    return m_native.left(m_native.lastIndexOf('/'));
}

QByteArray HiddenFile::nativeName() const
{
    return m_native.mid(m_native.lastIndexOf('/') + 1);
}

void HiddenFile::recordGone() const
{
    HiddenFileJournal::forThisUser().recordGone(nativeFolder(), nativeName());
}

void HiddenFile::recordIdentity() const
{
    struct stat info
    {
    };
    if (!isNull() && ::lstat(m_native.constData(), &info) == 0)
        HiddenFileJournal::forThisUser().recordMade(nativeFolder(), nativeName(), quint64(info.st_dev),
                                                    quint64(info.st_ino));
}

QString HiddenFile::fileName() const
{
    return m_path.mid(m_path.lastIndexOf(u'/') + 1);
}

int HiddenFile::handTo(const QByteArray &nativeTo, PlainFiles::Move way) const
{
    const int error = PlainFiles::moveWithoutReplacing(m_native.constData(), nativeTo.constData(), way);
    if (error == 0)
        recordGone();
    return error;
}

std::optional<QString> HiddenFile::moveIntoPlace(const QString &to, PlainFiles::Move way) const
{
    const int error = handTo(::nativePath(to), way);
    if (error == 0)
        return std::nullopt;
    remove();
    if (error == EEXIST)
        return AlreadyExistsReason(to);
    return QCoreApplication::translate("CleanCopy", "Cannot name the copy '%1': %2").arg(to, systemMessage(error));
}

void HiddenFile::remove() const
{
    // A file that cannot be removed now stays recorded for the next start.
    if (!isNull() && (::unlink(m_native.constData()) == 0 || errno == ENOENT))
        recordGone();
}

QString AlreadyExistsReason(const QString &output)
{
    return QCoreApplication::translate("CleanCopy", "'%1' already exists").arg(output);
}
