#include "MetadataRead.h"

#include <QStringList>
#include <QStringTokenizer>

namespace {

// Groups that describe the file, not what is stored in it. The "File" group
// also holds a JPEG's comment, which is content.
bool describesFile(const QString &group, const QString &tag)
{
    static const QStringList groups{QStringLiteral("System"), QStringLiteral("File"), QStringLiteral("ExifTool"),
                                    QStringLiteral("Composite")};
    if (group == QLatin1String("File") && tag == QLatin1String("Comment"))
        return false;
    return groups.contains(group);
}

// "-Group:Tag=value", as ExifTool's -args prints every field; nothing when
// the tag is not among tags (unless that is empty).
bool splitLine(QStringView line, MetadataField &field, const QStringList &tags)
{
    const qsizetype colon = line.indexOf(u':');
    const qsizetype equals = line.indexOf(u'=', colon + 1);
    if (!line.startsWith(u'-') || colon < 2 || equals < 0)
        return false;
    const QStringView tag = line.sliced(colon + 1, equals - colon - 1);
    if (tag.isEmpty() || (!tags.isEmpty() && !tags.contains(tag)))
        return false;
    field = {line.sliced(1, colon - 1).toString(), tag.toString(), line.sliced(equals + 1).toString()};
    return true;
}

// Line by line in place: a rich photo's read has hundreds of lines.
QList<MetadataField> allFields(const QByteArray &output, const QStringList &tags = {})
{
    QList<MetadataField> fields;
    if (tags.isEmpty())
        fields.reserve(output.count('\n'));
    const QString text = QString::fromUtf8(output);
    for (const QStringView line : QStringTokenizer(text, u'\n', Qt::SkipEmptyParts)) {
        MetadataField field;
        if (splitLine(line, field, tags))
            fields.append(std::move(field));
    }
    return fields;
}

} // namespace

QStringList MetadataReadArguments(ReadScope scope)
{
    // Composite fields stay on (no -e): a thumbnail or a preview is one, filed
    // under the group that holds it.
    QStringList arguments{QStringLiteral("-args"), QStringLiteral("-G1"), QStringLiteral("-a"), QStringLiteral("-u"),
                          QStringLiteral("-n")};
    if (scope == ReadScope::Metadata)
        arguments.append(QStringLiteral("-fast"));
    return arguments;
}

QList<QByteArray> MetadataReadCommand(const QByteArray &nativePath, ReadScope scope)
{
    QList<QByteArray> command;
    for (const QString &option : MetadataReadArguments(scope))
        command.append(option.toLatin1());
    command.append(nativePath);
    return command;
}

QList<MetadataField> ParseMetadataRead(const QByteArray &output)
{
    return ParseMetadataRead(output, {});
}

QList<MetadataField> ParseMetadataRead(const QByteArray &output, const QStringList &tags)
{
    QList<MetadataField> fields = allFields(output, tags);
    fields.removeIf([](const MetadataField &field) { return describesFile(field.group, field.tag); });
    return fields;
}

namespace {

// The value of the first line that starts with prefix, looked up by that line
// alone: most reads are long.
QString lineValue(const QByteArray &output, const QByteArray &prefix)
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

} // namespace

QString MetadataReadError(const QByteArray &output)
{
    return lineValue(output, QByteArrayLiteral("-ExifTool:Error="));
}

QString MetadataReadFileType(const QByteArray &output)
{
    return lineValue(output, QByteArrayLiteral("-File:FileType="));
}

bool IsCompleteRead(const QByteArray &output)
{
    return (output.startsWith("-File:FileType=") || output.contains("\n-File:FileType="))
        && MetadataReadError(output).isEmpty();
}
