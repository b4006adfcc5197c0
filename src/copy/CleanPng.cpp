/*
 * Cleans a PNG chunk by chunk against the allow-list and refuses the file when a critical chunk
 * would have to go. Kept chunks are copied with their CRCs. Each iCCP chunk is decided on its own:
 * kept, rewritten under the name "icm" with a new CRC, or dropped when damaged. CleanPng makes all
 * decisions in a first pass and, only if anything changes, writes the signature and chunks in a
 * second pass that replays the same rules.
 */
#include "ImageCleaning.h"

#include "ByteCursor.h"
#include "CopyAllowList.h"
#include "IccAnonymiser.h"
#include "ZlibStream.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The name ExifTool gives an iCCP it writes; a few other names that say no
// more than "a profile" are left as they are.
const QByteArray NeutralName = QByteArrayLiteral("icm");
const QByteArrayView OtherNeutralNames[] = {"icc", "ICC", "ICC profile", "ICC Profile", "ICC_PROFILE"};

// Exact, case-sensitive byte comparison against "icm" and the other accepted names.
bool isNeutralName(QByteArrayView name)
{
    if (name == NeutralName)
        return true;
    for (const QByteArrayView neutral : OtherNeutralNames) {
        if (name == neutral)
            return true;
    }
    return false;
}

QByteArray chunk(QByteArrayView type, QByteArrayView data)
{
    QByteArray bytes;
    const quint32 length = quint32(data.size());
    // Layout: a 4-byte big-endian length of the data alone, the type, the data, then a 4-byte CRC.
    // Example: 10 data bytes give length 00 00 00 0A.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(length >> shift));
    bytes.append(type).append(data);
    // sliced(4) skips the length, which the CRC does not cover.
    const quint32 crc = PngChunkCrc(QByteArrayView(bytes).sliced(4));
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(crc >> shift));
    return bytes;
}

// What becomes of one iCCP chunk: kept as it is, replaced, or dropped.
struct ProfileChunk
{
    bool keepAsIs = true;
    QByteArray replacement; // empty and not kept: dropped
    std::optional<StructureFinding> finding;
};

ProfileChunk decideProfileChunk(const StructurePart &part, QByteArrayView file)
{
    ProfileChunk decision;
    const QByteArrayView data = part.dataIn(file);
    // iCCP data is keyword, NUL, compression method byte, then the compressed profile; indexOf
    // gives -1 when there is no NUL.
    const qsizetype nameEnd = data.indexOf('\0');
    ByteCursor cursor(data, nameEnd + 1);
    // A keyword must be 1 to 79 bytes. Outside that, or with a method other than 0, no profile is
    // read and the chunk counts as damaged.
    const auto method = nameEnd >= 1 && nameEnd <= 79 ? cursor.byte() : std::nullopt;
    const auto profile =
        method == quint8(0) ? InflateZlib(cursor.take(cursor.remaining()).value_or(QByteArrayView())) : std::nullopt;
    // A failed inflation also leaves a default result, which counts as damaged and drops the chunk
    // with a finding.
    const IccAnonymised anonymised = profile ? AnonymiseIccProfile(*profile) : IccAnonymised{};
    if (anonymised.outcome == IccAnonymised::Outcome::Damaged) {
        decision.keepAsIs = false;
        decision.finding = StructureFinding{StructureFinding::Kind::DamagedColourProfile, {}, part.size};
        return decision;
    }
    // Reached only with a valid keyword, so nameEnd lies between 1 and 79 here.
    const QByteArrayView name = data.first(nameEnd);
    // Kept byte for byte only when the profile needs no change and its keyword is already a
    // neutral name.
    if (!anonymised.changed && isNeutralName(name))
        return decision;
    decision.keepAsIs = false;
    // The two zero bytes are the keyword's terminator and compression method 0; the profile is
    // recompressed even when only the name changes.
    decision.replacement = chunk("iCCP", NeutralName + QByteArray(2, '\0') + DeflateZlib(anonymised.profile));
    // When only the keyword was not neutral, the finding names that keyword.
    const QString former = anonymised.outcome == IccAnonymised::Outcome::Anonymised
        ? anonymised.formerName
        : QString::fromLatin1(name.toByteArray());
    decision.finding = StructureFinding{StructureFinding::Kind::NamedColourProfile, former, part.size};
    return decision;
}

QString refusal(const StructurePart &part)
{
    return QCoreApplication::translate("CleanImage",
                                       "The PNG holds a critical chunk '%1' that a clean copy cannot keep, and "
                                       "the picture cannot be shown without it")
        .arg(QString::fromLatin1(part.name));
}

} // namespace

CleanedImage CleanPng(const ImageStructure &structure, QByteArrayView file)
{
    CleanedImage cleaned;
    QList<ProfileChunk> profiles;
    for (const StructurePart &part : structure.parts) {
        const PartRule rule = RuleFor(ImageFormat::Png, part, file);
        // A refused chunk ends the walk at once, with an error and no bytes.
        if (rule == PartRule::Refuse) {
            cleaned.error = refusal(part);
            return cleaned;
        }
        if (rule == PartRule::Remove)
            cleaned.removed.append(FindingForRemovedPart(ImageFormat::Png, part, file));
        if (rule != PartRule::KeepColourProfile)
            continue;
        profiles.append(decideProfileChunk(part, file));
        if (profiles.constLast().finding)
            cleaned.removed.append(*profiles.constLast().finding);
        // Once any profile chunk is not kept as is, changed stays true.
        cleaned.changed = cleaned.changed || !profiles.constLast().keepAsIs;
    }
    cleaned.changed = cleaned.changed || !cleaned.removed.isEmpty() || structure.trailingBytes > 0;
    if (!cleaned.changed)
        return cleaned;
    cleaned.bytes.reserve(structure.imageEnd);
    // The 8-byte PNG signature is copied ahead of the chunks.
    cleaned.bytes.append(file.first(8));
    qsizetype profile = 0;
    for (const StructurePart &part : structure.parts) {
        const PartRule rule = RuleFor(ImageFormat::Png, part, file);
        if (rule == PartRule::Keep)
            cleaned.bytes.append(part.bytesIn(file));
        if (rule != PartRule::KeepColourProfile)
            continue;
        // Both passes call RuleFor with the same arguments over the same parts, so the counter
        // picks the decision made for this chunk in the first pass.
        const ProfileChunk &decision = profiles.at(profile++);
        // A dropped chunk's empty replacement appends nothing.
        cleaned.bytes.append(decision.keepAsIs ? part.bytesIn(file) : QByteArrayView(decision.replacement));
    }
    return cleaned;
}
