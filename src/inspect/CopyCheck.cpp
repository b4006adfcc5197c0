#include "CopyCheck.h"

#include "core/Joiners.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QString>

#include <algorithm>

namespace {

QSet<QString> set(std::initializer_list<const char *> tags)
{
    QSet<QString> result;
    for (const char *tag : tags)
        result.insert(QString::fromLatin1(tag));
    return result;
}

// Kept fields by group; a group whose every field is kept has an empty set.
const QMap<QString, QSet<QString>> &keptFields()
{
    static const QMap<QString, QSet<QString>> kept{
        // A TIFF's pages are IFD0, IFD1 and on, each with what decodes it.
        {QStringLiteral("IFD0"),
         set({"Orientation", "XResolution", "YResolution", "ResolutionUnit", "YCbCrPositioning", "SubfileType",
              "ImageWidth", "ImageHeight", "BitsPerSample", "Compression", "PhotometricInterpretation", "FillOrder",
              "StripOffsets", "SamplesPerPixel", "RowsPerStrip", "StripByteCounts", "PlanarConfiguration", "Predictor",
              "WhitePoint", "PrimaryChromaticities", "ColorMap", "TileWidth", "TileLength", "TileOffsets",
              "TileByteCounts", "ExtraSamples", "SampleFormat", "JPEGTables", "YCbCrCoefficients", "YCbCrSubSampling",
              "ReferenceBlackWhite", "ICC_Profile",
              // ExifTool's names for a JPEG-compressed page's one strip
              "PreviewImageStart", "PreviewImageLength", "PreviewImage"})},
        {QStringLiteral("ExifIFD"),
         set({"ColorSpace", "Gamma", "ExifVersion", "ComponentsConfiguration", "FlashpixVersion"})},
        {QStringLiteral("InteropIFD"), set({"InteropIndex", "InteropVersion"})},
        {QStringLiteral("PNG"),
         set({"ImageWidth",      "ImageHeight",     "BitDepth",      "ColorType",    "Compression",
              "Filter",          "Interlace",       "Palette",       "Transparency", "SignificantBits",
              "PixelsPerUnitX",  "PixelsPerUnitY",  "PixelUnits",    "Gamma",        "SRGBRendering",
              "WhitePointX",     "WhitePointY",     "RedX",          "RedY",         "GreenX",
              "GreenY",          "BlueX",           "BlueY",         "ICC_Profile",  "ProfileName",
              "BackgroundColor", "AnimationFrames", "AnimationPlays"})},
        {QStringLiteral("JFIF"), set({"JFIFVersion", "ResolutionUnit", "XResolution", "YResolution"})},
        {QStringLiteral("RIFF"),
         set({"ImageWidth", "ImageHeight", "WebP_Flags", "VP8Version", "HorizontalScale", "VerticalScale",
              "AlphaPreprocessing", "AlphaFiltering", "AlphaCompression", "BackgroundColor", "AnimationLoopCount",
              "Duration"})},
        {QStringLiteral("GIF"),
         set({"GIFVersion", "ImageWidth", "ImageHeight", "HasColorMap", "ColorResolutionDepth", "BitsPerPixel",
              "BackgroundColor", "TransparentColor", "FrameCount", "AnimationIterations", "Duration"})},
        // What a HEIF's boxes tell of its image: brands, handler, decoder
        // configuration, sizes, turn; its metadata lies in other groups.
        {QStringLiteral("QuickTime"), {}},
        {QStringLiteral("Meta"), set({"PrimaryItemReference", "MetaImageSize"})},
        {QStringLiteral("Adobe"), {}},
        {QStringLiteral("PNG-cICP"), {}},
    };
    return kept;
}

// IFD1, IFD2 and on: a TIFF's later pages, each with what decodes it.
bool isLaterPage(const QString &group)
{
    return group.size() > 3 && group.startsWith(QLatin1String("IFD")) && group.at(3) != u'0'
        && std::all_of(group.cbegin() + 3, group.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Words for the places a leftover can be; others are named by their group.
QString placeOf(const MetadataField &field)
{
    if (field.isGps())
        return QCoreApplication::translate("CopyCheck", "GPS position");
    if (field.group == QLatin1String("PNG")
        && (field.tag.endsWith(QLatin1String("Text")) || field.tag == QLatin1String("TextualData")))
        return QCoreApplication::translate("CopyCheck", "PNG text");
    if (field.group.startsWith(QLatin1String("XMP")))
        return QStringLiteral("XMP");
    if (field.group.startsWith(QLatin1String("IPTC")))
        return QStringLiteral("IPTC");
    if (field.group.startsWith(QLatin1String("MakerNotes")) || field.group == QLatin1String("MakerUnknown"))
        return QCoreApplication::translate("CopyCheck", "maker notes");
    return field.group;
}

} // namespace

bool IsKeptField(const MetadataField &field)
{
    // The profile and every field ExifTool reads out of it.
    if (field.group == QLatin1String("ICC_Profile") || field.group.startsWith(QLatin1String("ICC-")))
        return true;
    const auto kept = keptFields().constFind(isLaterPage(field.group) ? QStringLiteral("IFD0") : field.group);
    return kept != keptFields().constEnd() && (kept->isEmpty() || kept->contains(field.tag));
}

QStringList CopyLeftovers(const QList<MetadataField> &copy)
{
    QStringList places;
    QMap<QString, QStringList> tagsByPlace;
    for (const MetadataField &field : copy) {
        if (IsKeptField(field))
            continue;
        const QString place = placeOf(field);
        if (!tagsByPlace.contains(place))
            places.append(place);
        // A tag that comes again (one chunk a time) is named once.
        if (!tagsByPlace[place].contains(field.tag))
            tagsByPlace[place].append(field.tag);
    }
    QStringList leftovers;
    for (const QString &place : std::as_const(places))
        leftovers.append(WithDetails(place, ListJoined(tagsByPlace.value(place))));
    return leftovers;
}

QString LeftoverReason(const QStringList &leftovers)
{
    return QCoreApplication::translate("CopyCheck", "could not be removed, so no copy was kept: %1")
        .arg(GroupsJoined(leftovers));
}
