/*
 * Reads an ICC profile's header and tag table with bounds checks, and writes a profile back from a
 * header and a tag list. ReadIccLayout keeps views into the given bytes, cut to the declared size,
 * and rejects tags that overlap the tag table or run past the end. WriteIccProfile stores each
 * distinct tag content once, padded to four bytes. IccProfileId hashes a finished profile.
 */
#include "IccLayout.h"

#include "ByteCursor.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace {

// Each entry holds a signature, an offset and a size, each as four big-endian bytes.
constexpr qsizetype TagEntrySize = 12;

// Call sites mark their strings with QT_TRANSLATE_NOOP under the same context, so the strings are
// extracted for translation and translated here.
QString damaged(const char *why)
{
    return QCoreApplication::translate("IccLayout", why);
}

// Writes the most significant byte first, so 0x01020304 becomes 01 02 03 04. The four bytes must
// already exist.
void putBigEndian32(QByteArray &bytes, qsizetype offset, quint32 value)
{
    for (qsizetype i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (24 - 8 * i));
}

} // namespace

// Returns 0 when the tag's data holds fewer than four bytes; headerField likewise gives 0 past the
// profile's end.
quint32 IccLayout::typeOf(const IccTag &tag) const
{
    ByteCursor cursor(dataOf(tag));
    return cursor.bigEndian32().value_or(0);
}

const IccTag *IccLayout::find(quint32 signature) const
{
    for (const IccTag &tag : tags) {
        if (tag.signature == signature)
            return &tag;
    }
    return nullptr;
}

quint32 IccLayout::headerField(qsizetype offset) const
{
    ByteCursor cursor(profile, offset);
    return cursor.bigEndian32().value_or(0);
}

IccLayoutRead ReadIccLayout(QByteArrayView bytes)
{
    IccLayoutRead read;
    ByteCursor cursor(bytes);
    const auto size = cursor.bigEndian32();
    // The declared size must cover the header and the tag count, and must fit within the bytes
    // given; any bytes after it are ignored.
    if (!size || bytes.size() < IccLayout::HeaderSize + 4 || *size < IccLayout::HeaderSize + 4
        || *size > quint64(bytes.size())) {
        read.error = damaged(QT_TRANSLATE_NOOP("IccLayout", "The colour profile is cut short"));
        return read;
    }
    read.layout.profile = bytes.first(qsizetype(*size));
    if (read.layout.profile.sliced(36, 4) != QByteArrayView("acsp")) {
        read.error = damaged(QT_TRANSLATE_NOOP("IccLayout", "The colour profile lacks its signature"));
        return read;
    }
    cursor = ByteCursor(read.layout.profile, IccLayout::HeaderSize);
    const quint32 count = cursor.bigEndian32().value_or(0);
    // Dividing the remaining bytes, rather than multiplying the count, cannot overflow: with 100
    // bytes left, at most 8 entries of 12 bytes fit.
    if (count > quint64(cursor.remaining()) / TagEntrySize) {
        read.error = damaged(QT_TRANSLATE_NOOP("IccLayout", "The colour profile's tag table runs past its end"));
        return read;
    }
    const quint64 dataStart = IccLayout::HeaderSize + 4 + quint64(count) * TagEntrySize;
    for (quint32 i = 0; i < count; ++i) {
        IccTag tag;
        tag.signature = cursor.bigEndian32().value_or(0);
        tag.offset = cursor.bigEndian32().value_or(0);
        tag.size = cursor.bigEndian32().value_or(0);
        // Tag data must start after the tag table, hold at least its four-byte type signature and
        // end within the profile. The sum is taken in 64 bits so a huge offset cannot wrap.
        if (tag.offset < dataStart || tag.size < 4 || quint64(tag.offset) + tag.size > *size) {
            read.error = damaged(QT_TRANSLATE_NOOP("IccLayout", "A tag of the colour profile lies outside it"));
            return read;
        }
        read.layout.tags.append(tag);
    }
    return read;
}

QByteArray WriteIccProfile(QByteArrayView header, const QList<IccOutputTag> &tags)
{
    QByteArray profile = header.first(IccLayout::HeaderSize).toByteArray();
    profile.append(4 + tags.size() * TagEntrySize, '\0');
    putBigEndian32(profile, IccLayout::HeaderSize, quint32(tags.size()));
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const IccOutputTag &tag = tags.at(i);
        qsizetype offset = -1;
        // A tag whose data equal an earlier tag's reuses the first such offset, so shared data
        // stay shared; the search is quadratic in the tag count.
        for (qsizetype j = 0; j < i && offset < 0; ++j) {
            if (tags.at(j).data == tag.data)
                offset = offsets.at(j);
        }
        if (offset < 0) {
            offset = profile.size();
            profile.append(tag.data);
            // Pads each block to a multiple of four, so at size 138 two zero bytes follow. The
            // table still records the unpadded size.
            profile.append((4 - profile.size() % 4) % 4, '\0');
        }
        offsets.append(offset);
        const qsizetype entry = IccLayout::HeaderSize + 4 + i * TagEntrySize;
        putBigEndian32(profile, entry, tag.signature);
        putBigEndian32(profile, entry + 4, quint32(offset));
        putBigEndian32(profile, entry + 8, quint32(tag.data.size()));
    }
    putBigEndian32(profile, 0, quint32(profile.size()));
    return profile;
}

QByteArray IccProfileId(QByteArrayView profile)
{
    QByteArray copy = profile.toByteArray();
    // Input too short to hold a header gives 16 zero bytes, the value that stands for no ID.
    if (copy.size() < IccLayout::HeaderSize)
        return QByteArray(16, '\0');
    // The ID is the MD5 of the whole profile with flags, rendering intent and the ID field itself
    // zeroed.
    copy.replace(44, 4, QByteArray(4, '\0')); // profile flags
    copy.replace(64, 4, QByteArray(4, '\0')); // rendering intent
    copy.replace(84, 16, QByteArray(16, '\0')); // profile ID
    return QCryptographicHash::hash(copy, QCryptographicHash::Md5);
}
