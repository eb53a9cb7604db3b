#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The minutes of one day that a check covers, both ends included, as TimeKeys.
struct DueSpan {
    QDate day;
    QString from;
    QString to;
};

// A check covers every minute from the previous check's minute to now, across midnight, so
// an item whose minute passed while checks were held up (by sleep or a failed read)
// still comes. One span per day, oldest first; after a long sleep only the last seven days,
// to bound the work. A clock set back covers only the current minute. The program's start
// counts as the first previous check.
constexpr int kMaxCheckDays = 7;
std::vector<DueSpan> CheckSpans(const QDateTime& previousCheck, const QDateTime& now);

// The minutes that count as missed at a start: those of the last 31 days and of today
// before the start's minute (which the first check covers), one span per day, oldest first.
constexpr int kMissedDays = 31;
// A file with thousands of them lists the oldest; the others stay for the next start.
constexpr size_t kMaxMissedListed = 1000;
std::vector<DueSpan> MissedSpans(const QDateTime& start);

// An item is due when its time is a TimeKey inside the span.
bool IsDue(const QString& itemTime, const DueSpan& span);

// The automatic shut-down is due at exactly its minute, and only when it is switched on.
bool IsShutDownDue(const QString& timeKey, const QString& offTime, int isForceOff);

// Where a snoozed reminder's copy goes: `minutes` of real time after `now`, as the item
// table's day and minute (past midnight and the year's end where it falls there).
struct ItemMinute {
    QString date;
    QString time;
};
ItemMinute SnoozeUntil(const QDateTime& now, int minutes);
