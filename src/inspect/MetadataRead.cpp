#include "MetadataRead.h"

#include <QStringList>

// The "File" group also holds a JPEG's comment, which is content.
bool DescribesFile(const MetadataField &field)
{
    static const QStringList groups{QStringLiteral("System"), QStringLiteral("File"), QStringLiteral("ExifTool"),
                                    QStringLiteral("Composite")};
    if (field.group == QLatin1String("File") && field.tag == QLatin1String("Comment"))
        return false;
    return groups.contains(field.group);
}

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
