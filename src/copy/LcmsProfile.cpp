/*
 * Wraps Little CMS for the copy code. open parses profile bytes into a move-only LcmsProfile that
 * owns the profile handle and closes it on destruction. Instances answer queries about
 * description, channel count and whether a transform to Lab can be built, and can rebuild a
 * profile through Little CMS around neutral text. Static helpers encode a single text tag, make
 * synthetic RGB, sRGB, grey and CMYK profiles, and convert samples to sRGB. Little CMS errors go
 * to the debug log through a handler that the profile-making entry points install first.
 */
#include "LcmsProfile.h"

#include "CopyLogging.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

// Little CMS's messages go only to the copy category's debug log; the context argument is ignored.
void logLcmsError(cmsContext, cmsUInt32Number code, const char *text)
{
    qCDebug(lcCopy) << "Little CMS:" << code << text;
}

// The handler applies to the whole process. call_once sets it just once, even when several threads
// make their first call together.
void installErrorHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { cmsSetLogErrorHandler(logLcmsError); });
}

// Deleters that let Little CMS objects sit in unique_ptr, so each early return below frees what
// was already made.
struct ProfileCloser
{
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using ProfileHandle = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter
{
    void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using TransformHandle = std::unique_ptr<void, TransformDeleter>;

struct PipelineDeleter
{
    void operator()(cmsPipeline *pipeline) const { cmsPipelineFree(pipeline); }
};
using PipelineHandle = std::unique_ptr<cmsPipeline, PipelineDeleter>;

// Asks Little CMS for the size with a null buffer, then fills a buffer of that size and trims it
// to the size the second call reports. Returns empty for a null profile or when either call fails.
QByteArray saved(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    if (!profile || !cmsSaveProfileToMem(profile, nullptr, &size) || size == 0)
        return {};
    QByteArray bytes(qsizetype(size), '\0');
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
        return {};
    bytes.resize(qsizetype(size));
    return bytes;
}

// The text is stored as a single en-US entry. The MLU is freed right after the write, since
// cmsWriteTag keeps its own copy.
bool writeText(cmsHPROFILE profile, cmsTagSignature signature, const QString &text)
{
    cmsMLU *mlu = cmsMLUalloc(nullptr, 1);
    if (!mlu)
        return false;
    const std::wstring wide = text.toStdWString();
    const bool written = cmsMLUsetWide(mlu, "en", "US", wide.c_str()) && cmsWriteTag(profile, signature, mlu);
    cmsMLUfree(mlu);
    return written;
}

cmsToneCurve *buildCurve(const ToneCurveShape &shape)
{
    // With a one and b, c and d zero, the curve is a plain power, so gamma 2.2 gives a
    // single-exponent curve. Otherwise Little CMS type 4 applies: Y = (aX + b)^gamma for X ≥ d,
    // and Y = cX below d.
    if (shape.c == 0 && shape.d == 0 && shape.a == 1 && shape.b == 0)
        return cmsBuildGamma(nullptr, shape.gamma);
    const cmsFloat64Number parameters[] = {shape.gamma, shape.a, shape.b, shape.c, shape.d};
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

// Takes ownership of the stage either way: it is freed if it cannot be inserted. Callers can
// therefore pass an allocation straight in, and a null one gives false.
bool appendStage(cmsPipeline *pipeline, cmsStage *stage)
{
    if (stage && cmsPipelineInsertStage(pipeline, cmsAT_END, stage))
        return true;
    if (stage)
        cmsStageFree(stage);
    return false;
}

// The same pipeline with identity curves wherever version 4 lookup tables
// (lutAtoB, lutBtoA) must have curves: around every matrix and table.
// Little CMS reads such a table without the curves it may omit, and cannot
// write it back so.
PipelineHandle withIdentityCurves(const cmsPipeline *source)
{
    PipelineHandle padded(
        cmsPipelineAlloc(nullptr, cmsPipelineInputChannels(source), cmsPipelineOutputChannels(source)));
    if (!padded)
        return nullptr;
    // Trace: matrix, table, curves becomes identity, matrix, identity, table, curves. A final
    // stage that is not curves gets identity curves after it, and an empty pipeline stays empty.
    // Stages are duplicated, so the source is left untouched.
    bool afterCurves = false;
    for (cmsStage *stage = cmsPipelineGetPtrToFirstStage(source); stage; stage = cmsStageNext(stage)) {
        const bool curves = cmsStageType(stage) == cmsSigCurveSetElemType;
        if (!curves && !afterCurves
            && !appendStage(padded.get(), cmsStageAllocToneCurves(nullptr, cmsStageInputChannels(stage), nullptr)))
            return nullptr;
        if (!appendStage(padded.get(), cmsStageDup(stage)))
            return nullptr;
        afterCurves = curves;
    }
    if (!afterCurves && cmsPipelineStageCount(source) > 0
        && !appendStage(padded.get(), cmsStageAllocToneCurves(nullptr, cmsPipelineOutputChannels(source), nullptr)))
        return nullptr;
    return padded;
}

bool isLookupTable(cmsTagSignature tag)
{
    constexpr cmsTagSignature Tables[] = {cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag,
                                          cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag};
    return std::find(std::begin(Tables), std::end(Tables), tag) != std::end(Tables);
}

// Little CMS only finds a tag it cannot encode as it saves: anything of a
// version 4 table it may have to complete is completed here.
bool writeTag(cmsHPROFILE target, cmsTagSignature tag, void *data)
{
    // Versions before 4.0 (encoded 0x04000000) and all tags other than the six tables are written
    // just as Little CMS read them.
    if (!isLookupTable(tag) || cmsGetEncodedICCversion(target) < 0x04000000)
        return cmsWriteTag(target, tag, data);
    const PipelineHandle padded = withIdentityCurves(static_cast<const cmsPipeline *>(data));
    return padded && cmsWriteTag(target, tag, padded.get());
}

// Each tag read from `source` is written to `target` from its parsed value;
// Little CMS reads tags sharing data once, so the same pointer means shared.
bool copyColourTags(cmsHPROFILE source, cmsHPROFILE target, const QList<quint32> &signatures)
{
    std::vector<std::pair<void *, cmsTagSignature>> written;
    for (const quint32 signature : signatures) {
        const auto tag = cmsTagSignature(signature);
        // A signature the source lacks is skipped; one that is present but cannot be read fails
        // the whole copy.
        if (!cmsIsTag(source, tag))
            continue;
        void *data = cmsReadTag(source, tag);
        if (!data) {
            qCDebug(lcCopy) << "Little CMS cannot read colour tag" << Qt::hex << signature;
            return false;
        }
        const auto same =
            std::find_if(written.cbegin(), written.cend(), [data](const auto &entry) { return entry.first == data; });
        // A tag that reads to the same pointer as an earlier one is linked to that earlier
        // signature. For example, A2B1 sharing A2B0's data is written as a link to A2B0.
        const bool ok = same != written.cend() ? cmsLinkTag(target, tag, same->second) : writeTag(target, tag, data);
        if (!ok) {
            qCDebug(lcCopy) << "Little CMS cannot write colour tag" << Qt::hex << signature;
            return false;
        }
        written.emplace_back(data, tag);
    }
    return true;
}

// sRGB's primaries adapted to D50, for the made-up ink model below.
constexpr double SrgbToXyzD50[3][3] = {{0.4361, 0.3851, 0.1431}, {0.2225, 0.7169, 0.0606}, {0.0139, 0.0971, 0.7141}};
// The inverse of SrgbToXyzD50, to four decimal places.
constexpr double XyzD50ToSrgb[3][3] = {{3.1341, -1.6173, -0.4907},
                                       {-0.9788, 1.9162, 0.0334},
                                       {0.0719, -0.2290, 1.4052}};

double clamped(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// Version 2 lookup tables hold Lab in the older 16-bit encoding.
cmsInt32Number cmykToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void *cargo)
{
    // Ink model: each of C, M and Y dims its own channel, K dims all three, and the result is
    // taken as gamma 2.2 sRGB. With no ink, the row sums give XYZ (0.9643, 1.0, 0.8251), the D50
    // white, so L is 100; full K gives L 0.
    double rgb[3];
    const double black = 1 - in[3] / 65535.0;
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::pow((1 - in[i] / 65535.0) * black, 2.2);
    const cmsCIEXYZ xyz{SrgbToXyzD50[0][0] * rgb[0] + SrgbToXyzD50[0][1] * rgb[1] + SrgbToXyzD50[0][2] * rgb[2],
                        SrgbToXyzD50[1][0] * rgb[0] + SrgbToXyzD50[1][1] * rgb[1] + SrgbToXyzD50[1][2] * rgb[2],
                        SrgbToXyzD50[2][0] * rgb[0] + SrgbToXyzD50[2][1] * rgb[1] + SrgbToXyzD50[2][2] * rgb[2]};
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &xyz);
    // cargo points at the version4 flag that sampledPipeline passes in.
    if (*static_cast<const bool *>(cargo))
        cmsFloat2LabEncoded(out, &lab);
    else
        cmsFloat2LabEncodedV2(out, &lab);
    return TRUE;
}

cmsInt32Number labToCmyk(const cmsUInt16Number in[], cmsUInt16Number out[], void *cargo)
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
        // Linear values outside the gamut are clamped before the inverse gamma, so every ink stays
        // between 0 and 1.
        ink[i] = 1 - std::pow(clamped(linear), 1 / 2.2);
    }
    // Full grey replacement: black is the smallest ink, and C, M and Y keep only what exceeds it,
    // rescaled. Inks (0.6, 0.5, 0.5) give black 0.5 and C 0.2, so the output is C 13107, M 0, Y 0,
    // K 32768. Pure black leaves C, M and Y at 0 instead of dividing by zero.
    const double black = std::min({ink[0], ink[1], ink[2]});
    for (int i = 0; i < 3; ++i)
        out[i] = cmsUInt16Number(std::lround(65535 * (black < 1 ? (ink[i] - black) / (1 - black) : 0)));
    out[3] = cmsUInt16Number(std::lround(65535 * black));
    return TRUE;
}

