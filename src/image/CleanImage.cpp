/*
 * Makes and checks clean copies: ComposeCopy walks the bytes ExifTool wrote, sends them with the
 * photo's look to the composer for their format and records trailing bytes as removed;
 * ProveComposedCopy walks a copy, reads its look and runs the same compose, which must find
 * nothing to change. KeepProfile decides which colour profile bytes a composer writes and what it
 * reports about them.
 */
#include "CleanImage.h"

#include "CopyLogging.h"
#include "IccAnonymiser.h"
#include "ImageCleaning.h"

#include <QCoreApplication>

KeptProfile KeepProfile(const ImageLook &look)
{
    KeptProfile kept;
    const qsizetype size = look.iccProfile.size();
    // A profile the look already marks damaged is reported by size and dropped before any parsing;
    // an empty profile gives nothing kept and no finding.
    if (look.damagedProfile) {
        kept.finding = StructureFinding{StructureFinding::Kind::DamagedColourProfile, {}, size};
        return kept;
    }
    if (look.iccProfile.isEmpty())
        return kept;
    const IccAnonymised anonymised = AnonymiseIccProfile(look.iccProfile);
    // A damaged result drops the profile; any other keeps the returned bytes, and an anonymised
    // one also reports the name it held.
    if (anonymised.outcome == IccAnonymised::Outcome::Damaged)
        kept.finding = StructureFinding{StructureFinding::Kind::DamagedColourProfile, {}, size};
    else
        kept.bytes = anonymised.profile;
    if (anonymised.outcome == IccAnonymised::Outcome::Anonymised)
        kept.finding = StructureFinding{StructureFinding::Kind::NamedColourProfile, anonymised.formerName, size};
    return kept;
}

namespace {

CleanedImage composeFormat(const ImageStructure &structure, QByteArrayView written, const ImageLook &look)
{
    switch (structure.format) {
    case ImageFormat::Jpeg:
        return ComposeJpeg(structure, written, look);
    case ImageFormat::Png:
        return ComposePng(structure, written, look);
    case ImageFormat::Webp:
        return ComposeWebp(structure, written, look);
    case ImageFormat::Gif:
        return ComposeGif(structure, written, look);
    case ImageFormat::Tiff:
        return ComposeTiff(structure, written, look);
    case ImageFormat::Heif:
        return ComposeHeif(structure, written, look);
    case ImageFormat::Unknown:
        break;
    }
    CleanedImage none;
    none.error = QCoreApplication::translate("CleanImage", "The program cannot compose a copy of this kind of file");
    return none;
}

CleanedImage compose(QByteArrayView written, const StructureRead &read, const ImageLook &look)
{
    CleanedImage composed;
    // A walk that failed never reaches a composer; its error becomes the copy's.
    if (!read.ok()) {
        composed.format = read.structure.format;
        composed.error = read.error;
        return composed;
    }
    composed = composeFormat(read.structure, written, look);
    composed.format = read.structure.format;
    // Added before the ok check, so trailing bytes are reported even when composing fails.
    if (read.structure.trailingBytes > 0)
        composed.removed.append(FindingForTrailingBytes(composed.format, written.sliced(read.structure.imageEnd)));
    if (!composed.ok()) {
        composed.bytes.clear();
        return composed;
    }
    // A negative first difference means the composed bytes equal the written ones, so changed
    // stays false and the bytes given serve as the copy.
    composed.changed = composed.bytes.firstDifference(written) >= 0;
    if (!composed.changed)
        composed.bytes.clear();
    return composed;
}

} // namespace

CleanedImage ComposeCopy(QByteArrayView written, const ImageLook &look, const QList<ByteExtent> &walkedCodedData)
{
    return compose(written, ReadImageStructure(written, WalkDepth::Whole, walkedCodedData), look);
}

QString ProveComposedCopy(QByteArrayView copy, const ComposedBytes *composedFrom)
{
    // One walk serves both the look and the composing.
    const StructureRead read =
        ReadImageStructure(copy, WalkDepth::Whole, composedFrom ? composedFrom->spanExtents() : QList<ByteExtent>());
    const CleanedImage again = compose(copy, read, ReadImageLook(copy, read.structure));
    if (!again.ok())
        return again.error;
    if (!again.changed)
        return {};
    // The first differing byte shows where the copy holds something a composer would not write.
    const qsizetype differs = again.bytes.firstDifference(copy);
    qCWarning(lcCopy) << "A composed copy does not account for its byte" << differs;
    return QCoreApplication::translate("CleanImage", "The copy holds bytes the program cannot account for, at byte %1")
        .arg(differs);
}
