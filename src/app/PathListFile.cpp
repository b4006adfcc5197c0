/*
 * Loads a list of paths from a named file, or from standard input for "-". It reads everything at
 * once and splits it on NUL or newline into byte records.
 */
#include "PathListFile.h"

#include <QFile>

#include <cstdio>

PathListFile::PathListFile(const QString &file, bool nulSeparated)
    : m_file(file)
    , m_nulSeparated(nulSeparated)
{
}

bool PathListFile::read()
{
    QFile file;
    const bool opened = m_file == QStringLiteral("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                      : (file.setFileName(m_file), file.open(QIODevice::ReadOnly));
    if (!opened) {
        m_error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        return false;
    }
    // Cleared only after a successful read, so a failed read keeps the earlier paths.
    m_paths.clear();
    // A trailing separator leaves an empty last record: "a\nb\n" splits into a, b and an empty
    // record, which is dropped.
    for (const QByteArray &record : bytes.split(m_nulSeparated ? '\0' : '\n')) {
        if (!record.isEmpty())
            m_paths.append(record);
    }
    return true;
}
