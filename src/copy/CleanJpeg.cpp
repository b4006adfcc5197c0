/*
 * Cleans a JPEG segment by segment against the allow-list. Parts the rule keeps are copied whole
 * and the others become findings. The APP2 colour profile segments are gathered, anonymised and
 * written back once. CleanJpeg first classifies every part and decides the profile, then, only if
 * something changes, writes the kept bytes in the file's order.
 */
#include "ImageCleaning.h"

#include "ByteCursor.h"
#include "CopyAllowList.h"
#include "IccAnonymiser.h"

#include <QCoreApplication>

#include <optional>

namespace {

const QByteArrayView IccIdentifier("ICC_PROFILE\0", 12);
// 12 identifier bytes, then one byte each for the sequence number and the count.
constexpr qsizetype IccHeaderSize = 14; // identifier, sequence number, count
// 0xFFFF is the largest segment length, which counts its own two bytes, so one segment carries
// 65535 - 2 - 14 = 65519 profile bytes.
constexpr qsizetype IccChunkSize = 0xFFFF - 2 - IccHeaderSize;

// The profile put together from its APP2 segments, each numbered 1..count
// once; nothing when they do not make one whole.
std::optional<QByteArray> assembledProfile(const QList<StructurePart> &segments, QByteArrayView file)
{
    QList<QByteArrayView> pieces(segments.size());
    for (const StructurePart &segment : segments) {
        ByteCursor cursor(segment.dataIn(file), IccIdentifier.size());
        const auto sequence = cursor.byte();
        const auto count = cursor.byte();
        // With the count equal to the number of segments and each sequence number used once, every
        // slot is filled when the loop ends. Example: segments numbered 2, 1, 3 of count 3 are
        // joined as 1, 2, 3.
        if (!sequence || !count || *count != segments.size() || *sequence == 0 || *sequence > *count
            || !pieces.at(*sequence - 1).isNull())
            return std::nullopt;
        // An empty piece is stored as a non-null empty view, so a second segment with the same
        // number is still caught as a duplicate.
        pieces[*sequence - 1] = cursor.take(cursor.remaining()).value_or(QByteArrayView(""));
    }
    QByteArray profile;
    for (const QByteArrayView piece : pieces)
        profile.append(piece);
    return profile;
}

// The profile in APP2 segments of at most 64 KB each.
QByteArray profileSegments(const QByteArray &profile)
{
    // Ceiling division: a 70000-byte profile gives 2 segments of 65519 and 4481 bytes, with length
    // fields 65535 and 4497. An empty profile gives no segments.
    const qsizetype count = (profile.size() + IccChunkSize - 1) / IccChunkSize;
    QByteArray segments;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray piece = profile.mid(i * IccChunkSize, IccChunkSize);
        const qsizetype length = 2 + IccHeaderSize + piece.size();
        segments.append(QByteArrayView("\xFF\xE2", 2));
        segments.append(char(length >> 8)).append(char(length & 0xFF));
        segments.append(IccIdentifier).append(char(i + 1)).append(char(count));
        segments.append(piece);
    }
    return segments;
}

struct ProfileDecision
{
    bool keepAsIs = true;
    QByteArray replacement; // the new APP2 segments, when not kept as is
    std::optional<StructureFinding> finding;
};

ProfileDecision decideProfile(const QList<StructurePart> &segments, QByteArrayView file)
{
    ProfileDecision decision;
    if (segments.isEmpty())
        return decision;
    qsizetype size = 0;
    // The finding's size is the total of all the profile segments.
    for (const StructurePart &segment : segments)
        size += segment.size;
    const auto assembled = assembledProfile(segments, file);
    // A profile that does not assemble is passed on as a default result, which counts as damaged.
    const IccAnonymised anonymised = assembled ? AnonymiseIccProfile(*assembled) : IccAnonymised{};
    // Past 255 segments the one-byte count cannot hold it, so such a profile is dropped like a
    // damaged one, with an empty replacement.
    if (anonymised.outcome == IccAnonymised::Outcome::Damaged || anonymised.profile.size() > IccChunkSize * 255) {
        decision.keepAsIs = false;
        decision.finding = StructureFinding{StructureFinding::Kind::DamagedColourProfile, {}, size};
        return decision;
    }
    // An unchanged profile keeps its segments exactly as they stood.
    if (!anonymised.changed)
        return decision;
    decision.keepAsIs = false;
    decision.replacement = profileSegments(anonymised.profile);
    if (anonymised.outcome == IccAnonymised::Outcome::Anonymised)
        decision.finding = StructureFinding{StructureFinding::Kind::NamedColourProfile, anonymised.formerName, size};
    return decision;
}

} // namespace

CleanedImage CleanJpeg(const ImageStructure &structure, QByteArrayView file)
{
    QList<StructurePart> profileParts;
    CleanedImage cleaned;
    for (const StructurePart &part : structure.parts) {
        const PartRule rule = RuleFor(ImageFormat::Jpeg, part, file);
        if (rule == PartRule::KeepColourProfile)
            profileParts.append(part);
        else if (rule != PartRule::Keep)
            cleaned.removed.append(FindingForRemovedPart(ImageFormat::Jpeg, part, file));
    }
    const ProfileDecision profile = decideProfile(profileParts, file);
    if (profile.finding)
        cleaned.removed.append(*profile.finding);
    // Any removed part, a new profile or trailing bytes make a change; otherwise the bytes stay
    // empty.
    cleaned.changed = !cleaned.removed.isEmpty() || !profile.keepAsIs || structure.trailingBytes > 0;
    if (!cleaned.changed)
        return cleaned;
    cleaned.bytes.reserve(structure.imageEnd);
    bool profileWritten = false;
    for (const StructurePart &part : structure.parts) {
        const PartRule rule = RuleFor(ImageFormat::Jpeg, part, file);
        if (rule == PartRule::Keep || (rule == PartRule::KeepColourProfile && profile.keepAsIs))
            cleaned.bytes.append(part.bytesIn(file));
        else if (rule == PartRule::KeepColourProfile && !std::exchange(profileWritten, true))
            cleaned.bytes.append(profile.replacement);
    }
    return cleaned;
}
