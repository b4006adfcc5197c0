#pragma once

#include "image/TiffCursor.h"

#include <QByteArrayView>
#include <QtGlobal>

// The unsigned number in the bytes at an offset, big-endian unless told
// otherwise, read by the one bounded cursor; 0 when the bytes are not all
// there, which the readers of segments and chunks take as a missing value.
[[nodiscard]] inline quint8 U8At(QByteArrayView data, qsizetype at)
{
    return TiffCursor(data, false).u8(at).value_or(0);
}

[[nodiscard]] inline quint16 U16At(QByteArrayView data, qsizetype at, bool littleEndian = false)
{
    return TiffCursor(data, littleEndian).u16(at).value_or(0);
}

[[nodiscard]] inline quint32 U32At(QByteArrayView data, qsizetype at, bool littleEndian = false)
{
    return TiffCursor(data, littleEndian).u32(at).value_or(0);
}
