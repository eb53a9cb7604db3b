#include "SyncStatus.h"

#include <algorithm>

std::chrono::milliseconds NextSyncDelay(int failures)
{
    if (failures <= 0)
        return kSyncPeriod;
    const std::chrono::milliseconds delay = std::chrono::minutes(1) * (1LL << std::min(failures - 1, 5));
    return std::min<std::chrono::milliseconds>(delay, std::chrono::minutes(30));
}

QString SyncTip(const std::optional<QDateTime>& lastSynced, const SyncReport& last, const QDateTime& now)
{
    if (last.Ok())
        return {};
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
    return QStringLiteral("Calendar sync: %1, %2").arg(when, why);
}
