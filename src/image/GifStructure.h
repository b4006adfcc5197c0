#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

enum class GifBlockKind
{
    Header, // the signature and the logical screen descriptor
    GlobalColourTable,
    Image, // the image descriptor, its local colour table, LZW code size and data
    GraphicControl, // extension 0xF9
    Comment, // extension 0xFE
    PlainText, // extension 0x01
    Application, // extension 0xFF: NETSCAPE2.0, XMP DataXMP, ICCRGBG1012 ...
    OtherExtension,
    Trailer // 0x3B
};

// One block of a GIF, as offsets into the file read.
struct GifBlock
{
    qsizetype offset = 0; // its introducer (0x2C, 0x21, 0x3B); 0 for the header
    qsizetype size = 0; // every byte of it, its data sub-blocks and their terminator included
    GifBlockKind kind = GifBlockKind::Header;
    quint8 label = 0; // an extension's label (0xF9, 0xFE, 0x01, 0xFF, ...); 0 otherwise
    qsizetype dataOffset = 0; // the first data sub-block's length byte; 0 when the block has none
    qsizetype dataSize = 0; // the sub-blocks up to and with their zero terminator
    qsizetype colourTableSize = 0; // an image's local colour table, in bytes (0 for none)
    QByteArray identifier; // an application extension's 8-byte name and 3-byte code, "NETSCAPE2.0"
};

struct GifStructure
{
    QByteArray version; // "87a" or "89a"
    quint16 width = 0; // the logical screen
    quint16 height = 0;
    QList<GifBlock> blocks; // from the header to the trailer, in file order
    int frameCount = 0; // image blocks
    qsizetype imageEnd = 0; // just after the trailer
    qsizetype trailingBytes = 0; // bytes after imageEnd
};

// What a walk found, or the first reason it stopped (translated). The walk
// never reads outside the bytes it is given.
struct GifStructureRead
{
    GifStructure structure;
    QString error;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

[[nodiscard]] GifStructureRead ReadGifStructure(QByteArrayView file);

// The data sub-blocks of a walked extension joined, from its first or, for
// an application's data after its name, from its second.
[[nodiscard]] QByteArray GifSubBlocks(QByteArrayView data, bool afterFirst);

// A block's name as a walked part carries it (StructurePart::name):
// "Header", "GlobalColourTable", "Image", "GraphicControl", "Comment",
// "PlainText", "Application", "Extension", "Trailer".
[[nodiscard]] QByteArray GifBlockName(GifBlockKind kind);
