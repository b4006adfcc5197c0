#include "CleanImage.h"

#include "CopyAllowList.h"
#include "CopyLogging.h"
#include "ImageCleaning.h"

#include <QCoreApplication>

namespace {

// The clean bytes walk through, hold only what the list keeps and end at their end.
bool holdsOnlyAllowed(QByteArrayView bytes)
{
    const StructureRead read = ReadImageStructure(bytes);
    if (!read.ok() || read.structure.trailingBytes != 0)
        return false;
    for (const StructurePart &part : read.structure.parts) {
        const PartRule rule = RuleFor(read.structure.format, part, bytes);
        if (rule != PartRule::Keep && rule != PartRule::KeepColourProfile)
            return false;
    }
    return true;
}

} // namespace

CleanedImage CleanImage(QByteArrayView file)
{
    const StructureRead read = ReadImageStructure(file);
    CleanedImage cleaned;
    if (!read.ok()) {
        cleaned.format = read.structure.format;
        cleaned.error = read.error;
        return cleaned;
    }
    cleaned =
        read.structure.format == ImageFormat::Jpeg ? CleanJpeg(read.structure, file) : CleanPng(read.structure, file);
    cleaned.format = read.structure.format;
    if (read.structure.trailingBytes > 0)
        cleaned.removed.append(FindingForTrailingBytes(cleaned.format, file.sliced(read.structure.imageEnd)));
    if (!cleaned.ok() || !cleaned.changed) {
        cleaned.bytes.clear();
        return cleaned;
    }
    if (!holdsOnlyAllowed(cleaned.bytes)) {
        qCWarning(lcCopy) << "A rewritten image did not pass its own check";
        cleaned.bytes.clear();
        cleaned.error = QCoreApplication::translate("CleanImage", "The image could not be rewritten cleanly");
    }
    return cleaned;
}
