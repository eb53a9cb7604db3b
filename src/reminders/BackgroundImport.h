#pragma once

#include "ical/ICalTransfer.h"

#include <QDateTime>
#include <QString>

class QWidget;

// Imports an iCalendar file on a thread of its own while the caller's event loop goes on, so
// that the calendar, its tray menu and the reminders keep working however long a file takes
// to read. A progress box over `parent` offers Cancel once the import has taken a moment;
// after Cancel nothing of the file is stored. Returns when the import has ended.
TransferOutcome ImportInBackground(QWidget* parent, const QString& path, const QString& itemsPath,
                                   const QDateTime& now);
