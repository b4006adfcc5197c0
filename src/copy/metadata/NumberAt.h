#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The unsigned number in the bytes at an offset, big-endian unless told
// otherwise; 0 when the bytes are not all there, which the readers of
// segments and chunks take as a missing value.
[[nodiscard]] inline quint32 NumberAt(QByteArrayView data, qsizetype at, int size, bool littleEndian = false)
{
    if (at < 0 || size < 1 || size > 4 || at > data.size() - size)
        return 0;
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        const quint8 byte = quint8(data.at(at + (littleEndian ? size - 1 - i : i)));
        value = value << 8 | byte;
    }
    return value;
}

[[nodiscard]] inline quint8 U8At(QByteArrayView data, qsizetype at)
{
    return quint8(NumberAt(data, at, 1));
}

[[nodiscard]] inline quint16 U16At(QByteArrayView data, qsizetype at, bool littleEndian = false)
{
    return quint16(NumberAt(data, at, 2, littleEndian));
}

[[nodiscard]] inline quint32 U32At(QByteArrayView data, qsizetype at, bool littleEndian = false)
{
    return NumberAt(data, at, 4, littleEndian);
}
