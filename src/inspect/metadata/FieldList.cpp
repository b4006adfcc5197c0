/*
 * Builds each field's value in its printed form before appending it to the shared list the
 * FieldList refers to. add passes every string through Printed and stops appending once the list
 * holds LargestCount fields. addText, addBinary and the number overload shape their input first,
 * then go through add. Other readers also call Latin and Printed directly.
 */
#include "FieldList.h"

#include "ExifValues.h"

#include <algorithm>

namespace {

// What ExifTool prints as '.': a control character (NUL goes altogether).
bool isUnprintable(char16_t c)
{
    return c < 0x20 || c == 0x7F;
}

} // namespace

void FieldList::add(const QString &group, const QString &tag, const QString &value)
{
    // The cap counts the whole shared list, so fields that other readers appended directly also
    // count towards it.
    if (m_fields.size() < LargestCount)
        m_fields.append({group, tag, Printed(value)});
}

void FieldList::addText(const QString &group, const QString &tag, QByteArrayView bytes)
{
    QByteArray printed;
    printed.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\0')
            continue;
        // Bytes of 0x80 and above pass through unchanged and are decoded as UTF-8 below, while a
        // tab becomes '.'.
        printed.append(isUnprintable(quint8(c)) ? '.' : c);
    }
    add(group, tag, QString::fromUtf8(printed));
}

void FieldList::addBinary(const QString &group, const QString &tag, qsizetype size)
{
    add(group, tag, BinaryDataText(size));
}

QString FieldList::PerlNumber(double value)
{
    return QString::fromLatin1(::PerlNumber(value));
}

QString FieldList::Printed(const QString &value)
{
    // Most values are plain text already: shared, not copied.
    const auto unprintable = [](QChar c) { return isUnprintable(c.unicode()); };
    // Only a string with no control character and no trailing space takes this shortcut. A NUL
    // counts as a control character here, so it always takes the long way.
    if (std::none_of(value.cbegin(), value.cend(), unprintable) && !value.endsWith(u' '))
        return value;
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        if (c.unicode() == 0)
            continue;
        text.append(unprintable(c) ? QChar(u'.') : c);
    }
    // Only spaces are trimmed, since a trailing tab or newline has already become '.': "a\tb  "
    // ends as "a.b".
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}

QString FieldList::Latin(QByteArrayView bytes)
{
    // 0x80-0x9F, where Windows Latin 1 differs from ISO Latin 1.
    static const char16_t windows[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                         0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const quint8 byte = quint8(c);
        // Every other byte keeps its own code point, as in ISO Latin 1; byte 0x85, for example,
        // takes windows[5].
        text.append(QChar(byte >= 0x80 && byte < 0xA0 ? windows[byte - 0x80] : char16_t(byte)));
    }
    return text;
}

void FieldList::addWarning(const QString &problem)
{
    if (!problem.isEmpty())
        add(QStringLiteral("ExifTool"), QStringLiteral("Warning"), problem);
}
