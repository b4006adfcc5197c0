#include "ImageStructure.h"

#include <QCoreApplication>

ImageFormat DetectImageFormat(QByteArrayView file)
{
    if (file.startsWith(QByteArrayView("\xFF\xD8", 2)))
        return ImageFormat::Jpeg;
    if (file.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return ImageFormat::Png;
    return ImageFormat::Unknown;
}

StructureRead ReadImageStructure(QByteArrayView file, WalkDepth depth, const QList<ByteExtent> &walkedCodedData)
{
    switch (DetectImageFormat(file)) {
    case ImageFormat::Jpeg:
        return ReadJpegStructure(file, depth, walkedCodedData);
    case ImageFormat::Png:
        return ReadPngStructure(file);
    case ImageFormat::Unknown:
        break;
    }
    StructureRead read;
    read.error = file.isEmpty() ? QCoreApplication::translate("ImageStructure", "The file is empty")
                                : QCoreApplication::translate("ImageStructure", "The file is neither a JPEG nor a PNG");
    return read;
}
