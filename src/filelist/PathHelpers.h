#pragma once

#include <QString>

class FileList;

// Collapses doubled separators that joining a folder and a name can make.
// A path that starts with '/' keeps exactly one; elsewhere each pair of
// adjacent '/' becomes one in a single pass (so "////" gives "//").
[[nodiscard]] QString NormalizeBackslashes(const QString &path);

// Exact, case-sensitive comparison with every item of the list.
[[nodiscard]] bool ListContainsPath(const FileList &list, const QString &path);

// True when the path, links followed, names an existing folder. Never fails.
[[nodiscard]] bool IsFolder(const QString &path);
