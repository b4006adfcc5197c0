/*
 * Reads an IPTC block of datasets into fields named as ExifTool names them. ReadIptcFields steps
 * through the datasets, each a 0x1C byte, record and dataset numbers, and a length. It decodes
 * records 1 and 2 through valueOf by the kind of their known name, and collects them in an
 * IptcFields. That class merges list datasets and, at the end, writes every field to the FieldList
 * under a group numbered by the block. A damaged dataset ends the walk with a problem returned to
 * the caller, and the datasets before it are kept.
 */
#include "IptcReader.h"

#include "ExifToolNames.h"
#include "FieldList.h"
#include "image/ByteCursor.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QString iptcDate(QString value)
{
    // The separators between year, month and day, whatever they are, become ':'; a value that does
    // not end in this pattern is left as it is.
    static const QRegularExpression pattern(QStringLiteral("(\\d{4})[^\\d]*(\\d{2})[^\\d]*(\\d{2})$"));
    return value.replace(pattern, QStringLiteral("\\1:\\2:\\3"));
}

QString iptcTime(QString value)
{
    // Spaces turn into ':' first. Then a six-digit clock at the start gains colons and a +hhmm or
    // -hhmm zone at the end gains one, so "101530+0200" gives "10:15:30+02:00".
    static const QRegularExpression clock(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2})"));
    static const QRegularExpression zone(QStringLiteral("([+-]\\d{2})(\\d{2})\\s*$"));
    value.replace(u' ', u':');
    value.replace(clock, QStringLiteral("\\1:\\2:\\3"));
    value.replace(zone, QStringLiteral("\\1:\\2"));
    return value;
}

QString textOf(QByteArrayView bytes, bool utf8)
{
    // Only trailing NULs are dropped here; control characters are left for Printed in
    // FieldList::add.
    while (!bytes.isEmpty() && bytes.back() == '\0')
        bytes.chop(1);
    return utf8 ? QString::fromUtf8(bytes) : FieldList::Latin(bytes);
}

QString valueOf(const NumberedName *name, QByteArrayView data, bool utf8)
{
    const char kind = name ? name->kind : 's';
    // Known numeric kinds are read as a big-endian unsigned number, and so is an unknown dataset
    // of 1, 2 or 4 bytes with any byte of 8 or less; bytes 00 02 give "2".
    if (kind == 'i' || kind == '1' || kind == '2' || kind == '4'
        || (!name && data.size() <= 4 && data.size() != 3
            && std::any_of(data.begin(), data.end(), [](char c) { return quint8(c) <= 8; }))) {
        // More than 8 bytes would not fit the 64-bit number, so they are shown as Latin-1 text.
        if (data.size() > 8)
            return QString::fromLatin1(data);
        quint64 number = 0;
        for (const char c : data)
            number = number << 8 | quint8(c);
        return QString::number(number);
    }
    if (kind == 'b')
        return QStringLiteral("(Binary data %1 bytes, use -b option to extract)").arg(data.size());
    if (kind == 'D')
        return iptcDate(textOf(data, utf8));
    if (kind == 'T')
        return iptcTime(textOf(data, utf8));
    return textOf(data, utf8);
}

// Repeated datasets of a list (Keywords) gather into one field at the place
// of the first; others stay fields of their own.
class IptcFields
{
public:
    void add(const QString &tag, const QString &value, bool list)
    {
        // Only list datasets use the index, which maps a tag to its place in m_tags and m_values.
        auto at = list ? m_index.constFind(tag) : m_index.constEnd();
        if (m_tags.size() >= FieldList::LargestCount)
            return;
        if (!list) {
            m_tags.append(tag);
            m_values.append(QStringList{value});
            return;
        }
        if (at == m_index.constEnd()) {
            at = m_index.insert(tag, m_tags.size());
            m_tags.append(tag);
            m_values.append(QStringList());
        }
        // Repeats of a list tag keep the place of its first dataset, and each one adds a value, up
        // to LargestCount per tag.
        if (m_values[*at].size() < FieldList::LargestCount)
            m_values[*at].append(value);
    }

    void writeTo(FieldList &fields, const QString &group) const
    {
        for (qsizetype i = 0; i < m_tags.size(); ++i)
            fields.add(group, m_tags.at(i), m_values.at(i).join(QStringLiteral(", ")));
    }

private:
    QStringList m_tags;
    QList<QStringList> m_values;
    QHash<QString, qsizetype> m_index;
};

} // namespace

QString ReadIptcFields(QByteArrayView iptc, int blockNumber, QList<MetadataField> &fields)
{
    FieldList out(fields);
    IptcFields found;
    ByteCursor cursor(iptc);
    QString problem;
    bool utf8 = false;
    // Ends at a byte other than 0x1C, or when fewer than 5 bytes remain for marker, record,
    // dataset and 16-bit length.
    while (cursor.remaining() >= 5 && cursor.peek() == quint8(0x1C)) {
        const qsizetype start = cursor.offset();
        (void)cursor.skip(1);
        const quint8 record = *cursor.byte();
        const quint8 dataset = *cursor.byte();
        qsizetype length = *cursor.bigEndian16();
        // With the high bit set, for instance 0x8002, the next 2 bytes give the length; more than
        // 4 such bytes is treated as damage.
        if (length & 0x8000) {
            // An extended length: the next (length & 0x7FFF) bytes hold it.
            const qsizetype digits = length & 0x7FFF;
            const auto bytes = digits <= 4 ? cursor.take(digits) : std::nullopt;
            if (!bytes) {
                problem = QStringLiteral("The IPTC dataset at byte %1 has an invalid extended length").arg(start);
                break;
            }
            length = 0;
            for (const char c : *bytes)
                length = length << 8 | quint8(c);
        }
        const auto data = cursor.take(length);
        if (!data) {
            problem = QStringLiteral("The IPTC dataset at byte %1 claims %2 bytes, but only %3 remain")
                          .arg(start)
                          .arg(length)
                          .arg(cursor.remaining());
            break;
        }
        // The dataset's bytes are already taken, so skipping it keeps the walk aligned.
        if (record != 1 && record != 2)
            continue; // ExifTool names the datasets of these two records only
        const NumberedName *known = FindName(record == 1 ? IptcEnvelopeNames() : IptcApplicationNames(), dataset);
        // The coded character set dataset switches the datasets after it to UTF-8 when it holds
        // the escape sequence checked here; those before it stay Latin.
        if (record == 1 && dataset == 90)
            utf8 = data->contains("\x1B%G");
        // An unknown dataset 0x50 of record 2, for example, is named "ApplicationRecord_0x0050".
        const QString tag = known
            ? QString::fromLatin1(known->name)
            : QStringLiteral("%1_0x%2")
                  .arg(record == 1 ? QStringLiteral("EnvelopeRecord") : QStringLiteral("ApplicationRecord"))
                  .arg(dataset, 4, 16, QChar(u'0'));
        found.add(tag, valueOf(known, *data, utf8), known && known->list);
    }
    // Block 1, or a number of 0 or less, gives the group "IPTC", and block 2 gives "IPTC2".
    found.writeTo(out, blockNumber <= 1 ? QStringLiteral("IPTC") : QStringLiteral("IPTC%1").arg(blockNumber));
    return problem;
}
