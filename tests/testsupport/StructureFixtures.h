#pragma once

// What the structural reader's tests share: a JPEG made byte by byte, and a
// copy composed from bytes that stand for ExifTool's output and the photo both.

#include "image/CleanImage.h"
#include "image/ImageLook.h"
#include "testsupport/ImageFixtures.h"

#include <QByteArray>
#include <QByteArrayView>

namespace StructureFixtures {

// A frame header, a scan whose coded data holds stuffed 0xFF00, restart
// markers and fill bytes before the end marker.
inline QByteArray handMadeJpeg()
{
    using namespace ImageFixtures;
    // One 257 x 257 component; the scan header has two spare bytes at its end.
    const QByteArray frame("\x08\x01\x01\x01\x01\x01\x01\x11\x00", 9);
    const QByteArray scan("\x01\x01\x00\x00\x3F\x00\x01\x01", 8);
    return QByteArray("\xFF\xD8", 2) + jpegSegment(0xC0, frame) + jpegSegment(0xDD, "\0\x08") + jpegSegment(0xDA, scan)
        + QByteArray("\x12\xFF\x00\x34\xFF\xD0\x56\xFF\xFF\xFF\xD9", 11);
}

// A copy composed from the bytes as ExifTool's output and as the photo both.
inline CleanedImage composed(QByteArrayView bytes)
{
    return ComposeCopy(bytes, ReadImageLook(bytes));
}

} // namespace StructureFixtures
