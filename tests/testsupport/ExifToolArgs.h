#pragma once

// ExifTool's "-args -G1 -a -u -n" form of a read, which the tests compare the
// program's reader with: ExifTool's own output parsed into fields, and the
// program's reading printed the way ExifTool would print it.

#include "inspect/MetadataRead.h"
#include "inspect/metadata/MetadataReader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringTokenizer>

namespace ExifToolArgs {

// "-Group:Tag=value", as ExifTool's -args prints every field.
inline bool splitLine(QStringView line, MetadataField &field)
{
    const qsizetype colon = line.indexOf(u':');
    const qsizetype equals = line.indexOf(u'=', colon + 1);
    if (!line.startsWith(u'-') || colon < 2 || equals < 0 || equals == colon + 1)
        return false;
    field = {line.sliced(1, colon - 1).toString(), line.sliced(colon + 1, equals - colon - 1).toString(),
             line.sliced(equals + 1).toString()};
    return true;
}

// The value of the first line that starts with prefix.
inline QString lineValue(const QByteArray &output, const QByteArray &prefix)
{
    qsizetype start = output.startsWith(prefix) ? 0 : output.indexOf('\n' + prefix);
    if (start < 0)
        return {};
    if (start > 0)
        ++start;
    start += prefix.size();
    qsizetype end = output.indexOf('\n', start);
    if (end < 0)
        end = output.size();
    return QString::fromUtf8(output.mid(start, end - start));
}

inline QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(u'\n', u'.');
    line.replace(u'\r', u'.');
    return line;
}

} // namespace ExifToolArgs

// The fields of one file in ExifTool's order, without those that describe
// the file rather than its content.
inline QList<MetadataField> ParseMetadataRead(const QByteArray &output)
{
    QList<MetadataField> fields;
    const QString text = QString::fromUtf8(output);
    for (const QStringView line : QStringTokenizer(text, u'\n', Qt::SkipEmptyParts)) {
        MetadataField field;
        if (ExifToolArgs::splitLine(line, field) && !DescribesFile(field))
            fields.append(std::move(field));
    }
    return fields;
}

// ExifTool's error for the file (its "ExifTool:Error"), empty when none.
inline QString MetadataReadError(const QByteArray &output)
{
    return ExifToolArgs::lineValue(output, QByteArrayLiteral("-ExifTool:Error="));
}

// True when ExifTool read the file through: it named the file's type and
// reported no error.
inline bool IsCompleteRead(const QByteArray &output)
{
    return (output.startsWith("-File:FileType=") || output.contains("\n-File:FileType="))
        && MetadataReadError(output).isEmpty();
}

// The program's reading as ExifTool prints it: one "-Group:Tag=value" line a
// field, line breaks in values as '.', the file's type as "-File:FileType=..."
// and a failure as "-ExifTool:Error=...".
inline QByteArray MetadataReadingAsArgs(const MetadataReading &reading)
{
    QByteArray args;
    const auto append = [&args](const QString &group, const QString &tag, const QString &value) {
        args += (u'-' + ExifToolArgs::oneLine(group) + u':' + ExifToolArgs::oneLine(tag) + u'='
                 + ExifToolArgs::oneLine(value) + u'\n')
                    .toUtf8();
    };
    if (!reading.fileType.isEmpty())
        append(QStringLiteral("File"), QStringLiteral("FileType"), reading.fileType);
    for (const MetadataField &field : reading.fields)
        append(field.group, field.tag, field.text());
    if (!reading.error.isEmpty())
        append(QStringLiteral("ExifTool"), QStringLiteral("Error"), reading.error);
    return args;
}
