#pragma once

#include "ImageStructure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// What decides how a photo's picture looks, beyond its pixels, as the program
// reads it from the photo's own bytes: the values a clean copy carries again.
// Every value is checked for the form and range its field has, so none can
// carry more than a number of its kind; a field out of range is left out.
struct ImageLook
{
    // EXIF, from a JPEG's first Exif APP1, a PNG's eXIf chunk or a WebP's EXIF chunk.
    std::optional<quint16> orientation; // 1-8
    std::optional<quint16> colorSpace; // 1 sRGB, 2 Adobe RGB, 0xFFFF uncalibrated
    std::optional<quint32> exifGamma; // ExifIFD Gamma in hundred-thousandths, 0.1 to 10
    QByteArray interopIndex; // "R98" or "R03": which space an uncalibrated photo is in

    // The ICC profile as the photo holds it, put together (JPEG, GIF) or
    // inflated (PNG); damagedProfile when it was there but could not be put together.
    QByteArray iccProfile;
    bool damagedProfile = false;

    // PNG colour chunks, each its data exactly.
    std::optional<quint32> pngGamma; // gAMA
    QByteArray pngChromaticities; // cHRM, 32 bytes
    std::optional<quint8> pngSrgbIntent; // sRGB
    QByteArray pngCicp; // cICP, 4 bytes

    [[nodiscard]] bool hasExif() const { return orientation || colorSpace || exifGamma || !interopIndex.isEmpty(); }
};

// Reads the look of a JPEG, PNG, WebP or GIF. Never fails: a part that cannot be read
// leaves its values out.
[[nodiscard]] ImageLook ReadImageLook(QByteArrayView file);
// The same, from a walk of the file already made (ReadImageStructure, to its
// image data or further), also one that stopped early.
[[nodiscard]] ImageLook ReadImageLook(QByteArrayView file, const ImageStructure &walked);

// The profile as a JPEG holds it, read back above: the payloads of APP2
// segments ("ICC_PROFILE\0", sequence number, count, a part of at most
// 64 KB). None for a profile too large for 255 of them.
[[nodiscard]] QList<QByteArray> JpegProfilePayloads(const QByteArray &profile);

// The look's EXIF values read from a TIFF structure (an Exif APP1 after its
// "Exif\0\0", or an eXIf chunk's data), into look.
void ReadLookExif(QByteArrayView tiff, ImageLook &look);

// A TIFF structure of the program's own holding the look's EXIF values and
// nothing else (big-endian, IFD0 with Orientation, the Exif IFD with
// ColorSpace and Gamma, the Interop IFD with InteropIndex). Empty when the
// look has none. Reading it back gives the same values, and writing those
// the same bytes.
[[nodiscard]] QByteArray WriteLookExif(const ImageLook &look);
