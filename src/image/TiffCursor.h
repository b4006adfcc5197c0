#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <iterator>
#include <optional>

// A TIFF structure's bytes read in its own byte order ("II" little-endian,
// "MM" big-endian). Every read names an absolute offset, takes it as 64-bit
// so that an offset plus a length read from a hostile file cannot wrap, and
// answers nothing when the bytes are not all there.
class TiffCursor
{
public:
    TiffCursor(QByteArrayView bytes, bool littleEndian)
        : m_bytes(bytes)
        , m_littleEndian(littleEndian)
    {
    }

    [[nodiscard]] qint64 size() const { return m_bytes.size(); }
    [[nodiscard]] bool littleEndian() const { return m_littleEndian; }

    // True when [offset, offset + length) lies inside the bytes.
    [[nodiscard]] bool contains(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }

    [[nodiscard]] std::optional<QByteArrayView> slice(qint64 offset, qint64 length) const
    {
        if (!contains(offset, length))
            return std::nullopt;
        return m_bytes.sliced(qsizetype(offset), qsizetype(length));
    }

    [[nodiscard]] std::optional<quint8> u8(qint64 offset) const
    {
        if (!contains(offset, 1))
            return std::nullopt;
        return quint8(m_bytes.at(qsizetype(offset)));
    }

    [[nodiscard]] std::optional<quint16> u16(qint64 offset) const
    {
        if (!contains(offset, 2))
            return std::nullopt;
        return quint16(number(offset, 2));
    }

    [[nodiscard]] std::optional<quint32> u32(qint64 offset) const
    {
        if (!contains(offset, 4))
            return std::nullopt;
        return quint32(number(offset, 4));
    }

    [[nodiscard]] std::optional<quint64> u64(qint64 offset) const
    {
        if (!contains(offset, 8))
            return std::nullopt;
        return number(offset, 8);
    }

private:
    // Only called once contains() said yes.
    [[nodiscard]] quint64 number(qint64 offset, int width) const
    {
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            const int at = m_littleEndian ? width - 1 - i : i;
            value = value << 8 | quint8(m_bytes.at(qsizetype(offset + at)));
        }
        return value;
    }

    QByteArrayView m_bytes;
    bool m_littleEndian = false;
};

// Bytes one value of a TIFF field type (1 to 13) takes; 0 for another type.
[[nodiscard]] inline int TiffTypeSize(quint16 type)
{
    constexpr int Sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < std::size(Sizes) ? Sizes[type] : 0;
}
