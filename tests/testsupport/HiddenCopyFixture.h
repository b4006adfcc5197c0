#pragma once

// What the tests of the hidden copy's rewrite share: copies made in a folder
// of the test's own under the names the program gives its hidden copies, and
// what the folder and a copy's status hold afterwards.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

class HiddenCopyFixture
{
protected:
    static inline const QByteArray Planted{"PLANTED-5K2"};

    // Empty when the copy cannot be written.
    QString hiddenCopy(const QByteArray &bytes, const char *suffix, mode_t mode = 0600)
    {
        const QString path =
            m_folder.filePath(QStringLiteral(".kelvane-%1.%2")
                                  .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                                  .arg(QLatin1String(suffix)));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        file.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }

    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    static struct stat statusOf(const QString &path)
    {
        struct stat info
        {
        };
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info;
    }

    QTemporaryDir m_folder;
};
