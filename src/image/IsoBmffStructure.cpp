#include "IsoBmffStructure.h"
#include "ByteCursor.h"

#include <QCoreApplication>
#include <QHash>

namespace {

constexpr qsizetype ExtendedTypeSize = 16; // after a "uuid" type
// Real files nest boxes four deep (meta, iprp, ipco, a property) and hold a few
// hundred boxes (an item each at most); the caps keep a hostile file's lists small.
constexpr int MostDepth = 12;
constexpr qsizetype MostBoxes = 100000;
constexpr qsizetype MostEntries = 1 << 20; // item extents, reference targets and property ties together

// Where a box's children begin in its data, or -1 for a box that holds none.
qsizetype childrenStart(const QByteArray &type, QByteArrayView data)
{
    static const QByteArrayList plainContainers{"moov", "trak", "mdia", "minf", "stbl",
                                                "dinf", "edts", "iprp", "ipco", "grpl"};
    if (plainContainers.contains(type))
        return 0;
    if (type == "meta" || type == "iref")
        return 4; // version and flags
    if (type == "iinf") // version, flags and an entry count of 16 bits in version 0, else 32
        return data.isEmpty() || data.front() == 0 ? 6 : 8;
    return -1;
}

// A box's fields read through ByteCursor, remembering whether any read ran
// past the box's end: a reader takes all its fields, then checks once. From
// the first read that runs short on, every read answers 0 (or nothing).
class BoxData
{
public:
    explicit BoxData(QByteArrayView data)
        : m_cursor(data)
    {
    }

    [[nodiscard]] bool cutShort() const { return m_cutShort; }
    [[nodiscard]] qsizetype offset() const { return m_cursor.offset(); }
    [[nodiscard]] quint8 u8() { return checked(m_cursor.byte()); }
    [[nodiscard]] quint16 u16() { return checked(m_cursor.bigEndian16()); }
    [[nodiscard]] quint32 u32() { return checked(m_cursor.bigEndian32()); }
    // An id of 16 bits, or of 32 in the box versions that widen them.
    [[nodiscard]] quint32 id(bool wide) { return wide ? u32() : u16(); }
    // iloc's numbers, 0, 4 or 8 bytes wide.
    [[nodiscard]] quint64 sized(int bytes)
    {
        const quint64 high = bytes == 0 ? 0 : u32();
        return bytes == 8 ? high << 32 | u32() : high;
    }
    [[nodiscard]] QByteArray bytes(qsizetype count) { return checked(m_cursor.take(count), {}).toByteArray(); }
    [[nodiscard]] QByteArray string() // up to a zero byte or the box's end
    {
        QByteArray text;
        for (auto c = m_cursor.byte(); c && *c != 0; c = m_cursor.byte())
            text.append(char(*c));
        return text;
    }

private:
    template <typename T> T checked(std::optional<T> value, T otherwise = T())
    {
        m_cutShort = m_cutShort || !value;
        return m_cutShort ? otherwise : *value;
    }

    ByteCursor m_cursor;
    bool m_cutShort = false;
};

class IsoBmffWalk
{
public:
    explicit IsoBmffWalk(QByteArrayView file)
        : m_file(file)
    {
    }

    IsoBmffStructureRead run();

private:
    QString walkBoxes(qsizetype offset, qsizetype end, int depth, qsizetype parent);
    QString readBox(qsizetype &offset, qsizetype end, int depth, qsizetype parent);
    QString readBrands();
    QString readMeta(qsizetype meta);
    QString readItemInfo(qsizetype infe);
    QString readLocations(qsizetype iloc);
    QString readExtents(BoxData &data, IsoBmffItem &item, quint64 base, const int sizes[4]);
    QString readReferences(qsizetype iref);
    QString readAssociations(qsizetype ipma);
    QString tooShort(qsizetype box) const;
    QString finished(const BoxData &data, qsizetype box) const;
    QString unknownVersion(qsizetype box, int version) const;
    [[nodiscard]] BoxData dataOf(qsizetype box) const;
    [[nodiscard]] QList<qsizetype> children(qsizetype parent, const char *type = nullptr) const;
    [[nodiscard]] IsoBmffItem *findItem(quint32 id);

