#pragma once

#include "image/ImageStructure.h"
#include "inspect/MetadataRead.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// What the program's own reader found in a file, in ExifTool's terms: each
// field under the family-1 group and the tag name ExifTool gives it, its value
// as ExifTool prints it with -n, so that the summary, the look values and the
// copy's check read it exactly as they read ExifTool's output.
struct MetadataReading
{
    QString fileType; // "JPEG", "PNG", "WEBP" or "GIF"; empty when the file is none of them
    QString error; // why the file could not be read through; empty when it was
    QList<MetadataField> fields;
};

// Reads every field a JPEG, a PNG, a WebP or a GIF holds: EXIF (with the serials of the
// maker notes), XMP, IPTC and Photoshop, comments, PNG text and the image's
// own chunks, the ICC profile's header and text tags, trailing data. A JPEG
// walked only up to its image data (ExifTool's -fast) gives the same fields
// but for what the rest of the walk would tell: damage there, and a trailer.
[[nodiscard]] MetadataReading ReadMetadata(QByteArrayView file, WalkDepth depth = WalkDepth::Whole);
