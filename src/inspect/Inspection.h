#pragma once

#include "MetadataRead.h"
#include "SourceSummary.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// What the program's reader tells the run about one file, in the reader's
// process: no field names to parse and no words yet, only facts.
struct Inspection
{
    QString fileType; // "JPEG" or "PNG"; empty when the file is neither
    QString error; // why the file could not be read through; empty when it was
    SourceFacts carried; // a source's read: what it carried
    QList<MetadataField> leftovers; // a copy's read: its fields a clean copy may not hold (no values)

    // Read through, with its type named: a complete read that found nothing
    // means the file holds nothing.
    [[nodiscard]] bool complete() const { return !fileType.isEmpty() && error.isEmpty(); }
};

// What a read of a file is for: a source's read tells what it carried, a
// copy's read what it still holds.
enum class InspectionPurpose
{
    Source,
    Copy
};

// The inspection of a read's fields (ExifTool's terms, see MetadataRead.h).
[[nodiscard]] Inspection Inspect(const QString &fileType, const QString &error, const QList<MetadataField> &fields,
                                 InspectionPurpose purpose);

// The frame the reader writes for an inspection and the run reads back: a
// versioned binary record, carried as one line of base64 so that nothing in
// it can pass for the end of the reader's answer. Reading a frame checks every
// length against the bytes left and gives nothing for a frame that is cut,
// longer than its record, of another version or not base64.
namespace InspectionFrame {
inline constexpr quint8 Version = 1;

[[nodiscard]] QByteArray encode(const Inspection &inspection);
[[nodiscard]] std::optional<Inspection> decode(QByteArrayView frame);

// The line the reader writes: the frame in base64, then a line break.
[[nodiscard]] QByteArray toLine(const Inspection &inspection);
// The reader's answer, its line break optional.
[[nodiscard]] std::optional<Inspection> fromLine(QByteArrayView line);
} // namespace InspectionFrame
