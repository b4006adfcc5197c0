#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// What a WebP chunk is for, as far as a clean copy is concerned.
enum class WebpChunkKind
{
    Image, // VP8, VP8L, VP8X, ALPH, ANIM, ANMF
    Look, // ICCP
    Metadata, // EXIF, XMP
    Unknown
};

// One chunk of a WebP's RIFF container, as offsets into the file read.
struct WebpChunk
{
    qsizetype offset = 0; // its FourCC
    qsizetype size = 0; // FourCC, length, payload and the pad byte after an odd payload
    qsizetype dataOffset = 0; // the payload
    qsizetype dataSize = 0;
    QByteArray fourCC; // "VP8 ", "VP8L", "EXIF", "XMP " ...
    WebpChunkKind kind = WebpChunkKind::Unknown;
};

// A chunk that the extended header's flags say is there and is not, or the
// other way round. Decoders go by the chunks; the flags only announce them,
// so this is worth knowing but does not stop the walk.
struct WebpFlagMismatch
{
    QByteArray fourCC; // "ICCP", "EXIF", "XMP ", "ALPH", "ANIM"
    bool flagged = false; // the flag is set (and the chunk missing), or not set (and the chunk present)

    friend bool operator==(const WebpFlagMismatch &a, const WebpFlagMismatch &b)
    {
        return a.fourCC == b.fourCC && a.flagged == b.flagged;
    }
};

struct WebpStructure
{
    QList<WebpChunk> chunks; // in file order, from the first after "WEBP"
    std::optional<quint8> extendedFlags; // VP8X's flag byte, when there is a VP8X
    QList<WebpFlagMismatch> flagMismatches;
    qsizetype imageEnd = 0; // just after the RIFF size's last byte
    qsizetype trailingBytes = 0; // bytes after imageEnd
};

// What a walk found, or the first reason it stopped (translated). The walk
// never reads outside the bytes it is given.
struct WebpStructureRead
{
    WebpStructure structure;
    QString error;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

[[nodiscard]] WebpStructureRead ReadWebpStructure(QByteArrayView file);

// What a chunk of this FourCC is for.
[[nodiscard]] WebpChunkKind WebpChunkKindOf(QByteArrayView fourCC);
