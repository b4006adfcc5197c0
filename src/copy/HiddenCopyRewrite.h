#pragma once

#include "StructureFindings.h"

#include <QList>
#include <QString>

#include <optional>

#include <sys/types.h>

// The file a check left at the hidden name, as a later check knows it again.
struct CheckedFile
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0; // nanoseconds

    bool operator==(const CheckedFile &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && modified == other.modified;
    }
};

// What became of a hidden copy composed and proven by the program.
struct HiddenCopyRewrite
{
    QString error; // why the copy cannot be kept (translated); the hidden file was left as it was
    bool rewritten = false; // the hidden file was replaced by the composed copy
    QList<StructureFinding> removed; // what ExifTool's copy held that the composed copy does not
    std::optional<CheckedFile> left; // the clean file at the hidden name, when the check passed

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Composes the clean copy from the hidden file ExifTool wrote (the program
// owns it: ".kelvane-<hex>.<suffix>", as HiddenFile names it) and the look
// read from the photo at `source` (ComposeCopy), proves the result
// (ProveComposedCopy), and replaces the hidden file with it atomically: a
// new hidden file beside it (O_CREAT | O_EXCL | O_NOFOLLOW, the same
// permission bits), written, then renamed over the hidden name,
// which must still be the file that was read. Nothing is written when the
// copy already is what composing gives. On any failure the new file is
// removed, the hidden file is left as it was, and the reason comes back: a
// copy that cannot be composed and proven must not be given its name. Never
// follows a link at the hidden name.
//
// A copy composed before (earlier, as that left it) that is still the very
// file it left (device, inode, size, modification time: a rename or a mode
// change touches none of them) is not read again, and the earlier result
// stands, what it removed included.
[[nodiscard]] HiddenCopyRewrite RewriteHiddenCopy(const QString &hiddenCopyPath, const QString &source,
                                                  const HiddenCopyRewrite *earlier = nullptr);
