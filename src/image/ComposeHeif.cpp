/*
 * Builds a cleaned HEIF from its parsed box structure, keeping only the primary image, the tiles
 * it is built from and its alpha or depth images. It keeps a short list of properties that decide
 * how the picture looks, and writes a new ftyp, meta and mdat from scratch. HeifComposer::compose
 * runs the steps in a fixed order: chooseItems fills m_items and m_references, chooseProperties
 * then needs m_items to fill m_properties and m_associations, and meta reads all four. Every item,
 * property or top-level box left out goes into the CleanedImage's removed list. Any case the copy
 * cannot make is returned as a translated message.
 */
#include "ImageCleaning.h"

#include "BigEndian.h"
#include "ImageLook.h"
#include "IsoBmffStructure.h"

#include <QCoreApplication>
#include <QHash>
#include <QMultiHash>
#include <QSet>

namespace {

// Major and compatible brands the copy may carry; compose refuses a file whose major brand is not
// here and drops compatible brands that are not.
const QByteArrayList KnownBrands{"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs",
                                 "mif1", "mif2", "msf1", "miaf", "avif", "avis", "avio", "MA1A",
                                 "MA1B", "MiHE", "MiHB", "MiHA", "MiPr", "iso8"};
// Auxiliary images a picture is shown with: alpha and depth.
const QByteArrayList KnownAuxiliaryTypes{"urn:mpeg:mpegB:cicp:systems:auxiliary:alpha", "urn:mpeg:hevc:2015:auxid:1",
                                         "urn:mpeg:mpegB:cicp:systems:auxiliary:depth", "urn:mpeg:hevc:2015:auxid:2"};

// Properties kept as they stand, each with its exact size (-1: coded data of any size).
struct KeptProperty
{
    const char *type;
    qsizetype dataSize;
};
// Sizes are matched against the box's data, which for a full box starts with version and flags:
// ispe's 12 is those 4 bytes plus a 32-bit width and height.
constexpr KeptProperty KeptProperties[] = {{"ispe", 12}, {"irot", 1},  {"imir", 1}, {"clap", 32}, {"pasp", 8},
                                           {"hvcC", -1}, {"av1C", -1}, {"lsel", 2}, {"a1op", 1}};

QString problem(const char *text)
{
    return QCoreApplication::translate("ComposeHeif", text);
}

// The 32-bit big-endian size counts the box's own 8-byte header, so 12 bytes of data give a size
// field of 20; compose's size check keeps the whole copy within what this field can hold.
QByteArray box(QByteArrayView type, QByteArrayView data)
{
    QByteArray bytes;
    AppendBigEndian32(bytes, quint32(8 + data.size()));
    return bytes.append(type).append(data);
}

QByteArray fullBox(QByteArrayView type, quint8 version, quint32 flags, QByteArrayView data)
{
    QByteArray header;
    // Version goes in the top byte and flags in the low 24 bits; the mask keeps a wide flags value
    // from spilling into the version.
    AppendBigEndian32(header, quint32(version) << 24 | (flags & 0xFFFFFF));
    return box(type, header.append(data));
}

// An id or count in 16 bits, or 32 when wide; callers pass m_wideIds, which chooseItems sets once
// any kept id exceeds 0xFFFF, so every id field in the copy has one width.
QByteArray id(quint32 value, bool wide)
{
    QByteArray bytes;
    if (wide)
        AppendBigEndian32(bytes, value);
    else
        AppendBigEndian16(bytes, value);
    return bytes;
}

class HeifComposer
{
public:
    // The composer holds references to the file, the structure and the result, and pointers into
    // structure.items, so all must outlive it; with duplicate ids, m_byId keeps the last item
    // listed.
    HeifComposer(QByteArrayView file, const IsoBmffStructure &structure, CleanedImage &cleaned)
        : m_file(file)
        , m_structure(structure)
        , m_cleaned(cleaned)
    {
        // Looked up by id, so that a file of many items costs no more than
        // its walk did.
        for (const IsoBmffItem &each : structure.items)
            m_byId.insert(each.id, &each);
    }

