#pragma once

#include <QString>
#include <QTime>

// The time the Settings dialog shows for a stored "Off Time": the hour from its first two
// characters, the minute from its last two, each read from its leading digits (none: 0),
// so "7:05" gives 07:05. Values beyond the clock are held at 23 and 59.
QTime OffTimeFromText(const QString& stored);
