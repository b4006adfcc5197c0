/*
 * Sorts a source's fields into kinds and turns them into translated summary lines. FindSourceFacts
 * skips the fields a clean copy keeps and gives each remaining field the first kind kindOf
 * matches. It sets flags for GPS, camera, dates, people and software, and counts previews,
 * descriptions and everything else. It then picks the texts to show: a signed position, the make
 * and model, a serial number, and the first date, person and software name. SummariseSource turns
 * those facts into lines in a fixed order, so facts decoded from a frame can be put into words
 * without the fields.
 */
#include "SourceSummary.h"

#include "CopyCheck.h"
#include "core/Joiners.h"

#include <QCoreApplication>
#include <QSet>

#include <tuple>

namespace {

// Listed in the order kindOf checks them; a tag that fits several kinds takes the earliest.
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

// A source holds hundreds of fields: a name whose first letter differs is
// passed without measuring it.
bool among(const QString &tag, std::initializer_list<const char *> tags)
{
    // This also keeps front() from being called on an empty string.
    if (tag.isEmpty())
        return false;
    const char16_t first = tag.front().unicode();
    for (const char *name : tags) {
        // "Model" is compared in full only with "Make" and "Model"; the other five camera names
        // are passed over on their first letter.
        if (char16_t(uchar(*name)) == first && tag == QLatin1String(name))
            return true;
    }
    return false;
}

bool isCamera(const QString &tag)
{
    // The suffix also catches tags such as LensSerialNumber or InternalSerialNumber.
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

Kind kindOf(const MetadataField &field)
{
    const QString &tag = field.tag;
    // GPS comes first, so GPSDateStamp counts as GPS and not as a date.
    if (field.isGps())
        return Kind::Gps;
    if (isCamera(tag))
        return Kind::Camera;
    // This matches DateTimeOriginal, CreateDate and ModifyDate by name, and SubSecTimeOriginal by
    // its ending.
    if (tag.contains(QLatin1String("Date")) || tag.endsWith(QLatin1String("TimeOriginal")))
        return Kind::Date;
    if (isPeople(tag))
        return Kind::People;
    if (among(tag, {"Software", "CreatorTool", "ProcessingSoftware", "HistorySoftwareAgent", "OriginatingProgram"}))
        return Kind::Software;
    // ThumbnailImage or PreviewImage, for example, each adds one to the previews.
    if (tag.endsWith(QLatin1String("Image")) && tag != QLatin1String("PersonInImage"))
        return Kind::Preview;
    if (isDescription(tag))
        return Kind::Description;
    return Kind::Other;
}

QString firstText(const QList<MetadataField> &fields, std::initializer_list<const char *> tags)
{
    // The order of the tag list decides, not the order of the fields: DateTimeOriginal wins over a
    // CreateDate that comes earlier. Blank values are passed over, and the group is not checked.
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
    for (const MetadataField &field : fields) {
        if (field.tag != tag)
            continue;
        bool isNumber = false;
        double value = field.value.toDouble(&isNumber);
        // A field whose value does not read as a number is skipped, and the next field with that
        // tag is tried.
        if (!isNumber)
            continue;
        // Only a GPS-group value takes its sign from the Ref tag; an XMP value already carries its
        // own. GPSLatitude 33.85 with GPSLatitudeRef "S" gives "-33.85000".
        if (field.group == QLatin1String("GPS")) {
            for (const MetadataField &reference : fields) {
                if (reference.group == field.group && reference.tag == tag + QStringLiteral("Ref")
                    && reference.text().startsWith(negative))
                    value = -value;
            }
        }
        return QString::number(value, 'f', 5);
    }
    return {};
}

QString serialNumber(const QList<MetadataField> &fields)
{
    // Body serials come before the lens serial, so a lens serial is shown only when the camera has
    // none.
    return firstText(
        fields, {"SerialNumber", "BodySerialNumber", "InternalSerialNumber", "CameraSerialNumber", "LensSerialNumber"});
}

} // namespace

QString SourceSummary::text() const
{
    return lines.join(u'\n');
}

bool SourceFacts::operator==(const SourceFacts &other) const
{
    // A member left out of this tie is ignored by the comparison.
    const auto tied = [](const SourceFacts &facts) {
        return std::tie(facts.gps, facts.gpsPosition, facts.camera, facts.cameraModel, facts.serialNumber, facts.dates,
                        facts.date, facts.people, facts.person, facts.software, facts.softwareName, facts.previews,
                        facts.descriptions, facts.otherFields);
    };
    return tied(*this) == tied(other);
}

SourceFacts FindSourceFacts(const QList<MetadataField> &source)
{
    SourceFacts facts;
    for (const MetadataField &field : source) {
        // Kept fields, such as the orientation or the ICC profile, are not counted as carried.
        if (IsKeptField(field))
            continue;
        switch (kindOf(field)) {
        case Kind::Gps:
            facts.gps = true;
            break;
        case Kind::Camera:
            facts.camera = true;
            break;
        case Kind::Date:
            facts.dates = true;
            break;
        case Kind::People:
            facts.people = true;
            break;
        case Kind::Software:
            facts.software = true;
            break;
        case Kind::Preview:
            ++facts.previews;
            break;
        case Kind::Description:
            ++facts.descriptions;
            break;
        case Kind::Other:
            ++facts.otherFields;
            break;
        }
    }
    if (facts.gps) {
        const QString latitude = coordinate(source, QStringLiteral("GPSLatitude"), u'S');
        const QString longitude = coordinate(source, QStringLiteral("GPSLongitude"), u'W');
        // When only one coordinate reads as a number, the position stays empty and the summary
        // says "GPS data".
        if (!latitude.isEmpty() && !longitude.isEmpty())
            facts.gpsPosition = latitude + QStringLiteral(", ") + longitude;
    }
    if (facts.camera) {
        const QString make = firstText(source, {"Make"});
        QString model = firstText(source, {"Model", "CameraModelName", "UniqueCameraModel"});
        // Make "Apple" with model "iPhone 12" gives "Apple iPhone 12"; model "Canon EOS R5" under
        // make "Canon" stays as it is; with no model the make stands alone. An empty make leaves
        // the model unchanged, since every string starts with it.
        if (!make.isEmpty() && !model.startsWith(make, Qt::CaseInsensitive))
            model = model.isEmpty() ? make : make + u' ' + model;
        facts.cameraModel = model;
        facts.serialNumber = serialNumber(source);
    }
    // Texts are looked up only for a kind that was found, and are cut to 80 characters.
    const auto shown = [&](bool present, std::initializer_list<const char *> tags) {
        return present ? firstText(source, tags).left(80) : QString();
    };
    // If the flag was set by a tag outside this list, such as MetadataDate, the text stays empty
    // and only the label is shown.
    facts.date = shown(facts.dates, {"DateTimeOriginal", "CreateDate", "DateCreated", "ModifyDate"});
    facts.person = shown(facts.people,
                         {"Artist", "Creator", "By-line", "PersonInImage", "Copyright", "CopyrightNotice", "Rights"});
    facts.softwareName = shown(facts.software, {"Software", "CreatorTool", "ProcessingSoftware"});
    return facts;
}

SourceSummary SummariseSource(const SourceFacts &facts)
{
    SourceSummary summary;
    summary.gps = facts.gps;
    summary.gpsPosition = facts.gpsPosition;
    summary.dates = facts.dates;
    summary.people = facts.people;
    summary.software = facts.software;
    summary.previews = facts.previews;
    // The summary keeps only whether there are descriptions; their count goes into the line below.
    summary.descriptions = facts.descriptions > 0;
    summary.otherFields = facts.otherFields;
    QStringList &lines = summary.lines;
    // Lines come in a fixed order: GPS, camera, dates, people, software, then the three counts.
    if (facts.gps)
        lines.append(facts.gpsPosition.isEmpty()
                         ? QCoreApplication::translate("SourceSummary", "GPS data")
                         : QCoreApplication::translate("SourceSummary", "GPS position: %1").arg(facts.gpsPosition));
    if (facts.camera) {
        const QString &model = facts.cameraModel;
        const QString &serial = facts.serialNumber;
        summary.serial = !serial.isEmpty();
        // Model "X" with serial "123" gives "X, serial 123", and a serial alone gives "serial
        // 123". With neither, camera stays empty and the line reads "Camera details".
        if (serial.isEmpty())
            summary.camera = model;
        else
            summary.camera = model.isEmpty()
                ? QCoreApplication::translate("SourceSummary", "serial %1").arg(serial)
                : QCoreApplication::translate("SourceSummary", "%1, serial %2").arg(model, serial);
        lines.append(summary.camera.isEmpty()
                         ? QCoreApplication::translate("SourceSummary", "Camera details")
                         : QCoreApplication::translate("SourceSummary", "Camera: %1").arg(summary.camera));
    }
    // With a value, the label and the value go through Labelled; without one, the label alone
    // still shows that the kind was found.
    const auto detail = [&](bool present, const QString &label, const QString &value) {
        if (present)
            lines.append(value.isEmpty() ? label : Labelled(label, value));
    };
    detail(facts.dates, QCoreApplication::translate("SourceSummary", "Dates"), facts.date);
    detail(facts.people, QCoreApplication::translate("SourceSummary", "People and copyright"), facts.person);
    detail(facts.software, QCoreApplication::translate("SourceSummary", "Software"), facts.softwareName);
    if (facts.previews > 0)
        lines.append(
            QCoreApplication::translate("SourceSummary", "Thumbnails and previews: %n", nullptr, facts.previews));
    if (facts.descriptions > 0)
        lines.append(
            QCoreApplication::translate("SourceSummary", "Descriptions and comments: %n", nullptr, facts.descriptions));
    if (facts.otherFields > 0)
        lines.append(QCoreApplication::translate("SourceSummary", "%n other field(s)", nullptr, facts.otherFields));
    return summary;
}

// For a caller that holds the fields themselves rather than facts decoded from a frame.
SourceSummary SummariseSource(const QList<MetadataField> &source)
{
    return SummariseSource(FindSourceFacts(source));
}
