/*
 * Works out which minutes of which days a reminder check has to cover, and tests item times
 * against them. MissedSpans ends at the minute before the start, so a check that goes forward from
 * that start repeats none of its minutes.
 */
#include "AlarmCheck.h"

#include "ItemKeys.h"

#include <algorithm>

std::vector<DueSpan> CheckSpans(const QDateTime& previousCheck, const QDateTime& now)
{
    const QDate today = now.date();
    const QString to = TimeKey(now.time());
    // Taking the smaller text keeps the span from running backwards: with the clock set back from
    // 14:30 to 14:10 it is 14:10 to 14:10.
    if (previousCheck.date() >= today) {
        // The same day, or a clock set back past midnight: a clock set back covers only now.
        const QString from = previousCheck.date() == today
            ? std::min(TimeKey(previousCheck.time()), to)
            : to;
        return {{today, from, to}};
    }
    const QString dayStart = QStringLiteral("00:00");
    const QString dayEnd = QStringLiteral("23:59");
    // Today is one of the seven days, so on the 20th the earliest day is the 14th. When the
    // previous check is older than that, no day in the loop equals its date and the first span
    // begins at 00:00.
    const QDate first = std::max(previousCheck.date(), today.addDays(1 - kMaxCheckDays));
    std::vector<DueSpan> spans;
    for (QDate day = first; day < today; day = day.addDays(1))
        spans.push_back({day, day == previousCheck.date() ? TimeKey(previousCheck.time()) : dayStart,
                         dayEnd});
    spans.push_back({today, dayStart, to});
    return spans;
}

std::vector<DueSpan> MissedSpans(const QDateTime& start)
{
    std::vector<DueSpan> spans;
    const QDate today = start.date();
    for (QDate day = today.addDays(-kMissedDays); day < today; day = day.addDays(1))
        spans.push_back({day, QStringLiteral("00:00"), QStringLiteral("23:59")});
    // At 00:00 today has no earlier minute, and taking 60 seconds off would wrap to 23:59 and make
    // the whole day count as missed.
    const QTime startMinute(start.time().hour(), start.time().minute());
    if (startMinute != QTime(0, 0))
        spans.push_back({today, QStringLiteral("00:00"), TimeKey(startMinute.addSecs(-60))});
    return spans;
}

bool IsDue(const QString& itemTime, const DueSpan& span)
{
    // TimeKeys compare as texts in the order of the day.
    return IsTimeKey(itemTime) && span.from <= itemTime && itemTime <= span.to;
}

bool IsShutDownDue(const QString& timeKey, const QString& offTime, int isForceOff)
{
    return isForceOff == 1 && timeKey == offTime;
}

ItemMinute SnoozeUntil(const QDateTime& now, int minutes)
{
    // The product is taken in 64 bits; as an int it would overflow from about 35.8 million minutes
    // on.
    const QDateTime until = now.addSecs(qint64{minutes} * 60);
    return {DateKey(until.date()), TimeKey(until.time())};
}