PipelineHandle sampledPipeline(int gridPoints, int inputs, int outputs, cmsSAMPLER16 sampler, bool version4)
{
    // Returns null on any failure, with the pipeline being one input-to-output sampled table
    // between identity curves.
    PipelineHandle pipeline(cmsPipelineAlloc(nullptr, cmsUInt32Number(inputs), cmsUInt32Number(outputs)));
    cmsStage *table = pipeline ? cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(gridPoints), cmsUInt32Number(inputs),
                                                        cmsUInt32Number(outputs), nullptr)
                               : nullptr;
    if (!table)
        return nullptr;
    // Calls the sampler once for every grid node; the flag passed as cargo picks the Lab encoding.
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

} // namespace

// Owns the opened profile and closes it when the LcmsProfile holding it is destroyed; a move hands
// it over.
struct LcmsProfile::Handle
{
    cmsHPROFILE profile = nullptr;
    ~Handle()
    {
        if (profile)
            cmsCloseProfile(profile);
    }
};

LcmsProfile::LcmsProfile(std::unique_ptr<Handle> handle)
    : m_handle(std::move(handle))
{
}

LcmsProfile::LcmsProfile(LcmsProfile &&other) noexcept = default;
LcmsProfile &LcmsProfile::operator=(LcmsProfile &&other) noexcept = default;
LcmsProfile::~LcmsProfile() = default;

