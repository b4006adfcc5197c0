/*
 * Reads one folder in a single readdir pass and splits its entries into subfolder names and a
 * packed byte list of everything else. Each entry's type comes from d_type when the file system
 * fills it in, otherwise from fstatat against the open directory. An entry whose type cannot be
 * found is left out of both lists. readDirectory returns 0 or the errno that stopped it, keeping
 * what it read before.
 */
#include "DirectoryReader.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace {

bool isDotOrDotDot(const char *name)
{
    // Only exactly "." and ".." are skipped; ".hidden" or "..x" are real entries.
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The entry's own type; DT_UNKNOWN (some file systems) costs one fstatat.
std::optional<EntryType> entryType(DIR *dir, const dirent *entry)
{
    switch (entry->d_type) {
    case DT_REG:
        return EntryType::Regular;
    case DT_DIR:
        return EntryType::Folder;
    case DT_LNK:
        return EntryType::Link;
    case DT_FIFO:
        return EntryType::Pipe;
    case DT_SOCK:
        return EntryType::Socket;
    case DT_CHR:
    case DT_BLK:
        return EntryType::Device;
    default:
        break;
    }
    struct stat info = {};
    // AT_SYMLINK_NOFOLLOW types a link as Link, so a link to a folder never lands among the
    // folders.
    if (::fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return typeOf(info.st_mode);
}

void addFile(QByteArray &files, EntryType type, const char *name)
{
    files.append(static_cast<char>(type));
    // The length plus one copies the terminating NUL that forEachFile uses to end each name; a
    // regular "a.jpg" packs as 'f' then "a.jpg" then NUL, 7 bytes.
    files.append(name, qsizetype(std::strlen(name)) + 1);
}

} // namespace

EntryType typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryType::Regular;
    if (S_ISDIR(mode))
        return EntryType::Folder;
    if (S_ISLNK(mode))
        return EntryType::Link;
    if (S_ISFIFO(mode))
        return EntryType::Pipe;
    if (S_ISSOCK(mode))
        return EntryType::Socket;
    // Whatever matched none of the tests above, character and block devices included, counts as
    // Device.
    return EntryType::Device;
}

int readDirectory(const QByteArray &nativeFolder, DirectoryContents &contents)
{
    DIR *dir = ::opendir(nativeFolder.constData());
    if (!dir)
        return errno;
    int failure = 0;
    for (;;) {
        // readdir returns null both at the end and on failure; with errno cleared first, 0
        // afterwards means the listing simply ended.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            failure = errno;
            break;
        }
        if (isDotOrDotDot(entry->d_name))
            continue;
        const std::optional<EntryType> type = entryType(dir, entry);
        // An empty optional equals no EntryType and is false, so an entry whose fstatat failed is
        // skipped by both branches.
        if (type == EntryType::Folder)
            contents.folders.append(QByteArray(entry->d_name));
        else if (type)
            addFile(contents.files, *type, entry->d_name);
    }
    ::closedir(dir);
    return failure;
}
