#pragma once

#include <QtGlobal>

// How ExifTool turns a tag's stored value into what it prints with -n.
enum class ExifConversion
{
    Plain, // the values as stored, several space-separated
    TrimWhitespace, // text without trailing white space of any kind
    Offset, // a byte offset, printed from the start of the file
    Binary, // "(Binary data N bytes, use -b option to extract)"
    Block, // an embedded block (XMP, IPTC, ICC, PrintIM ...) ExifTool reads as a group of its own
    Copyright, // photographer and editor notices, one line each
    Bytes, // undefined bytes read as numbers
    ByteNumber, // one undefined byte read as a number
    SignedRational, // read as signed whatever the stored type says
    ApexShutter, // 2^-value seconds
    ApexAperture, // 2^(value/2)
    ExifText, // an 8-byte character code, then the text
    Ucs2, // Windows' UCS-2 little-endian text
    CfaPattern, // columns, rows, then the colour of each cell
    Degrees, // degrees, minutes, seconds as decimal degrees
    TimeStamp, // hours, minutes, seconds as "hh:mm:ss"
    DateStamp, // "yyyy:mm:dd" whatever separates the parts
};

struct ExifTag
{
    quint16 id = 0;
    const char *name = nullptr;
    ExifConversion conversion = ExifConversion::Plain;
};

// ExifTool's name and conversion of a tag of IFD0, ExifIFD, InteropIFD or
// IFD1 (one table for all four, as in ExifTool) or of the GPS IFD; nullptr
// for a tag it does not know.
[[nodiscard]] const ExifTag *FindExifTag(quint16 id);
[[nodiscard]] const ExifTag *FindGpsTag(quint16 id);
