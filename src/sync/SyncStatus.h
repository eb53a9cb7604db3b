#pragma once

#include "CalendarSync.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// How often the account is synced while nothing goes wrong, and how soon after a local change.
inline constexpr std::chrono::minutes kSyncPeriod{5};
inline constexpr std::chrono::seconds kSyncAfterChange{3};

// When to try again after `failures` syncs in a row have failed (none: the period): a
// minute, then twice as long each time, at most half an hour, so that a machine offline for
// a day asks a few dozen times, not hundreds.
std::chrono::milliseconds NextSyncDelay(int failures);

// When to sync next after `last`, the latest of `failures` failed syncs in a row (or a sync
// that went through): as NextSyncDelay says, but never sooner than a server that is not
// available for now asked.
std::chrono::milliseconds NextSyncAfter(int failures, const SyncReport& last);

// The tray tip's line while the account's last sync failed: "Calendar sync: last synced
// 14:05, server not reachable"; after a sync that went through but met a read-only calendar
// or an empty listing it did not believe, that; else empty.
QString SyncTip(const std::optional<QDateTime>& lastSynced, const SyncReport& last, const QDateTime& now);
