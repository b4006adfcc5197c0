/*
 * Works out an image's format from its first bytes and hands the file to that format's walker.
 * JPEG, PNG, WebP and GIF walks yield parts. A TIFF or HEIF walk is kept whole in the structure
 * behind a shared pointer. An empty or unrecognised file yields a read holding only an error.
 */
#include "ImageStructure.h"
#include "IsoBmffStructure.h"
#include "TiffStructure.h"

#include <QCoreApplication>

namespace {

bool startsAt(QByteArrayView file, qsizetype offset, QByteArrayView bytes)
{
    // The size check comes first, so sliced never reaches past the end; a 6-byte file fails
    // startsAt(file, 4, "ftyp").
    return file.size() >= offset + bytes.size() && file.sliced(offset, bytes.size()) == bytes;
}

// An ISO-BMFF file whose ftyp names a HEIF brand: HEIC, AVIF and their kin.
bool isHeif(QByteArrayView file)
{
    // The box size fills bytes 0-3, so ftyp's type sits at 4 and its major brand at 8; only the
    // major brand is matched here.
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
    // RIFF heads other formats too; the form type at byte 8 picks out WebP.
    if (file.startsWith("RIFF") && startsAt(file, 8, "WEBP"))
        return ImageFormat::Webp;
    if (file.startsWith("GIF87a") || file.startsWith("GIF89a"))
        return ImageFormat::Gif;
    // Both byte orders, each with 42 (classic TIFF) or 43 (BigTIFF) after the order mark.
    if (file.startsWith(QByteArrayView("II*\0", 4)) || file.startsWith(QByteArrayView("MM\0*", 4))
        || file.startsWith(QByteArrayView("II+\0", 4)) || file.startsWith(QByteArrayView("MM\0+", 4)))
        return ImageFormat::Tiff;
    if (isHeif(file))
        return ImageFormat::Heif;
    return ImageFormat::Unknown;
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
        return ReadHeifParts(file);
    case ImageFormat::Unknown:
        break;
    }
    // Structure stays default, format Unknown; only the message differs between empty and
    // unrecognised input.
    StructureRead read;
    read.error = file.isEmpty()
        ? QCoreApplication::translate("ImageStructure", "The file is empty")
        : QCoreApplication::translate("ImageStructure", "The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image");
    return read;
}

StructureRead ReadTiffParts(QByteArrayView file)
{
    // The walk's error is passed on, yet its structure is kept, so an early stop still gives what
    // was read; imageEnd is the file's size, leaving trailingBytes 0.
    TiffStructureRead walked = ReadTiffStructure(file);
    StructureRead read;
    read.structure.format = ImageFormat::Tiff;
    read.error = walked.error;
    read.structure.imageEnd = file.size();
    read.structure.tiff = std::make_shared<const TiffStructure>(std::move(walked.structure));
    return read;
}

StructureRead ReadHeifParts(QByteArrayView file)
{
    IsoBmffStructureRead walked = ReadIsoBmffStructure(file);
    StructureRead read;
    read.structure.format = ImageFormat::Heif;
    read.error = walked.error;
    read.structure.imageEnd = file.size();
    read.structure.heif = std::make_shared<const IsoBmffStructure>(std::move(walked.structure));
    return read;
}
