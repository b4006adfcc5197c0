#include "MetadataReader.h"

MetadataReading ReadMetadata(QByteArrayView file)
{
    Q_UNUSED(file);
    return {};
}

QByteArray MetadataReadingAsArgs(const MetadataReading &reading)
{
    Q_UNUSED(reading);
    return {};
}
