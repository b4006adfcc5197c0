#pragma once

#include "HiddenCopyRewrite.h"

// For tests: the step of the rewrite made to fail as the system would, with
// the given errno, so every way out can be shown to leave no file behind.
enum class RewriteStep
{
    None,
    Create,
    Write,
    Close,
    Rename
};

[[nodiscard]] HiddenCopyRewrite RewriteHiddenCopyFailing(const QString &hiddenCopyPath, const QString &source,
                                                         RewriteStep failing, int error);
