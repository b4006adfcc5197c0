#include "IccAnonymiser.h"

#include "IccLayout.h"
#include "LcmsProfile.h"
#include "PublishedProfiles.h"

#include <QCoreApplication>
#include <QMutex>

#include <algorithm>
#include <optional>

namespace {

// The tags that decide how colours look, in the order they are written.
const QList<quint32> ColourTags = {
    IccSignature("wtpt"), IccSignature("bkpt"), IccSignature("chad"), IccSignature("rXYZ"), IccSignature("gXYZ"),
    IccSignature("bXYZ"), IccSignature("rTRC"), IccSignature("gTRC"), IccSignature("bTRC"), IccSignature("kTRC"),
    IccSignature("A2B0"), IccSignature("A2B1"), IccSignature("A2B2"), IccSignature("B2A0"), IccSignature("B2A1"),
    IccSignature("B2A2"), IccSignature("D2B0"), IccSignature("D2B1"), IccSignature("D2B2"), IccSignature("D2B3"),
    IccSignature("B2D0"), IccSignature("B2D1"), IccSignature("B2D2"), IccSignature("B2D3"),
};

// Input, display, output and colour space profiles: what a photo embeds.
const quint32 PhotoClasses[] = {IccSignature("scnr"), IccSignature("mntr"), IccSignature("prtr"), IccSignature("spac")};
const quint32 OtherClasses[] = {IccSignature("link"), IccSignature("abst"), IccSignature("nmcl")};

const quint32 ColourSpaces[] = {
    IccSignature("XYZ "), IccSignature("Lab "), IccSignature("Luv "), IccSignature("YCbr"), IccSignature("Yxy "),
    IccSignature("RGB "), IccSignature("GRAY"), IccSignature("HSV "), IccSignature("HLS "), IccSignature("CMYK"),
    IccSignature("CMY "), IccSignature("2CLR"), IccSignature("3CLR"), IccSignature("4CLR"), IccSignature("5CLR"),
    IccSignature("6CLR"), IccSignature("7CLR"), IccSignature("8CLR"), IccSignature("9CLR"), IccSignature("ACLR"),
    IccSignature("BCLR"), IccSignature("CCLR"), IccSignature("DCLR"), IccSignature("ECLR"), IccSignature("FCLR"),
};

constexpr quint32 Version2 = 0x02100000;
constexpr quint32 Version4 = 0x04300000;
constexpr quint32 LastIntent = 3; // absolute colorimetric

template <typename List> bool listed(const List &list, quint32 value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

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

IccAnonymised damaged(const char *reason)
{
    IccAnonymised result;
    result.reason = QCoreApplication::translate("IccAnonymiser", reason);
    return result;
}

struct HeaderRead
{
    IccColourHeader header;
    const char *error = nullptr;
};

// The header fields a new profile keeps, each one of the values it may
// hold: any other value could be four letters of someone's name.
HeaderRead colourHeader(const IccLayout &layout)
{
    HeaderRead read;
    IccColourHeader &header = read.header;
    header.deviceClass = layout.headerField(12);
    header.colourSpace = layout.headerField(16);
    header.connectionSpace = layout.headerField(20);
    header.version = layout.headerField(8) >= 0x04000000 ? Version4 : Version2;
    header.renderingIntent = layout.headerField(64) <= LastIntent ? layout.headerField(64) : 0;
    if (listed(OtherClasses, header.deviceClass))
        read.error = QT_TRANSLATE_NOOP("IccAnonymiser",
                                       "The colour profile is a device link, abstract or named colour profile, "
                                       "which a photo cannot use");
    else if (!listed(PhotoClasses, header.deviceClass))
        read.error = QT_TRANSLATE_NOOP("IccAnonymiser", "The colour profile is of no known kind");
    else if (!listed(ColourSpaces, header.colourSpace))
        read.error = QT_TRANSLATE_NOOP("IccAnonymiser", "The colour profile is of no known colour space");
    else if (header.connectionSpace != IccSignature("XYZ ") && header.connectionSpace != IccSignature("Lab "))
        read.error = QT_TRANSLATE_NOOP("IccAnonymiser", "The colour profile has no known connection space");
    return read;
}

// What Little CMS stamps into a header it writes, none of it colour.
void clearStamps(QByteArray &profile)
{
    struct Field
    {
        qsizetype offset;
        qsizetype size;
    };
    constexpr Field Stamped[] = {
        {4, 4}, // preferred CMM
        {24, 12}, // date and time
        {40, 24}, // platform, flags, device manufacturer and model, attributes
        {80, 48}, // creator, profile ID, reserved
    };
    if (profile.size() < IccLayout::HeaderSize)
        return;
    for (const Field &field : Stamped)
        profile.replace(field.offset, field.size, QByteArray(field.size, '\0'));
}

// The profile written anew from what Little CMS parsed of it; empty when it cannot be.
QByteArray rebuild(const IccColourHeader &header, const LcmsProfile &source)
{
    QByteArray profile = source.rebuilt(header, ColourTags, neutralName(header.colourSpace));
    clearStamps(profile);
    return profile;
}

// A new profile must describe colours and come back the same when written
// anew: the copy's check writes it again and wants the same bytes. When it
// does, `description` is what Little CMS reads of it.
const char *unsteadiness(const QByteArray &profile, QString &description)
{
    const IccLayoutRead read = ReadIccLayout(profile);
    const HeaderRead header = read.ok() ? colourHeader(read.layout) : HeaderRead{};
    const auto reread = read.ok() && !header.error ? LcmsProfile::open(read.layout.profile) : std::nullopt;
    if (!reread || !reread->convertsColours())
        return QT_TRANSLATE_NOOP("IccAnonymiser", "The colour profile holds no colours Little CMS can use");
    if (rebuild(header.header, *reread) != profile)
        return QT_TRANSLATE_NOOP("IccAnonymiser", "The colour profile does not stay the same when written anew");
    description = reread->description();
    return nullptr;
}

// `written`, for a profile written anew, gets the answer that new profile
// itself has, so that checking the copy does not write it anew again.
IccAnonymised anonymise(QByteArrayView bytes, std::optional<IccAnonymised> *written = nullptr)
{
    const IccLayoutRead read = ReadIccLayout(bytes);
    if (!read.ok()) {
        IccAnonymised result;
        result.reason = read.error;
        return result;
    }
    const HeaderRead header = colourHeader(read.layout);
    if (header.error)
        return damaged(header.error);
    const auto source = LcmsProfile::open(read.layout.profile);
    if (!source)
        return damaged(QT_TRANSLATE_NOOP("IccAnonymiser", "Little CMS cannot read the colour profile"));
    IccAnonymised result;
    result.formerName = source->description();
    result.standardName = PublishedProfileName(read.layout.profile);
    if (!result.standardName.isEmpty()) {
        result.outcome = IccAnonymised::Outcome::Standard;
        result.profile = read.layout.profile.toByteArray();
        result.changed = result.profile != bytes;
        return result;
    }
    result.profile = rebuild(header.header, *source);
    if (result.profile.isEmpty())
        return damaged(QT_TRANSLATE_NOOP("IccAnonymiser", "Little CMS cannot write the colour profile anew"));
    QString writtenName;
    if (const char *error = unsteadiness(result.profile, writtenName))
        return damaged(error);
    result.changed = result.profile != bytes;
    result.outcome = result.changed ? IccAnonymised::Outcome::Anonymised : IccAnonymised::Outcome::Unchanged;
    if (written && result.changed && PublishedProfileName(result.profile).isEmpty()) {
        IccAnonymised same;
        same.outcome = IccAnonymised::Outcome::Unchanged;
        same.profile = result.profile;
        same.formerName = writtenName;
        same.changed = false;
        *written = same;
    }
    return result;
}

} // namespace

// Photos from one camera share one profile, and writing one anew (twice,
// to know it stays) costs more than the rest of a copy's check, so the last
// few answers are kept, by the profile's bytes; a profile written anew is
// kept with its own answer too, for the check of the copy that holds it.
IccAnonymised AnonymiseIccProfile(QByteArrayView bytes)
{
    constexpr qsizetype MostKept = 16;
    constexpr qsizetype LargestKept = 256 * 1024;
    static QMutex mutex;
    static QList<std::pair<QByteArray, IccAnonymised>> recent;
    if (bytes.size() > LargestKept)
        return anonymise(bytes);
    {
        const QMutexLocker lock(&mutex);
        for (const auto &[profile, answer] : std::as_const(recent)) {
            if (profile == bytes)
                return answer;
        }
    }
    std::optional<IccAnonymised> written;
    IccAnonymised answer = anonymise(bytes, &written);
    const QMutexLocker lock(&mutex);
    if (written)
        recent.prepend({written->profile, *written});
    recent.prepend({bytes.toByteArray(), answer});
    while (recent.size() > MostKept)
        recent.removeLast();
    return answer;
}

IccAnonymised AnonymiseIccProfileAfresh(QByteArrayView bytes)
{
    return anonymise(bytes);
}
