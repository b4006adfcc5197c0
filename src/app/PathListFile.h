#pragma once

#include <QByteArrayList>
#include <QString>

// The paths of `--files-from FILE`: one a line, or with --null each ended by
// NUL; "-" reads standard input. Paths stay bytes, as a name need not be valid
// UTF-8; empty records are left out.
class PathListFile
{
public:
    PathListFile(const QString &file, bool nulSeparated);

    // False, with the reason in error(), when the file cannot be read.
    [[nodiscard]] bool read();
    [[nodiscard]] const QByteArrayList &paths() const { return m_paths; }
    [[nodiscard]] const QString &error() const { return m_error; }

private:
    QString m_file;
    bool m_nulSeparated;
    QByteArrayList m_paths;
    QString m_error;
};
