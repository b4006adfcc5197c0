#pragma once

#include <QtGlobal>

#include <sys/stat.h>
#include <sys/types.h>

// A file as a later look knows it again: which file it is (device and inode)
// and what was last done to it (size, permission bits, modification and
// change times in nanoseconds).
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    mode_t mode = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    [[nodiscard]] static FileIdentity of(const struct stat &info);

    // The very file, untouched since.
    bool operator==(const FileIdentity &other) const
    {
        return sameBytes(other) && mode == other.mode && changed == other.changed;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
    // The very file with the same bytes: a rename or a change of its mode
    // touches only the change time and the mode.
    [[nodiscard]] bool sameBytes(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && modified == other.modified;
    }
};
