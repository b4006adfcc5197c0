#include "HiddenCopyRewrite.h"

#include "FileBytes.h"
#include "HiddenCopyRewriteSteps.h"
#include "HiddenFile.h"
#include "HiddenFileJournal.h"
#include "core/SystemError.h"
#include "image/CleanImage.h"
#include "image/CopyLogging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Fault
{
    RewriteStep step = RewriteStep::None;
    int error = 0;
    bool inPlace = true; // whether the copy may be rewritten in place

    // True, with errno set, when this step is one made to fail.
    [[nodiscard]] bool at(RewriteStep here) const
    {
        const bool twoSteps = step == RewriteStep::LaterWriteThenEmptying
            && (here == RewriteStep::LaterWrite || here == RewriteStep::LaterWriteThenEmptying);
        if (step != here && !twoSteps)
            return false;
        errno = error;
        return true;
    }
};

QString failure(const char *text, int error)
{
    return QCoreApplication::translate("HiddenCopyRewrite", text).arg(systemMessage(error));
}

// Why the clean copy could not be read.
QString readFailure(int error)
{
    if (error == EFBIG)
        return QCoreApplication::translate("HiddenCopyRewrite", "The clean copy is too large to check");
    return failure(QT_TRANSLATE_NOOP("HiddenCopyRewrite", "Cannot read the clean copy: %1"), error);
}

// Written in steps of 64 KB: one write of a whole photo cost the kernel
// about twice as much time here as the same bytes in steps.
constexpr qsizetype WriteStep = 65536;

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

struct Folder
{
    int fd;
    QByteArray path;
};

// The proof, of the bytes as they were written. The coded data written from
// the walked bytes is not read again, so most of a photo's pages are never
// mapped.
QString proven(int fd, qint64 size, const ComposedBytes &composed)
{
    const FileBytes written(fd, size, FileBytes::Reading::Parts);
    return written.error() == 0 ? ProveComposedCopy(written.bytes(), &composed) : readFailure(written.error());
}

// Puts the file at `from` in the place of the one at `to`, leaving that one
// at `from` where the system can swap them: renaming over a file makes ext4
// write the new one out at once, which cost the run a quarter of a
// millisecond a copy.
bool exchange(int folder, const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0;
}

// How the composed pieces can be written over the file they were composed
// from without a piece reading bytes already written: when every span moves
// the same way (or stays), from the end when they move towards it, from the
// start when they move towards the start.
enum class InPlaceOrder
{
    None,
    FromTheEnd,
    FromTheStart
};

InPlaceOrder inPlaceOrder(const ComposedBytes &composed, QByteArrayView from)
{
    bool later = false;
    bool earlier = false;
    qsizetype at = 0;
    qsizetype readUpTo = 0;
    for (const QByteArrayView piece : composed.views()) {
        const qsizetype source = piece.data() - from.data();
        if (piece.data() >= from.data() && source < from.size()) {
            if (source < readUpTo)
                return InPlaceOrder::None;
            readUpTo = source + piece.size();
            later = later || at > source;
            earlier = earlier || at < source;
        }
        at += piece.size();
    }
    if (later && earlier)
        return InPlaceOrder::None;
    return later ? InPlaceOrder::FromTheEnd : InPlaceOrder::FromTheStart;
}

// Writes the pieces at their places in the file, in the given order, each
// through a bounce buffer (in place, a piece may overlap its own place), and
// cuts the file where they end. `touched` says whether any byte changed.
bool writePieces(int fd, const ComposedBytes &composed, InPlaceOrder order, const Fault &fault, bool &touched)
{
    const QList<QByteArrayView> pieces = composed.views();
    QList<qsizetype> places;
    qsizetype at = 0;
    for (const QByteArrayView piece : pieces) {
        places.append(at);
        at += piece.size();
    }
    QByteArray bounce(WriteStep, Qt::Uninitialized);
    const bool fromTheEnd = order == InPlaceOrder::FromTheEnd;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qsizetype index = fromTheEnd ? pieces.size() - 1 - i : i;
        const QByteArrayView piece = pieces.at(index);
        for (qsizetype step = 0; step < piece.size(); step += WriteStep) {
            const qsizetype size = qMin(WriteStep, piece.size() - step);
            const qsizetype offset = fromTheEnd ? piece.size() - step - size : step;
            std::memcpy(bounce.data(), piece.data() + offset, size_t(size));
            for (qsizetype done = 0; done < size;) {
                if (fault.at(touched ? RewriteStep::LaterWrite : RewriteStep::Write))
                    return false;
                const ssize_t wrote = ::pwrite(fd, bounce.constData() + done, size_t(size - done),
                                               off_t(places.at(index) + offset + done));
                if (wrote < 0 && errno == EINTR)
                    continue;
                if (wrote <= 0)
                    return false;
                touched = true;
                done += wrote;
            }
        }
    }
    return ::ftruncate(fd, off_t(composed.size())) == 0;
}

