#pragma once

#include "ImageStructure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// A composed file as the pieces it is written from: bytes the program wrote,
// and spans of the file it was composed from, which are not copied (a
// photo's coded image data is most of its bytes). The spans point into that
// file's bytes, which must outlive this.
class ComposedBytes
{
public:
    // Bytes of the program's own, copied.
    void append(QByteArrayView bytes);
    // Bytes of the file composed from, referred to.
    void appendSpan(QByteArrayView span);
    // Another composed part after these, its spans still spans: a container
    // whose header gives the size of what it holds is composed inside out.
    void append(const ComposedBytes &other);

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    [[nodiscard]] QByteArray joined() const;
    // The pieces in order, each a view.
    [[nodiscard]] QList<QByteArrayView> views() const;
    // Where the spans lie in the composed file.
    [[nodiscard]] QList<ByteExtent> spanExtents() const;

    // The offset of the first byte where `bytes` differ from these, or -1
    // when they are the same. A span that lies at its own place in `bytes`
    // (composed from them) is the same without being compared.
    [[nodiscard]] qsizetype firstDifference(QByteArrayView bytes) const;

    void clear();

private:
    struct Piece
    {
        QByteArray written;
        QByteArrayView span;
        bool isSpan = false;

        [[nodiscard]] QByteArrayView view() const { return isSpan ? span : QByteArrayView(written); }
    };

    QList<Piece> m_pieces;
    qsizetype m_size = 0;
};
