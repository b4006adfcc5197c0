#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// What led the walk to a directory (IFD).
enum class TiffIfdKind
{
    Page, // the chain from the header, one directory a page
    SubIfd, // named by SubIFDs (330), and the chain after it
    Exif, // ExifIFD (34665)
    Gps, // GPSIFD (34853)
    Interop // InteropIFD (40965)
};

// One 12-byte directory entry and where its value lies.
struct TiffEntry
{
    qsizetype offset = 0; // the entry's first byte (its tag)
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    qsizetype valueOffset = 0; // the value's first byte: inside the entry, or where its offset field points
    qsizetype valueSize = 0; // count times the type's size; 0 for a type the walk does not know
    bool valueOutside = false; // the value is longer than four bytes and lies at valueOffset, outside the entry
};

enum class TiffDataKind
{
    Strip, // StripOffsets (273) with StripByteCounts (279)
    Tile, // TileOffsets (324) with TileByteCounts (325)
    JpegInterchange // JPEGInterchangeFormat (513) with its length (514): a thumbnail or an old-style JPEG
};

// Image data a directory points at.
struct TiffDataExtent
{
    qsizetype offset = 0;
    qsizetype size = 0;
    TiffDataKind kind = TiffDataKind::Strip;
};

struct TiffIfd
{
    qsizetype offset = 0; // its entry count
    qsizetype size = 0; // count, entries and the next directory's offset
    TiffIfdKind kind = TiffIfdKind::Page;
    qsizetype parent = -1; // the directory whose pointer leads here (an index into ifds); -1 for a page
    quint16 pointerTag = 0; // that pointer's tag (330, 34665, 34853, 40965); 0 for a page
    quint32 nextOffset = 0; // as written; followed for pages and SubIFDs only
    QList<TiffEntry> entries;
    QList<TiffDataExtent> imageData;
};

struct TiffStructure
{
    bool littleEndian = false; // "II"; false for "MM"
    QList<TiffIfd> ifds; // in the order the walk reached them
    int pageCount = 0;
};

// What a walk found, or the first reason it stopped (translated). The walk
// never reads outside the bytes it is given.
struct TiffStructureRead
{
    TiffStructure structure;
    QString error;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

[[nodiscard]] TiffStructureRead ReadTiffStructure(QByteArrayView file);

// The tag of a page's ICC profile.
inline constexpr quint16 TiffProfileTag = 34675;

// A tag's name, for the summary ("Artist", "GPSInfo"), or its number.
[[nodiscard]] QString TiffTagName(quint16 tag);
