/*
 * Reads an ICC profile into fields. ReadIccFields checks the declared size and the tag table,
 * reads the 128-byte header through readHeader, then walks the table. It gives each tag's bytes to
 * readTag, which picks a decoder by the tag's signature or by the type code in its first four
 * bytes. Tag names come from a lookup built once from IccTagNames, with "ICC_" plus the signature
 * for unknown ones. The helpers code, fixedNumbers and date turn raw bytes into printed strings,
 * and everything appends through one FieldList.
 */
#include "IccFields.h"

#include "ExifToolNames.h"
#include "FieldList.h"
#include "NumberAt.h"

#include <QHash>

#include <cmath>

namespace {

const QString Header = QStringLiteral("ICC-header");
const QString Profile = QStringLiteral("ICC_Profile");
// Caps both the profile's tag count and the records read from one multi-localized tag.
constexpr quint32 LargestTagCount = 0x100; // as ExifTool reads

// A four-character code as ExifTool prints it, trailing spaces dropped.
QString code(QByteArrayView data, qsizetype at)
{
    // A code past the data's end gives an empty string. Trailing spaces survive here and are
    // dropped later by FieldList::add through Printed.
    if (at + 4 > data.size())
        return {};
    return QString::fromLatin1(data.sliced(at, 4));
}

// s15Fixed16 and u16Fixed16 numbers, rounded as ExifTool rounds them.
QString fixedNumbers(QByteArrayView data, qsizetype at, qsizetype count, bool isSigned)
{
    QStringList numbers;
    // Stops at the end of the data, so a short tag gives fewer numbers rather than reading past
    // it.
    for (qsizetype i = 0; i < count && at + 4 * (i + 1) <= data.size(); ++i) {
        const quint32 raw = U32At(data, at + 4 * i);
        const double value = (isSigned ? double(qint32(raw)) : double(raw)) / 65536.0;
        // Rounded to five decimals: raw 0x0000F6D6 is 63190 / 65536 = 0.964202..., printed as
        // 0.9642, and signed raw 0xFFFF0000 gives -1.
        numbers.append(FieldList::PerlNumber(std::round(value * 1e5) / 1e5));
    }
    return numbers.join(u' ');
}

QString date(QByteArrayView data, qsizetype at)
{
    // Six 16-bit values, year to second, each zero-padded, so 9, 5 and 0 for the clock print as
    // "09:05:00".
    return QString::asprintf("%.4d:%.2d:%.2d %.2d:%.2d:%.2d", U16At(data, at), U16At(data, at + 2), U16At(data, at + 4),
                             U16At(data, at + 6), U16At(data, at + 8), U16At(data, at + 10));
}

void readHeader(QByteArrayView profile, FieldList &out)
{
    out.add(Header, QStringLiteral("ProfileCMMType"), code(profile, 4));
    out.add(Header, QStringLiteral("ProfileVersion"), QString::number(U16At(profile, 8)));
    out.add(Header, QStringLiteral("ProfileClass"), code(profile, 12));
    out.add(Header, QStringLiteral("ColorSpaceData"), code(profile, 16));
    out.add(Header, QStringLiteral("ProfileConnectionSpace"), code(profile, 20));
    out.add(Header, QStringLiteral("ProfileDateTime"), date(profile, 24));
    out.add(Header, QStringLiteral("ProfileFileSignature"), code(profile, 36));
    out.add(Header, QStringLiteral("PrimaryPlatform"), code(profile, 40));
    out.add(Header, QStringLiteral("CMMFlags"), QString::number(U32At(profile, 44)));
    out.add(Header, QStringLiteral("DeviceManufacturer"), code(profile, 48));
    out.add(Header, QStringLiteral("DeviceModel"), code(profile, 52));
    out.add(Header, QStringLiteral("DeviceAttributes"),
            QStringLiteral("%1 %2").arg(U32At(profile, 56)).arg(U32At(profile, 60)));
    out.add(Header, QStringLiteral("RenderingIntent"), QString::number(U32At(profile, 64)));
    out.add(Header, QStringLiteral("ConnectionSpaceIlluminant"), fixedNumbers(profile, 68, 3, true));
    out.add(Header, QStringLiteral("ProfileCreator"), code(profile, 80));
    // All header offsets, up to ProfileID's last byte at 99, lie inside the 132 bytes
    // ReadIccFields has already required.
    QStringList id;
    for (qsizetype i = 84; i < 100; ++i)
        id.append(QString::number(quint8(profile.at(i))));
    out.add(Header, QStringLiteral("ProfileID"), id.join(u' '));
}

const QHash<QString, QString> &tagNames()
{
    // Built on the first call and kept for the rest of the run.
    static const QHash<QString, QString> names = NameLookup(IccTagNames());
    return names;
}

// multiLocalizedUnicodeType: one field a language, en-US under the plain name.
void readLocalized(QByteArrayView data, const QString &name, FieldList &out)
{
    // Needs 16 bytes of type, reserved word, record count and record size, plus at least one
    // 12-byte record.
    if (data.size() < 28)
        return;
    const quint32 count = U32At(data, 8);
    const quint32 recordSize = U32At(data, 12);
    // A record needs at least its language, length and offset words; a larger record size just
    // steps over extra bytes.
    if (recordSize < 12)
        return;
    for (quint32 i = 0; i < count && i < LargestTagCount; ++i) {
        const qsizetype record = 16 + qsizetype(i) * recordSize;
        if (record + qsizetype(recordSize) > data.size())
            return;
        QString lang = QString::fromLatin1(data.sliced(record, 4));
        // A code such as "enUS" becomes "en-US". One without letters in those places keeps its raw
        // form and, lacking a dash, takes the plain name.
        if (lang.size() == 4 && lang.at(0).isLetter() && lang.at(2).isLetter())
            lang = lang.left(2).toLower() + u'-' + lang.mid(2).toUpper();
        const qsizetype length = U32At(data, record + 4);
        // The string's offset counts from the start of the tag, not from the record.
        const qsizetype at = U32At(data, record + 8);
        if (at + length > data.size())
            return;
        const QByteArrayView utf16 = data.sliced(at, length);
        QString text;
        for (qsizetype c = 0; c + 1 < utf16.size(); c += 2)
            text.append(QChar(char16_t(quint8(utf16.at(c)) << 8 | quint8(utf16.at(c + 1)))));
        // A de-DE record of "ProfileDescription", for example, becomes "ProfileDescription-de-DE",
        // while en-US keeps the plain name.
        out.add(Profile, lang == QLatin1String("en-US") || !lang.contains(u'-') ? name : name + u'-' + lang, text);
    }
}

void readTag(QByteArrayView data, const QString &signature, const QString &name, FieldList &out)
{
    // A tag under 8 bytes gets the type "err ", which matches no branch, so it is shown by its
    // size.
    const QByteArrayView type = data.size() >= 8 ? data.first(4) : QByteArrayView("err ");
    // view and meas are chosen by the tag's signature and need 36 bytes; every other branch goes
    // by the type code.
    if (signature == QLatin1String("view") && data.size() >= 36) {
        const QString group = QStringLiteral("ICC-view");
        out.add(group, QStringLiteral("ViewingCondIlluminant"), fixedNumbers(data, 8, 3, true));
        out.add(group, QStringLiteral("ViewingCondSurround"), fixedNumbers(data, 20, 3, true));
        out.add(group, QStringLiteral("ViewingCondIlluminantType"), QString::number(U32At(data, 32)));
    } else if (signature == QLatin1String("meas") && data.size() >= 36) {
        const QString group = QStringLiteral("ICC-meas");
        out.add(group, QStringLiteral("MeasurementObserver"), QString::number(U32At(data, 8)));
        out.add(group, QStringLiteral("MeasurementBacking"), fixedNumbers(data, 12, 3, true));
        out.add(group, QStringLiteral("MeasurementGeometry"), QString::number(U32At(data, 24)));
        out.add(group, QStringLiteral("MeasurementFlare"), fixedNumbers(data, 28, 1, false));
        out.add(group, QStringLiteral("MeasurementIlluminant"), QString::number(U32At(data, 32)));
    } else if (type == "mluc") {
        readLocalized(data, name, out);
    } else if (type == "desc" && data.size() >= 12 && data.size() >= 12 + qsizetype(U32At(data, 8))) {
        QByteArrayView text = data.sliced(12, U32At(data, 8));
        if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
            text.truncate(nul);
        out.addText(Profile, name, text);
    } else if (type == "text") {
        out.addText(Profile, name, data.sliced(8));
    } else if (type == "sig " && data.size() >= 12) {
        out.add(Profile, name, code(data, 8));
    } else if (type == "XYZ ") {
        QStringList values;
        // An XYZ tag may hold several 12-byte triples after its 8-byte start; each prints as a
        // group, and the groups are joined by ", ".
        for (qsizetype at = 8; at + 12 <= data.size(); at += 12)
            values.append(fixedNumbers(data, at, 3, true));
        out.add(Profile, name, values.join(QStringLiteral(", ")));
    } else if (type == "dtim" && data.size() >= 20) {
        out.add(Profile, name, date(data, 8));
    } else {
        // Curves, tables, any other type, and tags too short for their type are shown only by
        // their size.
        out.addBinary(Profile, name, data.size());
    }
}

} // namespace

