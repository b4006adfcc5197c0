#pragma once

#include <QString>

// The values of a source that decide how its picture looks and that a clean
// copy must carry again: the EXIF orientation, the EXIF colour space fields and
// the PNG gamma and sRGB intent, as ExifTool prints them with -n. Empty when
// the source has no such field. The ICC profile is not among them: the copy
// keeps it as it stands.
struct LookValues
{
    QString orientation; // IFD0:Orientation, 1-8
    QString colorSpace; // ExifIFD:ColorSpace
    QString exifGamma; // ExifIFD:Gamma
    QString interopIndex; // InteropIFD:InteropIndex, e.g. R98
    QString pngGamma; // PNG:Gamma (the gAMA chunk)
    QString pngSrgbRendering; // PNG:SRGBRendering (the sRGB chunk)
    // A PNG's iCCP chunk: ExifTool writes it anew (recompressed), so the copy
    // takes it from the source rather than keeping the chunk as it was.
    bool pngIccProfile = false;
};
