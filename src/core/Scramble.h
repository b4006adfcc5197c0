#pragma once

#include <QByteArray>
#include <QString>

// The recorded sample list is kept in the settings in a scrambled form: each
// byte of the text's UTF-8 form is shifted by the matching byte of the key,
// wrapping within 1 to 255. The scrambled text holds one character per byte,
// each with a code from 1 to 255, so it is as long as the UTF-8 form.
[[nodiscard]] QString ScrambleText(const QString &text, const QString &key);

// Reverses ScrambleText. Characters with codes above 255 (a hand-edited
// setting) are read as '?'; bytes that do not form UTF-8 come back as
// replacement characters.
[[nodiscard]] QString UnscrambleText(const QString &text, const QString &key);

// The shifts on the codes themselves: t + k, less 255 above 255; t - k, plus
// 255 below 1. The key repeats along the codes.
[[nodiscard]] QByteArray scrambleCodes(const QByteArray &codes, const QByteArray &key);
[[nodiscard]] QByteArray unscrambleCodes(const QByteArray &codes, const QByteArray &key);
