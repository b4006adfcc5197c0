#pragma once

// What every user of Little CMS needs: its objects closed with their owners,
// a profile saved to bytes, a text tag written, a stage added to a pipeline.
// Included by LcmsProfile.cpp and by the tests that write profiles, the only
// places that include lcms2.h.

#include <QByteArray>
#include <QString>

#include <lcms2.h>

#include <memory>
#include <string>

namespace Lcms {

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

// The profile as bytes; empty when Little CMS cannot save it.
inline QByteArray saved(cmsHPROFILE profile)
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

// An English text tag (description, copyright).
inline bool writeText(cmsHPROFILE profile, cmsTagSignature signature, const QString &text)
{
    cmsMLU *mlu = cmsMLUalloc(nullptr, 1);
    if (!mlu)
        return false;
    const std::wstring wide = text.toStdWString();
    const bool written = cmsMLUsetWide(mlu, "en", "US", wide.c_str()) && cmsWriteTag(profile, signature, mlu);
    cmsMLUfree(mlu);
    return written;
}

// Adds the stage, which the pipeline then owns; a stage that cannot be added
// is freed.
inline bool appendStage(cmsPipeline *pipeline, cmsStage *stage)
{
    if (stage && cmsPipelineInsertStage(pipeline, cmsAT_END, stage))
        return true;
    if (stage)
        cmsStageFree(stage);
    return false;
}

} // namespace Lcms
