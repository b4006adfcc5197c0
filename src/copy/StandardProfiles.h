#pragma once

#include <QByteArrayView>
#include <QString>

// The name of the well-known standard colour space a profile describes
// ("sRGB IEC61966-2.1", "Adobe RGB (1998)", "Display P3", "ProPhoto RGB",
// "Rec. 2020", "Rec. 709", and grey with the sRGB curve or gamma 1.8, 2.2),
// judged by its colour tags alone (colourants, white point, tone curves,
// within the rounding different makers' profiles show), never by its text.
// Only matrix/TRC profiles qualify: one with lookup tables may map colours
// another way. Empty when the profile is none of them.
[[nodiscard]] QString StandardProfileName(QByteArrayView profile);

struct IccLayout;
class LcmsProfile;
// The same for a profile already read both ways.
[[nodiscard]] QString StandardProfileName(const IccLayout &layout, const LcmsProfile &profile);
