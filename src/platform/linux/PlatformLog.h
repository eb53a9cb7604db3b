#pragma once

#include <QLoggingCategory>

// The platform services' own log: silent unless switched on, e.g. with
// QT_LOGGING_RULES="tidewell.platform.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
