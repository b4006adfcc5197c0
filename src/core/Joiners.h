#pragma once

#include <QString>
#include <QStringList>

// The punctuation that joins words into a line, in the user's language: French
// puts a space before the colon, Japanese and Chinese use full-width marks.

// "label: value"
[[nodiscard]] QString Labelled(const QString &label, const QString &value);
// "a, b, c"
[[nodiscard]] QString ListJoined(const QStringList &items);
// "a (x, y); b (z)": items that hold lists of their own.
[[nodiscard]] QString GroupsJoined(const QStringList &groups);
// "name (details)"
[[nodiscard]] QString WithDetails(const QString &name, const QString &details);
