/*
 * Names the standard colour space an ICC profile holds when it matches one closely enough, by
 * comparing what Little CMS reads from it with references Little CMS builds itself. Only
 * matrix/TRC profiles with an XYZ connection space are considered. RGB ones are checked against
 * six definitions by colourants, all three tone curves and white point, and grey ones against
 * three curves and the white. Curves are compared as 33 samples, so a table and a formula for the
 * same curve can match. Any other profile, or one with no match, gets an empty name.
 */
#include "StandardProfiles.h"

#include "IccLayout.h"
#include "LcmsProfile.h"

#include <QList>

#include <cmath>
#include <optional>

namespace {

// The samples fall at x = i/32 for i from 0 to 32, both ends included.
constexpr int CurvePoints = 33;
constexpr double ColourantTolerance = 0.0025; // s15Fixed16 rounding and makers' own adaptation
constexpr double CurveTolerance = 0.006; // tables against formulas, 8- or 16-bit

// Chromaticities of the two whites; D50Xyz is D50 with Y scaled to 1.
const CieXy D65{0.3127, 0.3290};
const CieXy D50{0.3457, 0.3585};
const CieXyz D50Xyz{0.9642, 1.0, 0.8249};
// These use the a, b, c, d, gamma form of ToneCurveShape, so below d each curve is its linear foot
// c x.
const ToneCurveShape SrgbCurve{2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
const ToneCurveShape Bt709Curve{1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};

struct Reference
{
    QString name;
    QList<CieXyz> colourants; // red, green, blue as the profile holds them, adapted to D50
    CieXyz white; // the space's own white, which version 2 profiles give as wtpt
    QList<double> curve;
};

struct Definition
{
    const char *name;
    CieXy white;
    CieXy red, green, blue;
    ToneCurveShape curve;
};

// A plain gamma (a 1, b 0, d 0) always takes the power branch, since every x is at least 0. With
// SrgbCurve, x = 1/32 = 0.03125 is below 0.04045, so that sample is 0.03125 / 12.92, about
// 0.00242.
QList<double> sampled(const ToneCurveShape &shape)
{
    QList<double> samples;
    for (int i = 0; i < CurvePoints; ++i) {
        const double x = double(i) / (CurvePoints - 1);
        samples.append(x >= shape.d ? std::pow(shape.a * x + shape.b, shape.gamma) : shape.c * x);
    }
    return samples;
}

// Converts a chromaticity to XYZ with Y fixed at 1: D65 gives about 0.9505, 1, 1.0891.
CieXyz xyzOf(CieXy white)
{
    return {white.x / white.y, 1.0, (1 - white.x - white.y) / white.y};
}

// The references, their colourants computed by Little CMS as it builds a profile.
const QList<Reference> &rgbReferences()
{
    // Built once, on first use, from profiles made by createRgbProfile and read back, so the
    // colourants are the values Little CMS itself stores for those primaries. A definition whose
    // profile cannot be built or opened is dropped, and a missing colourant tag reads as zero XYZ.
    static const QList<Reference> references = [] {
        const Definition definitions[] = {
            {"sRGB IEC61966-2.1", D65, {0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, SrgbCurve},
            {"Rec. 709", D65, {0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, Bt709Curve},
            {"Adobe RGB (1998)", D65, {0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, {563.0 / 256}},
            {"Display P3", D65, {0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}, SrgbCurve},
            {"ProPhoto RGB", D50, {0.7347, 0.2653}, {0.1596, 0.8404}, {0.0366, 0.0001}, {1.8}},
            {"Rec. 2020", D65, {0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}, Bt709Curve},
        };
        QList<Reference> list;
        for (const Definition &definition : definitions) {
            const auto profile = LcmsProfile::open(LcmsProfile::createRgbProfile(
                definition.white, definition.red, definition.green, definition.blue, definition.curve, {}));
            if (!profile)
                continue;
            Reference reference{QString::fromLatin1(definition.name),
                                {},
                                xyzOf(definition.white),
                                sampled(definition.curve)};
            for (const quint32 tag : {IccSignature("rXYZ"), IccSignature("gXYZ"), IccSignature("bXYZ")})
                reference.colourants.append(profile->xyzTag(tag).value_or(CieXyz{}));
            list.append(reference);
        }
        return list;
    }();
    return references;
}

// Each of X, Y and Z must lie within the tolerance on its own.
bool near(const CieXyz &a, const CieXyz &b)
{
    return std::abs(a.X - b.X) <= ColourantTolerance && std::abs(a.Y - b.Y) <= ColourantTolerance
        && std::abs(a.Z - b.Z) <= ColourantTolerance;
}

// Curves with different sample counts never match; otherwise every sample must lie within the
// tolerance.
bool near(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::abs(a.at(i) - b.at(i)) > CurveTolerance)
            return false;
    }
    return true;
}

bool hasLookupTables(const IccLayout &layout)
{
    for (const IccTag &tag : layout.tags) {
        // The low byte is the variant, so A2B0, A2B1, B2A2, D2B0 and the like all count.
        const quint32 prefix = tag.signature & 0xFFFFFF00;
        if (prefix == IccSignature("A2B\0") || prefix == IccSignature("B2A\0") || prefix == IccSignature("D2B\0")
            || prefix == IccSignature("B2D\0"))
            return true;
    }
    return false;
}

// Either white is accepted, so one reference serves profiles that store D50 and profiles that
// store the space's own white. A profile with no readable wtpt never fits.
bool whiteFits(const LcmsProfile &profile, const CieXyz &ownWhite)
{
    const auto white = profile.xyzTag(IccSignature("wtpt"));
    return white && (near(*white, D50Xyz) || near(*white, ownWhite));
}

QString rgbStandard(const LcmsProfile &profile)
{
    QList<QList<double>> curves;
    // Every curve must read back; one missing TRC tag means no name.
    for (const quint32 tag : {IccSignature("rTRC"), IccSignature("gTRC"), IccSignature("bTRC")}) {
        const auto curve = profile.sampledCurve(tag, CurvePoints);
        if (!curve)
            return {};
        curves.append(*curve);
    }
    const auto red = profile.xyzTag(IccSignature("rXYZ"));
    const auto green = profile.xyzTag(IccSignature("gXYZ"));
    const auto blue = profile.xyzTag(IccSignature("bXYZ"));
    if (!red || !green || !blue)
        return {};
    // The first reference that fits wins, in definition order. sRGB and Rec. 709 share primaries
    // and white, so only their curves tell them apart. Display P3 shares sRGB's curve but not its
    // primaries.
    for (const Reference &reference : rgbReferences()) {
        const bool colours = near(*red, reference.colourants.at(0)) && near(*green, reference.colourants.at(1))
            && near(*blue, reference.colourants.at(2));
        const bool tones = near(curves.at(0), reference.curve) && near(curves.at(1), reference.curve)
            && near(curves.at(2), reference.curve);
        if (colours && tones && whiteFits(profile, reference.white))
            return reference.name;
    }
    return {};
}

QString greyStandard(const LcmsProfile &profile)
{
    const auto curve = profile.sampledCurve(IccSignature("kTRC"), CurvePoints);
    // A grey profile must have a D50 or D65 white; the greys differ only by curve.
    if (!curve || !whiteFits(profile, xyzOf(D65)))
        return {};
    const std::pair<const char *, ToneCurveShape> greys[] = {{"Grey, sRGB curve", SrgbCurve},
                                                             {"Grey, gamma 2.2", {2.2}},
                                                             {"Grey, gamma 1.8", {1.8}}};
    for (const auto &[name, shape] : greys) {
        if (near(*curve, sampled(shape)))
            return QString::fromLatin1(name);
    }
    return {};
}

} // namespace

QString StandardProfileName(const IccLayout &layout, const LcmsProfile &profile)
{
    // Header offsets 20 and 16 hold the connection space and the colour space, as the ICC header
    // lays them out. A profile with any lookup-table tag gets no name, even if it also has matrix
    // and curve tags.
    if (hasLookupTables(layout) || layout.headerField(20) != IccSignature("XYZ "))
        return {};
    const quint32 space = layout.headerField(16);
    if (space == IccSignature("RGB "))
        return rgbStandard(profile);
    if (space == IccSignature("GRAY"))
        return greyStandard(profile);
    return {};
}

QString StandardProfileName(QByteArrayView bytes)
{
    // Bytes the layout reader rejects get no name before Little CMS is asked. Otherwise Little CMS
    // opens the profile bytes held by the layout.
    const IccLayoutRead read = ReadIccLayout(bytes);
    if (!read.ok())
        return {};
    const auto profile = LcmsProfile::open(read.layout.profile);
    return profile ? StandardProfileName(read.layout, *profile) : QString();
}
