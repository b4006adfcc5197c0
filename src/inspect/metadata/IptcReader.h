#pragma once

#include "inspect/MetadataRead.h"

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