QString ReadIccFields(QByteArrayView profile, QList<MetadataField> &fields)
{
    FieldList out(fields);
    const quint32 declared = U32At(profile, 0);
    // 132 bytes hold the 128-byte header and the tag count. The declared size may be smaller than
    // the bytes given, which are then cut to it, but never larger.
    if (profile.size() < 132 || declared < 128 || declared > profile.size())
        return QStringLiteral("The ICC profile is cut short");
    profile.truncate(declared);
    const quint32 count = U32At(profile, 128);
    // Each table entry is 12 bytes from byte 132 on, so 10 tags need 252 bytes. A count of 0, or
    // of 256 and up, is rejected before any field is added.
    if (count < 1 || count >= LargestTagCount || qsizetype(count) * 12 + 132 > profile.size())
        return QStringLiteral("The ICC profile's tag table (%1 tags) is damaged").arg(count);
    readHeader(profile, out);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = 132 + qsizetype(i) * 12;
        const QString signature = code(profile, entry);
        const qsizetype offset = U32At(profile, entry + 4);
        const qsizetype size = U32At(profile, entry + 8);
        // Returning here keeps the header fields and the tags read before this entry.
        if (offset + size > profile.size())
            return QStringLiteral("The ICC profile's tag table runs past its end");
        const QString name = tagNames().value(signature, QStringLiteral("ICC_") + signature);
        readTag(profile.sliced(offset, size), signature, name, out);
    }
    return {};
}
