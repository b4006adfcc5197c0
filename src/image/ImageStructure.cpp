#include "ImageStructure.h"

#include <QCoreApplication>

namespace {

bool startsAt(QByteArrayView file, qsizetype offset, QByteArrayView bytes)
{
    return file.size() >= offset + bytes.size() && file.sliced(offset, bytes.size()) == bytes;
}

// An ISO-BMFF file whose ftyp names a HEIF brand: HEIC, AVIF and their kin.
bool isHeif(QByteArrayView file)
{
    if (!startsAt(file, 4, "ftyp"))
        return false;
    for (const char *brand : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1", "avif", "avis"}) {
        if (startsAt(file, 8, brand))
            return true;
    }
    return false;
}

} // namespace

ImageFormat DetectImageFormat(QByteArrayView file)
{
    if (file.startsWith(QByteArrayView("\xFF\xD8", 2)))
        return ImageFormat::Jpeg;
    if (file.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return ImageFormat::Png;
    if (file.startsWith("RIFF") && startsAt(file, 8, "WEBP"))
        return ImageFormat::Webp;
    if (file.startsWith("GIF87a") || file.startsWith("GIF89a"))
        return ImageFormat::Gif;
    if (file.startsWith(QByteArrayView("II*\0", 4)) || file.startsWith(QByteArrayView("MM\0*", 4))
        || file.startsWith(QByteArrayView("II+\0", 4)) || file.startsWith(QByteArrayView("MM\0+", 4)))
        return ImageFormat::Tiff;
    if (isHeif(file))
        return ImageFormat::Heif;
    return ImageFormat::Unknown;
}

QString ImageFormatName(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Jpeg:
        return QStringLiteral("JPEG");
    case ImageFormat::Png:
        return QStringLiteral("PNG");
    case ImageFormat::Webp:
        return QStringLiteral("WebP");
    case ImageFormat::Gif:
        return QStringLiteral("GIF");
    case ImageFormat::Tiff:
        return QStringLiteral("TIFF");
    case ImageFormat::Heif:
        return QStringLiteral("HEIF");
    case ImageFormat::Unknown:
        break;
    }
    return {};
}

StructureRead ReadImageStructure(QByteArrayView file, WalkDepth depth, const QList<ByteExtent> &walkedCodedData)
{
    const ImageFormat format = DetectImageFormat(file);
    switch (format) {
    case ImageFormat::Jpeg:
        return ReadJpegStructure(file, depth, walkedCodedData);
    case ImageFormat::Png:
        return ReadPngStructure(file);
    case ImageFormat::Webp:
        return ReadWebpParts(file);
    case ImageFormat::Gif:
        return ReadGifParts(file);
    case ImageFormat::Tiff:
        return ReadTiffParts(file);
    case ImageFormat::Heif:
    case ImageFormat::Unknown:
        break;
    }
    StructureRead read;
    if (file.isEmpty())
        read.error = QCoreApplication::translate("ImageStructure", "The file is empty");
    else if (format == ImageFormat::Unknown)
        read.error = QCoreApplication::translate("ImageStructure", "The file is not a JPEG, PNG, WebP, GIF or TIFF image");
    else
        read.error = QCoreApplication::translate("ImageStructure",
                                                 "The file is a %1 image, which this version cannot clean and prove")
                         .arg(ImageFormatName(format));
    return read;
}
