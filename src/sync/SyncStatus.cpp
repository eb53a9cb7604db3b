#include "SyncStatus.h"

#include <QCoreApplication>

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

// The tray shows the tip as it is, so it is made in the user's language here.
QString SyncTip(const std::optional<QDateTime>& lastSynced, const SyncReport& last, const QDateTime& now)
{
    if (last.Ok()) {
        // Told once, by the sync that met it: a refused write is not tried again.
        if (last.readOnly)
            return last.calendar.isEmpty()
                ? QCoreApplication::translate("SyncTip", "Calendar sync: the calendar is read-only; reminders closed "
                                                         "here stay open on your other devices")
                : QCoreApplication::translate("SyncTip", "Calendar sync: the calendar \"%1\" is read-only; reminders "
                                                         "closed here stay open on your other devices")
                      .arg(last.calendar);
        if (last.keptFromEmpty == 1)
            return QCoreApplication::translate("SyncTip", "Calendar sync: the calendar listed no events; 1 reminder kept until it "
                                  "does so again");
        if (last.keptFromEmpty > 1)
            return QCoreApplication::translate("SyncTip", "Calendar sync: the calendar listed no events; %1 reminders kept until it "
                                  "does so again")
                .arg(last.keptFromEmpty);
        return {};
    }
    QString when = QCoreApplication::translate("SyncTip", "not synced yet");
    if (lastSynced) {
        // A time alone reads as today's; an earlier day is named.
        const QString format = lastSynced->date() == now.date() ? QStringLiteral("HH:mm") : QStringLiteral("d MMM HH:mm");
        when = QCoreApplication::translate("SyncTip", "last synced %1").arg(lastSynced->toString(format));
    }
    QString why;
    switch (last.failure) {
    case DavFailure::Unreachable:
        why = QCoreApplication::translate("SyncTip", "server not reachable");
        break;
    case DavFailure::Login:
        why = QCoreApplication::translate("SyncTip", "wrong password");
        break;
    case DavFailure::Server:
        why = QCoreApplication::translate("SyncTip", "server error");
        break;
    default:
        why = QCoreApplication::translate("SyncTip", "see Calendar Account");
        break;
    }
    // With several calendars, the one that failed is named: the others synced.
    if (!last.calendar.isEmpty())
        why = QCoreApplication::translate("SyncTip", "%1 at \"%2\"").arg(why, last.calendar);
    return QCoreApplication::translate("SyncTip", "Calendar sync: %1, %2").arg(when, why);
}
