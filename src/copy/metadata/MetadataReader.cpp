#include "MetadataReader.h"

#include "JpegFields.h"
#include "PngFields.h"
#include "copy/ImageStructure.h"

MetadataReading ReadMetadata(QByteArrayView file)
{
    MetadataReading reading;
    // The parts walked before a fault are read all the same, as ExifTool reads
    // what comes before a break; the fault itself fails the file.
    const StructureRead structure = ReadImageStructure(file);
    reading.error = structure.error;
    const ImageFormat format = structure.structure.format;
    if (format == ImageFormat::Unknown)
        return reading;
    reading.fileType = format == ImageFormat::Jpeg ? QStringLiteral("JPEG") : QStringLiteral("PNG");
    if (format == ImageFormat::Jpeg)
        ReadJpegFields(file, structure.structure, reading.fields);
    else
        ReadPngFields(file, structure.structure, reading.fields);
    return reading;
}

namespace {

QByteArray oneLine(const QString &text)
{
    QByteArray line = text.toUtf8();
    line.replace('\n', '.');
    line.replace('\r', '.');
    return line;
}

} // namespace

QByteArray MetadataReadingAsArgs(const MetadataReading &reading)
{
    QByteArray args;
    if (!reading.fileType.isEmpty())
        args += "-File:FileType=" + oneLine(reading.fileType) + '\n';
    for (const MetadataField &field : reading.fields)
        args += '-' + oneLine(field.group) + ':' + oneLine(field.tag) + '=' + oneLine(field.text()) + '\n';
    if (!reading.error.isEmpty())
        args += "-ExifTool:Error=" + oneLine(reading.error) + '\n';
    return args;
}