    QString compose(const ImageLook &look);

private:
    QString chooseItems();
    QString chooseProperties(const QByteArray &profile);
    [[nodiscard]] QByteArray keptProperty(const IsoBmffBox &property, const QByteArray &profileBox) const;
    [[nodiscard]] QByteArray meta(qsizetype mdatStart) const;
    [[nodiscard]] const IsoBmffItem *item(quint32 itemId) const;

    QByteArrayView m_file;
    const IsoBmffStructure &m_structure;
    CleanedImage &m_cleaned;
    QList<const IsoBmffItem *> m_items; // kept, in the file's order
    QList<QByteArray> m_properties; // kept property boxes, as the copy writes them
    QList<QList<QPair<int, bool>>> m_associations; // per kept item: 1-based index into m_properties, essential
    // References whose source and every target are kept, written by meta into iref.
    QList<IsoBmffReference> m_references;
    // When set, every id is written in 32 bits and meta picks the pitm, iloc, infe, iref and ipma
    // versions that carry such ids.
    bool m_wideIds = false;
    QHash<quint32, const IsoBmffItem *> m_byId;
};

// Null for an id no item describes; chooseItems uses this to catch references to items the
// structure lacks.
const IsoBmffItem *HeifComposer::item(quint32 itemId) const
{
    return m_byId.value(itemId, nullptr);
}

// The primary image, the tiles it is built from and the images shown with
// it (alpha, depth); thumbnails, Exif, XMP and every other item go.
QString HeifComposer::chooseItems()
{
    if (!m_structure.primaryItem)
        return problem(QT_TRANSLATE_NOOP("ComposeHeif", "The HEIF names no primary image"));
    // Breadth first over the references, each followed once.
    QMultiHash<quint32, quint32> tiles; // an image: the tiles it is built from
    QMultiHash<quint32, quint32> shownWith; // an image: its alpha or depth images
    for (const IsoBmffReference &reference : m_structure.references) {
        for (const quint32 to : reference.to) {
            // dimg points from a derived image to its inputs, so it is stored forward; auxl points
            // from the alpha or depth image to the image it serves, so it is stored backward; both
            // maps are keyed by the image that needs the others.
            if (reference.type == "dimg")
                tiles.insert(reference.from, to);
            else if (reference.type == "auxl")
                shownWith.insert(to, reference.from);
        }
    }
    QSet<quint32> kept{*m_structure.primaryItem};
    QList<quint32> queue{*m_structure.primaryItem};
    // queue grows while it is walked, so the loop ends only when no new id turns up, and kept
    // stops cycles and repeats. Example: primary 1 with dimg 1→2,3 and auxl 4→1 ends with kept
    // holding 1, 2, 3 and 4.
    for (qsizetype next = 0; next < queue.size(); ++next) {
        const quint32 image = queue.at(next);
        for (const quint32 found : tiles.values(image) + shownWith.values(image)) {
            if (!kept.contains(found)) {
                kept.insert(found);
                queue.append(found);
            }
        }
    }
    // Walked in the file's item order, so m_items, and with it the mdat layout, follow the file
    // rather than the search.
    for (const IsoBmffItem &each : m_structure.items) {
        if (!kept.contains(each.id)) {
            // Dropped items are reported by type, with no size.
            m_cleaned.removed.append({StructureFinding::Kind::HeifItem, QString::fromLatin1(each.type), 0});
            continue;
        }
        if (!IsHeifImageItem(each.type))
            return problem(
                QT_TRANSLATE_NOOP("ComposeHeif", "The HEIF's picture is made of an item this program cannot copy"));
        m_items.append(&each);
        m_wideIds = m_wideIds || each.id > 0xFFFF;
    }
    // kept can hold ids named only by a reference; each must also be a described item, or the copy
    // would point at nothing.
    for (const quint32 needed : std::as_const(kept)) {
        if (!item(needed))
            return problem(QT_TRANSLATE_NOOP("ComposeHeif", "The HEIF's picture needs an item it does not describe"));
    }
    // Only dimg and auxl references between kept items survive; one that names any dropped item is
    // left out whole rather than trimmed.
    for (const IsoBmffReference &reference : m_structure.references) {
        const bool keptType = reference.type == "dimg" || reference.type == "auxl";
        bool all = keptType && kept.contains(reference.from);
        for (const quint32 to : reference.to)
            all = all && kept.contains(to);
        if (all)
            m_references.append(reference);
    }
    return {};
}

// A property box as the copy writes it: as it stands when it is one of those
// that decide the picture, with the size its kind has; a profile as the
// photo's; empty when the copy does not keep it.
QByteArray HeifComposer::keptProperty(const IsoBmffBox &property, const QByteArray &profileBox) const
{
    // data is the payload after the box header; asItStands is the whole box, header included.
    const QByteArrayView data = m_file.sliced(property.dataOffset, property.dataSize);
    const QByteArray asItStands = m_file.sliced(property.offset, property.size).toByteArray();
    // A size of -1 accepts any payload length, for the coded configuration boxes.
    for (const KeptProperty &known : KeptProperties) {
        if (property.type == known.type && (known.dataSize < 0 || data.size() == known.dataSize))
            return asItStands;
    }
    // pixi: version and flags, a channel count, each channel's bits.
    if (property.type == "pixi" && data.size() >= 5 && data.size() == 5 + quint8(data.at(4)))
        return asItStands;
    // An nclx colour box is the four letters, three 16-bit code points and one flags byte, 11 in
    // all, and is wrapped in a fresh header.
    if (property.type == "colr" && data.startsWith("nclx") && data.size() == 11)
        return box("colr", data);
    // An ICC colour box becomes the photo's profile box; when profileBox is empty it is dropped,
    // which fails chooseProperties if the box is essential.
    if (property.type == "colr" && IsHeifIccColour(data))
        return profileBox;
    if (property.type == "auxC" && data.size() >= 5) {
        // The URN runs from after version and flags to the first NUL; with no NUL, indexOf gives
        // -1, the length clamps to 0 and the empty URN matches nothing.
        const QByteArrayView urn = data.sliced(4).first(qMax<qsizetype>(0, data.sliced(4).indexOf('\0')));
        // The size must be exactly version and flags, URN and its NUL, so an auxC with bytes after
        // the NUL is not kept.
        if (KnownAuxiliaryTypes.contains(urn.toByteArray()) && data.size() == 4 + urn.size() + 1)
            return asItStands;
    }
    // An empty result tells chooseProperties the box is dropped.
    return {};
}

// Each kept item's properties, each box kept once in the order the file
// gives them; a profile becomes the photo's, anonymised.
QString HeifComposer::chooseProperties(const QByteArray &profile)
{
    // The profile wrapped as a colr box of type prof; an empty profile means ICC colour boxes are
    // dropped.
    const QByteArray profileBox = profile.isEmpty() ? QByteArray() : box("colr", "prof" + profile);
    // Maps each original property (0-based) to its 1-based place in m_properties, 0 meaning not
    // yet written, so a box shared by several items is written once and they all point at it.
    QList<int> newIndex(m_structure.properties.size(), 0);
    for (const IsoBmffItem *kept : std::as_const(m_items)) {
        QList<QPair<int, bool>> associations;
        for (const IsoBmffAssociation &association : kept->properties) {
            const IsoBmffBox *property = m_structure.propertyOf(association);
            if (!property)
                return problem(QT_TRANSLATE_NOOP("ComposeHeif", "The HEIF ties an item to a property it lacks"));
            // ipma indices are 1-based.
            const qsizetype index = association.property - 1;
            const QByteArray written = keptProperty(*property, profileBox);
            if (written.isEmpty()) {
                if (association.essential)
                    return problem(QT_TRANSLATE_NOOP("ComposeHeif",
                                                     "The HEIF's picture needs a property this "
                                                     "program cannot copy"));
                // A non-essential property that cannot be kept is reported with its box size, and
                // the item simply goes without it.
                m_cleaned.removed.append(
                    {StructureFinding::Kind::HeifItem, QString::fromLatin1(property->type), property->size});
                continue;
            }
            // Example: items 1 and 2 both use original property 5; item 1 writes it as entry 3, so
            // newIndex[4] becomes 3 and item 2 reuses 3.
            if (newIndex.at(index) == 0) {
                m_properties.append(written);
                newIndex[index] = int(m_properties.size());
            }
            associations.append({newIndex.at(index), association.essential});
        }
        m_associations.append(associations);
    }
    // A profile ExifTool took out goes back, on the primary image.
    if (!profileBox.isEmpty() && !m_properties.contains(profileBox)) {
        // The comparison is byte for byte, so a profile already placed through an ICC colr box is
        // not added twice; otherwise it goes on the primary image alone, as non-essential, at the
        // new last index.
        m_properties.append(profileBox);
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i)->id == *m_structure.primaryItem)
                m_associations[i].append({int(m_properties.size()), false});
        }
    }
    return {};
}

