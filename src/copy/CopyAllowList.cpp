/*
 * Decides, for each JPEG segment or PNG chunk the structural reader reports, whether a clean copy
 * keeps it, keeps it after its colour profile is anonymised, drops it, or cannot be made at all.
 * RuleFor picks the format. PNG chunks are matched by name and data length against one table. JPEG
 * segments are matched by marker and by the bytes their payload starts with.
 */
#include "CopyAllowList.h"

#include <algorithm>

namespace {

// One table row: a chunk name and the inclusive range of data lengths that chunk may have.
struct ChunkRule
{
    const char *type;
    qsizetype smallest;
    qsizetype largest;
};

// In effect no upper bound: the largest length a PNG chunk may declare.
constexpr qsizetype Any = 0x7FFFFFFF;

// The PNG chunks a copy may hold and the data lengths their definitions allow.
constexpr ChunkRule KeptChunks[] = {
    {"IHDR", 13, 13},
    {"PLTE", 3, 768},
    {"IDAT", 0, Any},
    {"IEND", 0, 0},
    {"tRNS", 1, 256},
    {"gAMA", 4, 4},
    {"cHRM", 32, 32},
    {"sRGB", 1, 1},
    {"iCCP", 3, Any},
    {"cICP", 4, 4},
    {"mDCv", 24, 24},
    {"cLLi", 8, 8},
    {"sBIT", 1, 4},
    {"bKGD", 1, 6},
    {"pHYs", 9, 9},
    {"acTL", 8, 8},
    {"fcTL", 26, 26},
    {"fdAT", 4, Any},
    // The final names of the mastering display and light level chunks.
    {"mDCV", 24, 24},
    {"cLLI", 8, 8},
};

// In PNG the case of a name's first letter marks a chunk critical, so "IHDR" is critical and
// "tEXt" is not; an empty name counts as not critical.
bool isCritical(const QByteArray &type)
{
    return !type.isEmpty() && type.at(0) >= 'A' && type.at(0) <= 'Z';
}

PartRule pngRule(const StructurePart &part)
{
    const auto rule = std::find_if(std::begin(KeptChunks), std::end(KeptChunks),
                                   [&](const ChunkRule &kept) { return part.name == kept.type; });
    // A listed name whose length is out of range is treated as unlisted. PLTE must also hold whole
    // three-byte entries, so 9 bytes pass and 10 do not.
    const bool fits = rule != std::end(KeptChunks) && part.dataSize >= rule->smallest && part.dataSize <= rule->largest
        && (part.name != "PLTE" || part.dataSize % 3 == 0);
    if (fits)
        return part.name == "iCCP" ? PartRule::KeepColourProfile : PartRule::Keep;
    // A critical chunk that is not kept stops the copy, such as an IHDR of 14 bytes or an unlisted
    // uppercase name. A non-critical one like tEXt is only dropped.
    return isCritical(part.name) ? PartRule::Refuse : PartRule::Remove;
}

bool payloadStartsWith(const StructurePart &part, QByteArrayView file, QByteArrayView prefix)
{
    // The length is checked first, so a payload shorter than the prefix fails without being read.
    return part.dataSize >= prefix.size() && part.dataIn(file).startsWith(prefix);
}

// JFIF's fixed 14 bytes: identifier, version, units, densities, and a
// thumbnail size of 0 x 0.
bool isPlainJfif(const StructurePart &part, QByteArrayView file)
{
    return payloadStartsWith(part, file, QByteArrayView("JFIF\0", 5)) && part.dataSize == 14
        && part.dataIn(file).at(12) == 0 && part.dataIn(file).at(13) == 0;
}

bool isImageSegment(quint8 marker)
{
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC8; // SOFn, DHT, DAC
    const bool tables = marker >= 0xDA && marker <= 0xDF; // SOS, DQT, DNL, DRI, DHP, EXP
    return frame || tables || marker == 0xD8 || marker == 0xD9;
}

PartRule jpegRule(const StructurePart &part, QByteArrayView file)
{
    // The image's own segments are kept whatever they hold.
    if (isImageSegment(part.marker))
        return PartRule::Keep;
    switch (part.marker) {
    case 0xE0:
        return isPlainJfif(part, file) ? PartRule::Keep : PartRule::Remove;
    case 0xE1:
        return payloadStartsWith(part, file, QByteArrayView("Exif\0\0", 6)) ? PartRule::Keep : PartRule::Remove;
    case 0xE2:
        return payloadStartsWith(part, file, QByteArrayView("ICC_PROFILE\0", 12)) ? PartRule::KeepColourProfile
                                                                                  : PartRule::Remove;
    case 0xEE: // "Adobe", version, two flag words, transform: 12 bytes
        return payloadStartsWith(part, file, "Adobe") && part.dataSize == 12 ? PartRule::Keep : PartRule::Remove;
    }
    // Every other marker is dropped, comments included, as is an APPn whose payload does not
    // match.
    return PartRule::Remove;
}

} // namespace

PartRule RuleFor(ImageFormat format, const StructurePart &part, QByteArrayView file)
{
    switch (format) {
    case ImageFormat::Jpeg:
        return jpegRule(part, file);
    case ImageFormat::Png:
        return pngRule(part);
    case ImageFormat::Unknown:
        break;
    }
    // An unknown format, or any value the switch does not name, refuses every part.
    return PartRule::Refuse;
}
