#include "MetadataReader.h"

#include "FormatFields.h"
#include "JpegFields.h"
#include "PngFields.h"
#include "image/ImageStructure.h"

MetadataReading ReadMetadata(QByteArrayView file, WalkDepth depth)
{
    MetadataReading reading;
    const StructureRead structure = ReadImageStructure(file, depth);
    const ImageFormat format = structure.structure.format;
    switch (format) {
    case ImageFormat::Jpeg:
        reading.fileType = QStringLiteral("JPEG");
        ReadJpegFields(file, structure.structure, reading.fields);
        break;
    case ImageFormat::Png:
        reading.fileType = QStringLiteral("PNG");
        ReadPngFields(file, structure.structure, reading.fields);
        break;
    case ImageFormat::Webp:
        reading.fileType = QStringLiteral("WEBP");
        ReadWebpFields(file, structure.structure, reading.fields);
        break;
    case ImageFormat::Gif:
        reading.fileType = QStringLiteral("GIF");
        ReadGifFields(file, structure.structure, reading.fields);
        break;
    case ImageFormat::Tiff:
        reading.fileType = QStringLiteral("TIFF");
        ReadTiffFields(file, structure.structure, reading.fields);
        break;
    case ImageFormat::Heif:
        reading.fileType = QStringLiteral("HEIC");
        ReadHeifFields(file, structure.structure, reading.fields);
        break;
    case ImageFormat::Unknown:
        reading.error = structure.error;
        return reading;
    }
    // The parts before a break in the structure are read all the same, and
    // the break is a warning, as ExifTool reads a damaged file: what the photo
    // carried is still told, and the copy's own check fails the file.
    if (!structure.ok())
        reading.fields.append({QStringLiteral("ExifTool"), QStringLiteral("Warning"), structure.error});
    return reading;
}
