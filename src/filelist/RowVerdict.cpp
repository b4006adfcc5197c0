#include "RowVerdict.h"

QString RowVerdict::word() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Cleaned:
        return QStringLiteral("cleaned");
    case Kind::NotChecked:
        return QStringLiteral("not checked");
    case Kind::Leftovers:
        return QStringLiteral("leftovers");
    case Kind::Failed:
        return QStringLiteral("failed");
    }
    return {};
}
