#pragma once

#include "copy/MetadataRead.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// Appends the datasets of an IPTC IIM block as ExifTool names them, under
// "IPTC" for a file's first block and "IPTC2", "IPTC3" ... for the next
// (blockNumber counts from 1). Repeated datasets (Keywords) become one field,
// joined with ", "; dates and times as ExifTool converts them. A record that
// claims more bytes than remain ends the read with its reason, the datasets
// before it kept.
[[nodiscard]] QString ReadIptcFields(QByteArrayView iptc, int blockNumber, QList<MetadataField> &fields);

// Appends the resources of a Photoshop image resource block (a JPEG's APP13
// after "Photoshop 3.0\0") under "Photoshop", with the IPTC, XMP, EXIF and
// ICC profile it carries read as such. iptcBlocks counts the IPTC blocks of
// the file so far.
[[nodiscard]] QString ReadPhotoshopFields(QByteArrayView resources, int &iptcBlocks, QList<MetadataField> &fields);
