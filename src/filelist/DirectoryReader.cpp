#include "DirectoryReader.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The entry's own type; DT_UNKNOWN (some file systems) costs one fstatat.
unsigned char entryType(DIR *dir, const dirent *entry)
{
    if (entry->d_type != DT_UNKNOWN)
        return entry->d_type;
    struct stat info = {};
    if (::fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    if (S_ISDIR(info.st_mode))
        return DT_DIR;
    if (S_ISREG(info.st_mode))
        return DT_REG;
    if (S_ISLNK(info.st_mode))
        return DT_LNK;
    return DT_UNKNOWN;
}

void addFile(QByteArray &files, EntryType type, const char *name)
{
    files.append(static_cast<char>(type));
    files.append(name, qsizetype(std::strlen(name)) + 1);
}

} // namespace

int readDirectory(const QByteArray &nativeFolder, DirectoryContents &contents)
{
    DIR *dir = ::opendir(nativeFolder.constData());
    if (!dir)
        return errno;
    int failure = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            failure = errno;
            break;
        }
        if (isDotOrDotDot(entry->d_name))
            continue;
        const unsigned char type = entryType(dir, entry);
        if (type == DT_DIR)
            contents.folders.append(QByteArray(entry->d_name));
        else if (type == DT_REG)
            addFile(contents.files, EntryType::Regular, entry->d_name);
        else if (type == DT_LNK)
            addFile(contents.files, EntryType::Link, entry->d_name);
    }
    ::closedir(dir);
    return failure;
}
