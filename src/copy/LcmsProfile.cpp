#include "LcmsProfile.h"

#include "CopyLogging.h"

#include <lcms2.h>

#include <mutex>
#include <vector>

namespace {

void logLcmsError(cmsContext, cmsUInt32Number code, const char *text)
{
    qCDebug(lcCopy) << "Little CMS:" << code << text;
}

void installErrorHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { cmsSetLogErrorHandler(logLcmsError); });
}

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
    if (shape.c == 0 && shape.d == 0 && shape.a == 1 && shape.b == 0)
        return cmsBuildGamma(nullptr, shape.gamma);
    const cmsFloat64Number parameters[] = {shape.gamma, shape.a, shape.b, shape.c, shape.d};
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

} // namespace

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
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    cmsGetProfileInfo(m_handle->profile, cmsInfoDescription, "en", "US", text.data(),
                      cmsUInt32Number(text.size() * sizeof(wchar_t)));
    return QString::fromWCharArray(text.data());
}

std::optional<CieXyz> LcmsProfile::xyzTag(quint32 signature) const
{
    const auto tag = cmsTagSignature(signature);
    if (!cmsIsTag(m_handle->profile, tag))
        return std::nullopt;
    const auto *xyz = static_cast<const cmsCIEXYZ *>(cmsReadTag(m_handle->profile, tag));
    if (!xyz)
        return std::nullopt;
    return CieXyz{xyz->X, xyz->Y, xyz->Z};
}

std::optional<QList<double>> LcmsProfile::sampledCurve(quint32 signature, int points) const
{
    const auto tag = cmsTagSignature(signature);
    if (points < 2 || !cmsIsTag(m_handle->profile, tag))
        return std::nullopt;
    const auto *curve = static_cast<const cmsToneCurve *>(cmsReadTag(m_handle->profile, tag));
    if (!curve)
        return std::nullopt;
    QList<double> samples;
    for (int i = 0; i < points; ++i)
        samples.append(cmsEvalToneCurveFloat(curve, cmsFloat32Number(double(i) / (points - 1))));
    return samples;
}

QByteArray LcmsProfile::textTagData(quint32 signature, quint32 profileVersion, const QString &text)
{
    installErrorHandler();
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
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    const QByteArray bytes = saved(profile);
    if (profile)
        cmsCloseProfile(profile);
    return bytes;
}
