/*
 * Decides whether a path's bytes need shell quoting and builds the quoted text. printableLength
 * measures one UTF-8 sequence at a time, or returns 0 for a byte that must be escaped.
 * NeedsShellEscape stops at the first such byte. ShellEscaped walks the bytes the same way,
 * switching between a plain '…' run and a $'…' run of escapes. The QString overload first turns
 * the path into the bytes QFile::encodeName gives.
 */
#include "ShellQuoting.h"

#include <QFile>

namespace {

// Length of the valid, printable UTF-8 sequence at native[at], or 0 when the
// byte there must be escaped (control codes, DEL, C1 codes, invalid bytes).
qsizetype printableLength(const QByteArray &native, qsizetype at)
{
    // Past the end, byte() yields 0, so a sequence cut short fails the continuation test instead
    // of reading beyond the array.
    const auto byte = [&](qsizetype i) { return i < native.size() ? static_cast<unsigned char>(native.at(i)) : 0u; };
    const unsigned lead = byte(at);
    if (lead < 0x20 || lead == 0x7f)
        return 0;
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t code = 0;
    // Leads 0xc0 and 0xc1 fall to the else branch, since they could only start overlong two-byte
    // forms; that is why the overlong test below covers only lengths 3 and 4.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
        // Example: e2 82 ac gives 0x2, then (0x2<<6)|0x02 = 0x82, then (0x82<<6)|0x2c = 0x20ac, so
        // length 3 is returned.
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool invalid = code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff);
    // U+0080 to U+009F are well-formed two-byte sequences but control codes, so they are escaped
    // like ASCII controls.
    const bool c1 = code >= 0x80 && code <= 0x9f;
    return overlong || invalid || c1 ? 0 : length;
}

QString escapeOf(unsigned char byte)
{
    switch (byte) {
    case '\a':
        return QStringLiteral("\\a");
    case '\b':
        return QStringLiteral("\\b");
    case '\t':
        return QStringLiteral("\\t");
    case '\n':
        return QStringLiteral("\\n");
    case '\v':
        return QStringLiteral("\\v");
    case '\f':
        return QStringLiteral("\\f");
    case '\r':
        return QStringLiteral("\\r");
    default:
        // Any other byte becomes a three-digit octal escape: 0x1b gives \033 and a stray 0xff
        // gives \377.
        return QStringLiteral("\\%1").arg(uint(byte), 3, 8, QChar(u'0'));
    }
}

} // namespace

bool NeedsShellEscape(const QByteArray &native)
{
    // Steps over whole sequences, so continuation bytes are never tested as leads.
    for (qsizetype at = 0; at < native.size();) {
        const qsizetype length = printableLength(native, at);
        if (length == 0)
            return true;
        at += length;
    }
    return false;
}

// Inside '…' everything is literal; a quote is written '\'' and a run of
// escaped bytes as '$'…'' , the way GNU ls writes them.
QString ShellEscaped(const QByteArray &native)
{
    // A path with nothing to escape comes back unquoted, decoded as UTF-8.
    if (!NeedsShellEscape(native))
        return QString::fromUtf8(native);
    QString quoted(1, u'\'');
    bool inEscape = false;
    for (qsizetype at = 0; at < native.size();) {
        const qsizetype length = printableLength(native, at);
        if (length == 0) {
            // Example: bytes a, newline, b become 'a'$'\n''b'. The first escaped byte closes '…'
            // and opens $'…', and following escaped bytes share it.
            if (!inEscape)
                quoted += QStringLiteral("'$'");
            inEscape = true;
            // Escapes go byte by byte. In an invalid sequence, each continuation byte also returns
            // 0 from printableLength, so each gets its own octal escape.
            quoted += escapeOf(static_cast<unsigned char>(native.at(at)));
            ++at;
            continue;
        }
        if (native.at(at) == '\'') {
            // The first quote closes '…' or $'…' alike.
            quoted += QStringLiteral("'\\''");
        } else {
            // Closes $'…' and reopens a plain '…' before printable text.
            if (inEscape)
                quoted += QStringLiteral("''");
            quoted += QString::fromUtf8(native.constData() + at, length);
        }
        inEscape = false;
        at += length;
    }
    // Closes whichever run is open, plain or $'…'.
    quoted += u'\'';
    return quoted;
}

QString ShellEscaped(const QString &path)
{
    return ShellEscaped(QFile::encodeName(path));
}
