/*
 * Defines the import's logging category, which by default passes warnings and worse.
 */
#include "ImportLog.h"

Q_LOGGING_CATEGORY(lcImport, "tidewell.import", QtWarningMsg)
