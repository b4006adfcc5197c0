#pragma once

// Colour profiles Little CMS writes for the tests, and the colours a profile
// gives, so a test can tell whether a profile written anew keeps them.

#include "image/LcmsHandles.h"
#include "image/LcmsProfile.h"
#include "testsupport/IccWriting.h"
#include "testsupport/ImageFixtures.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

struct CieXy
{
    double x = 0;
    double y = 0;
};

// A tone curve as a standard defines it: IEC 61966-2-1 style (a power with a
// linear foot, ICC parametric type 4) or a plain gamma when only `gamma` is set.
struct ToneCurveShape
{
    double gamma = 1;
    double a = 1; // y = (a x + b)^gamma for x >= d, else c x
    double b = 0;
    double c = 0;
    double d = 0;
};

namespace LcmsFixtures {

namespace Detail {

using namespace Lcms;

inline bool describe(cmsHPROFILE profile, const QString &description)
{
    return writeText(profile, cmsSigProfileDescriptionTag, description);
}

// A plain gamma stays a gamma: a parametric curve would be another tag type.
inline cmsToneCurve *toneCurve(const ToneCurveShape &shape)
{
    if (shape.c == 0 && shape.d == 0 && shape.a == 1 && shape.b == 0)
        return cmsBuildGamma(nullptr, shape.gamma);
    const cmsFloat64Number parameters[] = {shape.gamma, shape.a, shape.b, shape.c, shape.d};
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

// sRGB's primaries adapted to D50, for the made-up ink model below.
constexpr double SrgbToXyzD50[3][3] = {{0.4361, 0.3851, 0.1431}, {0.2225, 0.7169, 0.0606}, {0.0139, 0.0971, 0.7141}};
constexpr double XyzD50ToSrgb[3][3] = {{3.1341, -1.6173, -0.4907},
                                       {-0.9788, 1.9162, 0.0334},
                                       {0.0719, -0.2290, 1.4052}};

// Version 2 lookup tables hold Lab in the older 16-bit encoding.
inline cmsInt32Number cmykToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void *cargo)
{
    double rgb[3];
    const double black = 1 - in[3] / 65535.0;
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::pow((1 - in[i] / 65535.0) * black, 2.2);
    const cmsCIEXYZ xyz{SrgbToXyzD50[0][0] * rgb[0] + SrgbToXyzD50[0][1] * rgb[1] + SrgbToXyzD50[0][2] * rgb[2],
                        SrgbToXyzD50[1][0] * rgb[0] + SrgbToXyzD50[1][1] * rgb[1] + SrgbToXyzD50[1][2] * rgb[2],
                        SrgbToXyzD50[2][0] * rgb[0] + SrgbToXyzD50[2][1] * rgb[1] + SrgbToXyzD50[2][2] * rgb[2]};
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &xyz);
    if (*static_cast<const bool *>(cargo))
        cmsFloat2LabEncoded(out, &lab);
    else
        cmsFloat2LabEncodedV2(out, &lab);
    return TRUE;
}

inline cmsInt32Number labToCmyk(const cmsUInt16Number in[], cmsUInt16Number out[], void *cargo)
{
    cmsCIELab lab;
    if (*static_cast<const bool *>(cargo))
        cmsLabEncoded2Float(&lab, in);
    else
        cmsLabEncoded2FloatV2(&lab, in);
    cmsCIEXYZ xyz;
    cmsLab2XYZ(cmsD50_XYZ(), &xyz, &lab);
    const double values[3] = {xyz.X, xyz.Y, xyz.Z};
    double ink[3];
    for (int i = 0; i < 3; ++i) {
        const double linear =
            XyzD50ToSrgb[i][0] * values[0] + XyzD50ToSrgb[i][1] * values[1] + XyzD50ToSrgb[i][2] * values[2];
        ink[i] = 1 - std::pow(std::clamp(linear, 0.0, 1.0), 1 / 2.2);
    }
    const double black = std::min({ink[0], ink[1], ink[2]});
    for (int i = 0; i < 3; ++i)
        out[i] = cmsUInt16Number(std::lround(65535 * (black < 1 ? (ink[i] - black) / (1 - black) : 0)));
    out[3] = cmsUInt16Number(std::lround(65535 * black));
    return TRUE;
}

inline PipelineHandle sampledPipeline(int gridPoints, int inputs, int outputs, cmsSAMPLER16 sampler, bool version4)
{
    PipelineHandle pipeline(cmsPipelineAlloc(nullptr, cmsUInt32Number(inputs), cmsUInt32Number(outputs)));
    cmsStage *table = pipeline ? cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(gridPoints), cmsUInt32Number(inputs),
                                                        cmsUInt32Number(outputs), nullptr)
                               : nullptr;
    if (!table)
        return nullptr;
    if (!cmsStageSampleCLut16bit(table, sampler, &version4, 0)) {
        cmsStageFree(table);
        return nullptr;
    }
    // Curves around the table: the one shape both lut16 and lutAtoB can hold.
    if (!appendStage(pipeline.get(), cmsStageAllocToneCurves(nullptr, cmsUInt32Number(inputs), nullptr))
        || !appendStage(pipeline.get(), table)
        || !appendStage(pipeline.get(), cmsStageAllocToneCurves(nullptr, cmsUInt32Number(outputs), nullptr)))
        return nullptr;
    return pipeline;
}

} // namespace Detail

