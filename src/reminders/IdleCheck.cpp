#include "IdleCheck.h"

#include "ItemKeys.h"

QTime NextDue(const QDateTime& now, const QStringList& itemTimes, const QString& offTime,
              int isForceOff)
{
    // TimeKeys compare as texts in the order of the day; the current minute itself counts,
    // as the next check covers it again.
    const QString nowKey = TimeKey(now.time());
    QString first;
    const auto consider = [&](const QString& key) {
        if (IsTimeKey(key) && key >= nowKey && (first.isEmpty() || key < first))
            first = key;
    };
    for (const QString& time : itemTimes)
        consider(time);
    if (isForceOff == 1)
        consider(offTime);
    return first.isEmpty() ? QTime() : QTime(first.left(2).toInt(), first.mid(3).toInt());
}

bool NothingToDo(const CheckBaseline& baseline, const QDateTime& previous, const IdleLook& look)
{
    const QDate day = baseline.checkedAt.date();
    // Wall-clock time, not instants: a clock or zone set back repeats minutes the check must see.
    const bool forwardOnTheSameDay = look.now.date() == day && previous.date() == day
        && look.now.time() >= previous.time();
    return forwardOnTheSameDay
        && (!baseline.nextDue.isValid() || look.now.time() < baseline.nextDue)
        && look.profile == baseline.profile && look.items == baseline.items
        && look.storeChanges == baseline.storeChanges;
}

bool IsQuiet(const FileStamp& stamp, qint64 nowNs)
{
    // A copy that keeps the old modification time still gets a new change time.
    return IsSettled(stamp, nowNs) && (!stamp.exists || stamp.changedNs < nowNs - kFileClockTickNs);
}
