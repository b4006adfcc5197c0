/*
 * Makes hidden names and the HiddenFile objects that stand for them, beside a source photo. Each
 * name is recorded as made in the user's journal before any object for it is returned, and struck
 * as gone only once the file has been moved away or removed. A caller gets a HiddenFile from
 * besideSource, lets another program write there, may add the file's device and inode with
 * recordIdentity, then calls moveIntoPlace or remove. moveIntoPlace reopens the name without
 * following links, checks it is still the checked regular file, moves it without replacing, and
 * then confirms that the same device and inode now have the target name.
 */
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
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The suffix stays, as ExifTool writes the type it names; one with a
// pattern code, which ExifTool would expand, is left out, and so is "webp":
// ExifTool 12.57 refuses to write a WebP under that ending, and writes it
// under none.
QString hiddenName(const QFileInfo &source)
{
    // A suffix of "JPG" is kept as it is; for "a.webp" the suffix is empty, so the hidden name
    // ends in its dot.
    const QString suffix = source.suffix();
    const bool patterned = suffix.contains(QLatin1Char(CleaningCommand::PatternCode));
    const bool webp = suffix.compare(QLatin1String("webp"), Qt::CaseInsensitive) == 0;
    return NewHiddenName(patterned || webp ? QString() : suffix);
}

} // namespace

QString NewHiddenStem()
{
    // Each 64-bit number is padded with '0' to 16 hex digits, so a value of 255 gives
    // "00000000000000ff" and the stem always holds 32 digits.
    static_assert(HiddenNameHexDigits == 32, "two 64-bit numbers");
    return QLatin1String(HiddenNamePrefix)
        + QStringLiteral("%1%2.")
              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

QString NewHiddenName(const QString &suffix)
{
    return NewHiddenStem() + suffix;
}

HiddenFile::HiddenFile(const QString &path)
    : m_path(path)
    , m_native(::nativePath(path))
{
}

HiddenFile HiddenFile::besideSource(const QString &source)
{
    const QFileInfo info(source);
    return recordedBeside(info, hiddenName(info));
}

HiddenFile HiddenFile::besideSource(const QString &source, const QString &stem)
{
    const QFileInfo info(source);
    return recordedBeside(info, stem + info.fileName());
}

HiddenFile HiddenFile::recordedBeside(const QFileInfo &source, const QString &name)
{
    // The name is written to the journal here, before the object exists for anyone to write a file
    // under it.
    const HiddenFile file(QDir(source.absolutePath()).filePath(name));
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

std::optional<FileIdentity> HiddenFile::recordIdentity() const
{
    struct stat info
    {
    };
    // lstat does not follow a link at the name; the device and inode recorded let the next start
    // remove that file and no other.
    if (isNull() || ::lstat(m_native.constData(), &info) != 0)
        return std::nullopt;
    HiddenFileJournal::forThisUser().recordMade(nativeFolder(), nativeName(), quint64(info.st_dev),
                                                quint64(info.st_ino));
    return FileIdentity::of(info);
}

QString HiddenFile::fileName() const
{
    return m_path.mid(m_path.lastIndexOf(u'/') + 1);
}

int HiddenFile::handTo(const QByteArray &nativeTo, PlainFiles::Move way) const
{
    const int error = PlainFiles::moveWithoutReplacing(m_native.constData(), nativeTo.constData(), way);
    // The name is struck only after a successful move; on failure it stays recorded as this
    // object's.
    if (error == 0)
        recordGone();
    return error;
}

namespace {

// The regular file at path, not followed, while it is the checked one.
std::optional<struct stat> checkedFileAt(const QByteArray &path, const FileIdentity &checked)
{
    // O_NONBLOCK keeps a FIFO put at the name from stalling the open; S_ISREG then rejects it.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info
    {
    };
    const bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && FileIdentity::of(info).sameBytes(checked);
    ::close(fd);
    return same ? std::optional<struct stat>(info) : std::nullopt;
}

QString changedReason()
{
    return QCoreApplication::translate("CleanCopy",
                                       "Another program changed the copy before it got its name, so it was removed");
}

} // namespace

std::optional<QString> HiddenFile::moveIntoPlace(const QString &to, const FileIdentity &checked,
                                                 PlainFiles::Move way) const
{
    const std::optional<struct stat> held = checkedFileAt(m_native, checked);
    // The file at the hidden name is no longer the checked one, so it is removed rather than
    // named.
    if (!held) {
        remove();
        return changedReason();
    }
    const QByteArray nativeTo = ::nativePath(to);
    const int error = handTo(nativeTo, way);
    if (error == 0) {
        // Swapped between the look and the move: what now has the copy's
        // name is not the checked file, and it goes.
        struct stat named
        {
        };
        // Compared with the device and inode seen at the check, not with the checked identity
        // again.
        if (::lstat(nativeTo.constData(), &named) == 0 && named.st_dev == held->st_dev && named.st_ino == held->st_ino)
            return std::nullopt;
        ::unlink(nativeTo.constData());
        return changedReason();
    }
    // The move failed and the file is still here, so it is removed; EEXIST means the target name
    // was taken, since the move never replaces.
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
