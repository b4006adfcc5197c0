#pragma once

#include "ExifTags.h"
#include "image/TiffCursor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One IFD entry whose value bytes were found inside the TIFF structure:
// exactly count times the size of its type.
struct TiffEntry
{
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    QByteArrayView bytes;
};

// A number as Perl prints it: "%.15g", "Inf", "NaN".
[[nodiscard]] QByteArray PerlNumber(double value);

// The entry's value as ExifTool's -n read prints it. `filePosition` is where
// the TIFF structure starts in its file, which ExifTool adds to offsets.
[[nodiscard]] QString ExifValueText(const TiffEntry &entry, ExifConversion conversion, bool littleEndian,
                                    qint64 filePosition);

// What ExifTool prints for a block it does not show: the size in bytes.
[[nodiscard]] QString BinaryDataText(qint64 size);

// A value as ExifTool's -args output prints it: control characters as '.',
// no NUL bytes, no trailing white space, UTF-8.
[[nodiscard]] QString PrintedText(QByteArray value);
