#pragma once

#include "image/ImageStructure.h"
#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>

// Appends the fields of a walked WebP's chunks: the canvas, EXIF (with or
// without JPEG's "Exif\0\0" before it), XMP, the ICC profile, and one field
// for each chunk a clean copy does not hold, so that it counts.
void ReadWebpFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields);

// Appends the fields of a walked GIF's blocks: the screen, the frames and
// their looping, comments, plain text, XMP, the ICC profile, and one field
// for each other application extension.
void ReadGifFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields);

// Appends the fields of a walked TIFF: its first two pages' tags as EXIF,
// with the Exif, GPS and Interop directories, the XMP, IPTC and Photoshop
// data of its first page, and the texts of its colour profile.
void ReadTiffFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields);

// Appends the fields of a walked HEIC or AVIF: its Exif and XMP items, the
// texts of its primary image's colour profile, and one field for each item
// that is not an image, or is a thumbnail, so that it counts.
void ReadHeifFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields);
