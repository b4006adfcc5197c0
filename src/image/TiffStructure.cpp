/*
 * Walks a classic TIFF's directories from the header and records each directory, its entries and
 * the image data named by its strip, tile or JPEG tag pairs, stopping at the first problem with a
 * translated reason. TiffWalk keeps a first-in, first-out list of pending directories that run()
 * reads in order. Each readIfd reads one directory's entries and extents, then queues the
 * directories its pointer tags name and the next one in its chain. Every offset passes through
 * queue(), which refuses header offsets, repeats and too many directories. TiffTagName gives the
 * summary a tag's name.
 */
#include "TiffStructure.h"
#include "TiffCursor.h"

#include <QCoreApplication>
#include <QSet>

namespace {

constexpr qint64 HeaderSize = 8; // byte order, 42 and the first directory's offset
// Tag (2 bytes), type (2), count (4), then a 4-byte value or offset to the value.
constexpr qint64 EntrySize = 12;
constexpr quint16 ClassicMagic = 42;
constexpr quint16 BigTiffMagic = 43;
constexpr quint16 ShortType = 3;
constexpr quint16 LongType = 4;
// The IFD field type: pointer tags may use it as well as LONG, and TiffTypeSize gives it 4 bytes.
constexpr quint16 IfdType = 13;
// Real files have a few directories of a few dozen entries. The caps keep a
// hostile file, whose overlapping directories could each name 65535 entries,
// from growing the lists without end.
constexpr qsizetype MostIfds = 4096;
// With 4096 directories of up to 65535 entries each, the total could pass 268 million without this
// cap.
constexpr qsizetype MostEntries = 1 << 20; // in all directories together
constexpr qsizetype MostExtents = 1 << 20; // strips or tiles of one directory

// The tags that lead to another directory, and the kind of directory.
struct PointerTag
{
    quint16 tag;
    TiffIfdKind kind;
};
// The tag's kind becomes the kind of the directory it points at.
constexpr PointerTag PointerTags[] = {{330, TiffIfdKind::SubIfd},
                                      {34665, TiffIfdKind::Exif},
                                      {34853, TiffIfdKind::Gps},
                                      {40965, TiffIfdKind::Interop}};

// The tags that name image data: offsets, then lengths.
struct DataTags
{
    quint16 offsets;
    quint16 sizes;
    TiffDataKind kind;
};
// Each pair must come whole: readImageData refuses one tag without its partner.
constexpr DataTags DataTagPairs[] = {{273, 279, TiffDataKind::Strip},
                                     {324, 325, TiffDataKind::Tile},
                                     {513, 514, TiffDataKind::JpegInterchange}};

// A directory the walk has yet to read.
struct Pending
{
    // Read from a 4-byte field, so it cannot pass 4 GB.
    quint32 offset;
    TiffIfdKind kind;
    // Index into structure.ifds of the directory that pointed here; -1 for pages.
    qsizetype parent;
    quint16 pointerTag;
};

// Returns the first entry with the tag, so a repeated tag's later entries are never looked at.
const TiffEntry *findEntry(const TiffIfd &ifd, quint16 tag)
{
    for (const TiffEntry &entry : ifd.entries) {
        if (entry.tag == tag)
            return &entry;
    }
    return nullptr;
}

QString at(qint64 offset)
{
    return QString::number(offset);
}

class TiffWalk
{
public:
    explicit TiffWalk(QByteArrayView file)
        : m_file(file)
        , m_cursor(file, false)
    {
    }

    TiffStructureRead run();

private:
    QString readHeader(quint32 &firstIfd);
    QString queue(const Pending &pending);
    QString readIfd(Pending pending); // a copy: reading it may queue more
    QString readEntry(qint64 offset, TiffEntry &entry) const;
    QString queuePointers(qsizetype index);
    QString readImageData(TiffIfd &ifd) const;
    QString readNumbers(const TiffEntry &entry, QList<quint64> &numbers) const;

