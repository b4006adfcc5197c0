#pragma once

#include "ComposedBytes.h"
#include "ImageLook.h"
#include "ImageStructure.h"
#include "StructureFindings.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A copy composed by the program: the image of what ExifTool wrote, with the
// photo's look put back, and nothing else.
struct CleanedImage
{
    ImageFormat format = ImageFormat::Unknown;
    QString error; // why no clean copy can be made of these bytes (translated); empty when it can
    bool changed = false; // false: the bytes given are the copy as it stands, and `bytes` is empty
    ComposedBytes bytes; // the composed copy, when changed; its spans point into the bytes given
    QList<StructureFinding> removed; // what went, in the file's order

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Composes a clean copy from the image ExifTool wrote and the look read from
// the photo. Every byte of the result outside the pixels' own coded data is
// written from values the program read and checked:
//
// JPEG: SOI; APP0 JFIF in its short form, when the image had one; one Exif
// APP1 of the program's own holding only the look (WriteLookExif); the
// colour profile in APP2 segments; APP14 Adobe in its short form; only the
// quantisation, Huffman and conditioning tables the frame and its scans use,
// each as long as its contents, where a decoder takes them; the frame, scan
// and restart headers of their exact length; DNL only for a frame that
// leaves its height to it; each scan's coded data as it stands; EOI and
// nothing after. Hierarchical JPEGs are refused.
//
// PNG: the signature; IHDR; cICP, iCCP (under the neutral name "icm"), sRGB,
// gAMA and cHRM from the photo; an eXIf of the program's own; PLTE only for
// a palette image, tRNS only as the colour type allows; the image's zlib
// stream, which must inflate to exactly what the header needs and is cut
// where it ends (a longer one is compressed anew from the bytes the image
// needs); an animation's acTL, fcTL and fdAT when they describe frames that
// fit, each frame's stream checked the same way; IEND.
//
// Anything else goes, and what it was is added to `removed`. A photo whose
// image the program cannot read gives the reason and no bytes.
//
// `walkedCodedData` is handed to the walk (ReadImageStructure).
[[nodiscard]] CleanedImage ComposeCopy(QByteArrayView written, const ImageLook &look,
                                       const QList<ByteExtent> &walkedCodedData = {});

// The proof that a copy holds only what ComposeCopy writes: composed again
// from itself, it must come out byte for byte the same (its coded image data
// is found again where it stands, and is not compared again). Empty when it
// does; otherwise what stands where (translated). `composedFrom`, when the
// copy was just written from it, names the JPEG coded data composing walked
// already: written from those very bytes, it is not walked again.
[[nodiscard]] QString ProveComposedCopy(QByteArrayView copy, const ComposedBytes *composedFrom = nullptr);
