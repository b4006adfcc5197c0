#pragma once

#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// What Exiv2 found in the maker notes of an EXIF TIFF structure.
struct MakerNoteSerials
{
    QString maker; // ExifTool's group for the maker notes ("Canon", "Nikon" ...); empty when not recognised
    QList<MetadataField> fields; // every serial number, under that group and ExifTool's tag name
};

// The serial numbers the maker notes keep (camera, lens, accessories), read
// by Exiv2, the only place that includes its headers. A structure Exiv2
// cannot read gives nothing.
[[nodiscard]] MakerNoteSerials ReadMakerNoteSerials(QByteArrayView tiff);
