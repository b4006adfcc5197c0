/*
 * Turns an ICC profile into one that keeps its colour data and loses whatever names or dates it.
 * anonymise parses the tag table with ReadIccLayout and has Little CMS open the profile. A
 * recognised standard profile comes back as it stands, cut to its declared size. Otherwise
 * neutralTags chooses the tags, neutralHeader blanks the identifying header bytes and
 * WriteIccProfile assembles the result, which Little CMS must be able to open again.
 * AnonymiseIccProfile puts a small cache, keyed by the input bytes, in front of anonymise.
 */
#include "IccAnonymiser.h"

#include "IccLayout.h"
#include "LcmsProfile.h"
#include "StandardProfiles.h"

#include <QCoreApplication>
#include <QMutex>

#include <algorithm>

namespace {

// These two are never copied as they are: neutralTags replaces each one with generated text, so
// neither appears in the lists below.
const quint32 Description = IccSignature("desc");
const quint32 Copyright = IccSignature("cprt");

// Tags that name or date something, whatever type they are written in.
const quint32 IdentifyingTags[] = {
    IccSignature("dmnd"), IccSignature("dmdd"), IccSignature("meta"), IccSignature("targ"), IccSignature("vued"),
    IccSignature("pseq"), IccSignature("psid"), IccSignature("calt"), IccSignature("mmod"), IccSignature("dscm"),
    IccSignature("scrd"), IccSignature("DevD"), IccSignature("CIED"),
};

// The types whose data are numbers that decide colour (ICC.1 v2 and v4, the
// floating-point types of iccMAX, Apple's video card gamma). Every other type
// (text, descriptions, dictionaries, dates, private ones) goes.
const quint32 ColourTypes[] = {
    IccSignature("curv"), IccSignature("para"), IccSignature("XYZ "), IccSignature("sf32"), IccSignature("uf32"),
    IccSignature("mft1"), IccSignature("mft2"), IccSignature("mAB "), IccSignature("mBA "), IccSignature("mpet"),
    IccSignature("chrm"), IccSignature("clrt"), IccSignature("clro"), IccSignature("ncl2"), IccSignature("ncol"),
    IccSignature("sig "), IccSignature("view"), IccSignature("meas"), IccSignature("ui08"), IccSignature("ui16"),
    IccSignature("ui32"), IccSignature("ui64"), IccSignature("cicp"), IccSignature("vcgt"), IccSignature("gbd "),
    IccSignature("rcs2"), IccSignature("scrn"), IccSignature("fl16"), IccSignature("fl32"), IccSignature("fl64"),
};

// A tag in IdentifyingTags is dropped even when its type is a colour type. Any other tag stays
// only if its type signature, the first four bytes of its data, is in ColourTypes, so any type not
// listed is dropped.
bool keeps(const IccLayout &layout, const IccTag &tag)
{
    if (std::find(std::begin(IdentifyingTags), std::end(IdentifyingTags), tag.signature) != std::end(IdentifyingTags))
        return false;
    const quint32 type = layout.typeOf(tag);
    return std::find(std::begin(ColourTypes), std::end(ColourTypes), type) != std::end(ColourTypes);
}

// Keyed by the colour space field at header offset 16: a CMYK profile gets "CMYK colour profile",
// and any space not listed gets the plain "Colour profile".
QString neutralName(quint32 colourSpace)
{
    switch (colourSpace) {
    case IccSignature("RGB "):
        return QStringLiteral("RGB colour profile");
    case IccSignature("GRAY"):
        return QStringLiteral("Grey colour profile");
    case IccSignature("CMYK"):
        return QStringLiteral("CMYK colour profile");
    case IccSignature("Lab "):
        return QStringLiteral("Lab colour profile");
    case IccSignature("XYZ "):
        return QStringLiteral("XYZ colour profile");
    }
    return QStringLiteral("Colour profile");
}

// The size field at offset 0 is left as read, because WriteIccProfile overwrites it with the new
// length.
QByteArray neutralHeader(const IccLayout &layout)
{
    QByteArray header = layout.header().toByteArray();
    header.replace(24, 12, QByteArray(12, '\0')); // date and time
    header.replace(48, 8, QByteArray(8, '\0')); // device manufacturer and model
    header.replace(80, 48, QByteArray(48, '\0')); // creator, profile ID, reserved
    return header;
}

QList<IccOutputTag> neutralTags(const IccLayout &layout)
{
    const quint32 version = layout.headerField(8);
    const QString name = neutralName(layout.headerField(16));
    const IccOutputTag description{Description, LcmsProfile::textTagData(Description, version, name)};
    const IccOutputTag copyright{Copyright, LcmsProfile::textTagData(Copyright, version, name)};
    QList<IccOutputTag> tags;
    bool described = false;
    bool copyrighted = false;
    for (const IccTag &tag : layout.tags) {
        if (tag.signature == Description && !std::exchange(described, true))
            tags.append(description);
        else if (tag.signature == Copyright && !std::exchange(copyrighted, true))
            tags.append(copyright);
        else if (tag.signature != Description && tag.signature != Copyright && keeps(layout, tag))
            tags.append({tag.signature, layout.dataOf(tag).toByteArray()});
    }
    if (!described)
        tags.append(description);
    if (!copyrighted)
        tags.append(copyright);
    return tags;
}

// A default IccAnonymised already has outcome Damaged and an empty profile, so only the reason
// needs setting.
IccAnonymised damaged(const QString &reason)
{
    IccAnonymised result;
    result.reason = reason;
    return result;
}

IccAnonymised anonymise(QByteArrayView bytes)
{
    const IccLayoutRead read = ReadIccLayout(bytes);
    if (!read.ok())
        return damaged(read.error);
    const IccLayout &layout = read.layout;
    const auto source = LcmsProfile::open(layout.profile);
    if (!source)
        return damaged(QCoreApplication::translate("IccAnonymiser", "Little CMS cannot read the colour profile"));
    IccAnonymised result;
    result.formerName = source->description();
    result.standardName = StandardProfileName(layout, *source);
    // A standard profile is returned without rewriting, only cut to its declared size, so changed
    // is true just when trailing bytes followed it.
    if (!result.standardName.isEmpty()) {
        result.outcome = IccAnonymised::Outcome::Standard;
        result.profile = layout.profile.toByteArray();
        result.changed = result.profile != bytes;
        return result;
    }
    const QList<IccOutputTag> tags = neutralTags(layout);
    if (std::any_of(tags.cbegin(), tags.cend(), [](const IccOutputTag &tag) { return tag.data.isEmpty(); }))
        return damaged(QCoreApplication::translate("IccAnonymiser", "Little CMS cannot write a neutral description"));
    QByteArray profile = WriteIccProfile(neutralHeader(layout), tags);
    // Bytes 84 to 99 hold the profile ID. A nonzero ID is computed again over the new bytes, and
    // an all-zero one stays zero.
    if (layout.profile.sliced(84, 16) != QByteArray(16, '\0'))
        profile.replace(84, 16, IccProfileId(profile));
    // The hand-written result must itself open in Little CMS; if it does not, it is reported as
    // damaged rather than kept.
    if (!LcmsProfile::open(profile))
        return damaged(QCoreApplication::translate("IccAnonymiser", "The colour profile cannot be rewritten"));
    // The outcome is Unchanged when rewriting gives back the input exactly, as for a profile
    // already anonymised.
    result.outcome = profile == bytes ? IccAnonymised::Outcome::Unchanged : IccAnonymised::Outcome::Anonymised;
    result.profile = profile;
    result.changed = profile != bytes;
    return result;
}

} // namespace

