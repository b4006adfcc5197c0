/*
 * Keeps metadata fields as printable text, up to a cap in number, and writes numbers as Perl
 * prints them.
 */
#include "FieldList.h"

#include <cmath>

void FieldList::add(const QString &group, const QString &tag, const QString &value)
{
    // A field past LargestCount is dropped without notice, so the list stops growing there.
    if (m_fields.size() < LargestCount)
        m_fields.append({group, tag, Printed(value)});
}

void FieldList::addBinary(const QString &group, const QString &tag, qsizetype size)
{
    add(group, tag, QStringLiteral("(Binary data %1 bytes, use -b option to extract)").arg(size));
}

QString FieldList::PerlNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    QString text = QString::number(value, 'g', 15);
    // Perl writes at least two exponent digits, as printf does.
    const qsizetype e = text.indexOf(u'e');
    // Only a one-digit exponent leaves three characters from the e, so e+5 becomes e+05.
    if (e >= 0 && (text.size() - e == 3))
        text.insert(e + 2, u'0');
    return text;
}

QString FieldList::Printed(const QString &value)
{
    QString text;
    text.reserve(value.size());
    // NUL characters vanish and other control codes and DEL become dots, so "a\tb\0c  " reads
    // "a.bc" once the trailing spaces go.
    for (const QChar c : value) {
        if (c.unicode() == 0)
            continue;
        text.append(c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u'.') : c);
    }
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}
