/*
 * Scrambles text by shifting its UTF-8 bytes against a repeating key and undoes that, keeping the
 * result as one Latin-1 character per byte.
 */
#include "Scramble.h"

namespace {

constexpr int Wrap = 255;

template <typename Shift> QByteArray shifted(const QByteArray &codes, const QByteArray &key, Shift shift)
{
    QByteArray result;
    result.reserve(codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int t = static_cast<unsigned char>(codes[i]);
        // An empty key shifts by zero, so the codes pass through unchanged.
        const int k = key.isEmpty() ? 0 : static_cast<unsigned char>(key[i % key.size()]);
        result.append(static_cast<char>(shift(t, k)));
    }
    return result;
}

} // namespace

QByteArray scrambleCodes(const QByteArray &codes, const QByteArray &key)
{
    return shifted(codes, key, [](int t, int k) {
        const int x = t + k;
        // With t 200 and k 100, x is 300 and the code becomes 45.
        return x > Wrap ? x - Wrap : x;
    });
}

QByteArray unscrambleCodes(const QByteArray &codes, const QByteArray &key)
{
    return shifted(codes, key, [](int t, int k) {
        const int x = t - k;
        // Undoing that, 45 less 100 is -55, and adding 255 gives 200 again.
        return x < 1 ? x + Wrap : x;
    });
}

QString ScrambleText(const QString &text, const QString &key)
{
    return QString::fromLatin1(scrambleCodes(text.toUtf8(), key.toUtf8()));
}

QString UnscrambleText(const QString &text, const QString &key)
{
    return QString::fromUtf8(unscrambleCodes(text.toLatin1(), key.toUtf8()));
}
