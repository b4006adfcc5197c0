#pragma once

#include <QString>

// Collapses doubled separators that joining a folder and a name can make.
// A path that starts with '/' keeps exactly one; elsewhere each pair of
// adjacent '/' becomes one in a single pass (so "////" gives "//").
[[nodiscard]] QString NormalizeBackslashes(const QString &path);
