#pragma once

#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// Appends the fields of an EXIF TIFF structure (a JPEG's APP1 after
// "Exif\0\0", a PNG's eXIf chunk, a whole TIFF file), starting at its byte
// order mark: IFD0, ExifIFD, GPS, InteropIFD, IFD1 and the pages chained
// after it (IFD2 and on) under those groups, the thumbnail as
// IFD1:ThumbnailImage, and the serial numbers the maker notes keep. Every
// offset and count is checked against the bytes; a structure that breaks off
// keeps the fields read before the fault, and the reason is returned (empty
// when the structure was read through). `filePosition` is where the
// structure starts in its file: ExifTool prints offsets (ThumbnailOffset)
// from the start of the file.
[[nodiscard]] QString ReadExifFields(QByteArrayView tiff, QList<MetadataField> &fields, qint64 filePosition = 0);
