#pragma once

#include <QByteArray>
#include <QString>

// True when a name cannot be carried safely: not valid UTF-8, or holding a
// code point below 32, from 127 to 159, or a '?'.
[[nodiscard]] bool HasUnusableChars(const QByteArray &name);

// True when the native name decodes to text that encodes back to the same
// bytes, so that the text names the same file.
[[nodiscard]] bool isFaithfulName(const char *name, qsizetype length, QString &text);
