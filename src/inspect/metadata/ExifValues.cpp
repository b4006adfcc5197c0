/*
 * Turns the bytes of one TIFF entry into the text ExifTool prints for it with -n. ExifValueText
 * hands the entry to convertedText, which picks a conversion; most conversions start from
 * plainText, which cuts strings at their first NUL, keeps undefined bytes as they are, and reads
 * numbers through numbers and numberAt, joining them with spaces. PrintedText then finishes the
 * text for display. Numbers are written by roundedNumber with std::to_chars: 15 significant digits
 * for PerlNumber and 10 for rationals.
 */
#include "ExifValues.h"

#include "image/TiffCursor.h"

#include <QByteArrayList>
#include <QRegularExpression>
#include <QSet>

#include <charconv>
#include <cmath>
#include <cstring>

// Every number is written and parsed without the C locale, which the
// application sets from the environment (a decimal comma would break them).
namespace {

// Uses to_chars in general format, which drops trailing zeros, so 1/3 at 10 digits gives
// "0.3333333333" and 300/100 gives "3". The 64-byte buffer holds any double at these precisions.
QByteArray roundedNumber(double value, int digits)
{
    // NaN and the infinities are spelled out here rather than left to to_chars, which would write
    // them in lower case.
    if (std::isnan(value))
        return QByteArrayLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QByteArrayLiteral("-Inf") : QByteArrayLiteral("Inf");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return QByteArray(buffer, result.ptr - buffer);
}

// Perl's reading of a string as a number: its leading numeric part, else 0.
double perlNumify(QByteArrayView text)
{
    // from_chars accepts no leading white space and no plus sign, so both are consumed here first.
    // For example, " -2.5abc" gives -2.5 and "abc" gives 0; a range error also leaves 0.
    qsizetype start = 0;
    while (start < text.size() && QChar::isSpace(uchar(text.at(start))))
        ++start;
    bool negative = false;
    if (start < text.size() && (text.at(start) == '+' || text.at(start) == '-')) {
        negative = text.at(start) == '-';
        ++start;
    }
    double value = 0;
    const char *first = text.data() + start;
    const auto result = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc())
        value = 0;
    return negative ? -value : value;
}

bool isPerlFloat(QByteArrayView text)
{
    // The whole text must be one number. The lookahead needs a digit or a dot followed by a digit,
    // so "." and "1e" fail while "1e5" and "-.5" pass.
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?(?=\d|\.\d)\d*(\.\d*)?([Ee]([+-]?\d+))?$)"));
    return pattern.match(QString::fromLatin1(text)).hasMatch();
}

QByteArray rational(qint64 numerator, qint64 denominator)
{
    // A zero denominator gives "inf" for any non-zero numerator, negative ones included, and
    // "undef" for 0/0. degrees looks for both words.
    if (denominator == 0)
        return numerator != 0 ? QByteArrayLiteral("inf") : QByteArrayLiteral("undef");
    return roundedNumber(double(numerator) / double(denominator), 10);
}

QByteArray numberAt(const TiffCursor &value, qint64 at, quint16 type)
{
    // The cases are the TIFF field types. The signed types reinterpret the unsigned bits by a
    // cast, and the reads are dereferenced directly, so callers must keep at plus the type's size
    // inside the value, as numbers does. ASCII and undefined types return empty.
    switch (type) {
    case 1:
        return QByteArray::number(*value.u8(at));
    case 6:
        return QByteArray::number(qint8(*value.u8(at)));
    case 3:
        return QByteArray::number(*value.u16(at));
    case 8:
        return QByteArray::number(qint16(*value.u16(at)));
    case 4:
    case 13:
        return QByteArray::number(*value.u32(at));
    case 9:
        return QByteArray::number(qint32(*value.u32(at)));
    case 5:
        return rational(*value.u32(at), *value.u32(at + 4));
    case 10:
        return rational(qint32(*value.u32(at)), qint32(*value.u32(at + 4)));
    case 11: {
        const quint32 bits = *value.u32(at);
        float number = 0;
        // Copies the bits into a float to read them as IEEE single precision. For example, 0.1f
        // then prints as 0.100000001490116.
        std::memcpy(&number, &bits, sizeof number);
        return PerlNumber(double(number));
    }
    case 12: {
        const quint64 bits = *value.u64(at);
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        return PerlNumber(number);
    }
    default:
        return {};
    }
}

