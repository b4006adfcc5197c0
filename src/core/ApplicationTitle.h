#pragma once

#include <QString>

inline const QString ProductTitle = QStringLiteral("Kelvane");

// The title that message boxes show when they name none of their own: the
// product title, shortened by whole words from its end to at most 40
// characters. A single word longer than that is cut at 40 characters.
[[nodiscard]] QString applicationTitle(const QString &productTitle);
