#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

enum class ImageFormat
{
    Unknown,
    Jpeg,
    Png,
    Webp,
    Gif,
    Tiff,
    Heif // HEIC and AVIF
};

// One segment of a JPEG, one chunk of a PNG or a WebP, or one block of a GIF,
// as offsets into the file read.
struct StructurePart
{
    qsizetype offset = 0; // its first byte: the JPEG marker's 0xFF, the PNG chunk's length
    qsizetype size = 0; // every byte of it: marker, length and payload (and a scan's coded data); a
                        // PNG chunk's length, type, data and CRC
    qsizetype dataOffset = 0; // the payload: after a JPEG segment's length, a PNG chunk's data
    qsizetype dataSize = 0;
    quint8 marker = 0; // the JPEG marker (0xE1 for APP1), a GIF extension's label; 0 otherwise
    QByteArray name; // "APP1", "SOF0", "SOS", "COM" ... the PNG chunk type "iCCP", the WebP FourCC
                     // "VP8 ", or the GIF block (GifBlockName)
    QByteArray identifier; // a JPEG APPn's identifier ("Exif", "ICC_PROFILE"), printable ASCII only;
                           // a GIF application extension's ("NETSCAPE2.0")

    [[nodiscard]] QByteArrayView bytesIn(QByteArrayView file) const { return file.sliced(offset, size); }
    [[nodiscard]] QByteArrayView dataIn(QByteArrayView file) const { return file.sliced(dataOffset, dataSize); }
};

struct TiffStructure;
struct IsoBmffStructure;

// A file walked from its signature to its end marker: every part in order,
// the JPEG fill bytes between segments excepted, then what follows the end.
// A TIFF or a HEIF has no parts in this sense: its walk is kept whole
// (TiffStructure.h, IsoBmffStructure.h), so that its look, its composing and
// its reading all go by the one walk.
struct ImageStructure
{
    ImageFormat format = ImageFormat::Unknown;
    QList<StructurePart> parts;
    qsizetype imageEnd = 0; // just after EOI or IEND's CRC
    qsizetype trailingBytes = 0; // bytes after imageEnd
    std::shared_ptr<const TiffStructure> tiff;
    std::shared_ptr<const IsoBmffStructure> heif;
};

// What a walk found, or the first reason it stopped (translated). The walk
// never reads outside the bytes it is given.
struct StructureRead
{
    ImageStructure structure;
    QString error;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// The format the file's first bytes announce, whatever its name says.
[[nodiscard]] ImageFormat DetectImageFormat(QByteArrayView file);

// How far a walk goes. A reading of metadata alone may stop at a JPEG's first
// scan, as ExifTool's -fast does: what follows is image data, read by the
// walk only to find the image's end and anything after it. Such a walk ends
// with the scan's header as its last part and knows nothing of the end.
enum class WalkDepth
{
    Whole,
    UpToImageData
};

// Bytes of a file by offset and size.
struct ByteExtent
{
    qsizetype offset = 0;
    qsizetype size = 0;
};

// Walks a JPEG, a PNG, a WebP, a GIF, a TIFF or a HEIF, whichever the first bytes announce. `walkedCodedData`
// names a JPEG's scans whose coded data is already known to be just that
// (the very bytes an earlier walk went through, written again): a scan
// starting at one of them ends where it does, and the walk takes up at the
// marker there without looking inside.
[[nodiscard]] StructureRead ReadImageStructure(QByteArrayView file, WalkDepth depth = WalkDepth::Whole,
                                               const QList<ByteExtent> &walkedCodedData = {});

[[nodiscard]] StructureRead ReadJpegStructure(QByteArrayView file, WalkDepth depth = WalkDepth::Whole,
                                              const QList<ByteExtent> &walkedCodedData = {});
[[nodiscard]] StructureRead ReadPngStructure(QByteArrayView file);
// A WebP's top-level chunks and a GIF's blocks as parts (WebpStructure.h and
// GifStructure.h walk them).
[[nodiscard]] StructureRead ReadWebpParts(QByteArrayView file);
[[nodiscard]] StructureRead ReadGifParts(QByteArrayView file);
// A TIFF's and a HEIF's walk, kept whole in the structure.
[[nodiscard]] StructureRead ReadTiffParts(QByteArrayView file);
[[nodiscard]] StructureRead ReadHeifParts(QByteArrayView file);

// The CRC a PNG chunk carries, computed over its type and data.
[[nodiscard]] quint32 PngChunkCrc(QByteArrayView typeAndData);
