/*
 * Defines lcSync; by default it lets through warnings and worse.
 */
#include "SyncLog.h"

Q_LOGGING_CATEGORY(lcSync, "tidewell.sync", QtWarningMsg)
