#pragma once

#include <QLoggingCategory>

// "tidewell.sync": each request's method, path, status and time, at debug level; silent unless
// QT_LOGGING_RULES="tidewell.sync.debug=true". Never a header's value, a password or a body.
Q_DECLARE_LOGGING_CATEGORY(lcSync)
