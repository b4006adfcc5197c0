/*
 * Defines the four categories; each shows info and above by default, so debug messages need a
 * rule.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcCore, "kelvane.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFileList, "kelvane.filelist", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRun, "kelvane.run", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "kelvane.app", QtInfoMsg)
