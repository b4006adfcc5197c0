#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// An ICC profile that keeps its colours and loses its names.
struct IccAnonymised
{
    enum class Outcome
    {
        Unchanged, // it named no one already: the bytes given, untouched
        Standard, // a well-known standard profile, recognised by its colour tags: untouched
        Anonymised, // rewritten: colours byte for byte, names gone
        Damaged // not readable as a profile: the copy cannot keep it
    };

    Outcome outcome = Outcome::Damaged;
    QByteArray profile; // what the copy keeps; empty when Damaged
    QString formerName; // the description it had, as Little CMS reads it
    QString standardName; // the standard it is, for Standard
    QString reason; // why it is Damaged
    bool changed = true; // the copy must hold other bytes than those given (bytes past the profile's end go too)
};

// Every tag whose type carries colour data (curves, colourants, white and
// black points, adaptation, chromaticities, lookup tables, colorant and named
// colour tables, measurement and viewing values, video card gamma, ...) is
// copied byte for byte. Tags that carry text, dates, dictionaries or device
// identity go: device manufacturer and model descriptions, metadata, the
// characterization target, the calibration date, the profile sequence, Apple's
// make-and-model and localised descriptions, any private text tag. The
// description and copyright become a neutral name of the colour space ("RGB
// colour profile"). The header's date, creator, device manufacturer and
// model, and its reserved bytes, become zero; a profile ID the profile had is
// computed anew, none stays none. The result is written by hand (IccLayout):
// writing through Little CMS would re-encode tags it has read and stamp its
// own creator and the current date. Anonymising twice gives the same bytes.
[[nodiscard]] IccAnonymised AnonymiseIccProfile(QByteArrayView profile);
