#pragma once

#include <QString>
#include <QStringView>

// A file-search wildcard as the folder routines use it: '*' stands for any run
// of characters (also none), '?' for one character, letters match without
// regard to case, and a pattern that ends in ".*" also matches a name without
// that dot, so "*.*" matches every name. Nothing else is special: "*.jpg;png"
// is one pattern.
class WildcardPattern
{
public:
    explicit WildcardPattern(const QString &pattern);

    [[nodiscard]] bool matches(QStringView name) const;
    [[nodiscard]] const QString &pattern() const { return m_pattern; }

private:
    [[nodiscard]] static bool matchFolded(QStringView pattern, QStringView name);

    QString m_pattern;
    QString m_folded;
};
