#include "ExifReader.h"

#include "ExifTags.h"
#include "ExifValues.h"
#include "MakerNoteSerials.h"
#include "image/TiffCursor.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// A photo's directories hold a few dozen entries; these caps only stop a
// hostile structure from making the reading long.
constexpr quint32 maxEntriesInIfd = 1000;
constexpr qsizetype maxFields = 5000;
// ExifTool too leaves out a numeric field of more values than this.
constexpr quint32 maxValueCount = 100000;
// Entries of no known type before ExifTool gives up on a directory.
constexpr int maxBadEntries = 10;
// Far more pages than any document has, so that a chain of empty
// directories cannot make the reading long.
constexpr int maxPages = 10000;

enum class Ifd
{
    Ifd0,
    Exif,
    Gps,
    Interop,
    Ifd1, // the thumbnail in a photo's EXIF, the second page in a TIFF
    LaterPage // IFD2 and on: the pages after
};

// The directories a TIFF chains one to the next; each may point at its own
// ExifIFD and GPS directories.
bool isPage(Ifd ifd)
{
    return ifd == Ifd::Ifd0 || ifd == Ifd::Ifd1 || ifd == Ifd::LaterPage;
}

// What one directory points at: the directories below it and the image its
// offset and length entries describe.
struct IfdLinks
{
    std::optional<quint32> exif;
    std::optional<quint32> gps;
    std::optional<quint32> interop;
    quint32 next = 0;
};

class ExifWalk
{
public:
    ExifWalk(QByteArrayView tiff, qint64 filePosition, QList<MetadataField> &fields)
        : m_tiff(tiff, false)
        , m_bytes(tiff)
        , m_filePosition(filePosition)
        , m_fields(fields)
    {
    }

    QString read();

private:
    [[nodiscard]] QString groupOf(Ifd ifd) const;
    void readBelow(const IfdLinks &page);
    IfdLinks readIfd(Ifd ifd, quint32 offset);
    bool readEntry(Ifd ifd, qint64 entry, IfdLinks &links);
    bool readLink(Ifd ifd, const TiffEntry &value, IfdLinks &links) const;
    [[nodiscard]] std::optional<quint32> firstNumber(const TiffEntry &value) const;
    void addEntry(Ifd ifd, const TiffEntry &value);
    void addField(Ifd ifd, const QString &tag, const QString &value);
    void addMakerNote(QByteArrayView makerNote);
    void addImage(Ifd ifd);
    void fail(const QString &reason)
    {
        if (m_reason.isEmpty())
            m_reason = reason;
    }

    TiffCursor m_tiff;
    QByteArrayView m_bytes;
    qint64 m_filePosition = 0;
    QList<MetadataField> &m_fields;
    QSet<quint32> m_visited;
    int m_page = 0; // the page whose directory is being read
    std::optional<quint32> m_imageStart;
    std::optional<quint32> m_imageLength;
    QString m_reason;
};

QString ExifWalk::read()
{
    if (m_bytes.size() < 8)
        return QCoreApplication::translate("ExifReader", "The EXIF data is too short to hold its header");
    const QByteArrayView order = m_bytes.first(2);
    if (order != "II" && order != "MM")
        return QCoreApplication::translate("ExifReader", "The EXIF data does not begin with a TIFF header");
    m_tiff = TiffCursor(m_bytes, order == "II");
    if (*m_tiff.u16(2) != 42)
        return QCoreApplication::translate("ExifReader", "The EXIF data does not begin with a TIFF header");

    // Each page, then what it points at, in the order ExifTool lists them.
    IfdLinks page = readIfd(Ifd::Ifd0, *m_tiff.u32(4));
    readBelow(page);
    while (page.next != 0) {
        if (++m_page >= maxPages) {
            fail(QCoreApplication::translate("ExifReader", "The EXIF data chains more directories than a file holds"));
            break;
        }
        page = readIfd(m_page == 1 ? Ifd::Ifd1 : Ifd::LaterPage, page.next);
        readBelow(page);
    }
    return m_reason;
}

