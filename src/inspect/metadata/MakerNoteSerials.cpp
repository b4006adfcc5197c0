/*
 * Pulls camera, lens and accessory serial numbers out of a TIFF/EXIF structure's maker notes
 * through Exiv2 and names them as ExifTool does. ReadMakerNoteSerials decodes the whole structure
 * under one process-wide lock. It keeps only maker-note entries whose Exiv2 group maps to a known
 * maker, and for each of those asks serialName for an ExifTool tag and serialValue for cleaned
 * text. Any exception discards everything found so far.
 */
#include "MakerNoteSerials.h"

#include "ExifValues.h"
#include "image/CopyLogging.h"

#include <QMutex>

#include <cstring>
#include <limits>

#include <exiv2/exiv2.hpp>

namespace {

// Exiv2's maker-note groups ("Canon", "Nikon3", "OlympusEq" ...) begin with
// the maker; ExifTool's family-1 group is the maker's name as it spells it.
QString exifToolGroup(const std::string &exiv2Group)
{
    static const std::pair<const char *, const char *> makers[] = {
        {"Canon", "Canon"},     {"Casio", "Casio"},     {"Fujifilm", "FujiFilm"},   {"Minolta", "Minolta"},
        {"Nikon", "Nikon"},     {"Olympus", "Olympus"}, {"Panasonic", "Panasonic"}, {"Pentax", "Pentax"},
        {"Samsung", "Samsung"}, {"Sigma", "Sigma"},     {"Sony", "Sony"},
    };
    // Makers are matched as prefixes in order, so "Nikon3" gives "Nikon" and "Fujifilm" gives
    // "FujiFilm"; an unknown maker gives an empty group, and its entries are skipped.
    for (const auto &[prefix, group] : makers) {
        if (exiv2Group.rfind(prefix, 0) == 0)
            return QString::fromLatin1(group);
    }
    return {};
}

struct SerialTag
{
    const char *exiv2Group;
    quint16 id;
    const char *name; // as ExifTool names it
};

// Serials whose ExifTool name differs from Exiv2's, or that Exiv2 does not name.
const SerialTag renamedSerials[] = {
    {"Fujifilm", 0x0010, "InternalSerialNumber"},
    {"Nikon3", 0x00a0, "SerialNumber"},
    {"Olympus", 0x101a, "SerialNumber"},
    {"Olympus2", 0x101a, "SerialNumber"},
    {"Samsung2", 0xa005, "InternalLensSerialNumber"},
    {"Sony1", 0x2031, "SerialNumber"},
    {"Sony2", 0x2031, "SerialNumber"},
};

QString serialName(const Exiv2::Exifdatum &datum, const std::string &group)
{
    // The table is tried first and needs an exact Exiv2 group and tag id. Otherwise a tag whose
    // Exiv2 name contains "SerialNumber" keeps that name; any other tag gives an empty name and is
    // dropped.
    for (const SerialTag &serial : renamedSerials) {
        if (datum.tag() == serial.id && group == serial.exiv2Group)
            return QString::fromLatin1(serial.name);
    }
    const std::string name = datum.tagName();
    if (name.find("SerialNumber") != std::string::npos)
        return QString::fromStdString(name);
    return {};
}

QString serialValue(const Exiv2::Exifdatum &datum)
{
    QByteArray text = QByteArray::fromStdString(datum.toString());
    // Only text-like types are cut at their first NUL and stripped of trailing 0xff bytes; numeric
    // types keep Exiv2's printing. All values are trimmed before PrintedText.
    if (datum.typeId() == Exiv2::asciiString || datum.typeId() == Exiv2::undefined) {
        const qsizetype nul = text.indexOf('\0');
        if (nul >= 0)
            text.truncate(nul);
        // Canon pads its internal serial with 0xff bytes.
        while (text.endsWith('\xff'))
            text.chop(1);
    }
    return PrintedText(text.trimmed());
}

QMutex &exiv2Lock()
{
    static QMutex lock;
    return lock;
}

} // namespace

MakerNoteSerials ReadMakerNoteSerials(QByteArrayView tiff)
{
    MakerNoteSerials serials;
    // Exiv2 takes a 32-bit length, so a larger view returns an empty result instead of passing a
    // cut-down size.
    if (tiff.size() > qsizetype(std::numeric_limits<uint32_t>::max()))
        return serials;
    Exiv2::ExifData data;
    try {
        // Exiv2 keeps its log level and its tables process-wide.
        const QMutexLocker locker(&exiv2Lock());
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::ExifParser::decode(data, reinterpret_cast<const Exiv2::byte *>(tiff.data()), uint32_t(tiff.size()));
        for (const Exiv2::Exifdatum &datum : data) {
            if (std::strcmp(datum.ifdName(), "Makernote") != 0)
                continue;
            const std::string exiv2Group = datum.groupName();
            const QString group = exifToolGroup(exiv2Group);
            if (group.isEmpty())
                continue;
            // maker is set for every recognised entry, even one without a serial, so the last
            // recognised group is the one kept.
            serials.maker = group;
            const QString name = serialName(datum, exiv2Group);
            if (!name.isEmpty())
                serials.fields.append({group, name, serialValue(datum)});
        }
    } catch (const Exiv2::AnyError &error) {
        qCDebug(lcCopy) << "Exiv2 could not read the maker notes:" << error.what();
        return {};
    } catch (const std::exception &error) {
        qCDebug(lcCopy) << "Exiv2 failed on the maker notes:" << error.what();
        return {};
    } catch (...) {
        qCDebug(lcCopy) << "Exiv2 failed on the maker notes";
        return {};
    }
    return serials;
}
