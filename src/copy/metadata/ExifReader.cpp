/*
 * Appends no fields for any TIFF block and returns an empty text.
 */
#include "ExifReader.h"

QString ReadExifFields(QByteArrayView tiff, QList<MetadataField> &fields)
{
    Q_UNUSED(tiff);
    Q_UNUSED(fields);
    return {};
}
