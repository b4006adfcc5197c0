/*
 * Reads an ICC profile's stated size, its "acsp" signature and its tag table through a ByteCursor,
 * checking every number against the bytes before keeping it. ReadIccLayout narrows the view to the
 * size the header states, so find, headerField and dataOf then work inside that profile only. The
 * first problem found ends the read with a translated message.
 */
#include "IccLayout.h"

#include "ByteCursor.h"

#include <QCoreApplication>

namespace {

// Each entry holds signature, offset and size, four bytes each.
constexpr qsizetype TagEntrySize = 12;

QString damaged(const char *why)
{
    return QCoreApplication::translate("IccLayout", why);
}

} // namespace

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
    // A field that cannot be read within the profile comes back as 0.
    return cursor.bigEndian32().value_or(0);
}

IccLayoutRead ReadIccLayout(QByteArrayView bytes)
{
    IccLayoutRead read;
    ByteCursor cursor(bytes);
    const auto size = cursor.bigEndian32();
    // The bytes must hold the 128-byte header and the 4-byte tag count, and the stated size must
    // cover both and fit in the bytes. Extra bytes after it are allowed and dropped by the view
    // below.
    if (!size || bytes.size() < IccLayout::HeaderSize + 4 || *size < IccLayout::HeaderSize + 4
        || *size > quint64(bytes.size())) {
        read.error = damaged(QT_TRANSLATE_NOOP("IccLayout", "The colour profile is cut short"));
        return read;
    }
    read.layout.profile = bytes.first(qsizetype(*size));
    // A size of at least 132 makes sure bytes 36 to 39 exist.
    if (read.layout.profile.sliced(36, 4) != QByteArrayView("acsp")) {
        read.error = damaged(QT_TRANSLATE_NOOP("IccLayout", "The colour profile lacks its signature"));
        return read;
    }
    cursor = ByteCursor(read.layout.profile, IccLayout::HeaderSize);
    const quint32 count = cursor.bigEndian32().value_or(0);
    // Dividing, rather than multiplying the count by 12, keeps a huge count from overflowing. For
    // example, 300 bytes after the count allow at most 25 entries.
    if (count > quint64(cursor.remaining()) / TagEntrySize) {
        read.error = damaged(QT_TRANSLATE_NOOP("IccLayout", "The colour profile's tag table runs past its end"));
        return read;
    }
    // Tag data may not begin inside the header or the tag table.
    const quint64 dataStart = IccLayout::HeaderSize + 4 + quint64(count) * TagEntrySize;
    for (quint32 i = 0; i < count; ++i) {
        IccTag tag;
        tag.signature = cursor.bigEndian32().value_or(0);
        tag.offset = cursor.bigEndian32().value_or(0);
        tag.size = cursor.bigEndian32().value_or(0);
        // The sum is taken in 64 bits so that a large offset plus size cannot wrap around below
        // the profile's size.
        if (tag.offset < dataStart || tag.size < 4 || quint64(tag.offset) + tag.size > *size) {
            read.error = damaged(QT_TRANSLATE_NOOP("IccLayout", "A tag of the colour profile lies outside it"));
            return read;
        }
        read.layout.tags.append(tag);
    }
    return read;
}
