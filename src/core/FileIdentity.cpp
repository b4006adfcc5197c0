/*
 * Fills a FileIdentity from one stat result.
 */
#include "FileIdentity.h"

FileIdentity FileIdentity::of(const struct stat &info)
{
    constexpr qint64 Billion = 1000000000;
    // Only the permission bits are kept, and times become nanoseconds, so 5 s and 250 ns give
    // 5000000250.
    return {info.st_dev,
            info.st_ino,
            info.st_size,
            mode_t(info.st_mode & 07777),
            qint64(info.st_mtim.tv_sec) * Billion + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * Billion + info.st_ctim.tv_nsec};
}
