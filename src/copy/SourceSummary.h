#pragma once

#include "MetadataRead.h"

#include <QStringList>

#include <optional>

// What a source carried, summed up for a person, with the facts the closing
// totals count.
struct SourceSummary
{
    bool gps = false;
    QString gpsPosition; // "51.50722, -0.12750" when the source gives coordinates
    QString camera; // "Canon EOS 5D, serial 1234"; empty when none is named
    bool serial = false; // the camera or lens gave its serial number
    bool dates = false;
    bool people = false; // names of people or a copyright
    bool software = false;
    int previews = 0; // thumbnails and preview images
    bool descriptions = false; // descriptions, titles, keywords, comments
    int otherFields = 0; // every field not counted above nor kept in the copy
    QStringList lines; // the summary, one item a line

    [[nodiscard]] QString text() const;
    [[nodiscard]] bool isEmpty() const { return lines.isEmpty(); }
};

[[nodiscard]] SourceSummary SummariseSource(const QList<MetadataField> &source);
