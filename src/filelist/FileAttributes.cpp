/*
 * Builds an entry's attribute value from lstat of the entry itself, then, for a link, from what
 * the link leads to.
 */
#include "FileAttributes.h"

#include "core/FileHelpers.h"

#include <cerrno>

int readAttributes(const QByteArray &nativePath, int *failure)
{
    std::optional<struct stat> info = statPath(nativePath, Links::DoNotFollow);
    if (!info) {
        if (failure)
            *failure = errno;
        return 0;
    }
    const qsizetype slash = nativePath.lastIndexOf('/');
    // slash is -1 for a bare name, so its first byte is tested; a path ending in '/' is never
    // Hidden.
    const bool hidden = slash + 1 < nativePath.size() && nativePath.at(slash + 1) == '.';
    int value = hidden ? Attribute::Hidden : 0;
    if (S_ISLNK(info->st_mode)) {
        value |= Attribute::ReparsePoint;
        info = statPath(nativePath);
        // A dangling link keeps only Hidden and ReparsePoint, so ".x" gives 2 + 1024 = 1026.
        if (!info)
            return value;
    }
    if (S_ISDIR(info->st_mode))
        value |= Attribute::Directory;
    else if (S_ISREG(info->st_mode))
        value |= Attribute::Archive;
    return value;
}
