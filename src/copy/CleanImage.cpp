/*
 * Composes a clean copy's bytes and proves a written copy. ComposeCopy walks the written file and
 * hands it to ComposeJpeg or ComposePng with the source's look, then reports whether the result
 * differs from the input. KeepProfile decides what of the look's colour profile is written back.
 * ProveComposedCopy runs ComposeCopy on the copy itself and accepts it only when nothing would
 * change.
 */
#include "CleanImage.h"

#include "CopyLogging.h"
#include "IccAnonymiser.h"
#include "ImageCleaning.h"

#include <QCoreApplication>

KeptProfile KeepProfile(const ImageLook &look)
{
    KeptProfile kept;
    // With neither a profile nor a damaged mark there is nothing to keep and nothing to report.
    if (look.iccProfile.isEmpty() && !look.damagedProfile)
        return kept;
    const IccAnonymised anonymised =
        look.damagedProfile ? IccAnonymised{} : AnonymiseIccProfile(look.iccProfile); // a default one is Damaged
    const qsizetype size = look.iccProfile.size();
    // A damaged profile yields a finding sized by the original bytes and no bytes, so none is
    // written. Otherwise the possibly anonymised bytes are kept, and only the Anonymised outcome
    // also adds a finding.
    if (anonymised.outcome == IccAnonymised::Outcome::Damaged)
        kept.finding = StructureFinding{StructureFinding::Kind::DamagedColourProfile, {}, size};
    else
        kept.bytes = anonymised.profile;
    if (anonymised.outcome == IccAnonymised::Outcome::Anonymised)
        kept.finding = StructureFinding{StructureFinding::Kind::NamedColourProfile, anonymised.formerName, size};
    return kept;
}

CleanedImage ComposeCopy(QByteArrayView written, const ImageLook &look, const QList<ByteExtent> &walkedCodedData)
{
    const StructureRead read = ReadImageStructure(written, WalkDepth::Whole, walkedCodedData);
    CleanedImage composed;
    if (!read.ok()) {
        composed.format = read.structure.format;
        composed.error = read.error;
        return composed;
    }
    composed = read.structure.format == ImageFormat::Jpeg ? ComposeJpeg(read.structure, written, look)
                                                          : ComposePng(read.structure, written, look);
    composed.format = read.structure.format;
    // Trailing bytes are reported even when composing failed.
    if (read.structure.trailingBytes > 0)
        composed.removed.append(FindingForTrailingBytes(composed.format, written.sliced(read.structure.imageEnd)));
    if (!composed.ok()) {
        composed.bytes.clear();
        return composed;
    }
    // A negative first difference is read as identical; the bytes are then cleared, so an
    // unchanged file needs no rewrite.
    composed.changed = composed.bytes.firstDifference(written) >= 0;
    if (!composed.changed)
        composed.bytes.clear();
    return composed;
}

QString ProveComposedCopy(QByteArrayView copy, const ComposedBytes *composedFrom)
{
    // The copy's own look is read back, and the spans the composer copied are handed on as the
    // coded data already walked.
    const CleanedImage again =
        ComposeCopy(copy, ReadImageLook(copy), composedFrom ? composedFrom->spanExtents() : QList<ByteExtent>());
    if (!again.ok())
        return again.error;
    if (!again.changed)
        return {};
    // A change here means the copy holds something recomposition would not reproduce; the first
    // differing offset is reported.
    const qsizetype differs = again.bytes.firstDifference(copy);
    qCWarning(lcCopy) << "A composed copy does not account for its byte" << differs;
    return QCoreApplication::translate("CleanImage", "The copy holds bytes the program cannot account for, at byte %1")
        .arg(differs);
}