QString ExifWalk::groupOf(Ifd ifd) const
{
    switch (ifd) {
    case Ifd::Ifd0:
        return QStringLiteral("IFD0");
    case Ifd::Exif:
        return QStringLiteral("ExifIFD");
    case Ifd::Gps:
        return QStringLiteral("GPS");
    case Ifd::Interop:
        return QStringLiteral("InteropIFD");
    case Ifd::Ifd1:
    case Ifd::LaterPage:
        return QStringLiteral("IFD") + QString::number(m_page);
    }
    return {};
}

void ExifWalk::readBelow(const IfdLinks &page)
{
    if (page.exif) {
        const IfdLinks exif = readIfd(Ifd::Exif, *page.exif);
        if (exif.interop)
            readIfd(Ifd::Interop, *exif.interop);
    }
    if (page.gps)
        readIfd(Ifd::Gps, *page.gps);
}

IfdLinks ExifWalk::readIfd(Ifd ifd, quint32 offset)
{
    IfdLinks links;
    const QString group = groupOf(ifd);
    if (m_visited.contains(offset)) {
        fail(QCoreApplication::translate("ExifReader", "The EXIF directory %1 leads back to one read before")
                 .arg(group));
        return links;
    }
    m_visited.insert(offset);
    const auto count = m_tiff.u16(offset);
    if (!count || !m_tiff.contains(qint64(offset) + 2, qint64(*count) * 12)) {
        fail(QCoreApplication::translate("ExifReader", "The EXIF directory %1 lies outside the EXIF data").arg(group));
        return links;
    }
    if (*count > maxEntriesInIfd) {
        fail(QCoreApplication::translate("ExifReader", "The EXIF directory %1 has %2 entries, more than a photo holds")
                 .arg(group)
                 .arg(*count));
        return links;
    }
    m_imageStart.reset();
    m_imageLength.reset();
    int badEntries = 0;
    for (quint32 index = 0; index < *count; ++index) {
        if (m_fields.size() >= maxFields) {
            fail(QCoreApplication::translate("ExifReader", "The EXIF data holds more fields than a photo does"));
            return links;
        }
        if (readEntry(ifd, qint64(offset) + 2 + qint64(index) * 12, links))
            continue;
        // An entry of no known type: a directory that starts so is none.
        if (index == 0 || ++badEntries > maxBadEntries) {
            fail(QCoreApplication::translate("ExifReader", "The EXIF directory %1 holds entries of no known type")
                     .arg(group));
            return links;
        }
    }
    addImage(ifd);
    links.next = m_tiff.u32(qint64(offset) + 2 + qint64(*count) * 12).value_or(0);
    return links;
}

// False for an entry of no known type; an entry whose value lies outside
// the bytes is left out, and the reason kept.
bool ExifWalk::readEntry(Ifd ifd, qint64 entry, IfdLinks &links)
{
    const quint16 tag = *m_tiff.u16(entry);
    const quint16 type = *m_tiff.u16(entry + 2);
    const quint32 count = *m_tiff.u32(entry + 4);
    const int typeSize = TiffTypeSize(type);
    if (typeSize == 0)
        return false;
    if (count > maxValueCount && type != 2 && type != 7)
        return true;
    const qint64 size = qint64(count) * typeSize;
    const qint64 valueOffset = size > 4 ? qint64(*m_tiff.u32(entry + 8)) : entry + 8;
    const auto bytes = m_tiff.slice(valueOffset, size);
    if (!bytes) {
        fail(QCoreApplication::translate("ExifReader", "A value in the EXIF directory %1 lies outside the EXIF data")
                 .arg(groupOf(ifd)));
        return true;
    }
    const TiffEntry value{tag, type, count, *bytes};
    if (!readLink(ifd, value, links))
        addEntry(ifd, value);
    return true;
}

// The pointers to other directories, which ExifTool does not show as fields.
bool ExifWalk::readLink(Ifd ifd, const TiffEntry &value, IfdLinks &links) const
{
    if (value.tag != 0x8769 && value.tag != 0x8825 && value.tag != 0xa005 && value.tag != 0x014a)
        return false;
    if (ifd == Ifd::Gps)
        return false;
    const std::optional<quint32> offset = firstNumber(value);
    if (isPage(ifd) && value.tag == 0x8769)
        links.exif = offset;
    else if (isPage(ifd) && value.tag == 0x8825)
        links.gps = offset;
    else if (ifd == Ifd::Exif && value.tag == 0xa005)
        links.interop = offset;
    return true;
}

