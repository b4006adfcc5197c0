/*
 * Maps a verdict's kind to the translated word for the Result column; None gives empty text.
 */
#include "RowVerdict.h"

#include <QCoreApplication>

QString RowVerdict::word() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Cleaned:
        return QCoreApplication::translate("RowVerdict", "cleaned");
    case Kind::NotChecked:
        return QCoreApplication::translate("RowVerdict", "not checked");
    case Kind::Leftovers:
        return QCoreApplication::translate("RowVerdict", "leftovers");
    case Kind::Failed:
        return QCoreApplication::translate("RowVerdict", "failed");
    }
    // Reached only for a value outside the enum's five kinds.
    return {};
}