// hdlr, pitm, iloc, iinf, iref, iprp and idat, with the items' file bytes
// laid out from mdatStart in item order.
QByteArray HeifComposer::meta(qsizetype mdatStart) const
{
    // hdlr payload: four zero bytes, handler type pict, twelve reserved zero bytes and an empty
    // NUL-ended name.
    QByteArray hdlr(4, '\0');
    hdlr.append("pict").append(QByteArray(12, '\0')).append('\0');
    QByteArray itemData;
    QByteArray locations = BigEndian16(0x4400); // 4-byte offsets and lengths, no base, no index
    qsizetype located = 0;
    for (const IsoBmffItem *kept : m_items)
        located += kept->located ? 1 : 0;
    // The iloc item count covers only located items, in 16 or 32 bits as iloc version 1 or 2
    // needs.
    locations.append(id(quint32(located), m_wideIds));
    qsizetype fileAt = mdatStart;
    // The iinf entry count is 16 bits, as iinf is written as version 0; compose caps the items at
    // 0xFFFF.
    QByteArray infos = id(quint32(m_items.size()), false);
    for (const IsoBmffItem *kept : m_items) {
        // infe payload: id, protection index 0, item type and an empty NUL-ended name; version 3
        // carries 32-bit ids, and flag 1 marks a hidden item.
        QByteArray info = id(kept->id, m_wideIds) + BigEndian16(0) + kept->type + '\0';
        infos.append(fullBox("infe", m_wideIds ? 3 : 2, kept->hidden ? 1 : 0, info));
        if (!kept->located)
            continue;
        // Construction method, then data reference index 0 for this file, then the extent count.
        locations.append(id(kept->id, m_wideIds)).append(BigEndian16(quint32(kept->constructionMethod)));
        locations.append(BigEndian16(0)).append(BigEndian16(quint32(kept->extents.size())));
        for (const ByteExtent &extent : kept->extents) {
            // Method 1 extents point into the idat built here; others get offsets into the mdat,
            // laid back to back from mdatStart in the same item and extent order compose copies
            // them in. Example: mdatStart 500 and extents of 100 and 40 bytes give offsets 500 and
            // 600.
            const qsizetype offset = kept->constructionMethod == 1 ? itemData.size() : fileAt;
            AppendBigEndian32(locations, quint32(offset));
            AppendBigEndian32(locations, quint32(extent.size));
            if (kept->constructionMethod == 1)
                itemData.append(m_file.sliced(extent.offset, extent.size));
            else
                fileAt += extent.size;
        }
    }
    QByteArray references;
    for (const IsoBmffReference &reference : m_references) {
        QByteArray data = id(reference.from, m_wideIds) + BigEndian16(quint32(reference.to.size()));
        for (const quint32 to : reference.to)
            data.append(id(to, m_wideIds));
        references.append(box(reference.type, data));
    }
    QByteArray properties;
    for (const QByteArray &property : m_properties)
        properties.append(property);
    // Without flag 1, ipma gives an index 7 bits and uses the top bit for essential, so more than
    // 127 properties need the 16-bit form with 0x8000 as that bit.
    const bool wideIndex = m_properties.size() > 127;
    QByteArray associations;
    AppendBigEndian32(associations, quint32(m_items.size()));
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        // Each item's id, then a one-byte count of its associations.
        associations.append(id(m_items.at(i)->id, m_wideIds)).append(char(m_associations.at(i).size()));
        for (const auto &[index, essential] : m_associations.at(i)) {
            if (wideIndex)
                associations.append(BigEndian16(quint32(index) | (essential ? 0x8000 : 0)));
            else
                associations.append(char(index | (essential ? 0x80 : 0)));
        }
    }
    // pitm, iloc, infe, iref and ipma all follow m_wideIds, so ids have the same width everywhere.
    QByteArray inside = fullBox("hdlr", 0, 0, hdlr)
        + fullBox("pitm", m_wideIds ? 1 : 0, 0, id(*m_structure.primaryItem, m_wideIds))
        + fullBox("iloc", m_wideIds ? 2 : 1, 0, locations) + fullBox("iinf", 0, 0, infos);
    if (!references.isEmpty())
        inside.append(fullBox("iref", m_wideIds ? 1 : 0, 0, references));
    inside.append(
        box("iprp", box("ipco", properties) + fullBox("ipma", m_wideIds ? 1 : 0, wideIndex ? 1 : 0, associations)));
    if (!itemData.isEmpty())
        inside.append(box("idat", itemData));
    return fullBox("meta", 0, 0, inside);
}

