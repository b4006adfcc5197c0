#pragma once

// What the tests of the command line share: the built program (KELVANE_PROGRAM)
// run without a display in a folder tree of the test's own, made anew for each
// test function, and what it wrote and said.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

class CommandLineFixture
{
protected:
    struct Result
    {
        int status = -1;
        QStringList out;
        QStringList err;
        QByteArray rawOut;
    };
    struct Options
    {
        QString language;
        QByteArray input; // standard input
        bool asOtherUser = false; // as nobody, when the test runs as root
    };

    // For the test's init() and cleanup().
    void makeTree()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_photos = m_root->filePath(QStringLiteral("photos"));
        m_temp = m_root->filePath(QStringLiteral("temp"));
        for (const QString &folder : {QStringLiteral("photos/deeper"), QStringLiteral("home"), QStringLiteral("temp")})
            QVERIFY(QDir(m_root->path()).mkpath(folder));
    }

    // By bytes, as QDir cannot remove names that are not valid UTF-8.
    void removeTree()
    {
        ::chmod(QFile::encodeName(m_photos + QStringLiteral("/locked")).constData(), 0755);
        ::nftw(QFile::encodeName(m_root->path()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
        m_root.reset();
    }

    void copyCorpus(const QString &name, const QString &as)
    {
        const QString target = m_photos + u'/' + as;
        QVERIFY2(QFile::copy(QStringLiteral(KELVANE_CORPUS "/") + name, target), qPrintable(target));
    }

    // Every file below the photos folder, relative to it, sorted.
    [[nodiscard]] QStringList tree() const
    {
        QStringList files;
        QDirIterator it(m_photos, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(m_photos).relativeFilePath(it.next()));
        files.sort();
        return files;
    }

    [[nodiscard]] Result run(const QStringList &arguments, const QString &language = QString())
    {
        Options options;
        options.language = language;
        return run(arguments, options);
    }

    // A file below the photos folder; the name is bytes, so it need not be UTF-8.
    void writeFile(const QByteArray &relative, const QByteArray &content)
    {
        const QByteArray path = QFile::encodeName(m_photos) + '/' + relative;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY2(fd >= 0, path.constData());
        QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
        QCOMPARE(::close(fd), 0);
    }

    // No display, the given language, and a home and TEMP of the test's own.
    [[nodiscard]] QProcessEnvironment environment(const QString &language) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.remove(QStringLiteral("LANGUAGE"));
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("HOME"), m_root->filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root->filePath(QStringLiteral("home/.config")));
        environment.insert(QStringLiteral("TEMP"), m_temp);
        environment.insert(QStringLiteral("TMPDIR"), m_root->filePath(QStringLiteral("temp")));
        return environment;
    }

    [[nodiscard]] Result run(const QStringList &arguments, const Options &options)
    {
        QProcess process;
        process.setProcessEnvironment(environment(options.language));
        process.setWorkingDirectory(m_photos);
        if (options.asOtherUser) {
            // Rights that keep root out keep nobody out: the tree is opened to nobody.
            for (const QString &folder : {m_root->path(), m_photos, m_photos + QStringLiteral("/deeper"), m_temp,
                                          m_root->filePath(QStringLiteral("home"))})
                ::chmod(QFile::encodeName(folder).constData(), folder == m_root->path() ? 0755 : 01777);
            process.start(QStringLiteral("setpriv"),
                          QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                      QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                      QStringLiteral(KELVANE_PROGRAM)}
                              + arguments);
        } else {
            process.start(QStringLiteral(KELVANE_PROGRAM), arguments);
        }
        process.write(options.input);
        process.closeWriteChannel();
        if (!process.waitForFinished(120000))
            qWarning("kelvane did not finish");
        Result result;
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        const auto lines = [](const QByteArray &bytes) {
            return QString::fromLocal8Bit(bytes).split(u'\n', Qt::SkipEmptyParts);
        };
        result.rawOut = process.readAllStandardOutput();
        result.out = lines(result.rawOut);
        result.err = lines(process.readAllStandardError());
        return result;
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_photos;
    QString m_temp; // the run's TEMP

private:
    static int removeEntry(const char *path, const struct stat *, int, struct FTW *)
    {
        ::remove(path);
        return 0;
    }
};
