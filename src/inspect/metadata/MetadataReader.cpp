#include "MetadataReader.h"

#include "JpegFields.h"
#include "PngFields.h"
#include "image/ImageStructure.h"

MetadataReading ReadMetadata(QByteArrayView file, WalkDepth depth)
{
    MetadataReading reading;
    const StructureRead structure = ReadImageStructure(file, depth);
    const ImageFormat format = structure.structure.format;
    if (format == ImageFormat::Unknown) {
        reading.error = structure.error;
        return reading;
    }
    reading.fileType = format == ImageFormat::Jpeg ? QStringLiteral("JPEG") : QStringLiteral("PNG");
    if (format == ImageFormat::Jpeg)
        ReadJpegFields(file, structure.structure, reading.fields);
    else
        ReadPngFields(file, structure.structure, reading.fields);
    // The parts before a break in the structure are read all the same, and
    // the break is a warning, as ExifTool reads a damaged file: what the photo
    // carried is still told, and the copy's own check fails the file.
    if (!structure.ok())
        reading.fields.append({QStringLiteral("ExifTool"), QStringLiteral("Warning"), structure.error});
    return reading;
}
