#pragma once

// The EXIF fields a read gives, as lines two reads can be compared by, and
// ExifTool's read of a file cut down to the groups the program's EXIF reader
// answers for.

#include "ExifToolArgs.h"

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace ExifToolFields {

inline QStringList fieldLines(const QList<MetadataField> &fields)
{
    QStringList lines;
    for (const MetadataField &field : fields)
        lines.append(field.group + u':' + field.tag + u'=' + field.text());
    return lines;
}

// The groups this reader answers for (the pages IFD0, IFD1 and on, and what
// they point at); maker notes only for their serials.
inline bool isExifField(const MetadataField &field)
{
    static const QStringList groups{QStringLiteral("ExifIFD"), QStringLiteral("GPS"), QStringLiteral("InteropIFD")};
    static const QStringList makers{QStringLiteral("Canon"),   QStringLiteral("Casio"),     QStringLiteral("FujiFilm"),
                                    QStringLiteral("Minolta"), QStringLiteral("Nikon"),     QStringLiteral("Olympus"),
                                    QStringLiteral("Pentax"),  QStringLiteral("Panasonic"), QStringLiteral("Samsung"),
                                    QStringLiteral("Sigma"),   QStringLiteral("Sony")};
    static const QRegularExpression page(QStringLiteral("^IFD[0-9]+$"));
    return groups.contains(field.group) || page.match(field.group).hasMatch()
        || (makers.contains(field.group) && field.tag.contains(QLatin1String("SerialNumber")));
}

// ExifTool's read of the file, the fields this reader answers for.
inline QList<MetadataField> exifToolFields(const QString &path)
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), MetadataReadArguments() << path);
    if (!exiftool.waitForFinished(60000))
        return {};
    QList<MetadataField> fields = ParseMetadataRead(exiftool.readAllStandardOutput());
    fields.removeIf([](const MetadataField &field) { return !isExifField(field); });
    return fields;
}

} // namespace ExifToolFields
