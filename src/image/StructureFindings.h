#pragma once

#include "ImageStructure.h"

#include <QList>
#include <QString>
#include <QStringList>

// Something the structural reader found outside what a clean copy may hold,
// which the copy does not keep.
struct StructureFinding
{
    enum class Kind
    {
        ContentCredentials, // PNG caBX, JPEG APP11 JUMBF holding a C2PA manifest
        PrivateOrUnknownChunk, // a PNG chunk no standard names, or a private one
        OtherChunk, // a PNG chunk a standard names but a copy does not keep (tEXt, dSIG, vpAg, ...)
        Comment, // JPEG COM
        WebpChunk, // a WebP chunk a copy does not keep (XMP, unknown)
        GifExtension, // a GIF extension a copy does not keep (comment, plain text, XMP, unknown)
        TiffTag, // a TIFF tag or directory a copy does not keep (Artist, ExifIFD, ...)
        HeifItem, // a HEIF item, property or box a copy does not keep (Exif, mime, thumbnails, ...)
        OtherSegment, // any other JPEG segment a copy does not keep (APP13 Photoshop 3.0, APP15, ...)
        Thumbnail, // a JFIF APP0 with a thumbnail
        BytesAfterEnd,
        NamedColourProfile, // a colour profile that named something: its names went, its colours stayed
        DamagedColourProfile // a colour profile that cannot be read: it went
    };

    Kind kind = Kind::OtherSegment;
    QString name; // "prVt", "APP15", "APP13 Photoshop 3.0", the profile's former name
    qsizetype size = 0; // bytes

    friend bool operator==(const StructureFinding &a, const StructureFinding &b)
    {
        return a.kind == b.kind && a.name == b.name && a.size == b.size;
    }
};

// Why a part a composed copy does not keep goes, for the summary.
[[nodiscard]] StructureFinding FindingForRemovedPart(ImageFormat format, const StructurePart &part,
                                                     QByteArrayView file);

// The bytes after the image's end, for the summary.
[[nodiscard]] StructureFinding FindingForTrailingBytes(ImageFormat format, QByteArrayView trailing);

// The findings in words for the summary of what the photo carried, one line
// per kind, in a fixed order (translated): "private or unknown PNG chunks
// (prVt, zzZz)", "content credentials (caBX)", "bytes after the end of the
// image (1,024 bytes)", "colour profile named 'Jane's laptop': name removed,
// colours kept".
[[nodiscard]] QStringList StructureFindingWords(const QList<StructureFinding> &findings);
