#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder tree made by a test. Relative paths are bytes, so that names that
// are not valid UTF-8 can be made too; every call returns whether it worked.
class FolderFixture
{
public:
    FolderFixture() { m_dir.setAutoRemove(false); }
    FolderFixture(const FolderFixture &) = delete;
    FolderFixture &operator=(const FolderFixture &) = delete;
    ~FolderFixture()
    {
        // Give unreadable folders back their rights, so that they can be removed.
        for (const QByteArray &folder : std::as_const(m_locked))
            ::chmod(folder.constData(), 0755);
        // By bytes, as QDir cannot remove names that are not valid UTF-8.
        if (m_dir.isValid())
            ::nftw(QFile::encodeName(m_dir.path()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }

    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    [[nodiscard]] QString root() const { return m_dir.path(); }
    [[nodiscard]] QString path(const QString &relative) const { return m_dir.path() + u'/' + relative; }
    [[nodiscard]] QStringList paths(const QStringList &relatives) const
    {
        QStringList result;
        for (const QString &relative : relatives)
            result.append(path(relative));
        return result;
    }
    [[nodiscard]] QByteArray native(const QByteArray &relative) const
    {
        return QFile::encodeName(m_dir.path()) + '/' + relative;
    }

    bool folder(const QByteArray &relative) const { return ::mkdir(native(relative).constData(), 0755) == 0; }
    bool folders(const QList<QByteArray> &relatives) const
    {
        for (const QByteArray &relative : relatives) {
            if (!folder(relative))
                return false;
        }
        return true;
    }
    bool file(const QByteArray &relative, const QByteArray &content = "x") const
    {
        const int fd = ::open(native(relative).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        return ::close(fd) == 0 && written;
    }
    bool files(const QList<QByteArray> &relatives) const
    {
        for (const QByteArray &relative : relatives) {
            if (!file(relative))
                return false;
        }
        return true;
    }
    // A symbolic link at relative whose target is taken as it stands.
    bool link(const QByteArray &target, const QByteArray &relative) const
    {
        return ::symlink(target.constData(), native(relative).constData()) == 0;
    }
    bool fifo(const QByteArray &relative) const { return ::mkfifo(native(relative).constData(), 0644) == 0; }
    bool lock(const QByteArray &relative)
    {
        m_locked.append(native(relative));
        return ::chmod(m_locked.last().constData(), 0) == 0;
    }

private:
    static int removeEntry(const char *path, const struct stat *, int, struct FTW *)
    {
        ::remove(path);
        return 0;
    }

    QTemporaryDir m_dir;
    QList<QByteArray> m_locked;
};
