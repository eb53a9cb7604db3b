#include "SyncStatus.h"

#include <algorithm>

std::chrono::milliseconds NextSyncDelay(int failures)
{
    if (failures <= 0)
        return kSyncPeriod;
    const std::chrono::milliseconds delay = std::chrono::minutes(1) * (1LL << std::min(failures - 1, 5));
    return std::min<std::chrono::milliseconds>(delay, std::chrono::minutes(30));
}

std::chrono::milliseconds NextSyncAfter(int failures, const SyncReport& last)
{
    return std::max<std::chrono::milliseconds>(NextSyncDelay(failures), last.retryAfter);
}

QString SyncTip(const std::optional<QDateTime>& lastSynced, const SyncReport& last, const QDateTime& now)
{
    if (last.Ok()) {
        // Told once, by the sync that met it: a refused write is not tried again.
        if (last.readOnly)
            return QStringLiteral("Calendar sync: the calendar %1is read-only; reminders closed here stay "
                                  "open on your other devices")
                .arg(last.calendar.isEmpty() ? QString() : QStringLiteral("\"%1\" ").arg(last.calendar));
        if (last.keptFromEmpty == 1)
            return QStringLiteral("Calendar sync: the calendar listed no events; 1 reminder kept until it "
                                  "does so again");
        if (last.keptFromEmpty > 1)
            return QStringLiteral("Calendar sync: the calendar listed no events; %1 reminders kept until it "
                                  "does so again")
                .arg(last.keptFromEmpty);
        return {};
    }
    QString when = QStringLiteral("not synced yet");
    if (lastSynced) {
        // A time alone reads as today's; an earlier day is named.
        const QString format = lastSynced->date() == now.date() ? QStringLiteral("HH:mm") : QStringLiteral("d MMM HH:mm");
        when = QStringLiteral("last synced %1").arg(lastSynced->toString(format));
    }
    QString why;
    switch (last.failure) {
    case DavFailure::Unreachable:
        why = QStringLiteral("server not reachable");
        break;
    case DavFailure::Login:
        why = QStringLiteral("wrong password");
        break;
    case DavFailure::Server:
        why = QStringLiteral("server error");
        break;
    default:
        why = QStringLiteral("see Calendar Account");
        break;
    }
    // With several calendars, the one that failed is named: the others synced.
    if (!last.calendar.isEmpty())
        why += QStringLiteral(" at \"%1\"").arg(last.calendar);
    return QStringLiteral("Calendar sync: %1, %2").arg(when, why);
}
