/*
 * Defines lcCopy, which logs info and above unless logging rules change it.
 */
#include "CopyLogging.h"

Q_LOGGING_CATEGORY(lcCopy, "kelvane.copy", QtInfoMsg)
