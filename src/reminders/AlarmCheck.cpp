/*
 * Decides what an alarm check has to show or do, comparing times as TimeKey texts, and orders and
 * words the items.
 */
#include "AlarmCheck.h"

#include "ItemKeys.h"

#include <algorithm>

DueWindow CheckWindow(const QDateTime& previousCheck, const QDateTime& now)
{
    const QString to = TimeKey(now.time());
    QString from = to;
    // Last check today at 09:58, now 10:01: from 09:58 to 10:01. Last check yesterday: from 00:00.
    // A previous check on a later date leaves the current minute alone.
    if (previousCheck.date() == now.date())
        from = std::min(TimeKey(previousCheck.time()), to); // a clock set back: this minute only
    else if (previousCheck.date() < now.date())
        from = QStringLiteral("00:00");
    return {from, to};
}

bool IsDue(const QString& itemTime, const DueWindow& window)
{
    // TimeKeys compare as texts in the order of the day.
    return IsTimeKey(itemTime) && window.from <= itemTime && itemTime <= window.to;
}

bool IsShutDownDue(const QString& timeKey, const QString& offTime, int isForceOff)
{
    // Any value but 1 counts as off, and a minute missed is not made up.
    return isForceOff == 1 && timeKey == offTime;
}

void SortOldestFirst(std::vector<DueItem>& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const DueItem& a, const DueItem& b) { return a.time < b.time; });
}

QString ReminderText(const DueItem& item)
{
    return item.time + QStringLiteral("--") + item.matter;
}
