#pragma once

#include <QLoggingCategory>

// One category per layer, for the quiet fallbacks a person may want to see
// (a skipped folder, the engine not listening). Debug messages are off unless
// turned on, for example QT_LOGGING_RULES="kelvane.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCore)
Q_DECLARE_LOGGING_CATEGORY(lcFileList)
Q_DECLARE_LOGGING_CATEGORY(lcRun)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
