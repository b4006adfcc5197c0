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

// What a source carried as facts, before anything is worded: they are found
// where the file is read (the reader's process, which has no language), and
// worded in the program's language by SummariseSource.
struct SourceFacts
{
    bool gps = false;
    QString gpsPosition; // "51.50722, -0.12750" when the source gives coordinates
    bool camera = false;
    QString cameraModel; // "Canon EOS 5D"
    QString serialNumber;
    bool dates = false;
    QString date; // the first date shown, cut to 80 characters; the same for the next two
    bool people = false;
    QString person;
    bool software = false;
    QString softwareName;
    int previews = 0;
    int descriptions = 0;
    int otherFields = 0;

    [[nodiscard]] bool operator==(const SourceFacts &other) const;
    [[nodiscard]] bool operator!=(const SourceFacts &other) const { return !(*this == other); }
};

// The facts of a read's fields (those that describe the file excepted).
[[nodiscard]] SourceFacts FindSourceFacts(const QList<MetadataField> &source);
[[nodiscard]] SourceSummary SummariseSource(const SourceFacts &facts);
[[nodiscard]] SourceSummary SummariseSource(const QList<MetadataField> &source);