    QByteArrayView m_file;
    TiffCursor m_cursor;
    TiffStructureRead m_read;
    QList<Pending> m_pending;
    QSet<quint32> m_queued; // every directory offset once: a pointer back is a loop
    // Running total over every directory read, checked against MostEntries before each directory
    // is added.
    qsizetype m_entryCount = 0;
};

// If the header fails, problem is already set and the loop never runs. The loop indexes by
// position and re-reads size() each pass because readIfd appends to m_pending while it runs.
// Directories read before a failure stay in the result beside the error.
TiffStructureRead TiffWalk::run()
{
    quint32 firstIfd = 0;
    QString problem = readHeader(firstIfd);
    if (problem.isEmpty())
        problem = queue({firstIfd, TiffIfdKind::Page, -1, 0});
    for (qsizetype next = 0; problem.isEmpty() && next < m_pending.size(); ++next)
        problem = readIfd(m_pending.at(next));
    m_read.error = problem;
    return m_read;
}

QString TiffWalk::readHeader(quint32 &firstIfd)
{
    const auto order = m_cursor.slice(0, 2);
    const bool little = order && *order == QByteArrayView("II");
    if (!order || (!little && *order != QByteArrayView("MM")))
        return QCoreApplication::translate("ImageStructure", "The file does not begin as a TIFF does");
    // From here every read uses the file's own byte order. The cursor built in the constructor
    // only served the two order bytes, which read the same either way.
    m_cursor = TiffCursor(m_file, little);
    m_read.structure.littleEndian = little;
    const auto magic = m_cursor.u16(2);
    // Checked before the first offset is read, so a BigTIFF gets its own message rather than the
    // generic one.
    if (magic == BigTiffMagic)
        return QCoreApplication::translate("ImageStructure", "The file is a BigTIFF, which is not supported");
    const auto first = m_cursor.u32(4);
    // A file shorter than 4 bytes leaves magic empty, which compares unequal to 42. A file shorter
    // than 8 bytes has no first offset.
    if (magic != ClassicMagic || !first)
        return QCoreApplication::translate("ImageStructure", "The file does not begin as a TIFF does");
    firstIfd = *first;
    return {};
}

QString TiffWalk::queue(const Pending &pending)
{
    // Catches a header that gives 0 as its first directory: 0 is below 8, so the walk stops here.
    if (pending.offset < HeaderSize)
        return QCoreApplication::translate("ImageStructure",
                                           "A directory offset of %1 in the TIFF points into its header")
            .arg(pending.offset);
    if (m_queued.contains(pending.offset))
        return QCoreApplication::translate("ImageStructure",
                                           "The TIFF's directory at byte %1 is reached a second time (a loop)")
            .arg(at(pending.offset));
    // Counts directories queued, not read, so at most 4096 are ever read.
    if (m_pending.size() >= MostIfds)
        return QCoreApplication::translate("ImageStructure", "The TIFF holds more than %1 directories").arg(MostIfds);
    m_queued.insert(pending.offset);
    m_pending.append(pending);
    return {};
}

QString TiffWalk::readIfd(Pending pending)
{
    const qint64 offset = pending.offset;
    const auto count = m_cursor.u16(offset);
    // For 3 entries: 2 + 36 + 4 = 42 bytes, with the next offset at offset + 38. With at most
    // 65535 entries the size stays below 800,000, so it cannot overflow.
    const qint64 size = 2 + EntrySize * count.value_or(0) + 4;
    if (!count || !m_cursor.contains(offset, size))
        return QCoreApplication::translate("ImageStructure",
                                           "The TIFF's directory at byte %1 runs past the end of the file")
            .arg(at(offset));
    // Checked before adding, so the total never passes the cap.
    if (m_entryCount + *count > MostEntries)
        return QCoreApplication::translate("ImageStructure", "The TIFF holds more than %1 directory entries")
            .arg(MostEntries);
    m_entryCount += *count;
    // The next offset is read from the directory's last four bytes, which contains() has already
    // vouched for.
    TiffIfd ifd{qsizetype(offset),
                qsizetype(size),
                pending.kind,
                pending.parent,
                pending.pointerTag,
                m_cursor.u32(offset + size - 4).value_or(0),
                {},
                {}};
    ifd.entries.reserve(*count);
    // Each entry lies inside the directory range checked above, which is what readEntry requires.
    for (qint64 i = 0; i < *count; ++i) {
        TiffEntry entry;
        if (QString problem = readEntry(offset + 2 + i * EntrySize, entry); !problem.isEmpty())
            return problem;
        ifd.entries.append(entry);
    }
    // A directory with bad image data is not recorded.
    if (QString problem = readImageData(ifd); !problem.isEmpty())
        return problem;
    m_read.structure.ifds.append(ifd);
    if (pending.kind == TiffIfdKind::Page)
        ++m_read.structure.pageCount;
    // Uses the index of the directory just appended, so its children name it as parent. Children
    // are queued ahead of the next page, so they are read before it.
    if (QString problem = queuePointers(m_read.structure.ifds.size() - 1); !problem.isEmpty())
        return problem;
    // Pages chain on, and so may the SubIFDs of one page; the Exif, GPS and
    // Interop directories have nothing after them, whatever they say.
    const bool chained = pending.kind == TiffIfdKind::Page || pending.kind == TiffIfdKind::SubIfd;
    // A SubIFD chain keeps its first member's parent and pointer tag.
    if (chained && ifd.nextOffset != 0)
        return queue({ifd.nextOffset, pending.kind, pending.parent, pending.pointerTag});
    return {};
}

// Only called for an entry inside the file.
QString TiffWalk::readEntry(qint64 offset, TiffEntry &entry) const
{
    entry.offset = qsizetype(offset);
    // These fallbacks never apply, since the caller checked the entry lies in the file.
    entry.tag = m_cursor.u16(offset).value_or(0);
    entry.type = m_cursor.u16(offset + 2).value_or(0);
    entry.count = m_cursor.u32(offset + 4).value_or(0);
    // Computed in 64 bits: up to 4294967295 values of 8 bytes cannot overflow. An unknown type has
    // size 0, giving 0 bytes, and is treated as inline.
    const quint64 bytes = quint64(entry.count) * quint64(TiffTypeSize(entry.type));
    // An offset field cannot point past 4 GB, so a longer value cannot be.
    if (bytes > 0xFFFFFFFFu)
        return QCoreApplication::translate("ImageStructure",
                                           "The TIFF's tag %1 at byte %2 claims %3 values of type %4, more than a "
                                           "TIFF can hold")
            .arg(entry.tag)
            .arg(at(offset))
            .arg(entry.count)
            .arg(entry.type);
    entry.valueSize = qsizetype(bytes);
    entry.valueOffset = qsizetype(offset + 8);
    // Values of four bytes or less sit in the entry's own last field. For example, two SHORTs (4
    // bytes) are inline, while three (6 bytes) are stored elsewhere.
    if (bytes <= 4)
        return {};
    const quint32 valueOffset = m_cursor.u32(offset + 8).value_or(0);
    // The 64-bit check means a value offset near 4 GB plus its length cannot wrap.
    if (!m_cursor.contains(valueOffset, qint64(bytes)))
        return QCoreApplication::translate("ImageStructure",
                                           "The value of the TIFF's tag %1 at byte %2 lies outside the file (%3 "
                                           "bytes at byte %4)")
            .arg(entry.tag)
            .arg(at(offset))
            .arg(bytes)
            .arg(valueOffset);
    entry.valueOffset = qsizetype(valueOffset);
    entry.valueOutside = true;
    return {};
}

QString TiffWalk::queuePointers(qsizetype index)
{
    // This reference stays valid while queue() runs, because queue() changes only m_pending and
    // m_queued.
    const TiffIfd &ifd = m_read.structure.ifds.at(index);
    for (const TiffEntry &entry : ifd.entries) {
        for (const PointerTag &pointer : PointerTags) {
            if (entry.tag != pointer.tag)
                continue;
            if (entry.type != LongType && entry.type != IfdType)
                return QCoreApplication::translate("ImageStructure",
                                                   "The TIFF's tag %1 at byte %2 should hold directory offsets")
                    .arg(entry.tag)
                    .arg(at(entry.offset));
            // Count 1 reads the inline field. More values read from the outside value, whose
            // bounds readEntry checked. Either way the reads stay in the file.
            for (qint64 i = 0; i < entry.count; ++i) {
                // A zero offset is how some writers say there is none.
                const quint32 offset = m_cursor.u32(entry.valueOffset + 4 * i).value_or(0);
                if (offset == 0)
                    continue;
                // A directory named twice, by two tags or two entries, stops the walk as a loop.
                if (QString problem = queue({offset, pointer.kind, index, pointer.tag}); !problem.isEmpty())
                    return problem;
            }
        }
    }
    return {};
}

QString TiffWalk::readImageData(TiffIfd &ifd) const
{
    for (const DataTags &pair : DataTagPairs) {
        const TiffEntry *offsets = findEntry(ifd, pair.offsets);
        const TiffEntry *sizes = findEntry(ifd, pair.sizes);
        if (!offsets && !sizes)
            continue;
        // The message names the tag present, then the one missing, such as 273 without 279.
        if (!offsets || !sizes)
            return QCoreApplication::translate("ImageStructure",
                                               "The TIFF's directory at byte %1 has tag %2 without tag %3")
                .arg(at(ifd.offset))
                .arg(offsets ? pair.offsets : pair.sizes)
                .arg(offsets ? pair.sizes : pair.offsets);
        QList<quint64> starts;
        QList<quint64> lengths;
        if (QString problem = readNumbers(*offsets, starts); !problem.isEmpty())
            return problem;
        if (QString problem = readNumbers(*sizes, lengths); !problem.isEmpty())
            return problem;
        if (starts.size() != lengths.size())
            return QCoreApplication::translate("ImageStructure",
                                               "The TIFF's directory at byte %1 gives %2 image data offsets and %3 "
                                               "lengths")
                .arg(at(ifd.offset))
                .arg(starts.size())
                .arg(lengths.size());
        for (qsizetype i = 0; i < starts.size(); ++i) {
            // Each extent is checked on its own; offsets and lengths are at most 32-bit, so the
            // sum fits in 64 bits.
            if (!m_cursor.contains(qint64(starts.at(i)), qint64(lengths.at(i))))
                return QCoreApplication::translate("ImageStructure",
                                                   "The TIFF's directory at byte %1 names image data outside the "
                                                   "file (%2 bytes at byte %3)")
                    .arg(at(ifd.offset))
                    .arg(lengths.at(i))
                    .arg(starts.at(i));
            ifd.imageData.append({qsizetype(starts.at(i)), qsizetype(lengths.at(i)), pair.kind});
        }
    }
    return {};
}

// Offsets and lengths of image data are SHORT or LONG numbers.
QString TiffWalk::readNumbers(const TiffEntry &entry, QList<quint64> &numbers) const
{
    if (entry.type != ShortType && entry.type != LongType)
        return QCoreApplication::translate("ImageStructure",
                                           "The TIFF's tag %1 at byte %2 should hold offsets or lengths")
            .arg(entry.tag)
            .arg(at(entry.offset));
    // Checked before reserve(), so a hostile count cannot allocate a huge list.
    if (entry.count > MostExtents)
        return QCoreApplication::translate("ImageStructure",
                                           "The TIFF's tag %1 at byte %2 names more than %3 strips or tiles")
            .arg(entry.tag)
            .arg(at(entry.offset))
            .arg(MostExtents);
    numbers.reserve(entry.count);
    for (qint64 i = 0; i < entry.count; ++i) {
        // SHORT steps 2 bytes and LONG steps 4, staying inside the valueSize readEntry checked.
        const qint64 offset = entry.valueOffset + i * TiffTypeSize(entry.type);
        numbers.append(entry.type == ShortType ? m_cursor.u16(offset).value_or(0) : m_cursor.u32(offset).value_or(0));
    }
    return {};
}

} // namespace

// The result holds only offsets and numbers, not views, so it stays usable after the file's bytes
// are gone.
TiffStructureRead ReadTiffStructure(QByteArrayView file)
{
    return TiffWalk(file).run();
}

QString TiffTagName(quint16 tag)
{
    static const struct
    {
        quint16 tag;
        const char *name;
    } Names[] = {{269, "DocumentName"}, {270, "ImageDescription"}, {271, "Make"},
                 {272, "Model"},        {285, "PageName"},         {297, "PageNumber"},
                 {305, "Software"},     {306, "DateTime"},         {315, "Artist"},
                 {316, "HostComputer"}, {330, "SubIFDs"},          {700, "XMP"},
                 {33432, "Copyright"},  {33723, "IPTC"},           {34377, "Photoshop"},
                 {34665, "ExifIFD"},    {34853, "GPSInfo"},        {37724, "ImageSourceData"},
                 {40965, "InteropIFD"}, {50341, "PrintIM"}};
    for (const auto &known : Names) {
        if (known.tag == tag)
            return QString::fromLatin1(known.name);
    }
    // An unlisted tag such as 12345 comes back as "12345".
    return QString::number(tag);
}
