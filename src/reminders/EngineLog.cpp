/*
 * Defines the logging category; by default only warnings and worse pass.
 */
#include "EngineLog.h"

Q_LOGGING_CATEGORY(lcEngine, "tidewell.engine", QtWarningMsg)
