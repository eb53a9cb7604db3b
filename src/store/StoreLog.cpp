/*
 * Defines the store's logging category, silent below warnings by default.
 */
#include "StoreLog.h"

Q_LOGGING_CATEGORY(lcStore, "tidewell.store", QtWarningMsg)