// The numbers of a numeric entry, read as `type`.
QByteArrayList numbers(const TiffEntry &entry, quint16 type, bool littleEndian)
{
    QByteArrayList list;
    const int size = TiffTypeSize(type);
    if (size == 0)
        return list;
    const TiffCursor value(entry.bytes, littleEndian);
    // Trailing bytes too few for a whole value are ignored; seven bytes read as type 3 give three
    // numbers.
    for (qint64 at = 0; at + size <= value.size(); at += size)
        list.append(numberAt(value, at, type));
    return list;
}

QByteArray truncatedAtNul(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return (nul < 0 ? bytes : bytes.first(nul)).toByteArray();
}

// The value as ExifTool reads it before any conversion.
QByteArray plainText(const TiffEntry &entry, bool littleEndian)
{
    if (entry.type == 2)
        return truncatedAtNul(entry.bytes);
    if (entry.type == 7)
        return entry.bytes.toByteArray();
    // Numbers are joined with spaces, so a SHORT entry holding 1 and 2 gives "1 2".
    return numbers(entry, entry.type, littleEndian).join(' ');
}

QByteArray trimmedEnd(QByteArray text, const char *characters)
{
    qsizetype end = text.size();
    // When one of `characters` is a NUL byte, strchr finds the string's own terminator and reports
    // a match. The second test keeps NUL bytes from being trimmed for that reason.
    while (end > 0 && std::strchr(characters, text.at(end - 1)) != nullptr && text.at(end - 1) != '\0')
        --end;
    text.truncate(end);
    return text;
}

// UTF-16 (or Windows' UCS-2) as UTF-8. A byte order mark decides the order;
// without one, `guessOrder` lets the bytes decide as ExifTool does: the byte
// with more distinct values is the low one.
QByteArray utf16Text(QByteArrayView bytes, bool littleEndian, bool guessOrder)
{
    // FE FF marks big-endian and FF FE marks little-endian. The mark is dropped and settles the
    // order, so no guess is made.
    if (bytes.size() >= 2
        && ((uchar(bytes.at(0)) == 0xfe && uchar(bytes.at(1)) == 0xff)
            || (uchar(bytes.at(0)) == 0xff && uchar(bytes.at(1)) == 0xfe))) {
        littleEndian = uchar(bytes.at(0)) == 0xff;
        bytes = bytes.sliced(2);
        guessOrder = false;
    }
    const TiffCursor cursor(bytes, littleEndian);
    QList<char16_t> units;
    // An odd last byte is ignored.
    for (qint64 at = 0; at + 2 <= cursor.size(); at += 2)
        units.append(*cursor.u16(at));
    if (guessOrder) {
        QSet<int> high;
        QSet<int> low;
        int zeroHigh = 0;
        int zeroLow = 0;
        for (char16_t unit : std::as_const(units)) {
            high.insert(unit >> 8);
            low.insert(unit & 0xff);
            zeroHigh += (unit & 0xff00) == 0;
            zeroLow += (unit & 0x00ff) == 0;
        }
        // Bytes 41 00 42 00 read big-endian give units 0x4100 and 0x4200. That is two distinct
        // high bytes against one low byte, so each unit is swapped, giving "AB". On a tie, more
        // zero low bytes than zero high bytes also causes a swap.
        if (high.size() > low.size() || (high.size() == low.size() && zeroLow > zeroHigh)) {
            for (char16_t &unit : units)
                unit = char16_t((unit >> 8) | (unit << 8));
        }
    }
    return QString::fromUtf16(units.constData(), units.size()).toUtf8();
}

