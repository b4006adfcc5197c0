#include "WildcardPattern.h"

#include "CaseFolding.h"

namespace {

QString foldedText(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = QChar(folded(text[i].unicode()));
    return result;
}

// Code units of the character at position (2 for a surrogate pair), so that
// '?' takes one whole character.
qsizetype characterLength(QStringView text, qsizetype position)
{
    if (text[position].isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate())
        return 2;
    return 1;
}

} // namespace

WildcardPattern::WildcardPattern(const QString &pattern)
    : m_pattern(pattern)
    , m_folded(foldedText(pattern))
{
}

bool WildcardPattern::matches(QStringView name) const
{
    if (matchFolded(m_folded, name))
        return true;
    // The Windows file search lets a trailing ".*" match the end of a name
    // that has no extension at all.
    return m_folded.endsWith(QLatin1String(".*")) && matchFolded(QStringView(m_folded).chopped(2), name);
}

// Greedy matching with backtracking to the last '*' only: linear for the
// usual patterns, never exponential.
bool WildcardPattern::matchFolded(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starPattern = -1;
    qsizetype starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starPattern = ++p;
            starName = n;
            continue;
        }
        if (p < pattern.size() && pattern[p] == u'?') {
            ++p;
            n += characterLength(name, n);
            continue;
        }
        if (p < pattern.size() && pattern[p].unicode() == folded(name[n].unicode())) {
            ++p;
            ++n;
            continue;
        }
        if (starPattern < 0)
            return false;
        p = starPattern;
        starName += characterLength(name, starName);
        n = starName;
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}
