#pragma once

#include <QLoggingCategory>

// The copy layer's quiet fallbacks, for example what Little CMS said about a
// profile it could not read: QT_LOGGING_RULES="kelvane.copy.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCopy)