// A grey display profile of this tone curve and a D50 white.
inline QByteArray createGreyProfile(const ToneCurveShape &curve, const QString &description)
{
    cmsToneCurve *toneCurve = Detail::toneCurve(curve);
    if (!toneCurve)
        return {};
    const Detail::ProfileHandle profile(cmsCreateGrayProfile(cmsD50_xyY(), toneCurve));
    cmsFreeToneCurve(toneCurve);
    if (!profile || !Detail::describe(profile.get(), description))
        return {};
    return Detail::saved(profile.get());
}

// A CMYK printer profile of lookup tables (a naive ink model, Lab connection
// space), of ICC version 2 (lut16) or 4 (lutAtoB).
inline QByteArray createCmykProfile(quint32 version, const QString &description)
{
    const Detail::ProfileHandle profile(cmsCreateProfilePlaceholder(nullptr));
    if (!profile)
        return {};
    const bool version4 = version >= 0x04000000;
    cmsSetEncodedICCversion(profile.get(), version);
    cmsSetDeviceClass(profile.get(), cmsSigOutputClass);
    cmsSetColorSpace(profile.get(), cmsSigCmykData);
    cmsSetPCS(profile.get(), cmsSigLabData);
    const Detail::PipelineHandle toLab = Detail::sampledPipeline(9, 4, 3, Detail::cmykToLab, version4);
    const Detail::PipelineHandle toCmyk = Detail::sampledPipeline(17, 3, 4, Detail::labToCmyk, version4);
    if (!toLab || !toCmyk || !cmsWriteTag(profile.get(), cmsSigAToB0Tag, toLab.get())
        || !cmsWriteTag(profile.get(), cmsSigBToA0Tag, toCmyk.get())
        || !cmsWriteTag(profile.get(), cmsSigMediaWhitePointTag, cmsD50_XYZ())
        || !Detail::describe(profile.get(), description))
        return {};
    return Detail::saved(profile.get());
}

// How many channels the profile's colour space has; 0 when Little CMS cannot
// open it or knows none.
inline int channelsOf(QByteArrayView profile)
{
    const auto opened = LcmsProfile::open(profile);
    return opened ? opened->channelCount() : 0;
}

// Each of `channels` channels at `levels` values from 0 to full, in every
// combination, the first channel changing fastest.
inline QList<quint16> sampleGrid(int channels, int levels)
{
    QList<quint16> samples;
    if (channels <= 0 || levels < 2)
        return samples;
    qsizetype count = 1;
    for (int i = 0; i < channels; ++i)
        count *= levels;
    samples.reserve(count * channels);
    for (qsizetype i = 0; i < count; ++i) {
        qsizetype rest = i;
        for (int channel = 0; channel < channels; ++channel, rest /= levels)
            samples.append(quint16(rest % levels * 65535 / (levels - 1)));
    }
    return samples;
}

// Samples of the profile's channels (16 bits each, one pixel after another)
// taken to sRGB (three per pixel); empty when Little CMS cannot.
inline QList<quint16> samplesInSrgb(QByteArrayView profile, const QList<quint16> &samples, quint32 intent)
{
    const int channels = channelsOf(profile);
    if (channels == 0 || samples.size() % channels != 0)
        return {};
    const Detail::ProfileHandle source(cmsOpenProfileFromMem(profile.data(), cmsUInt32Number(profile.size())));
    const Detail::ProfileHandle srgb(cmsCreate_sRGBProfile());
    if (!source || !srgb)
        return {};
    const cmsUInt32Number format = cmsFormatterForColorspaceOfProfile(source.get(), 2, FALSE);
    const Detail::TransformHandle transform(cmsCreateTransform(source.get(), format, srgb.get(), TYPE_RGB_16, intent,
                                                               cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
    if (!transform)
        return {};
    const qsizetype pixels = samples.size() / channels;
    QList<quint16> out(pixels * 3);
    cmsDoTransform(transform.get(), samples.constData(), out.data(), cmsUInt32Number(pixels));
    return out;
}

// The largest difference, in 16-bit sRGB, between what `before` and `after`
// make of the samples with each of the intents; -1 when `before` gives
// nothing or the two give lists of different lengths.
inline int largestColourDifference(QByteArrayView before, QByteArrayView after, const QList<quint16> &samples,
                                   std::initializer_list<quint32> intents)
{
    int largest = 0;
    for (const quint32 intent : intents) {
        const QList<quint16> expected = samplesInSrgb(before, samples, intent);
        const QList<quint16> actual = samplesInSrgb(after, samples, intent);
        if (expected.isEmpty() || expected.size() != actual.size())
            return -1;
        for (qsizetype i = 0; i < expected.size(); ++i)
            largest = std::max(largest, std::abs(int(expected.at(i)) - int(actual.at(i))));
    }
    return largest;
}

// The bytes of a text tag (desc, cprt) holding `text`, encoded as Little CMS
// writes that tag into a profile of that version: textDescriptionType or
// textType before 4.0, multiLocalizedUnicodeType after.
inline QByteArray textTagData(quint32 signature, quint32 profileVersion, const QString &text)
{
    Detail::ProfileHandle placeholder(cmsCreateProfilePlaceholder(nullptr));
    if (!placeholder)
        return {};
    cmsSetEncodedICCversion(placeholder.get(), profileVersion);
    const QByteArray bytes = Detail::writeText(placeholder.get(), cmsTagSignature(signature), text)
        ? Detail::saved(placeholder.get())
        : QByteArray();
    Detail::ProfileHandle reread(bytes.isEmpty() ? nullptr
                                                 : cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size())));
    if (!reread)
        return {};
    QByteArray tag;
    const cmsUInt32Number size = cmsReadRawTag(reread.get(), cmsTagSignature(signature), nullptr, 0);
    if (size > 0) {
        tag.resize(qsizetype(size));
        if (cmsReadRawTag(reread.get(), cmsTagSignature(signature), tag.data(), size) != size)
            tag.clear();
    }
    return tag;
}