std::optional<quint32> ExifWalk::firstNumber(const TiffEntry &value) const
{
    const TiffCursor number(value.bytes, m_tiff.littleEndian());
    if (value.type == 3)
        return number.u16(0);
    if (value.type == 4 || value.type == 13)
        return number.u32(0);
    return std::nullopt;
}

void ExifWalk::addEntry(Ifd ifd, const TiffEntry &value)
{
    const bool littleEndian = m_tiff.littleEndian();
    if (ifd == Ifd::Exif && value.tag == 0x927c) {
        addMakerNote(value.bytes);
    } else if ((value.tag == 0x0201 || value.tag == 0x0202) && ifd != Ifd::Gps) {
        // ExifTool names the pair by the directory: IFD1 holds the thumbnail.
        const bool thumbnail = ifd == Ifd::Ifd1;
        if (value.tag == 0x0201) {
            m_imageStart = firstNumber(value);
            addField(ifd, thumbnail ? QStringLiteral("ThumbnailOffset") : QStringLiteral("OtherImageStart"),
                     ExifValueText(value, ExifConversion::Offset, littleEndian, m_filePosition));
        } else {
            m_imageLength = firstNumber(value);
            addField(ifd, thumbnail ? QStringLiteral("ThumbnailLength") : QStringLiteral("OtherImageLength"),
                     ExifValueText(value, ExifConversion::Plain, littleEndian, m_filePosition));
        }
    } else {
        const ExifTag *known = ifd == Ifd::Gps ? FindGpsTag(value.tag) : FindExifTag(value.tag);
        const QString name = known ? QString::fromLatin1(known->name)
                                   : (ifd == Ifd::Gps ? QStringLiteral("GPS_0x") : QStringLiteral("Exif_0x"))
                + QString::number(value.tag, 16).rightJustified(4, u'0');
        addField(ifd, name,
                 ExifValueText(value, known ? known->conversion : ExifConversion::Plain, littleEndian, m_filePosition));
    }
}

void ExifWalk::addField(Ifd ifd, const QString &tag, const QString &value)
{
    m_fields.append({groupOf(ifd), tag, value});
}

// Exiv2 reads the maker notes of the makers it knows for their serial
// numbers; the block itself is one field, named as ExifTool names it.
void ExifWalk::addMakerNote(QByteArrayView makerNote)
{
    const MakerNoteSerials serials = ReadMakerNoteSerials(m_bytes);
    if (!serials.maker.isEmpty()) {
        addField(Ifd::Exif, QStringLiteral("MakerNote") + serials.maker, BinaryDataText(makerNote.size()));
        m_fields.append(serials.fields);
        return;
    }
    QByteArrayView text = makerNote;
    while (text.endsWith('\0'))
        text.chop(1);
    const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c == '\t' || c == '\r' || c == '\n' || (c >= 0x20 && c <= 0x7e);
    });
    if (printable) {
        addField(Ifd::Exif, QStringLiteral("MakerNoteUnknownText"),
                 makerNote.size() > 64 ? BinaryDataText(makerNote.size()) : PrintedText(makerNote.toByteArray()));
    } else {
        addField(Ifd::Exif,
                 makerNote.startsWith(QByteArrayView("LSI1\0", 5)) ? QStringLiteral("MakerNoteUnknownBinary")
                                                                   : QStringLiteral("MakerNoteUnknown"),
                 BinaryDataText(makerNote.size()));
    }
}

// The image an offset and a length describe, when both lie inside the bytes.
void ExifWalk::addImage(Ifd ifd)
{
    if (!m_imageStart || !m_imageLength || *m_imageLength == 0 || !m_tiff.contains(*m_imageStart, *m_imageLength))
        return;
    addField(ifd, ifd == Ifd::Ifd1 ? QStringLiteral("ThumbnailImage") : QStringLiteral("OtherImage"),
             BinaryDataText(*m_imageLength));
}

} // namespace

QString ReadExifFields(QByteArrayView tiff, QList<MetadataField> &fields, qint64 filePosition)
{
    return ExifWalk(tiff, filePosition, fields).read();
}