    QByteArrayView m_file;
    IsoBmffStructureRead m_read;
    QHash<quint32, qsizetype> m_itemIndex; // item id to its place in the items
    qsizetype m_entryCount = 0;
};

IsoBmffStructureRead IsoBmffWalk::run()
{
    QString &problem = m_read.error;
    if (ByteCursor(m_file, 4).take(4) != QByteArrayView("ftyp"))
        problem = QCoreApplication::translate("ImageStructure", "The file does not begin as a HEIF file does");
    problem = problem.isEmpty() ? walkBoxes(0, m_file.size(), 0, -1) : problem;
    problem = problem.isEmpty() ? readBrands() : problem;
    const QList<qsizetype> metas = children(-1, "meta");
    if (problem.isEmpty() && metas.size() != 1)
        problem = QCoreApplication::translate("ImageStructure", "The HEIF file holds %1 meta boxes, not one")
                      .arg(metas.size());
    problem = problem.isEmpty() ? readMeta(metas.constFirst()) : problem;
    return m_read;
}

QString IsoBmffWalk::walkBoxes(qsizetype offset, qsizetype end, int depth, qsizetype parent)
{
    while (offset < end) {
        if (QString problem = readBox(offset, end, depth, parent); !problem.isEmpty())
            return problem;
    }
    return {};
}

// A box's header is its size, its type, a 64-bit size when the size is 1 and
// a 16-byte type after "uuid"; a size of 0 runs to the end of the file.
QString IsoBmffWalk::readBox(qsizetype &offset, qsizetype end, int depth, qsizetype parent)
{
    BoxData header(m_file.sliced(offset, end - offset));
    const quint32 size32 = header.u32();
    const QByteArray type = header.bytes(4);
    quint64 size = size32 == 1 ? header.sized(8) : size32;
    if (size32 == 0 && depth == 0)
        size = quint64(end - offset);
    const QByteArray extendedType = type == "uuid" ? header.bytes(ExtendedTypeSize) : QByteArray();
    if (header.cutShort())
        return QCoreApplication::translate("ImageStructure", "The HEIF file ends inside the box header at byte %1")
            .arg(QString::number(offset));
    if (size < quint64(header.offset()) || size > quint64(end - offset))
        return QCoreApplication::translate("ImageStructure", "The HEIF's %1 box at byte %2 claims %3 bytes of %4 left")
            .arg(QString::fromLatin1(type), QString::number(offset), QString::number(size),
                 QString::number(end - offset));
    if (m_read.structure.boxes.size() >= MostBoxes)
        return QCoreApplication::translate("ImageStructure", "The HEIF file holds more than %1 boxes").arg(MostBoxes);
    const qsizetype index = m_read.structure.boxes.size();
    const qsizetype start = offset, boxEnd = offset + qsizetype(size), data = offset + header.offset();
    m_read.structure.boxes.append({start, boxEnd - start, data, boxEnd - data, type, extendedType, depth, parent});
    offset = boxEnd;
    const qsizetype first = childrenStart(type, m_file.sliced(data, boxEnd - data));
    if (first < 0)
        return {};
    if (depth >= MostDepth)
        return QCoreApplication::translate("ImageStructure", "The HEIF's boxes are nested more than %1 deep")
            .arg(MostDepth);
    return first > boxEnd - data ? tooShort(index) : walkBoxes(data + first, boxEnd, depth + 1, index);
}

QString IsoBmffWalk::readBrands()
{
    IsoBmffStructure &structure = m_read.structure;
    BoxData data = dataOf(0);
    structure.majorBrand = data.bytes(4);
    structure.minorVersion = data.u32();
    if (data.cutShort())
        return tooShort(0);
    for (QByteArray brand = data.bytes(4); !data.cutShort(); brand = data.bytes(4))
        structure.compatibleBrands.append(brand);
    // Brands of still images: HEVC, AV1 and the general image brands.
    static const QByteArrayList imageBrands{"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs",
                                            "mif1", "mif2", "msf1", "miaf", "avif", "avis", "avio"};
    for (const QByteArray &image : imageBrands) {
        if (structure.majorBrand == image || structure.compatibleBrands.contains(image))
            return {};
    }
    return QCoreApplication::translate("ImageStructure", "The file is no HEIF or AVIF image (brand %1)")
        .arg(QString::fromLatin1(structure.majorBrand));
}

// Items first, as the locations and properties name them; idat before the
// locations that point into it.
QString IsoBmffWalk::readMeta(qsizetype meta)
{
    for (const char *type : {"hdlr", "pitm", "iinf", "iloc", "iref", "iprp", "idat"}) {
        if (children(meta, type).size() > 1)
            return QCoreApplication::translate("ImageStructure", "The HEIF's meta box holds more than one %1 box")
                .arg(QLatin1String(type));
    }
    IsoBmffStructure &structure = m_read.structure;
    for (const qsizetype hdlr : children(meta, "hdlr")) {
        BoxData data = dataOf(hdlr);
        structure.handlerType = data.bytes(12).mid(8); // after version, flags and a zero
        if (data.cutShort())
            return tooShort(hdlr);
    }
    for (const qsizetype idat : children(meta, "idat"))
        structure.itemData = ByteExtent{structure.boxes.at(idat).dataOffset, structure.boxes.at(idat).dataSize};
    QString problem;
    for (const qsizetype iinf : children(meta, "iinf")) {
        for (const qsizetype infe : children(iinf, "infe"))
            problem = problem.isEmpty() ? readItemInfo(infe) : problem;
    }
    for (const qsizetype iloc : children(meta, "iloc"))
        problem = problem.isEmpty() ? readLocations(iloc) : problem;
    for (const qsizetype iref : children(meta, "iref"))
        problem = problem.isEmpty() ? readReferences(iref) : problem;
    for (const qsizetype iprp : children(meta, "iprp")) {
        for (const qsizetype ipco : children(iprp, "ipco")) {
            for (const qsizetype property : children(ipco))
                structure.properties.append(structure.boxes.at(property));
        }
        for (const qsizetype ipma : children(iprp, "ipma"))
            problem = problem.isEmpty() ? readAssociations(ipma) : problem;
    }
    for (const qsizetype pitm : children(meta, "pitm")) {
        BoxData data = dataOf(pitm);
        structure.primaryItem = data.id(data.u32() >> 24 != 0);
        if (problem.isEmpty() && (data.cutShort() || !findItem(*structure.primaryItem)))
            problem = data.cutShort()
                ? tooShort(pitm)
                : QCoreApplication::translate("ImageStructure", "The HEIF's primary item %1 is not described")
                      .arg(*structure.primaryItem);
    }
    return problem;
}

QString IsoBmffWalk::readItemInfo(qsizetype infe)
{
    BoxData data = dataOf(infe);
    const quint32 versionAndFlags = data.u32();
    const int version = int(versionAndFlags >> 24);
    if (version > 3)
        return unknownVersion(infe, version);
    IsoBmffItem item;
    item.id = data.id(version == 3);
    item.hidden = (versionAndFlags & 1) != 0;
    (void)data.u16(); // the protection index
    item.type = version >= 2 ? data.bytes(4) : QByteArray(); // versions 0 and 1: a content type only
    (void)data.string(); // the item's name
    if (version < 2 || item.type == "mime")
        item.contentType = data.string();
    if (data.cutShort())
        return tooShort(infe);
    if (findItem(item.id))
        return QCoreApplication::translate("ImageStructure", "The HEIF describes item %1 twice").arg(item.id);
    m_itemIndex.insert(item.id, m_read.structure.items.size());
    m_read.structure.items.append(item);
    return {};
}

QString IsoBmffWalk::readLocations(qsizetype iloc)
{
    BoxData data = dataOf(iloc);
    const int version = int(data.u32() >> 24);
    const quint16 fieldSizes = data.u16();
    if (version > 2)
        return unknownVersion(iloc, version);
    // Offset, length, base offset and (from version 1) index sizes, four bits each.
    const int sizes[] = {fieldSizes >> 12, fieldSizes >> 8 & 0xF, fieldSizes >> 4 & 0xF,
                         version >= 1 ? fieldSizes & 0xF : 0};
    for (const int size : sizes) {
        if (size != 0 && size != 4 && size != 8)
            return QCoreApplication::translate("ImageStructure", "The HEIF's item locations are %1 bytes wide")
                .arg(size);
    }
    const quint32 count = data.id(version == 2);
    for (quint32 i = 0; i < count && !data.cutShort(); ++i) {
        const quint32 id = data.id(version == 2);
        const int method = version >= 1 ? data.u16() & 0xF : 0;
        const quint16 reference = data.u16();
        const quint64 base = data.sized(sizes[2]);
        IsoBmffItem *item = findItem(id);
        if (data.cutShort())
            break;
        if (!item || item->located)
            return QCoreApplication::translate("ImageStructure", "The HEIF locates item %1 twice or undescribed")
                .arg(id);
        // Data in another file, or built from another item's, is not this file's bytes as they stand.
        if (reference != 0 || method > 1)
            return QCoreApplication::translate("ImageStructure",
                                               "The HEIF's item %1 lies elsewhere (reference %2, method %3)")
                .arg(QString::number(id), QString::number(reference), QString::number(method));
        item->constructionMethod = method;
        item->located = true;
        if (QString problem = readExtents(data, *item, base, sizes); !problem.isEmpty())
            return problem;
    }
    return finished(data, iloc);
}

// One item's extents, each an offset and a length from its base in the file or in idat (a length of 0 runs
// to the end of either); an item said to be in an idat that is missing has no room at all.
QString IsoBmffWalk::readExtents(BoxData &data, IsoBmffItem &item, quint64 base, const int sizes[4])
{
    const ByteExtent source =
        item.constructionMethod == 0 ? ByteExtent{0, m_file.size()} : m_read.structure.itemData.value_or(ByteExtent{});
    const quint64 room = quint64(source.size);
    const quint16 count = data.u16();
    for (int e = 0; e < count && !data.cutShort() && ++m_entryCount <= MostEntries; ++e) {
        (void)data.sized(sizes[3]); // an index into the item's references, for construction method 2
        const quint64 offset = data.sized(sizes[0]);
        const quint64 length = data.sized(sizes[1]);
        const quint64 start = base + offset;
        if (data.cutShort())
            break;
        if (base > room || offset > room - base || length > room - start)
            return (item.constructionMethod == 0
                        ? QCoreApplication::translate("ImageStructure",
                                                      "The HEIF's item %1 has bytes outside the file (%2 bytes at %3)")
                        : QCoreApplication::translate(
                            "ImageStructure", "The HEIF's item %1 has bytes outside its idat box (%2 bytes at %3)"))
                .arg(QString::number(item.id), QString::number(length), QString::number(start));
        item.extents.append({source.offset + qsizetype(start), qsizetype(length == 0 ? room - start : length)});
    }
    return {};
}

QString IsoBmffWalk::readReferences(qsizetype iref)
{
    const int version = int(dataOf(iref).u8());
    if (version > 1)
        return unknownVersion(iref, version);
    for (const qsizetype child : children(iref)) {
        BoxData data = dataOf(child);
        IsoBmffReference reference{m_read.structure.boxes.at(child).type, data.id(version == 1), {}};
        const quint16 count = data.u16();
        for (int i = 0; i < count && !data.cutShort() && ++m_entryCount <= MostEntries; ++i)
            reference.to.append(data.id(version == 1));
        if (QString problem = finished(data, child); !problem.isEmpty())
            return problem;
        m_read.structure.references.append(reference);
    }
    return {};
}

// Each item's properties by their 1-based place in ipco, 7 bits wide (15
// with flag 1) below the essential bit; 0 ties nothing.
QString IsoBmffWalk::readAssociations(qsizetype ipma)
{
    BoxData data = dataOf(ipma);
    const quint32 header = data.u32();
    const bool wideId = header >> 24 >= 1;
    const bool wideIndex = (header & 1) != 0;
    const quint32 count = data.u32();
    for (quint32 i = 0; i < count && !data.cutShort(); ++i) {
        const quint32 id = data.id(wideId);
        IsoBmffItem *item = findItem(id);
        const quint8 ties = data.u8();
        for (int t = 0; t < ties && !data.cutShort() && ++m_entryCount <= MostEntries; ++t) {
            const quint16 tie = wideIndex ? data.u16() : data.u8();
            const int property = tie & (wideIndex ? 0x7FFF : 0x7F); // 0 when cut short
            if (property != 0 && (!item || property > m_read.structure.properties.size()))
                return QCoreApplication::translate("ImageStructure",
                                                   "The HEIF ties item %1 to property %2, not both there")
                    .arg(QString::number(id), QString::number(property));
            if (property != 0)
                item->properties.append({property, (tie & (wideIndex ? 0x8000 : 0x80)) != 0});
        }
    }
    return finished(data, ipma);
}

QString IsoBmffWalk::tooShort(qsizetype box) const
{
    const IsoBmffBox &part = m_read.structure.boxes.at(box);
    return QCoreApplication::translate("ImageStructure", "The HEIF's %1 box at byte %2 is too short for what it holds")
        .arg(QString::fromLatin1(part.type), QString::number(part.offset));
}

QString IsoBmffWalk::unknownVersion(qsizetype box, int version) const
{
    const IsoBmffBox &part = m_read.structure.boxes.at(box);
    return QCoreApplication::translate("ImageStructure", "The HEIF's %1 box at byte %2 has an unknown version (%3)")
        .arg(QString::fromLatin1(part.type), QString::number(part.offset), QString::number(version));
}

// A reader's last word: a box cut short, or too many entries in all, or nothing.
QString IsoBmffWalk::finished(const BoxData &data, qsizetype box) const
{
    if (m_entryCount > MostEntries)
        return QCoreApplication::translate("ImageStructure", "The HEIF file holds more than %1 item entries")
            .arg(MostEntries);
    return data.cutShort() ? tooShort(box) : QString();
}

BoxData IsoBmffWalk::dataOf(qsizetype box) const
{
    const IsoBmffBox &part = m_read.structure.boxes.at(box);
    return BoxData(m_file.sliced(part.dataOffset, part.dataSize));
}

// The boxes directly inside `parent` (-1: the top of the file), of one type or all.
QList<qsizetype> IsoBmffWalk::children(qsizetype parent, const char *type) const
{
    QList<qsizetype> found;
    for (qsizetype i = 0; i < m_read.structure.boxes.size(); ++i) {
        const IsoBmffBox &box = m_read.structure.boxes.at(i);
        if (box.parent == parent && (!type || box.type == type))
            found.append(i);
    }
    return found;
}

IsoBmffItem *IsoBmffWalk::findItem(quint32 id)
{
    const auto found = m_itemIndex.constFind(id);
    return found == m_itemIndex.cend() ? nullptr : &m_read.structure.items[*found];
}

} // namespace

IsoBmffStructureRead ReadIsoBmffStructure(QByteArrayView file)
{
    return IsoBmffWalk(file).run();
}
