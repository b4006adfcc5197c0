/*
 * Turns ExifTool's JSON for one file into group, tag and value fields. Keys without a group prefix
 * and groups that describe the file itself are dropped, and ExifTool's reported error is read
 * separately.
 */
#include "MetadataRead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Groups that describe the file, not what is stored in it.
bool describesFile(const QString &group)
{
    static const QStringList groups{QStringLiteral("System"), QStringLiteral("File"), QStringLiteral("ExifTool"),
                                    QStringLiteral("Composite")};
    return groups.contains(group);
}

QJsonObject firstObject(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonArray files = document.array();
    // Invalid JSON or a document that is not an array gives an empty array, so both yield an empty
    // object and no fields.
    return files.isEmpty() ? QJsonObject() : files.first().toObject();
}

} // namespace

QList<MetadataField> ParseMetadataRead(const QByteArray &json)
{
    const QJsonObject object = firstObject(json);
    QList<MetadataField> fields;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // Only the first colon splits the key, so "XMP-dc:Title" gives group "XMP-dc" and tag
        // "Title".
        const qsizetype colon = it.key().indexOf(u':');
        if (colon < 0)
            continue; // SourceFile
        const QString group = it.key().left(colon);
        if (describesFile(group))
            continue;
        fields.append({group, it.key().mid(colon + 1), it.value().toVariant()});
    }
    return fields;
}

QString MetadataReadError(const QByteArray &json)
{
    return firstObject(json).value(QStringLiteral("ExifTool:Error")).toString();
}
