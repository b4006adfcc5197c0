/*
 * Removes doubled slashes from joined paths: a leading run becomes one slash, and the rest has
 * each adjacent pair halved in one pass.
 */
#include "PathHelpers.h"

namespace {

QString collapsePairs(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text[i]);
        if (text[i] == u'/' && i + 1 < text.size() && text[i + 1] == u'/')
            ++i;
    }
    return result;
}

} // namespace

QString NormalizeBackslashes(const QString &path)
{
    if (!path.startsWith(u'/'))
        return collapsePairs(path);
    qsizetype rest = 1;
    // Steps over every leading slash, so "///a" becomes "/a".
    while (rest < path.size() && path[rest] == u'/')
        ++rest;
    return QLatin1Char('/') + collapsePairs(QStringView(path).mid(rest));
}
