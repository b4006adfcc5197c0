#pragma once

// EXIF structures written byte by byte for the EXIF reader's tests: a TIFF
// header and its directories, little-endian, and the JPEG that carries one.

#include "inspect/MetadataRead.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <utility>

namespace ExifStructures {

inline QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray rationals(std::initializer_list<quint32> parts)
{
    QByteArray bytes;
    for (quint32 part : parts)
        bytes += le32(part);
    return bytes;
}

struct Entry
{
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    QByteArray value;
};

// A little-endian TIFF structure: IFD0, then ExifIFD, GPS and IFD1 when they
// have entries, each with its values after it. The pointers between them are
// added here.
inline QByteArray buildTiff(QList<Entry> ifd0, QList<Entry> exif = {}, QList<Entry> gps = {}, QList<Entry> ifd1 = {})
{
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    if (!exif.isEmpty())
        ifd0.append({0x8769, 4, 1, {}});
    if (!gps.isEmpty())
        ifd0.append({0x8825, 4, 1, {}});
    QList<QList<Entry> *> order{&ifd0};
    for (QList<Entry> *ifd : {&exif, &gps, &ifd1}) {
        if (!ifd->isEmpty())
            order.append(ifd);
    }
    // Where each directory starts: its entries, then its values.
    QList<quint32> offsets;
    quint32 position = 8;
    for (QList<Entry> *ifd : std::as_const(order)) {
        offsets.append(position);
        position += 2 + 12 * ifd->size() + 4;
        for (const Entry &entry : std::as_const(*ifd)) {
            if (entry.value.size() > 4)
                position += entry.value.size() + (entry.value.size() & 1);
        }
    }
    const auto offsetOf = [&](QList<Entry> *ifd) { return offsets.at(order.indexOf(ifd)); };
    QByteArray tiff = QByteArray("II*\0", 4) + le32(8);
    for (qsizetype i = 0; i < order.size(); ++i) {
        QList<Entry> &entries = *order.at(i);
        quint32 valuePosition = offsets.at(i) + 2 + 12 * entries.size() + 4;
        QByteArray values;
        tiff += le16(quint16(entries.size()));
        for (Entry &entry : entries) {
            if (entry.tag == 0x8769 && entry.value.isEmpty())
                entry.value = le32(offsetOf(&exif));
            if (entry.tag == 0x8825 && entry.value.isEmpty())
                entry.value = le32(offsetOf(&gps));
            Q_ASSERT(entry.type < 14 && entry.value.size() == qsizetype(sizes[entry.type] * entry.count));
            tiff += le16(entry.tag) + le16(entry.type) + le32(entry.count);
            if (entry.value.size() > 4) {
                tiff += le32(valuePosition + quint32(values.size()));
                values += entry.value;
                if (entry.value.size() & 1)
                    values += '\0';
            } else {
                tiff += entry.value.leftJustified(4, '\0');
            }
        }
        const bool linksIfd1 = i == 0 && !ifd1.isEmpty();
        tiff += le32(linksIfd1 ? offsetOf(&ifd1) : 0) + values;
    }
    return tiff;
}

// Directories laid out one after the other from byte 8, each with its
// values after it. next[i] is the directory the i-th chains to (-1: none);
// each pair of gpsLinks gives a GPS pointer from the first directory to the
// second.
inline QByteArray chainTiff(QList<QList<Entry>> directories, const QList<int> &next,
                            const QList<std::pair<int, int>> &gpsLinks = {})
{
    for (const auto &[from, to] : gpsLinks) {
        Q_UNUSED(to);
        directories[from].append({0x8825, 4, 1, le32(0)});
    }
    QList<quint32> offsets;
    quint32 position = 8;
    for (const QList<Entry> &entries : std::as_const(directories)) {
        offsets.append(position);
        position += 2 + 12 * entries.size() + 4;
        for (const Entry &entry : entries)
            position += entry.value.size() > 4 ? entry.value.size() + (entry.value.size() & 1) : 0;
    }
    for (const auto &[from, to] : gpsLinks)
        directories[from].last().value = le32(offsets.at(to));
    QByteArray tiff = QByteArray("II*\0", 4) + le32(8);
    for (qsizetype i = 0; i < directories.size(); ++i) {
        const QList<Entry> &entries = directories.at(i);
        const quint32 valuePosition = offsets.at(i) + 2 + 12 * entries.size() + 4;
        QByteArray values;
        tiff += le16(quint16(entries.size()));
        for (const Entry &entry : entries) {
            tiff += le16(entry.tag) + le16(entry.type) + le32(entry.count);
            if (entry.value.size() > 4) {
                tiff += le32(valuePosition + quint32(values.size()));
                values += entry.value + QByteArray(entry.value.size() & 1, '\0');
            } else {
                tiff += entry.value.leftJustified(4, '\0');
            }
        }
        tiff += le32(next.at(i) < 0 ? 0 : offsets.at(next.at(i))) + values;
    }
    return tiff;
}

inline QString valueOf(const QList<MetadataField> &fields, const QString &groupAndTag)
{
    for (const MetadataField &field : fields) {
        if (field.group + u':' + field.tag == groupAndTag)
            return field.text();
    }
    return QStringLiteral("<missing>");
}

// A structure that starts right: IFD0 at 8 holding `count` entries from the
// bytes that follow.
inline QByteArray ifd0Of(quint16 count, const QByteArray &rest)
{
    return QByteArray("II*\0", 4) + le32(8) + le16(count) + rest;
}

inline QByteArray entry(quint16 tag, quint16 type, quint32 count, const QByteArray &value)
{
    return le16(tag) + le16(type) + le32(count) + value.leftJustified(4, '\0');
}

// A JPEG that holds nothing but the structure, at byte 12 ("Exif\0\0" after
// the APP1 marker and length), as a camera stores it.
inline QByteArray jpegWith(const QByteArray &tiff)
{
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray length(2, '\0');
    qToBigEndian(quint16(app1.size() + 2), length.data());
    return QByteArray("\xff\xd8\xff\xe1", 4) + length + app1 + QByteArray("\xff\xd9", 2);
}

} // namespace ExifStructures
