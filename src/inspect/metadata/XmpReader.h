#pragma once

#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// Appends the fields of an XMP packet as ExifTool names them: group
// "XMP-<prefix>" after the property's namespace, the tag its local name
// (or ExifTool's name for it) with the fields of a structure flattened into
// one name, the items of a list joined with ", ", other languages as
// "Tag-lang". Dates, rationals and GPS coordinates are converted as ExifTool
// does with -n. The packet is read through QXmlStreamReader with a size and
// a depth bound; a packet that breaks off keeps the fields before the fault
// and returns the reason (empty when read through).
[[nodiscard]] QString ReadXmpFields(QByteArrayView xmp, QList<MetadataField> &fields);

// ExifTool's conversions of XMP values, for a PNG's text and the tests.
[[nodiscard]] QString ConvertXmpDate(const QString &value, bool unsure);
[[nodiscard]] bool ConvertXmpRational(QString &value);
[[nodiscard]] QString XmpDegrees(const QString &value);

constexpr qsizetype LargestXmpSize = 16 * 1024 * 1024;
constexpr int DeepestXmpNesting = 64;
