/*
 * Shortens the product title to forty characters by dropping whole words from its end.
 */
#include "ApplicationTitle.h"

namespace {

constexpr qsizetype MaximumTitleLength = 40;

} // namespace

QString applicationTitle(const QString &productTitle)
{
    QString title = productTitle;
    while (title.size() > MaximumTitleLength) {
        const qsizetype lastSpace = title.lastIndexOf(u' ');
        // With no space left, the one long word is cut at the limit.
        if (lastSpace < 0)
            return title.left(MaximumTitleLength);
        title.truncate(lastSpace);
    }
    return title;
}
