#pragma once

#include <QLoggingCategory>

// Silent unless switched on, e.g. with QT_LOGGING_RULES="tidewell.engine.debug=true". Never an item's texts.
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
