#pragma once

#include "copy/FileVerdict.h"
#include "filelist/RowVerdict.h"

// How the list shows a file's verdict: the word's kind, and as details the
// failure's reason or what the source carried (with what the copy still holds).
[[nodiscard]] RowVerdict RowVerdictFor(const FileVerdict &verdict);
