#include "MetadataReader.h"

#include "JpegFields.h"
#include "PngFields.h"
#include "copy/ImageStructure.h"

MetadataReading ReadMetadata(QByteArrayView file, WalkDepth depth)
{
    MetadataReading reading;
    const StructureRead structure = ReadImageStructure(file, depth);
    const ImageFormat format = structure.structure.format;
    if (format == ImageFormat::Unknown) {
        reading.error = structure.error;
        return reading;
    }
    reading.fileType = format == ImageFormat::Jpeg ? QStringLiteral("JPEG") : QStringLiteral("PNG");
    if (format == ImageFormat::Jpeg)
        ReadJpegFields(file, structure.structure, reading.fields);
    else
        ReadPngFields(file, structure.structure, reading.fields);
    // The parts before a break in the structure are read all the same, and
    // the break is a warning, as ExifTool reads a damaged file: what the photo
    // carried is still told, and the copy's own check fails the file.
    if (!structure.ok())
        reading.fields.append({QStringLiteral("ExifTool"), QStringLiteral("Warning"), structure.error});
    return reading;
}

namespace {

QByteArray oneLine(const QString &text)
{
    QByteArray line = text.toUtf8();
    line.replace('\n', '.');
    line.replace('\r', '.');
    return line;
}

// Appended piece by piece: a line built as one expression first is a copy
// of it, and a read of a rich photo has hundreds.
void appendLine(QByteArray &args, const QString &group, const QString &tag, const QString &value)
{
    args += '-';
    args += oneLine(group);
    args += ':';
    args += oneLine(tag);
    args += '=';
    args += oneLine(value);
    args += '\n';
}

} // namespace

QByteArray MetadataReadingAsArgs(const MetadataReading &reading)
{
    QByteArray args;
    if (!reading.fileType.isEmpty())
        appendLine(args, QStringLiteral("File"), QStringLiteral("FileType"), reading.fileType);
    for (const MetadataField &field : reading.fields)
        appendLine(args, field.group, field.tag, field.text());
    if (!reading.error.isEmpty())
        appendLine(args, QStringLiteral("ExifTool"), QStringLiteral("Error"), reading.error);
    return args;
}
