/*
 * Tells whether a file name's raw bytes can be carried as text: they must decode and encode back
 * through the native file-name encoding unchanged, and hold no control codes or '?'.
 */
#include "NameChecks.h"

#include <QFile>

bool HasUnusableChars(const QByteArray &name)
{
    QString text;
    if (!isFaithfulName(name.constData(), name.size(), text))
        return true;
    // toUcs4 joins surrogate pairs, so each code tested is a whole code point.
    for (const char32_t code : text.toUcs4()) {
        if (code < 32 || (code >= 127 && code <= 159) || code == U'?')
            return true;
    }
    return false;
}

bool isFaithfulName(const char *name, qsizetype length, QString &text)
{
    bool ascii = true;
    for (qsizetype i = 0; i < length && ascii; ++i)
        ascii = static_cast<unsigned char>(name[i]) < 0x80;
    // ASCII decodes the same in every encoding, and fast.
    if (ascii) {
        text = QString::fromLatin1(name, length);
        return true;
    }
    const QByteArray native = QByteArray::fromRawData(name, length);
    text = QFile::decodeName(native);
    return QFile::encodeName(text) == native;
}