QString HeifComposer::compose(const ImageLook &look)
{
    // The profile's finding is recorded before any later step can return.
    const KeptProfile profile = KeepProfile(look);
    if (profile.finding)
        m_cleaned.removed.append(*profile.finding);
    if (QString failed = chooseItems(); !failed.isEmpty())
        return failed;
    // iinf's 16-bit entry count limits the copy to 0xFFFF items.
    if (m_items.size() > 0xFFFF)
        return problem(QT_TRANSLATE_NOOP("ComposeHeif", "The HEIF holds too many items"));
    if (QString failed = chooseProperties(profile.bytes); !failed.isEmpty())
        return failed;
    // Any other top-level box is reported; nothing from it is copied.
    for (const IsoBmffBox &top : m_structure.boxes) {
        if (top.depth == 0 && top.type != "ftyp" && top.type != "meta" && top.type != "mdat")
            m_cleaned.removed.append({StructureFinding::Kind::HeifItem, QString::fromLatin1(top.type), top.size});
    }
    if (!KnownBrands.contains(m_structure.majorBrand))
        return problem(QT_TRANSLATE_NOOP("ComposeHeif", "The HEIF's brand is not one of an image"));
    // Major brand, then the 32-bit minor version as two 16-bit halves, then the kept compatible
    // brands.
    QByteArray brands = m_structure.majorBrand + BigEndian16(m_structure.minorVersion >> 16)
        + BigEndian16(m_structure.minorVersion & 0xFFFF);
    for (const QByteArray &brand : m_structure.compatibleBrands) {
        if (KnownBrands.contains(brand))
            brands.append(brand);
    }
    const QByteArray ftyp = box("ftyp", brands);
    qsizetype mdatSize = 0;
    for (const IsoBmffItem *kept : std::as_const(m_items)) {
        for (const ByteExtent &extent : kept->extents)
            mdatSize += kept->constructionMethod == 0 ? extent.size : 0;
    }
    // meta's size does not depend on mdatStart, since every offset takes 4 bytes, so a pass at 0
    // measures it; the mdat's data then begins after ftyp, meta and the 8-byte mdat header.
    // Example: ftyp 24 and meta 300 bytes give 332.
    const QByteArray described = meta(ftyp.size() + meta(0).size() + 8);
    // Keeps the whole copy within 32 bits, so every offset and the mdat size fit their 4-byte
    // fields.
    if (ftyp.size() + described.size() + 8 + mdatSize > qsizetype(0xFFFFFFFF))
        return problem(QT_TRANSLATE_NOOP("ComposeHeif", "The HEIF is too large for this program's copy"));
    m_cleaned.bytes.append(ftyp);
    m_cleaned.bytes.append(described);
    QByteArray mdat;
    AppendBigEndian32(mdat, quint32(8 + mdatSize));
    m_cleaned.bytes.append(mdat.append("mdat"));
    // This order matches the layout meta used, so the offsets it wrote point at these bytes.
    for (const IsoBmffItem *kept : std::as_const(m_items)) {
        for (const ByteExtent &extent : kept->extents) {
            if (kept->constructionMethod == 0)
                m_cleaned.bytes.appendSpan(m_file.sliced(extent.offset, extent.size));
        }
    }
    return {};
}

} // namespace

// structure.heif must be set; compose's message, empty on success, becomes the error.
CleanedImage ComposeHeif(const ImageStructure &structure, QByteArrayView file, const ImageLook &look)
{
    CleanedImage cleaned;
    cleaned.error = HeifComposer(file, *structure.heif, cleaned).compose(look);
    return cleaned;
}
