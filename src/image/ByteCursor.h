#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// The one way the structural reader looks at a file's bytes: a view, an offset
// into it and what remains. Every read checks remaining() first and answers
// nothing when the bytes are not there, so a length read from a hostile file
// can never lead outside the buffer.
class ByteCursor
{
public:
    explicit ByteCursor(QByteArrayView bytes, qsizetype offset = 0)
        : m_bytes(bytes)
        , m_offset(qBound(qsizetype(0), offset, bytes.size()))
    {
    }

    [[nodiscard]] qsizetype offset() const { return m_offset; }
    [[nodiscard]] qsizetype remaining() const { return m_bytes.size() - m_offset; }
    [[nodiscard]] bool atEnd() const { return remaining() == 0; }
    [[nodiscard]] QByteArrayView bytes() const { return m_bytes; }

    // The byte `ahead` bytes after the offset, without moving.
    [[nodiscard]] std::optional<quint8> peek(qsizetype ahead = 0) const
    {
        if (ahead < 0 || ahead >= remaining())
            return std::nullopt;
        return quint8(m_bytes.at(m_offset + ahead));
    }

    [[nodiscard]] std::optional<quint8> byte()
    {
        const auto value = peek();
        if (value)
            ++m_offset;
        return value;
    }

    [[nodiscard]] std::optional<quint16> bigEndian16()
    {
        if (remaining() < 2)
            return std::nullopt;
        const quint16 value = quint16(quint8(m_bytes.at(m_offset)) << 8 | quint8(m_bytes.at(m_offset + 1)));
        m_offset += 2;
        return value;
    }

    [[nodiscard]] std::optional<quint32> bigEndian32()
    {
        if (remaining() < 4)
            return std::nullopt;
        quint32 value = 0;
        for (qsizetype i = 0; i < 4; ++i)
            value = value << 8 | quint8(m_bytes.at(m_offset + i));
        m_offset += 4;
        return value;
    }

    // The next `count` bytes, moving past them; nothing when fewer remain.
    [[nodiscard]] std::optional<QByteArrayView> take(qsizetype count)
    {
        if (count < 0 || count > remaining())
            return std::nullopt;
        const QByteArrayView part = m_bytes.sliced(m_offset, count);
        m_offset += count;
        return part;
    }

    [[nodiscard]] bool skip(qsizetype count) { return take(count).has_value(); }

    // Moves to an absolute offset inside the bytes (the end included).
    [[nodiscard]] bool seek(qsizetype offset)
    {
        if (offset < 0 || offset > m_bytes.size())
            return false;
        m_offset = offset;
        return true;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_offset = 0;
};