// Rewrites the hidden copy in place, which spares the system a second file
// of the photo's size to fill and the first one to free. False, with nothing
// written, when it cannot: the pieces cross, the file has another name, or
// it cannot be opened for writing (its mode may not let its owner write). A copy that fails once
// bytes of it changed is emptied, so that nothing can take it for ExifTool's
// or the composed one; `emptied` is then the file left. One that cannot be
// emptied is removed.
bool rewriteInPlace(const Folder &at, const QByteArray &name, const struct stat &read, QByteArrayView from,
                    const ComposedBytes &composed, const Fault &fault, QString &problem, struct stat &written,
                    std::optional<FileIdentity> &emptied)
{
    const InPlaceOrder order = inPlaceOrder(composed, from);
    if (!fault.inPlace || order == InPlaceOrder::None)
        return false;
    FileDescriptor file(::openat(at.fd, name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat now
    {
    };
    // A file with another name besides the hidden one is someone's file too:
    // writing it in place would change that one, so it is written beside.
    if (file.get() < 0 || ::fstat(file.get(), &now) != 0 || !sameFile(now, read) || now.st_nlink != 1)
        return false;
    bool touched = false;
    if (!writePieces(file.get(), composed, order, fault, touched) || ::fstat(file.get(), &written) != 0)
        problem = failure(QT_TRANSLATE_NOOP("HiddenCopyRewrite", "Cannot write the clean copy: %1"), errno);
    else
        problem = proven(file.get(), written.st_size, composed);
    // A network file system may report a failed write only when the file is
    // closed; closing a duplicate asks it while the file can still be emptied.
    if (problem.isEmpty() && (fault.at(RewriteStep::Close) || ::close(::dup(file.get())) != 0))
        problem = failure(QT_TRANSLATE_NOOP("HiddenCopyRewrite", "Cannot write the clean copy: %1"), errno);
    if (problem.isEmpty()
        && (::fstatat(at.fd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, read)))
        problem = QCoreApplication::translate("HiddenCopyRewrite", "The copy was replaced while it was checked");
    if (!problem.isEmpty() && touched) {
        if (!fault.at(RewriteStep::LaterWriteThenEmptying) && ::ftruncate(file.get(), 0) == 0
            && ::fstat(file.get(), &now) == 0)
            emptied = FileIdentity::of(now);
        else if (::fstatat(at.fd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, read))
            ::unlinkat(at.fd, name.constData(), 0); // what cannot be emptied must not stay to be read again
    }
    return true;
}

// Writes the composed copy beside the hidden copy, proves the file written,
// and puts it in the hidden copy's place.
QString replace(const Folder &at, const QByteArray &name, const struct stat &read, const ComposedBytes &composed,
                const Fault &fault, struct stat &written)
{
    const int folder = at.fd;
    const QByteArray temporary = QFile::encodeName(NewHiddenName(QStringLiteral("rewrite")));
    HiddenFileJournal &journal = HiddenFileJournal::forThisUser();
    journal.recordMade(at.path, temporary);
    const mode_t mode = read.st_mode & 0777;
    FileDescriptor file(
        fault.at(RewriteStep::Create)
            ? -1
            : ::openat(folder, temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file.get() < 0)
        return failure(QT_TRANSLATE_NOOP("HiddenCopyRewrite", "Cannot write the clean copy: %1"), errno);
    QString problem;
    struct stat now
    {
    };
    // Not synced: the copy is as durable as the one ExifTool wrote, and
    // waiting for the disk here held the work ahead for milliseconds a copy.
    bool touched = false; // a new file: nothing of anyone's to spoil
    if (::fchmod(file.get(), mode) != 0
        || !writePieces(file.get(), composed, InPlaceOrder::FromTheStart, fault, touched)
        || ::fstat(file.get(), &written) != 0)
        problem = failure(QT_TRANSLATE_NOOP("HiddenCopyRewrite", "Cannot write the clean copy: %1"), errno);
    else
        problem = proven(file.get(), written.st_size, composed);
    // A network file system may report a failed write only here.
    if (problem.isEmpty() && (fault.at(RewriteStep::Close) || !file.reset()))
        problem = failure(QT_TRANSLATE_NOOP("HiddenCopyRewrite", "Cannot write the clean copy: %1"), errno);
    if (problem.isEmpty()
        && (::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, read)))
        problem = QCoreApplication::translate("HiddenCopyRewrite", "The copy was replaced while it was checked");
    if (problem.isEmpty() && (fault.at(RewriteStep::Rename) || !exchange(folder, temporary, name)))
        problem = failure(QT_TRANSLATE_NOOP("HiddenCopyRewrite", "Cannot replace the copy: %1"), errno);
    // Once exchanged, the temporary name holds ExifTool's output.
    if (::unlinkat(folder, temporary.constData(), 0) == 0 || errno == ENOENT)
        journal.recordGone(at.path, temporary);
    return problem;
}

// The photo's look, read from its own bytes; an empty look when it cannot be
// read (the copy then gets none, and the read-back still judges it). A
// JPEG's look lies before its image data, so its head is read first and the
// rest only when the head does not reach the image data.
ImageLook lookOf(const QString &source)
{
    constexpr qint64 Head = 256 * 1024;
    const FileDescriptor file(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info
    {
    };
    QByteArray bytes;
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)
        || ReadFileStart(file.get(), qMin<qint64>(info.st_size, Head), bytes) != 0)
        return {};
    const bool whole = bytes.size() >= info.st_size;
    if (!whole && DetectImageFormat(bytes) == ImageFormat::Jpeg) {
        const StructureRead head = ReadJpegStructure(bytes, WalkDepth::UpToImageData);
        if (head.ok())
            return ReadImageLook(bytes, head.structure);
    }
    if (!whole && ReadFileStart(file.get(), info.st_size, bytes) != 0)
        return {};
    return ReadImageLook(bytes);
}

HiddenCopyRewrite rewrite(const QString &path, const QString &source, const Fault &fault,
                          const HiddenCopyRewrite *earlier)
{
    HiddenCopyRewrite result;
    const qsizetype cut = path.lastIndexOf(u'/') + 1;
    const QString name = path.mid(cut);
    if (!name.startsWith(QLatin1String(HiddenNamePrefix)) || name.size() == HiddenNamePrefixLength) {
        result.error =
            QCoreApplication::translate("HiddenCopyRewrite", "'%1' is not a copy this program made").arg(path);
        return result;
    }
    const FileDescriptor folder(
        ::open(cut > 0 ? QFile::encodeName(path.left(cut)).constData() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray nativeName = QFile::encodeName(name);
    const FileDescriptor file(folder.get() < 0 ? -1
                                               : ::openat(folder.get(), nativeName.constData(),
                                                          O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat info
    {
    };
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        result.error = failure(QT_TRANSLATE_NOOP("HiddenCopyRewrite", "Cannot open the clean copy: %1"), errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = QCoreApplication::translate("HiddenCopyRewrite", "The clean copy is not a regular file");
        return result;
    }
    if (earlier && earlier->left && earlier->left->sameBytes(FileIdentity::of(info)))
        return *earlier;
    const FileBytes output(file.get(), info.st_size); // ExifTool's
    const QByteArrayView bytes = output.bytes();
    if (output.error() != 0)
        result.error = readFailure(output.error());
    if (result.ok()) {
        qCDebug(lcCopy) << "composing" << path;
        const CleanedImage composed = ComposeCopy(bytes, lookOf(source));
        if (!composed.ok())
            result.error = composed.error;
        else if (!composed.changed)
            result.error = ProveComposedCopy(bytes);
        result.removed = composed.removed;
        struct stat written = info;
        const Folder at{folder.get(), QFile::encodeName(QFileInfo(path).absolutePath())};
        std::optional<FileIdentity> emptied;
        if (result.ok() && composed.changed
            && !rewriteInPlace(at, nativeName, info, bytes, composed.bytes, fault, result.error, written, emptied))
            result.error = replace(at, nativeName, info, composed.bytes, fault, written);
        result.rewritten = composed.changed && result.ok();
        if (result.ok())
            result.left = FileIdentity::of(written);
        else
            result.left = emptied;
    }
    if (!result.ok())
        result.removed.clear();
    return result;
}

} // namespace

HiddenCopyRewrite RewriteHiddenCopy(const QString &hiddenCopyPath, const QString &source,
                                    const HiddenCopyRewrite *earlier)
{
    return rewrite(hiddenCopyPath, source, {}, earlier);
}

HiddenCopyRewrite RewriteHiddenCopyFailing(const QString &hiddenCopyPath, const QString &source, RewriteStep failing,
                                           int error, RewriteWay way)
{
    return rewrite(hiddenCopyPath, source, {failing, error, way == RewriteWay::InPlaceWhereItCan}, nullptr);
}
