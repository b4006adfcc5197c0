#pragma once

#include "CleanImage.h"

#include <optional>

// ComposeCopy for each format, for a structure the reader walked through.
[[nodiscard]] CleanedImage ComposeJpeg(const ImageStructure &structure, QByteArrayView file, const ImageLook &look);
[[nodiscard]] CleanedImage ComposePng(const ImageStructure &structure, QByteArrayView file, const ImageLook &look);
[[nodiscard]] CleanedImage ComposeWebp(const ImageStructure &structure, QByteArrayView file, const ImageLook &look);
[[nodiscard]] CleanedImage ComposeGif(const ImageStructure &structure, QByteArrayView file, const ImageLook &look);
// A TIFF, page by page, from its whole walk (ImageStructure::tiff).
[[nodiscard]] CleanedImage ComposeTiff(const ImageStructure &structure, QByteArrayView file, const ImageLook &look);
// A HEIC or AVIF (ImageStructure::heif): its primary image, the tiles and
// the alpha or depth it is shown with, their properties; ftyp, meta and mdat
// written anew.
[[nodiscard]] CleanedImage ComposeHeif(const ImageStructure &structure, QByteArrayView file, const ImageLook &look);

// The look's colour profile as a copy holds it: a published profile as it
// is, any other written anew without names (AnonymiseIccProfile); nothing
// for a profile that cannot be read, with a finding that says so.
struct KeptProfile
{
    QByteArray bytes;
    std::optional<StructureFinding> finding;
};

[[nodiscard]] KeptProfile KeepProfile(const ImageLook &look);
