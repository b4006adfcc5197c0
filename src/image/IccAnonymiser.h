#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// An ICC profile that keeps its colours and loses its names.
struct IccAnonymised
{
    enum class Outcome
    {
        Unchanged, // already what this program writes: the bytes given, untouched
        Standard, // a published profile, byte for byte: untouched
        Anonymised, // written anew from its colours alone
        Damaged // not readable as a profile a photo uses: the copy goes without it
    };

    Outcome outcome = Outcome::Damaged;
    QByteArray profile; // what the copy keeps; empty when Damaged
    QString formerName; // the description it had, as Little CMS reads it
    QString standardName; // which published profile it is, for Standard
    QString reason; // why it is Damaged
    bool changed = true; // the copy must hold other bytes than those given (bytes past the profile's end go too)
};

// A profile byte-identical to a published one (PublishedProfiles: the
// sRGB, Adobe RGB and ProPhoto profiles cameras, editors, systems and colour
// libraries embed, known by SHA-256) is kept as it is. Any other is written
// anew by Little CMS from the values it parsed, never from the source's
// bytes: the header's device class, colour space, connection space, ICC
// version (2 or 4) and rendering intent; the colour tags (colourants, tone
// curves, white and black point, adaptation matrix, lookup tables), each
// re-encoded from its numbers; a description and copyright that name the
// colour space ("RGB colour profile"). Nothing else survives: private tags,
// texts, dates, named colours, chromaticities, video card gamma, measurement
// and viewing values, spare bytes inside or between tags, and every header
// field Little CMS stamps (date, platform, flags, device, attributes,
// creator, profile ID, reserved) written as zero. Only the kinds of profile a
// photo carries are written (input, display, output, colour space); device
// links, abstract and named colour profiles are Damaged. Writing anew is a
// fixed point: a profile written so comes back Unchanged, and one that would
// not is Damaged rather than a copy that changes when checked.
[[nodiscard]] IccAnonymised AnonymiseIccProfile(QByteArrayView profile);

// The same answer worked out afresh, past the answers AnonymiseIccProfile
// keeps: for tests that must see the work itself.
[[nodiscard]] IccAnonymised AnonymiseIccProfileAfresh(QByteArrayView profile);