// True when every byte from `start` on is a NUL or a space.
bool blankFrom(const QByteArray &code, qsizetype start)
{
    // An empty range counts as blank.
    for (qsizetype i = start; i < code.size(); ++i) {
        if (code.at(i) != '\0' && code.at(i) != ' ')
            return false;
    }
    return true;
}

// An 8-byte character code ("ASCII", "UNICODE", "JIS" or none), then text.
QByteArray exifText(const QByteArray &value, bool littleEndian)
{
    // A value shorter than the code is returned as it is, without trimming.
    if (value.size() < 8)
        return value;
    const QByteArray code = value.first(8);
    const QByteArray text = value.sliced(8);
    // After "ASCII" only the remaining three bytes must be blank. A NUL in the first byte checked
    // is enough by itself, even when later bytes are not blank.
    const qsizetype start = code.startsWith("ASCII") ? 5 : 0;
    const bool blank = code.at(start) == '\0' || blankFrom(code, start);
    QByteArray result;
    if (blank)
        result = truncatedAtNul(text);
    else if (code.startsWith("UNICODE") && (code.at(7) == '\0' || code.at(7) == ' '))
        result = utf16Text(text, littleEndian, true);
    else if (code.startsWith("JIS") && blankFrom(code, 3))
        result = text; // JIS text stays as its bytes
    else
        result = value;
    return trimmedEnd(result, " ");
}

// Photographer's notice, a NUL, then the editor's: one line each.
QByteArray copyrightText(QByteArray value)
{
    // For example, "Me  \0Ed \0" becomes "Me\nEd". The spaces before each NUL are dropped, and a
    // lone notice such as "Me\0" becomes "Me" once the trailing line break is chopped.
    qsizetype nul = value.indexOf('\0');
    if (nul >= 0) {
        qsizetype start = nul;
        while (start > 0 && value.at(start - 1) == ' ')
            --start;
        value.replace(start, nul + 1 - start, "\n");
        nul = value.indexOf('\0', start + 1);
        if (nul >= 0) {
            qsizetype end = nul;
            // Stops after the line break, so trimming never removes it.
            while (end > start + 1 && value.at(end - 1) == ' ')
                --end;
            value.truncate(end);
        }
    }
    if (value.endsWith('\n'))
        value.chop(1);
    return value;
}

QByteArray cfaPattern(QByteArray value, bool littleEndian)
{
    static const QRegularExpression digits(QStringLiteral("^[0-6]+$"));
    // A pattern written as the digits "0" to "6" is turned into those byte values before it is
    // read.
    if (digits.match(QString::fromLatin1(value)).hasMatch()) {
        for (char &cell : value)
            cell = char(cell - '0');
    }
    if (value.size() < 4)
        return value;
    const TiffCursor cursor(value, littleEndian);
    qint64 columns = *cursor.u16(0);
    qint64 rows = *cursor.u16(2);
    const qint64 available = 2 + value.size() - 4;
    // When columns × rows cells do not fit in the bytes after the 4-byte header, the dimensions
    // are tried byte-swapped. For example, 00 02 00 02 read as little-endian gives 512 × 512,
    // which does not fit in four cells, so 2 × 2 is used. Every byte after the header is listed,
    // whatever the dimensions say.
    if (2 + columns * rows > available) {
        const qint64 swappedColumns = ((columns & 0xff) << 8) | (columns >> 8);
        const qint64 swappedRows = ((rows & 0xff) << 8) | (rows >> 8);
        if (available >= 2 + swappedColumns * swappedRows) {
            columns = swappedColumns;
            rows = swappedRows;
        }
    }
    QByteArrayList list{QByteArray::number(columns), QByteArray::number(rows)};
    for (qsizetype i = 4; i < value.size(); ++i)
        list.append(QByteArray::number(uchar(value.at(i))));
    return list.join(' ');
}

