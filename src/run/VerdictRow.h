#pragma once

#include "copy/FileVerdict.h"
#include "filelist/RowVerdict.h"

// How the list shows a file's verdict: the word's kind, and as details the
// reason of a file without a copy, or what the source carried.
[[nodiscard]] RowVerdict RowVerdictFor(const FileVerdict &verdict);