// Photos from one camera share one profile, and recognising a standard one
// (Little CMS samples its curves) costs more than the rest of a copy's check,
// so the last few answers are kept, by the profile's bytes.
IccAnonymised AnonymiseIccProfile(QByteArrayView bytes)
{
    // At most eight answers are kept, and only for profiles of at most 256 KiB; larger ones are
    // never stored or compared.
    constexpr qsizetype MostKept = 8;
    constexpr qsizetype LargestKept = 256 * 1024;
    static QMutex mutex;
    static QList<std::pair<QByteArray, IccAnonymised>> recent;
    if (bytes.size() > LargestKept)
        return anonymise(bytes);
    {
        // The lock covers only the lookup and the insertion. anonymise runs unlocked, so two
        // threads given the same new profile may each compute it and each store it.
        const QMutexLocker lock(&mutex);
        for (const auto &[profile, answer] : std::as_const(recent)) {
            if (profile == bytes)
                return answer;
        }
    }
    IccAnonymised answer = anonymise(bytes);
    const QMutexLocker lock(&mutex);
    // Newest entries go first. A hit does not move its entry, so the ninth insertion evicts the
    // oldest inserted answer however often it was used.
    recent.prepend({bytes.toByteArray(), answer});
    if (recent.size() > MostKept)
        recent.removeLast();
    return answer;
}
