#pragma once

#include "HiddenCopyRewrite.h"

// For tests: the step of the rewrite made to fail as the system would, with
// the given errno, so every way out can be shown to leave no file behind.
enum class RewriteStep
{
    None,
    Create, // the new file beside the copy
    Write, // the first write
    LaterWrite, // a write after bytes were written (in place only)
    Close,
    Rename, // the new file into the copy's place
    LaterWriteThenEmptying // in place, a later write and then the emptying of the copy
};

// The copy is rewritten in place unless that cannot be done; Aside writes a
// new file beside it whatever the pieces, as when they cross.
enum class RewriteWay
{
    InPlaceWhereItCan,
    Aside
};

[[nodiscard]] HiddenCopyRewrite RewriteHiddenCopyFailing(const QString &hiddenCopyPath, const QString &source,
                                                         RewriteStep failing, int error,
                                                         RewriteWay way = RewriteWay::InPlaceWhereItCan);
