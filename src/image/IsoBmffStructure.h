#pragma once

#include "ImageStructure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One box of a HEIC or AVIF file, as offsets into the file read.
struct IsoBmffBox
{
    qsizetype offset = 0; // its size field
    qsizetype size = 0; // every byte of it
    qsizetype dataOffset = 0; // after size, type, 64-bit size and uuid type; a FullBox's version and flags included
    qsizetype dataSize = 0;
    QByteArray type; // "ftyp", "meta", "iloc", "mdat" ...
    QByteArray extendedType; // the 16 bytes after a "uuid" type; empty otherwise
    int depth = 0; // 0 at the top of the file
    qsizetype parent = -1; // an index into the boxes; -1 at the top
};

// A property (ipma) an item is tied to.
struct IsoBmffAssociation
{
    int property = 0; // 1-based, into the item properties (ipco) in order
    bool essential = false;
};

// One item the meta box describes (infe), where its bytes are (iloc) and
// what is said of it (ipma).
struct IsoBmffItem
{
    quint32 id = 0;
    QByteArray type; // "hvc1", "av01", "grid", "Exif", "mime" ...; empty in a version 0 or 1 infe
    QByteArray contentType; // a "mime" item's: "application/rdf+xml" for XMP
    bool hidden = false; // its infe's flag 1: not a picture to show on its own
    int constructionMethod = 0; // 0 in the file, 1 in idat
    bool located = false; // iloc names it
    QList<ByteExtent> extents; // where its bytes are in the file (idat's among them)
    QList<IsoBmffAssociation> properties;
};

// A reference of one item to others (iref): "thmb", "cdsc", "dimg", "auxl" ...
struct IsoBmffReference
{
    QByteArray type;
    quint32 from = 0;
    QList<quint32> to;
};

struct IsoBmffStructure
{
    QByteArray majorBrand; // "heic", "avif", "mif1" ...
    quint32 minorVersion = 0;
    QByteArrayList compatibleBrands;
    QList<IsoBmffBox> boxes; // every box walked, each before those inside it
    QByteArray handlerType; // the meta box's hdlr: "pict"
    std::optional<quint32> primaryItem; // pitm
    QList<IsoBmffItem> items; // in infe order
    QList<IsoBmffBox> properties; // ipco's boxes in order: colr, irot, imir, ispe, pixi, hvcC, av1C ...
    QList<IsoBmffReference> references;
    std::optional<ByteExtent> itemData; // idat's contents

    // The property an item is tied to; none when the tie names no property.
    [[nodiscard]] const IsoBmffBox *propertyOf(const IsoBmffAssociation &association) const
    {
        const qsizetype index = association.property - 1;
        return index >= 0 && index < properties.size() ? &properties.at(index) : nullptr;
    }
};

// The item types that hold a picture or part of one; any other item (Exif,
// mime, ...) is metadata or something this program does not show.
[[nodiscard]] inline bool IsHeifImageItem(QByteArrayView type)
{
    return type == "hvc1" || type == "av01" || type == "grid" || type == "iden";
}

// A colr property's data that holds an ICC profile after its four-byte kind.
[[nodiscard]] inline bool IsHeifIccColour(QByteArrayView colrData)
{
    return colrData.startsWith("prof") || colrData.startsWith("rICC");
}

// What a walk found, or the first reason it stopped (translated). The walk
// never reads outside the bytes it is given.
struct IsoBmffStructureRead
{
    IsoBmffStructure structure;
    QString error;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

[[nodiscard]] IsoBmffStructureRead ReadIsoBmffStructure(QByteArrayView file);