std::optional<LcmsProfile> LcmsProfile::open(QByteArrayView bytes)
{
    installErrorHandler();
    // Little CMS takes a 32-bit size, so empty input and larger input are both refused before
    // parsing.
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<cmsUInt32Number>::max())
        return std::nullopt;
    auto handle = std::make_unique<Handle>();
    handle->profile = cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size()));
    if (!handle->profile)
        return std::nullopt;
    return LcmsProfile(std::move(handle));
}

QString LcmsProfile::description() const
{
    const cmsUInt32Number size = cmsGetProfileInfo(m_handle->profile, cmsInfoDescription, "en", "US", nullptr, 0);
    if (size == 0)
        return {};
    // Sized from the byte count Little CMS reported, plus one extra wide character so the text is
    // always terminated.
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    cmsGetProfileInfo(m_handle->profile, cmsInfoDescription, "en", "US", text.data(),
                      cmsUInt32Number(text.size() * sizeof(wchar_t)));
    return QString::fromWCharArray(text.data());
}

int LcmsProfile::channelCount() const
{
    // A negative count becomes 0, which callers treat as an unusable profile.
    return std::max(0, int(cmsChannelsOfColorSpace(cmsGetColorSpace(m_handle->profile))));
}

bool LcmsProfile::convertsColours() const
{
    if (channelCount() == 0)
        return false;
    const ProfileHandle lab(cmsCreateLab4Profile(nullptr));
    const cmsUInt32Number format = cmsFormatterForColorspaceOfProfile(m_handle->profile, 2, FALSE);
    // Tests only whether a transform to Lab can be built, trying one intent after another until
    // the first success. No pixel is converted, and the flags skip the cache and optimisation.
    for (const cmsUInt32Number intent :
         {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC, INTENT_SATURATION, INTENT_ABSOLUTE_COLORIMETRIC}) {
        const TransformHandle transform(cmsCreateTransform(m_handle->profile, format, lab.get(), TYPE_Lab_16, intent,
                                                           cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
        if (transform)
            return true;
    }
    return false;
}

QByteArray LcmsProfile::rebuilt(const IccColourHeader &header, const QList<quint32> &colourTags,
                                const QString &name) const
{
    installErrorHandler();
    const ProfileHandle target(cmsCreateProfilePlaceholder(nullptr));
    if (!target)
        return {};
    // The version first: it decides the types Little CMS writes.
    cmsSetEncodedICCversion(target.get(), header.version);
    cmsSetDeviceClass(target.get(), cmsProfileClassSignature(header.deviceClass));
    cmsSetColorSpace(target.get(), cmsColorSpaceSignature(header.colourSpace));
    cmsSetPCS(target.get(), cmsColorSpaceSignature(header.connectionSpace));
    cmsSetHeaderRenderingIntent(target.get(), header.renderingIntent);
    if (!writeText(target.get(), cmsSigProfileDescriptionTag, name)
        || !writeText(target.get(), cmsSigCopyrightTag, name)
        || !copyColourTags(m_handle->profile, target.get(), colourTags))
        return {};
    return saved(target.get());
}

QByteArray LcmsProfile::textTagData(quint32 signature, quint32 profileVersion, const QString &text)
{
    installErrorHandler();
    // A placeholder of the given version decides which text type Little CMS encodes. Saving and
    // reopening yields the tag exactly as written in a file, read raw.
    cmsHPROFILE placeholder = cmsCreateProfilePlaceholder(nullptr);
    if (!placeholder)
        return {};
    cmsSetEncodedICCversion(placeholder, profileVersion);
    const bool written = writeText(placeholder, cmsTagSignature(signature), text);
    const QByteArray bytes = written ? saved(placeholder) : QByteArray();
    cmsCloseProfile(placeholder);
    cmsHPROFILE reread = bytes.isEmpty() ? nullptr : cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size()));
    if (!reread)
        return {};
    QByteArray tag;
    const cmsUInt32Number size = cmsReadRawTag(reread, cmsTagSignature(signature), nullptr, 0);
    if (size > 0) {
        tag.resize(qsizetype(size));
        // A raw read shorter than announced gives empty data, as any other failure does.
        if (cmsReadRawTag(reread, cmsTagSignature(signature), tag.data(), size) != size)
            tag.clear();
    }
    cmsCloseProfile(reread);
    return tag;
}

