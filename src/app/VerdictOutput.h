#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdio>

struct FileVerdict;

// What `kelvane --clean` writes on standard output: one record a file, a word
// and the path ("cleaned PATH"), or with --json one JSON object (path, copy,
// verdict, reason, what the source carried), and with --json a summary object
// last. Records end with a line break, or with NUL under --null. The words and
// keys stay English for scripts.
class VerdictOutput
{
public:
    enum class Format
    {
        Words,
        Json
    };

    VerdictOutput(Format format, bool nullTerminated, std::FILE *stream = stdout);

    void write(const FileVerdict &verdict);
    // The JSON summary; nothing in the plain format. skipped: paths not listed.
    void writeSummary(int skipped, int status);

    // "cleaned", "cleaned-unchecked", "leftovers" or "failed".
    [[nodiscard]] static QString word(const FileVerdict &verdict);
    [[nodiscard]] static QJsonObject jsonRecord(const FileVerdict &verdict);

private:
    void writeRecord(const QByteArray &record);
    void count(const FileVerdict &verdict);

    Format m_format;
    bool m_nullTerminated;
    std::FILE *m_stream;
    QJsonObject m_totals;
    QJsonObject m_carried;
};
