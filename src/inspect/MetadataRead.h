#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// One field of what ExifTool read from a file: its family-1 group ("IFD0",
// "GPS", "XMP-dc", "PNG", ...), its tag name and its value as ExifTool prints
// it with -n (numbers as numbers, line breaks as '.').
struct MetadataField
{
    QString group;
    QString tag;
    QVariant value;

    [[nodiscard]] QString text() const { return value.toString(); }
    // Part of a GPS position: its own group, or a GPS tag kept elsewhere
    // (XMP's exif:GPSLatitude, for one).
    [[nodiscard]] bool isGps() const { return group == QLatin1String("GPS") || tag.startsWith(QLatin1String("GPS")); }
};

// A field about the file rather than its content: the file system, the
// file's format, the reader itself, values computed from others.
[[nodiscard]] bool DescribesFile(const MetadataField &field);

// How much of a file a read looks at. A clean copy's own walk has already
// gone through all of it, so its read may stop where a JPEG's image data
// begins (ExifTool's -fast): a trailer is not looked for.
enum class ReadScope
{
    WholeFile,
    Metadata
};

// The options of a read, before the file's name: every field, duplicates and
// unknown ones too, one "-Group:Tag=value" line each. This form costs ExifTool
// about a quarter less than its JSON.
[[nodiscard]] QStringList MetadataReadArguments(ReadScope scope = ReadScope::WholeFile);

// The whole command of that read of one file (its native path), as ExifTool
// is handed it.
[[nodiscard]] QList<QByteArray> MetadataReadCommand(const QByteArray &nativePath,
                                                    ReadScope scope = ReadScope::WholeFile);