QByteArray LcmsProfile::createRgbProfile(CieXy white, CieXy red, CieXy green, CieXy blue, const ToneCurveShape &curve,
                                         const QString &description)
{
    installErrorHandler();
    // Chromaticities become xyY with Y set to 1. The same curve serves all three channels and is
    // freed once the profile is made.
    const cmsCIExyY whitePoint{white.x, white.y, 1.0};
    const cmsCIExyYTRIPLE primaries{{red.x, red.y, 1.0}, {green.x, green.y, 1.0}, {blue.x, blue.y, 1.0}};
    cmsToneCurve *toneCurve = buildCurve(curve);
    if (!toneCurve)
        return {};
    cmsToneCurve *curves[3] = {toneCurve, toneCurve, toneCurve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&whitePoint, &primaries, curves);
    cmsFreeToneCurve(toneCurve);
    QByteArray bytes;
    if (profile && writeText(profile, cmsSigProfileDescriptionTag, description))
        bytes = saved(profile);
    if (profile)
        cmsCloseProfile(profile);
    return bytes;
}

QByteArray LcmsProfile::createSrgbProfile()
{
    installErrorHandler();
    // Uses Little CMS's built-in sRGB; the result is empty if that cannot be made or saved.
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    const QByteArray bytes = saved(profile);
    if (profile)
        cmsCloseProfile(profile);
    return bytes;
}

