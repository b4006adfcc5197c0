/*
 * Builds output as a list of pieces, each either bytes written here, merged while appends follow
 * one another, or a span viewing memory held elsewhere, with a running total size. Callers read it
 * back joined into one array, as views, or as the positions of its spans.
 */
#include "ComposedBytes.h"

#include <cstring>

void ComposedBytes::append(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    // A new written piece starts after a span, so spans keep pieces of their own.
    if (m_pieces.isEmpty() || m_pieces.constLast().isSpan)
        m_pieces.append(Piece{});
    m_pieces.last().written.append(bytes);
    m_size += bytes.size();
}

void ComposedBytes::appendSpan(QByteArrayView span)
{
    if (span.isEmpty())
        return;
    m_pieces.append(Piece{{}, span, true});
    m_size += span.size();
}

void ComposedBytes::append(const ComposedBytes &other)
{
    for (const Piece &piece : other.m_pieces) {
        if (piece.isSpan)
            appendSpan(piece.span);
        else
            append(piece.written);
    }
}

QByteArray ComposedBytes::joined() const
{
    QByteArray bytes;
    bytes.reserve(m_size);
    for (const Piece &piece : m_pieces)
        bytes.append(piece.view());
    return bytes;
}

QList<QByteArrayView> ComposedBytes::views() const
{
    QList<QByteArrayView> views;
    for (const Piece &piece : m_pieces)
        views.append(piece.view());
    return views;
}

// Offsets are positions in the joined output.
QList<ByteExtent> ComposedBytes::spanExtents() const
{
    QList<ByteExtent> extents;
    qsizetype at = 0;
    for (const Piece &piece : m_pieces) {
        if (piece.isSpan)
            extents.append({at, piece.span.size()});
        at += piece.view().size();
    }
    return extents;
}

qsizetype ComposedBytes::firstDifference(QByteArrayView bytes) const
{
    qsizetype at = 0;
    for (const Piece &piece : m_pieces) {
        const QByteArrayView view = piece.view();
        const qsizetype common = qMin(view.size(), bytes.size() - at);
        // A span already sitting at the same place in bytes matches without comparing.
        const bool inPlace = piece.isSpan && view.data() == bytes.data() + at && common == view.size();
        if (!inPlace && common > 0 && std::memcmp(view.data(), bytes.data() + at, size_t(common)) != 0) {
            qsizetype differs = 0;
            while (view.at(differs) == bytes.at(at + differs))
                ++differs;
            return at + differs;
        }
        if (common < view.size())
            return at + common;
        at += view.size();
    }
    // -1 when every byte matches and the lengths agree; otherwise the first offset that differs or
    // where one side ends.
    return at == bytes.size() ? -1 : at;
}

void ComposedBytes::clear()
{
    m_pieces.clear();
    m_size = 0;
}
