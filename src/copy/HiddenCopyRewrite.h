#pragma once

#include "core/FileIdentity.h"
#include "image/StructureFindings.h"

#include <QList>
#include <QString>

#include <optional>

// What became of a hidden copy composed and proven by the program.
struct HiddenCopyRewrite
{
    QString error; // why the copy cannot be kept (translated)
    bool rewritten = false; // the hidden file now holds the composed copy
    QList<StructureFinding> removed; // what ExifTool's copy held that the composed copy does not
    // The file the check left at the hidden name: the clean copy when the
    // check passed, the emptied one when a rewrite in place failed.
    std::optional<FileIdentity> left;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Composes the clean copy from the hidden file ExifTool wrote (the program
// owns it: ".kelvane-<hex>.<suffix>", as HiddenFile names it) and the look
// read from the photo at `source` (ComposeCopy), writes it in the hidden
// file's place and proves the bytes written (ProveComposedCopy). Nothing is
// written when the copy already is what composing gives. The hidden name
// must still be the file that was read, and a link there is never followed.
//
// The copy is rewritten in place where its pieces allow (the coded data moves
// by the few bytes the look adds or what went frees); a failure after its
// first changed byte empties it, as nothing may take it for a copy. Otherwise
// a new hidden file is written beside it (O_CREAT | O_EXCL | O_NOFOLLOW, the
// same permission bits) and swapped into its place; a failure removes the new
// file and leaves the hidden file as it was. Either way the reason comes
// back: a copy that cannot be composed and proven must not be given its name.
//
// A copy composed before (earlier, as that left it) that is still the very
// file it left (device, inode, size, modification time: a rename or a mode
// change touches none of them) is not read again, and the earlier result
// stands, what it removed or why it failed included.
[[nodiscard]] HiddenCopyRewrite RewriteHiddenCopy(const QString &hiddenCopyPath, const QString &source,
                                                  const HiddenCopyRewrite *earlier = nullptr);
