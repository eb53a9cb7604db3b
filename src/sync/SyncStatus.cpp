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

SyncTipFacts SyncTip(const std::optional<QDateTime>& lastSynced, const SyncReport& last, const QDateTime& now)
{
    using Kind = SyncTipFacts::Kind;
    if (last.Ok()) {
        // Told once, by the sync that met it: a refused write is not tried again.
        if (last.readOnly)
            return {Kind::ReadOnly, last.calendar};
        if (last.keptFromEmpty > 0)
            return {Kind::KeptFromEmpty, {}, last.keptFromEmpty};
        return {};
    }
    // With several calendars, the one that failed is named: the others synced.
    return {Kind::Failed, last.calendar, 0, last.failure, lastSynced, lastSynced && lastSynced->date() == now.date()};
}
