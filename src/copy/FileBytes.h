#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <utility>

// An open file descriptor, closed with this.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor() { reset(); }
    [[nodiscard]] int get() const { return m_fd; }
    // Closes now; false (errno set) when close reports a failed write.
    bool reset();

private:
    int m_fd;
};

// The largest file read whole: 4 GB.
constexpr qint64 LargestFileRead = qint64(4) << 30;

// Reads the file's first `size` bytes into `bytes`, from its start whatever
// its offset (fewer when it is shorter). Returns 0 or the errno; EFBIG for a
// size over LargestFileRead.
[[nodiscard]] int ReadFileStart(int fd, qint64 size, QByteArray &bytes);

// A file's first `size` bytes: mapped without copying them where the system
// allows, read otherwise. Only for files the program reads as they stand:
// a mapping may show a later change of the file.
class FileBytes
{
public:
    enum class Reading
    {
        Everything, // every page is mapped at once
        Parts // pages are mapped as they are read
    };
    FileBytes(int fd, qint64 size, Reading reading = Reading::Everything);
    FileBytes(const FileBytes &) = delete;
    FileBytes &operator=(const FileBytes &) = delete;
    ~FileBytes();

    // 0, or the errno of the read that failed.
    [[nodiscard]] int error() const { return m_error; }
    [[nodiscard]] QByteArrayView bytes() const { return m_bytes; }

private:
    void *m_mapped = nullptr;
    QByteArray m_read;
    QByteArrayView m_bytes;
    int m_error = 0;
};
