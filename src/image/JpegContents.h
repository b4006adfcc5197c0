#pragma once

#include "CleanImage.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

// What a JPEG holds that a decoder uses, read from its segments' contents:
// the values ComposeJpeg writes anew.
struct JpegContents
{
    // One table of a DQT, DHT or DAC segment: its slot and its bytes as a
    // segment holds them (the class and slot byte first).
    struct Table
    {
        int slot = 0; // class * 4 + destination
        QByteArray bytes;
        int definition = 0; // which definition in the file it is, counted from 0
    };

    struct FrameComponent
    {
        quint8 id = 0;
        quint8 sampling = 0;
        quint8 quantTable = 0;
    };

    struct Frame
    {
        quint8 marker = 0;
        quint8 precision = 0;
        quint16 height = 0;
        quint16 width = 0;
        QList<FrameComponent> components;
    };

    struct ScanComponent
    {
        quint8 id = 0;
        quint8 tables = 0; // DC destination << 4 | AC destination
    };

    struct Scan
    {
        QList<ScanComponent> components;
        quint8 start = 0;
        quint8 end = 0;
        quint8 approximation = 0;
        QByteArrayView codedData;
    };

    enum class TableKind
    {
        Quantisation,
        Huffman,
        Conditioning
    };

    std::optional<QByteArray> jfif; // version, units, densities
    std::optional<quint8> adobeTransform;
    std::optional<Frame> frame;
    int frameDefinition = 0; // the number of table definitions before the frame
    struct Step
    {
        enum class Kind
        {
            Tables,
            Restart,
            Scan,
            Lines
        } kind;
        TableKind tableKind = TableKind::Quantisation;
        QList<Table> tables;
        quint16 number = 0; // the restart interval or the number of lines
        Scan scan;
    };
    std::vector<Step> steps;
};

// The parts by their short names, for the reading and the writing of them.
namespace JpegParts {
using Table = JpegContents::Table;
using FrameComponent = JpegContents::FrameComponent;
using Frame = JpegContents::Frame;
using ScanComponent = JpegContents::ScanComponent;
using Scan = JpegContents::Scan;
using TableKind = JpegContents::TableKind;
} // namespace JpegParts

// Reads the contents of each part of the walked JPEG into `contents`; what
// goes (a thumbnail, a segment no decoder needs, bytes after a table) is
// added to cleaned.removed. Empty when every part was read; otherwise why no
// copy can be made.
[[nodiscard]] QString ReadJpegContents(const ImageStructure &structure, QByteArrayView file, JpegContents &contents,
                                       CleanedImage &cleaned);
