#pragma once

#include "image/ImageStructure.h"
#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>

// Appends the fields of a walked PNG's chunks as ExifTool names them: the
// header, palette, colour chunks (gamma, chromaticities, sRGB, cICP, the ICC
// profile), text chunks under ExifTool's name for their keyword (XMP, EXIF,
// IPTC and ICC profiles kept in them read as such), eXIf, and the rest.
// Compressed text is inflated with a bound; a chunk that cannot be read is
// reported as ExifTool reports it, as a warning field.
void ReadPngFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields);

// The largest text or profile a compressed chunk may inflate to.
constexpr qsizetype LargestInflatedText = 16 * 1024 * 1024;
