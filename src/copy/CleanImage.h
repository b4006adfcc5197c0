#pragma once

#include "ImageStructure.h"
#include "StructureFindings.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A JPEG or PNG made to hold only what CopyAllowList allows.
struct CleanedImage
{
    ImageFormat format = ImageFormat::Unknown;
    QString error; // why no clean copy can be made of these bytes (translated); empty when it can
    bool changed = false; // false: the bytes given are clean as they stand, and `bytes` is empty
    QByteArray bytes; // the clean image, when changed
    QList<StructureFinding> removed; // what went, in the file's order

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Walks the file and writes it anew without every segment or chunk outside
// the allow-list and without anything after its end; kept parts are copied
// whole, byte for byte (PNG CRCs untouched), the ICC profile is anonymised
// (AnonymiseIccProfile): a JPEG's profile split over several APP2 segments
// is put together, anonymised and split again where the first one stood; a
// PNG's iCCP is inflated, anonymised, deflated under the neutral name "icm"
// (the name ExifTool gives it), and only its own CRC is new. The result is
// walked again before it is returned. A file the reader cannot walk, or a PNG
// with a critical chunk outside the list, gives the reason and no bytes.
// `removed` also serves the summary of what a source carried.
[[nodiscard]] CleanedImage CleanImage(QByteArrayView file);
