#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

// The minutes of today that one alarm check covers, both ends included, as TimeKeys: from
// the minute of the previous check (midnight when that was on an earlier day) to now. So an
// item whose minute passed while checks were held up (by popups, the countdown, or sleep)
// still comes; the program's start counts as the first previous check.
struct DueWindow {
    QString from;
    QString to;
};

DueWindow CheckWindow(const QDateTime& previousCheck, const QDateTime& now);

// An item is due when its time is a TimeKey inside the window.
bool IsDue(const QString& itemTime, const DueWindow& window);

// The automatic shut-down is due at exactly its minute, and only when it is switched on.
bool IsShutDownDue(const QString& timeKey, const QString& offTime, int isForceOff);

// One item that a check shows: its time, details, sound and where it stands in the store.
struct DueItem {
    QString time;
    QString matter;
    QString wave;
    qint64 bookmark = 0;
};

// Oldest first; items of the same minute keep the store's order.
void SortOldestFirst(std::vector<DueItem>& items);

// The popup's text for an item: its own time, "--", its details.
QString ReminderText(const DueItem& item);
