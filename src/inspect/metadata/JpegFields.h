#pragma once

#include "image/ImageStructure.h"
#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>

// Appends the fields of a walked JPEG's segments as ExifTool names them:
// JFIF, EXIF, XMP (extended XMP joined), Photoshop and IPTC, the ICC profile
// (its APP2 chunks joined), MPF and its preview, Adobe, comments, and one
// field for each other application segment so it counts. A damaged part
// inside a segment is reported as ExifTool reports it, as a warning field.
void ReadJpegFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields);
