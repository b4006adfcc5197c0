/*
 * Closes a file descriptor exactly once. Gives a file's leading bytes either through a read-only
 * private mapping or, when mapping is skipped or fails, through positioned reads into a buffer.
 */
#include "FileBytes.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

bool FileDescriptor::reset()
{
    // Clearing the member first means a second reset, or the destructor after one, closes nothing.
    const int fd = std::exchange(m_fd, -1);
    return fd < 0 || ::close(fd) == 0;
}

int ReadFileStart(int fd, qint64 size, QByteArray &bytes)
{
    if (size > LargestFileRead)
        return EFBIG;
    bytes.resize(qsizetype(size));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        // At end of file: a 60-byte file read with size 100 ends with 60 bytes and returns 0.
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return 0;
}

FileBytes::FileBytes(int fd, qint64 size, Reading reading)
{
    const int populate = reading == Reading::Everything ? MAP_POPULATE : 0;
    // Size zero and sizes above the limit are not mapped. The read path then gives an empty result
    // or EFBIG.
    void *data = size > 0 && size <= LargestFileRead
        ? ::mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE | populate, fd, 0)
        : MAP_FAILED;
    if (data != MAP_FAILED) {
        m_mapped = data;
        m_bytes = {static_cast<const char *>(data), qsizetype(size)};
        return;
    }
    m_error = ReadFileStart(fd, size, m_read);
    // The view points into the member buffer, so it stays valid as long as this object.
    m_bytes = m_read;
}

FileBytes::~FileBytes()
{
    // m_bytes still has the mapped length, so the whole mapping is released.
    if (m_mapped)
        ::munmap(m_mapped, size_t(m_bytes.size()));
}