// A matrix/TRC RGB display profile of these primaries, white and tone curve,
// with this description.
inline QByteArray createRgbProfile(CieXy white, CieXy red, CieXy green, CieXy blue, const ToneCurveShape &curve,
                                   const QString &description)
{
    const cmsCIExyY whitePoint{white.x, white.y, 1.0};
    const cmsCIExyYTRIPLE primaries{{red.x, red.y, 1.0}, {green.x, green.y, 1.0}, {blue.x, blue.y, 1.0}};
    cmsToneCurve *curveOfAll = Detail::toneCurve(curve);
    if (!curveOfAll)
        return {};
    cmsToneCurve *curves[3] = {curveOfAll, curveOfAll, curveOfAll};
    const Detail::ProfileHandle profile(cmsCreateRGBProfile(&whitePoint, &primaries, curves));
    cmsFreeToneCurve(curveOfAll);
    return profile && Detail::describe(profile.get(), description) ? Detail::saved(profile.get()) : QByteArray();
}

// Little CMS's own sRGB profile.
inline QByteArray createSrgbProfile()
{
    const Detail::ProfileHandle profile(cmsCreate_sRGBProfile());
    return Detail::saved(profile.get());
}

// A calibrated laptop's profile that names its owner everywhere a profile can:
// description, copyright, device maker and model, target, metadata, a
// private text tag, and the header's date, maker, model and creator.
inline QByteArray namedProfile(const QByteArray &planted, quint32 version = 0x04400000)
{
    using ImageFixtures::bigEndian16;
    using ImageFixtures::bigEndian32;
    const QByteArray base = createRgbProfile({0.3127, 0.3290}, {0.655, 0.335}, {0.31, 0.615}, {0.152, 0.055}, {2.1},
                                             QStringLiteral("base"));
    const IccLayout layout = ReadIccLayout(base).layout;
    const auto text = [&](const char(&signature)[5], const QByteArray &words) {
        return IccOutputTag{IccSignature(signature),
                            textTagData(IccSignature(signature), version, QString::fromLatin1(words + ' ' + planted))};
    };
    QList<IccOutputTag> tags;
    for (const IccTag &tag : layout.tags) {
        if (tag.signature == IccSignature("desc"))
            tags.append(text("desc", "Jane Doe's MacBook Pro, calibrated"));
        else if (tag.signature == IccSignature("cprt"))
            tags.append(text("cprt", "Copyright Jane Doe"));
        else
            tags.append({tag.signature, layout.dataOf(tag).toByteArray()});
    }
    tags.append(text("dmnd", "Jane's display maker"));
    tags.append(text("dmdd", "Jane's display model"));
    tags.append(text("targ", "/home/jane/measurements"));
    QByteArray utf16;
    for (const char c : planted)
        utf16 += QByteArray{'\0', c};
    tags.append({IccSignature("meta"), QByteArray("dict") + QByteArray(4, '\0') + bigEndian32(0) + utf16});
    tags.append({IccSignature("Jdoe"), QByteArray("text") + QByteArray(4, '\0') + planted + '\0'});
    tags.append({IccSignature("arts"), QByteArray("sf32") + QByteArray(4, '\0') + bigEndian32(0x00010000)});
    QByteArray header = layout.header().toByteArray();
    header.replace(8, 4, bigEndian32(version));
    header.replace(24, 12,
                   bigEndian16(2024) + bigEndian16(5) + bigEndian16(17) + bigEndian16(10) + bigEndian16(11)
                       + bigEndian16(12));
    header.replace(48, 8, QByteArray("JDMFMBP1"));
    header.replace(80, 4, QByteArray("JDOE"));
    QByteArray profile = WriteIccProfile(header, tags);
    profile.replace(84, 16, IccProfileId(profile));
    return profile;
}

} // namespace LcmsFixtures
