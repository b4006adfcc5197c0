/*
 * Wraps a Little CMS profile so the rest of the program sees only bytes, text and counts. open
 * parses bytes into a Handle that closes the profile when its LcmsProfile is destroyed, and the
 * queries read that profile. rebuilt stamps header fields on a fresh placeholder, writes the name
 * as two text tags and copies the listed colour tags through copyColourTags, which pads version 4
 * lookup tables via writeTag. Errors reach the debug log through a handler installed before the
 * first open or rebuild.
 */
#include "LcmsProfile.h"

#include "CopyLogging.h"
#include "LcmsHandles.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

void logLcmsError(cmsContext, cmsUInt32Number code, const char *text)
{
    qCDebug(lcCopy) << "Little CMS:" << code << text;
}

void installErrorHandler()
{
    // Little CMS keeps one global error handler, so it is set once even when several threads open
    // profiles at the same time.
    static std::once_flag once;
    std::call_once(once, [] { cmsSetLogErrorHandler(logLcmsError); });
}

using namespace Lcms;

// The same pipeline with identity curves wherever version 4 lookup tables
// (lutAtoB, lutBtoA) must have curves: around every matrix and table.
// Little CMS reads such a table without the curves it may omit, and cannot
// write it back so.
PipelineHandle withIdentityCurves(const cmsPipeline *source)
{
    // Stages are duplicated into a new pipeline with the source's channel counts, so the source
    // stays as it was read.
    PipelineHandle padded(
        cmsPipelineAlloc(nullptr, cmsPipelineInputChannels(source), cmsPipelineOutputChannels(source)));
    if (!padded)
        return nullptr;
    // Whether the stage just appended was a curve set. Padding goes only between two non-curve
    // stages, before a leading one and after a trailing one: [matrix, CLUT] becomes [curves,
    // matrix, curves, CLUT, curves], while [curves, matrix, curves] is copied unchanged.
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
    // An empty source stays empty; otherwise a last stage that is not curves gets identity curves
    // with the pipeline's output channel count.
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
    // Tags other than the six tables, and targets encoded before version 4, are written from the
    // parsed value unchanged.
    if (!isLookupTable(tag) || cmsGetEncodedICCversion(target) < 0x04000000)
        return cmsWriteTag(target, tag, data);
    const PipelineHandle padded = withIdentityCurves(static_cast<const cmsPipeline *>(data));
    // A failed padding fails the write; the padded pipeline is freed by its handle on return.
    return padded && cmsWriteTag(target, tag, padded.get());
}

// Each tag read from `source` is written to `target` from its parsed value;
// Little CMS reads tags sharing data once, so the same pointer means shared.
bool copyColourTags(cmsHPROFILE source, cmsHPROFILE target, const QList<quint32> &signatures)
{
    // Each source data pointer already written, with the target tag that holds it, so a later tag
    // reading the same pointer is linked to that tag instead of written again.
    std::vector<std::pair<void *, cmsTagSignature>> written;
    for (const quint32 signature : signatures) {
        const auto tag = cmsTagSignature(signature);
        // A listed tag the source lacks is skipped, but one that exists and cannot be read or
        // written fails the whole copy.
        if (!cmsIsTag(source, tag))
            continue;
        void *data = cmsReadTag(source, tag);
        if (!data) {
            qCDebug(lcCopy) << "Little CMS cannot read colour tag" << Qt::hex << signature;
            return false;
        }
        const auto same =
            std::find_if(written.cbegin(), written.cend(), [data](const auto &entry) { return entry.first == data; });
        const bool ok = same != written.cend() ? cmsLinkTag(target, tag, same->second) : writeTag(target, tag, data);
        if (!ok) {
            qCDebug(lcCopy) << "Little CMS cannot write colour tag" << Qt::hex << signature;
            return false;
        }
        written.emplace_back(data, tag);
    }
    return true;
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
    // Little CMS takes the size as a 32-bit count, so larger input, like empty input, is refused
    // before parsing.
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
    // A first call with no buffer gives the byte size needed; the buffer holds that many bytes in
    // wchar_t units plus one zeroed unit for a terminator: 24 bytes with a 4-byte wchar_t make 7
    // units.
    const cmsUInt32Number size = cmsGetProfileInfo(m_handle->profile, cmsInfoDescription, "en", "US", nullptr, 0);
    if (size == 0)
        return {};
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    cmsGetProfileInfo(m_handle->profile, cmsInfoDescription, "en", "US", text.data(),
                      cmsUInt32Number(text.size() * sizeof(wchar_t)));
    return QString::fromWCharArray(text.data());
}

int LcmsProfile::channelCount() const
{
    // A negative channel count from Little CMS is clamped to 0.
    return std::max(0, int(cmsChannelsOfColorSpace(cmsGetColorSpace(m_handle->profile))));
}

bool LcmsProfile::convertsColours() const
{
    if (channelCount() == 0)
        return false;
    const ProfileHandle lab(cmsCreateLab4Profile(nullptr));
    // Two bytes per channel, matching the 16-bit Lab output. The transform is only built, never
    // run, and the first intent that builds one answers true.
    const cmsUInt32Number format = cmsFormatterForColorspaceOfProfile(m_handle->profile, 2, FALSE);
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
