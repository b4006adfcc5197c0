#pragma once

#include <QByteArray>

// Numbers written as JPEG segments, PNG chunks and the program's own TIFF
// hold them: most significant byte first.
inline void AppendBigEndian16(QByteArray &bytes, quint32 value)
{
    bytes.append(char(value >> 8 & 0xFF)).append(char(value & 0xFF));
}

inline void AppendBigEndian32(QByteArray &bytes, quint32 value)
{
    AppendBigEndian16(bytes, value >> 16);
    AppendBigEndian16(bytes, value & 0xFFFF);
}

inline QByteArray BigEndian16(quint32 value)
{
    QByteArray bytes;
    AppendBigEndian16(bytes, value);
    return bytes;
}
