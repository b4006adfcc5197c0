#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// An ICC signature from its four characters: IccSignature("desc").
[[nodiscard]] constexpr quint32 IccSignature(const char (&text)[5])
{
    return quint32(quint8(text[0])) << 24 | quint32(quint8(text[1])) << 16 | quint32(quint8(text[2])) << 8
        | quint32(quint8(text[3]));
}

struct IccTag
{
    quint32 signature = 0;
    quint32 offset = 0;
    quint32 size = 0;
};

// An ICC profile's header and tag table, read by hand over a bounds-checked
// cursor: every tag lies inside the profile, the profile inside the bytes.
struct IccLayout
{
    QByteArrayView profile; // a view of the bytes read, exactly as long as the header says: keep them alive
    QList<IccTag> tags;

    [[nodiscard]] QByteArrayView header() const { return profile.first(HeaderSize); }
    [[nodiscard]] QByteArrayView dataOf(const IccTag &tag) const { return profile.sliced(tag.offset, tag.size); }
    [[nodiscard]] const IccTag *find(quint32 signature) const;
    [[nodiscard]] quint32 headerField(qsizetype offset) const;

    static constexpr qsizetype HeaderSize = 128;
};

struct IccLayoutRead
{
    IccLayout layout;
    QString error;

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

[[nodiscard]] IccLayoutRead ReadIccLayout(QByteArrayView bytes);
