/*
 * Turns the fields read from a source into a short summary for a person. Each field the copy does
 * not keep is sorted into one kind, which sets a flag or adds to a count in SourceSummary. The
 * summary's lines are then built in a fixed order: GPS, camera, dates, people, software, previews,
 * descriptions, other. The GPS and camera lines show values drawn back from the whole field list.
 * The dates, people and software lines show the first non-blank value among a few preferred tags.
 * Every text goes through QCoreApplication::translate under the SourceSummary context.
 */
#include "SourceSummary.h"

#include "CopyCheck.h"
#include "core/Joiners.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The kind a field is counted under; Other covers whatever no test in kindOf claims.
enum class Kind
{
    Gps,
    Camera,
    Date,
    People,
    Software,
    Preview,
    Description,
    Other
};

// Compares the tag exactly, case-sensitively, against each name; an empty list matches nothing.
bool among(const QString &tag, std::initializer_list<const char *> tags)
{
    for (const char *name : tags) {
        if (tag == QLatin1String(name))
            return true;
    }
    return false;
}

// Any tag ending in SerialNumber counts here as well, e.g. BodySerialNumber or LensSerialNumber,
// so serials fall under Camera.
bool isCamera(const QString &tag)
{
    return among(tag, {"Make", "Model", "CameraModelName", "UniqueCameraModel", "LensModel", "LensMake", "OwnerName"})
        || tag.endsWith(QLatin1String("SerialNumber"));
}

bool isPeople(const QString &tag)
{
    return among(tag, {"Artist",          "Creator",       "By-line",  "By-lineTitle",       "Copyright",
                       "CopyrightNotice", "Rights",        "Author",   "PersonInImage",      "PersonInImageName",
                       "Credit",          "Contact",       "XPAuthor", "CreatorContactInfo", "Owner",
                       "UsageTerms",      "CopyrightFlag", "Marked",   "RegionName",         "RegionPersonDisplayName",
                       "Source",          "Writer-Editor"});
}

bool isDescription(const QString &tag)
{
    return among(tag,
                 {"ImageDescription", "Description", "Comment", "UserComment", "Caption-Abstract", "Title", "Headline",
                  "Keywords", "Subject", "ObjectName", "XPComment", "XPTitle", "XPSubject", "XPKeywords", "Label",
                  "Instructions", "SpecialInstructions", "TextualData"})
        || tag.endsWith(QLatin1String("Text"));
}

// The tests run in this order and the first that holds decides, so a tag that fits two tests takes
// the earlier kind. MetadataField::isGps claims GPS fields before any tag name is looked at. A
// serial tag is Camera, and CreateDate is a Date rather than a Description. Tags such as
// ThumbnailImage or PreviewImage end in Image and so count as previews.
Kind kindOf(const MetadataField &field)
{
    const QString &tag = field.tag;
    if (field.isGps())
        return Kind::Gps;
    if (isCamera(tag))
        return Kind::Camera;
    // Matches any tag containing Date, such as DateTimeOriginal or ModifyDate, and ones like
    // SubSecTimeOriginal that end in TimeOriginal.
    if (tag.contains(QLatin1String("Date")) || tag.endsWith(QLatin1String("TimeOriginal")))
        return Kind::Date;
    if (isPeople(tag))
        return Kind::People;
    if (among(tag, {"Software", "CreatorTool", "ProcessingSoftware", "HistorySoftwareAgent", "OriginatingProgram"}))
        return Kind::Software;
    if (tag.endsWith(QLatin1String("Image")) && tag != QLatin1String("PersonInImage"))
        return Kind::Preview;
    if (isDescription(tag))
        return Kind::Description;
    return Kind::Other;
}

// The tag list sets the priority: every field is searched for the first tag before the second is
// tried. So when Model and CameraModelName are both present, Model wins whatever order the fields
// came in. Blank values are passed over, and the value returned is trimmed.
QString firstText(const QList<MetadataField> &fields, std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        for (const MetadataField &field : fields) {
            if (field.tag == QLatin1String(tag) && !field.text().trimmed().isEmpty())
                return field.text().trimmed();
        }
    }
    return {};
}

// Signed decimal degrees: GPSLatitude with its reference, or XMP's signed value.
QString coordinate(const QList<MetadataField> &fields, const QString &tag, QChar negative)
{
    // Only the first field of that tag that holds a number counts; a field with a non-numeric
    // value is skipped and the search goes on.
    for (const MetadataField &field : fields) {
        if (field.tag != tag)
            continue;
        bool isNumber = false;
        double value = field.value.toDouble(&isNumber);
        if (!isNumber)
            continue;
        // EXIF GPS values are unsigned, with a reference tag in the same group. So GPSLatitude
        // 33.86 with a GPSLatitudeRef starting with S becomes -33.86. Values from any other group
        // keep their own sign.
        if (field.group == QLatin1String("GPS")) {
            for (const MetadataField &reference : fields) {
                if (reference.group == field.group && reference.tag == tag + QStringLiteral("Ref")
                    && reference.text().startsWith(negative))
                    value = -value;
            }
        }
        // Prints five decimals, so 51.5072222 becomes 51.50722.
        return QString::number(value, 'f', 5);
    }
    return {};
}

