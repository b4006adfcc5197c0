#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// One field of what ExifTool read from a file (-j -G1 -a -u -n): its family-1
// group ("IFD0", "GPS", "XMP-dc", "PNG", ...), its tag name and its value.
struct MetadataField
{
    QString group;
    QString tag;
    QVariant value;

    [[nodiscard]] QString text() const { return value.toString(); }
};

// The fields of ExifTool's JSON for one file, sorted by group and tag, without
// those that describe the file rather than its content (the file system, the
// file's format, ExifTool itself, values ExifTool computes). Empty when the
// output is not such JSON.
[[nodiscard]] QList<MetadataField> ParseMetadataRead(const QByteArray &json);

// ExifTool's error for the file (its "ExifTool:Error"), empty when none.
[[nodiscard]] QString MetadataReadError(const QByteArray &json);