QByteArray LcmsProfile::createGreyProfile(const ToneCurveShape &curve, const QString &description)
{
    installErrorHandler();
    cmsToneCurve *toneCurve = buildCurve(curve);
    if (!toneCurve)
        return {};
    // A grey profile on the D50 white point, with its description replaced by the given one.
    const ProfileHandle profile(cmsCreateGrayProfile(cmsD50_xyY(), toneCurve));
    cmsFreeToneCurve(toneCurve);
    if (!profile || !writeText(profile.get(), cmsSigProfileDescriptionTag, description))
        return {};
    return saved(profile.get());
}

QByteArray LcmsProfile::createCmykProfile(quint32 version, const QString &description)
{
    installErrorHandler();
    const ProfileHandle profile(cmsCreateProfilePlaceholder(nullptr));
    if (!profile)
        return {};
    const bool version4 = version >= 0x04000000;
    cmsSetEncodedICCversion(profile.get(), version);
    cmsSetDeviceClass(profile.get(), cmsSigOutputClass);
    cmsSetColorSpace(profile.get(), cmsSigCmykData);
    cmsSetPCS(profile.get(), cmsSigLabData);
    // Grids of 9 nodes over four inks (6561 nodes) and 17 nodes over Lab (4913). The version picks
    // the Lab encoding that the samplers use.
    const PipelineHandle toLab = sampledPipeline(9, 4, 3, cmykToLab, version4);
    const PipelineHandle toCmyk = sampledPipeline(17, 3, 4, labToCmyk, version4);
    if (!toLab || !toCmyk || !cmsWriteTag(profile.get(), cmsSigAToB0Tag, toLab.get())
        || !cmsWriteTag(profile.get(), cmsSigBToA0Tag, toCmyk.get())
        || !cmsWriteTag(profile.get(), cmsSigMediaWhitePointTag, cmsD50_XYZ())
        || !writeText(profile.get(), cmsSigProfileDescriptionTag, description))
        return {};
    return saved(profile.get());
}

QList<quint16> LcmsProfile::samplesInSrgb(QByteArrayView bytes, const QList<quint16> &samples, quint32 intent)
{
    const auto source = open(bytes);
    const int channels = source ? source->channelCount() : 0;
    // Samples interleave 16-bit channel values, so 8 samples for a CMYK profile are 2 pixels and
    // give 6 RGB values. A count not divisible by the channel count, or an unreadable profile,
    // gives an empty result.
    if (channels == 0 || samples.size() % channels != 0)
        return {};
    const ProfileHandle srgb(cmsCreate_sRGBProfile());
    const cmsUInt32Number format = cmsFormatterForColorspaceOfProfile(source->m_handle->profile, 2, FALSE);
    const TransformHandle transform(cmsCreateTransform(source->m_handle->profile, format, srgb.get(), TYPE_RGB_16,
                                                       intent, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
    if (!transform)
        return {};
    const qsizetype pixels = samples.size() / channels;
    QList<quint16> out(pixels * 3);
    cmsDoTransform(transform.get(), samples.constData(), out.data(), cmsUInt32Number(pixels));
    return out;
}
