#pragma once

#include "StructureFindings.h"

#include <QList>
#include <QString>

// What became of a hidden copy checked by the structural reader.
struct HiddenCopyRewrite
{
    QString error; // why the copy cannot be kept (translated); the hidden file was left as it was
    bool rewritten = false; // the hidden file was replaced by a clean one
    QList<StructureFinding> removed; // what the copy held outside the allow-list, now gone

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Checks the hidden copy the program owns (".kelvane-<hex>.<suffix>", as
// HiddenFile names it) with the structural reader and, when it holds
// anything outside the allow-list, replaces it atomically with CleanImage's
// result: a new hidden file beside it (O_CREAT | O_EXCL | O_NOFOLLOW, the
// same permission bits), written, synced, then renamed over the hidden name,
// which must still be the file that was read. Nothing is written when the
// copy is already clean. On any failure the new file is removed, the hidden
// file is left as it was, and the reason comes back: a copy the reader cannot
// walk must not be given its name. Never follows a link at the hidden name.
[[nodiscard]] HiddenCopyRewrite RewriteHiddenCopy(const QString &hiddenCopyPath);