QList<double> numbersIn(const QByteArray &text)
{
    // Unlike isPerlFloat, an exponent here needs a sign, so "1e5" yields 1 and 5, while "1e+5"
    // yields 100000.
    static const QRegularExpression number(QStringLiteral(R"([+-]?(?=\d|\.\d)\d*(?:\.\d*)?(?:[Ee][+-]\d+)?)"));
    QList<double> found;
    auto matches = number.globalMatch(QString::fromLatin1(text));
    while (matches.hasNext())
        found.append(perlNumify(matches.next().captured().toLatin1()));
    return found;
}

QByteArray degrees(const QByteArray &text)
{
    static const QRegularExpression invalid(QStringLiteral(R"(\b(inf|undef)\b)"));
    if (invalid.match(QString::fromLatin1(text)).hasMatch())
        return {};
    const QList<double> parts = numbersIn(text);
    if (parts.isEmpty())
        return {};
    // Missing minutes or seconds count as 0, and the sign of the total is dropped. For example,
    // "51 30 26" gives 51.5072222222222.
    double value = parts.at(0) + (parts.value(1) + parts.value(2) / 60) / 60;
    if (value < 0)
        value = -value;
    return PerlNumber(value);
}

QByteArray timeStamp(const QByteArray &text)
{
    const QByteArrayList parts = text.simplified().split(' ');
    // For example, "12 5 3" gives 43503 seconds. The sum is converted back to 12 hours, 5 minutes
    // and 3 seconds, and printed as "12:05:03".
    double seconds = (perlNumify(parts.value(0)) * 60 + perlNumify(parts.value(1))) * 60 + perlNumify(parts.value(2));
    // A non-finite or huge total is returned unchanged, which keeps the qint64 casts below in
    // range.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e15)
        return text;
    qint64 hours = qint64(seconds / 3600);
    seconds -= double(hours) * 3600;
    qint64 minutes = qint64(seconds / 60);
    seconds -= double(minutes) * 60;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(seconds), std::chars_format::fixed, 9);
    QByteArray second(buffer, result.ptr - buffer);
    // Pads to two integer digits plus the nine decimals, with the minus sign counted, as in
    // "03.000000000".
    second = second.rightJustified(seconds < 0 ? 11 : 12, '0');
    if (seconds < 0)
        second.prepend('-');
    // When the floating remainder comes out at 60 or more, the seconds become "00" and a minute is
    // carried, and from that a possible hour.
    if (seconds >= 60) {
        second = "00";
        if (++minutes >= 60) {
            minutes -= 60;
            ++hours;
        }
    } else {
        // Strips trailing zeros and then a bare dot, so "30.500000000" becomes "30.5" and
        // "00.000000000" becomes "00".
        qsizetype end = second.size();
        while (end > 0 && second.at(end - 1) == '0')
            --end;
        if (end < second.size() && end > 0 && second.at(end - 1) == '.')
            --end;
        second.truncate(end);
    }
    const auto twoDigits = [](qint64 part) {
        return part < 0 ? '-' + QByteArray::number(-part).rightJustified(2, '0')
                        : QByteArray::number(part).rightJustified(2, '0');
    };
    return twoDigits(hours) + ':' + twoDigits(minutes) + ':' + second;
}

QByteArray dateStamp(QByteArray text)
{
    while (text.endsWith('\0'))
        text.chop(1);
    // Only the last four, two and two digits at the end of the text are rewritten; anything before
    // them stays. Separators may be absent, so both "2021/03/04" and "20210304" become
    // "2021:03:04". Without a match the text is unchanged.
    static const QRegularExpression date(QStringLiteral(R"(([0-9]{4})[^0-9]*([0-9]{2})[^0-9]*([0-9]{2})$)"));
    QString latin = QString::fromLatin1(text);
    const QRegularExpressionMatch match = date.match(latin);
    if (match.hasMatch())
        latin.replace(match.capturedStart(), match.capturedLength(),
                      match.captured(1) + u':' + match.captured(2) + u':' + match.captured(3));
    return latin.toLatin1();
}

