#pragma once

#include "image/IccLayout.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>

// Profiles written by hand, byte by byte, for fixtures that hide things
// where Little CMS would never write them.

struct IccOutputTag
{
    quint32 signature = 0;
    QByteArray data;
};

inline void putIccBigEndian32(QByteArray &bytes, qsizetype offset, quint32 value)
{
    for (qsizetype i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (24 - 8 * i));
}

// A profile of the given 128-byte header (its size field set here) and
// tags, in their order, each aligned to four bytes with zero padding. Tags
// with equal data share one copy, as rTRC, gTRC and bTRC often do.
inline QByteArray WriteIccProfile(QByteArrayView header, const QList<IccOutputTag> &tags)
{
    constexpr qsizetype TagEntrySize = 12;
    QByteArray profile = header.first(IccLayout::HeaderSize).toByteArray();
    profile.append(4 + tags.size() * TagEntrySize, '\0');
    putIccBigEndian32(profile, IccLayout::HeaderSize, quint32(tags.size()));
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const IccOutputTag &tag = tags.at(i);
        qsizetype offset = -1;
        for (qsizetype j = 0; j < i && offset < 0; ++j) {
            if (tags.at(j).data == tag.data)
                offset = offsets.at(j);
        }
        if (offset < 0) {
            offset = profile.size();
            profile.append(tag.data);
            profile.append((4 - profile.size() % 4) % 4, '\0');
        }
        offsets.append(offset);
        const qsizetype entry = IccLayout::HeaderSize + 4 + i * TagEntrySize;
        putIccBigEndian32(profile, entry, tag.signature);
        putIccBigEndian32(profile, entry + 4, quint32(offset));
        putIccBigEndian32(profile, entry + 8, quint32(tag.data.size()));
    }
    putIccBigEndian32(profile, 0, quint32(profile.size()));
    return profile;
}

// The profile ID per ICC.1: the MD5 of the profile with its flags, rendering
// intent and ID fields zeroed.
inline QByteArray IccProfileId(QByteArrayView profile)
{
    QByteArray copy = profile.toByteArray();
    if (copy.size() < IccLayout::HeaderSize)
        return QByteArray(16, '\0');
    copy.replace(44, 4, QByteArray(4, '\0')); // profile flags
    copy.replace(64, 4, QByteArray(4, '\0')); // rendering intent
    copy.replace(84, 16, QByteArray(16, '\0')); // profile ID
    return QCryptographicHash::hash(copy, QCryptographicHash::Md5);
}
