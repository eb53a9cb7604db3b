/*
 * Defines the platform services' log category, which passes warnings and above by default.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "tidewell.platform", QtWarningMsg)
