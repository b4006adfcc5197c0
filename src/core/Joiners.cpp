/*
 * Puts each joining pattern through translation so the user's language supplies its own
 * punctuation.
 */
#include "Joiners.h"

#include <QCoreApplication>

QString Labelled(const QString &label, const QString &value)
{
    return QCoreApplication::translate("Joiners", "%1: %2", "a label, then its value").arg(label, value);
}

QString ListJoined(const QStringList &items)
{
    // One item comes back alone and an empty list as an empty text; the third argument tells
    // translators which separator this is.
    return items.join(QCoreApplication::translate("Joiners", ", ", "between the items of a list"));
}

QString GroupsJoined(const QStringList &groups)
{
    return groups.join(QCoreApplication::translate("Joiners", "; ", "between items that hold lists of their own"));
}

QString WithDetails(const QString &name, const QString &details)
{
    return QCoreApplication::translate("Joiners", "%1 (%2)", "a name, then its details").arg(name, details);
}