QString serialNumber(const QList<MetadataField> &fields)
{
    return firstText(
        fields, {"SerialNumber", "BodySerialNumber", "InternalSerialNumber", "CameraSerialNumber", "LensSerialNumber"});
}

// Puts the make before the model unless the model already starts with it, ignoring case. Canon
// with Canon EOS 5D stays Canon EOS 5D, NIKON CORPORATION with D750 gives NIKON CORPORATION D750,
// and a make with no model gives the make alone. A serial number is appended after a comma, or
// stands alone when no name is known.
QString cameraText(const QList<MetadataField> &fields)
{
    const QString make = firstText(fields, {"Make"});
    QString model = firstText(fields, {"Model", "CameraModelName", "UniqueCameraModel"});
    if (!make.isEmpty() && !model.startsWith(make, Qt::CaseInsensitive))
        model = model.isEmpty() ? make : make + u' ' + model;
    const QString serial = serialNumber(fields);
    if (serial.isEmpty())
        return model;
    return model.isEmpty() ? QCoreApplication::translate("SourceSummary", "serial %1").arg(serial)
                           : QCoreApplication::translate("SourceSummary", "%1, serial %2").arg(model, serial);
}

} // namespace

QString SourceSummary::text() const
{
    return lines.join(u'\n');
}

SourceSummary SummariseSource(const QList<MetadataField> &source)
{
    SourceSummary summary;
    int descriptions = 0;
    bool camera = false;
    for (const MetadataField &field : source) {
        // Kept fields are skipped entirely: they raise no flag and add to no count, Other
        // included.
        if (IsKeptField(field))
            continue;
        switch (kindOf(field)) {
        case Kind::Gps:
            summary.gps = true;
            break;
        case Kind::Camera:
            camera = true;
            break;
        case Kind::Date:
            summary.dates = true;
            break;
        case Kind::People:
            summary.people = true;
            break;
        case Kind::Software:
            summary.software = true;
            break;
        case Kind::Preview:
            ++summary.previews;
            break;
        case Kind::Description:
            ++descriptions;
            break;
        case Kind::Other:
            ++summary.otherFields;
            break;
        }
    }
    // Descriptions are counted for their line, but the struct records only whether there were any.
    summary.descriptions = descriptions > 0;
    QStringList &lines = summary.lines;
    if (summary.gps) {
        const QString latitude = coordinate(source, QStringLiteral("GPSLatitude"), u'S');
        const QString longitude = coordinate(source, QStringLiteral("GPSLongitude"), u'W');
        // A position is shown only when both latitude and longitude read as numbers; otherwise the
        // line says just GPS data.
        if (!latitude.isEmpty() && !longitude.isEmpty())
            summary.gpsPosition = latitude + QStringLiteral(", ") + longitude;
        lines.append(summary.gpsPosition.isEmpty()
                         ? QCoreApplication::translate("SourceSummary", "GPS data")
                         : QCoreApplication::translate("SourceSummary", "GPS position: %1").arg(summary.gpsPosition));
    }
    if (camera) {
        summary.camera = cameraText(source);
        // Set only from the listed serial tags, one of which belongs to the lens. A tag that
        // merely ends in SerialNumber sets camera but can leave this false.
        summary.serial = !serialNumber(source).isEmpty();
        lines.append(summary.camera.isEmpty()
                         ? QCoreApplication::translate("SourceSummary", "Camera details")
                         : QCoreApplication::translate("SourceSummary", "Camera: %1").arg(summary.camera));
    }
    // Adds one line for a kind that was seen. That line is the label alone when none of the listed
    // tags has a non-blank value. Otherwise it is the label with the first value found, cut to 80
    // characters.
    const auto detail = [&](bool present, const QString &label, std::initializer_list<const char *> tags) {
        if (!present)
            return;
        const QString value = firstText(source, tags).left(80);
        lines.append(value.isEmpty() ? label : Labelled(label, value));
    };
    detail(summary.dates, QCoreApplication::translate("SourceSummary", "Dates"),
           {"DateTimeOriginal", "CreateDate", "DateCreated", "ModifyDate"});
    detail(summary.people, QCoreApplication::translate("SourceSummary", "People and copyright"),
           {"Artist", "Creator", "By-line", "PersonInImage", "Copyright", "CopyrightNotice", "Rights"});
    detail(summary.software, QCoreApplication::translate("SourceSummary", "Software"),
           {"Software", "CreatorTool", "ProcessingSoftware"});
    // Passing the count with %n lets translations choose the plural form.
    if (summary.previews > 0)
        lines.append(
            QCoreApplication::translate("SourceSummary", "Thumbnails and previews: %n", nullptr, summary.previews));
    if (descriptions > 0)
        lines.append(
            QCoreApplication::translate("SourceSummary", "Descriptions and comments: %n", nullptr, descriptions));
    if (summary.otherFields > 0)
        lines.append(QCoreApplication::translate("SourceSummary", "%n other field(s)", nullptr, summary.otherFields));
    return summary;
}
