#pragma once

#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// Appends an ICC profile's fields as ExifTool names them: the header under
// "ICC-header", the tags under "ICC_Profile" (descriptions and copyright as
// text, XYZ values as numbers, curves and tables by their size), viewing
// conditions and measurement under "ICC-view" and "ICC-meas". Every tag is
// checked against the profile's bytes; a table that runs past them ends the
// read with its reason, the fields before it kept.
[[nodiscard]] QString ReadIccFields(QByteArrayView profile, QList<MetadataField> &fields);