QByteArray apexShutter(const QByteArray &text)
{
    // Several space-joined values fail isPerlFloat and give "0". So does a value of 100 or more in
    // magnitude; 6 gives 0.015625.
    if (!isPerlFloat(text))
        return QByteArrayLiteral("0");
    const double value = perlNumify(text);
    return std::abs(value) < 100 ? PerlNumber(std::pow(2.0, -value)) : QByteArrayLiteral("0");
}

QByteArray offsets(const TiffEntry &entry, bool littleEndian, qint64 filePosition)
{
    // Only SHORT, LONG and IFD types are shifted. For example, a ThumbnailOffset of 1234 in a
    // structure starting at byte 12 of its file prints as 1246.
    if (entry.type != 3 && entry.type != 4 && entry.type != 13)
        return plainText(entry, littleEndian);
    QByteArrayList list = numbers(entry, entry.type, littleEndian);
    for (QByteArray &number : list)
        number = QByteArray::number(number.toLongLong() + filePosition);
    return list.join(' ');
}

QByteArray convertedText(const TiffEntry &entry, ExifConversion conversion, bool littleEndian, qint64 filePosition)
{
    const QByteArray raw = entry.bytes.toByteArray();
    switch (conversion) {
    case ExifConversion::Plain:
        return plainText(entry, littleEndian);
    case ExifConversion::TrimWhitespace:
        return trimmedEnd(plainText(entry, littleEndian), " \t\n\r\f\v");
    case ExifConversion::Offset:
        return offsets(entry, littleEndian, filePosition);
    case ExifConversion::Binary:
    case ExifConversion::Block:
        // Counts the size of the plain text, so an ASCII value counts only up to its first NUL.
        return BinaryDataText(plainText(entry, littleEndian).size()).toUtf8();
    case ExifConversion::Copyright:
        return copyrightText(raw);
    case ExifConversion::Bytes:
        return numbers(entry, 1, littleEndian).join(' ');
    case ExifConversion::ByteNumber:
        return raw.size() == 1 ? QByteArray::number(uchar(raw.at(0))) : plainText(entry, littleEndian);
    case ExifConversion::SignedRational:
        // Unsigned rationals are read as signed; other types are read as stored.
        return numbers(entry, entry.type == 5 ? 10 : entry.type, littleEndian).join(' ');
    case ExifConversion::ApexShutter:
        return apexShutter(numbers(entry, entry.type == 5 ? 10 : entry.type, littleEndian).join(' '));
    case ExifConversion::ApexAperture:
        // perlNumify takes only the leading number of several. For example, 5 gives 2^2.5 =
        // 5.65685424949238.
        return PerlNumber(std::pow(2.0, perlNumify(plainText(entry, littleEndian)) / 2));
    case ExifConversion::ExifText:
        return exifText(raw, littleEndian);
    case ExifConversion::Ucs2:
        // Always little-endian with no guessing; only a byte order mark can change the order.
        return utf16Text(raw, true, false);
    case ExifConversion::CfaPattern:
        return cfaPattern(raw, littleEndian);
    case ExifConversion::Degrees:
        return degrees(plainText(entry, littleEndian));
    case ExifConversion::TimeStamp:
        return timeStamp(plainText(entry, littleEndian));
    case ExifConversion::DateStamp:
        return dateStamp(raw);
    }
    // Reached only by a value outside the named conversions.
    return plainText(entry, littleEndian);
}

} // namespace

QByteArray PerlNumber(double value)
{
    return roundedNumber(value, 15);
}

QString ExifValueText(const TiffEntry &entry, ExifConversion conversion, bool littleEndian, qint64 filePosition)
{
    return PrintedText(convertedText(entry, conversion, littleEndian, filePosition));
}

QString BinaryDataText(qint64 size)
{
    return QStringLiteral("(Binary data %1 bytes, use -b option to extract)").arg(size);
}

QString PrintedText(QByteArray value)
{
    value.removeIf([](char c) { return c == '\0'; });
    for (char &c : value) {
        if ((uchar(c) >= 0x01 && uchar(c) <= 0x1f) || uchar(c) == 0x7f)
            c = '.';
    }
    return QString::fromUtf8(trimmedEnd(value, " "));
}
