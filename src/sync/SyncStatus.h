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

// The tray tip's line while the account's last sync failed: "Calendar sync: last synced
// 14:05, server not reachable"; empty while syncs go through.
QString SyncTip(const std::optional<QDateTime>& lastSynced, const SyncReport& last, const QDateTime& now);
