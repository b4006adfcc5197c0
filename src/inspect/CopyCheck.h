#pragma once

#include "MetadataRead.h"

#include <QStringList>

// What a clean copy may hold: what decides how the picture looks (the EXIF
// orientation, the ICC profile, the EXIF colour space fields, the PNG gamma,
// chromaticities, sRGB intent, cICP values and background colour), the fields ExifTool must write
// to hold them (IFD0 resolution, the EXIF and Interop versions) and the image's
// own structure (PNG header, palette and transparency, JPEG JFIF and Adobe
// colour transform). True for a field of that list.
[[nodiscard]] bool IsKeptField(const MetadataField &field);

// The fields of a copy outside that list, in words, grouped by where they
// are: "PNG text (Comment, Title)", "GPS position", ... Empty when the copy
// holds nothing else.
[[nodiscard]] QStringList CopyLeftovers(const QList<MetadataField> &copy);

// "could not be removed, so no copy was kept: <what>", the verdict's reason
// for a copy with leftovers.
[[nodiscard]] QString LeftoverReason(const QStringList &leftovers);
