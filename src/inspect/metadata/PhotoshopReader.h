#pragma once

#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// Appends the resources of a Photoshop image resource block (a JPEG's APP13
// after "Photoshop 3.0\0") under "Photoshop", with the IPTC, XMP, EXIF and
// ICC profile it carries read as such. iptcBlocks counts the IPTC blocks of
// the file so far.
[[nodiscard]] QString ReadPhotoshopFields(QByteArrayView resources, int &iptcBlocks, QList<MetadataField> &fields);
