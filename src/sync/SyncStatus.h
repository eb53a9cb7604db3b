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

// What the tray tip tells of the account's last sync; the tray words it ("Calendar sync: last
// synced 14:05, server not reachable").
struct SyncTipFacts {
    enum class Kind {
        None,          // syncs go through: the icon's own tip
        ReadOnly,      // went through, but the calendar (`calendar`, with several) refused a write
        KeptFromEmpty, // went through, but `kept` reminders were kept from an empty listing
        Failed,        // failed for `failure`, at `calendar` with several
    };
    Kind kind = Kind::None;
    QString calendar = {};
    int kept = 0;
    DavFailure failure = DavFailure::None;
    std::optional<QDateTime> lastSynced = std::nullopt; // Failed: when the account last synced
    bool syncedToday = false; // told as a time alone; an earlier day is named

    bool operator==(const SyncTipFacts&) const = default;
};

// The tip after `last`: a failed sync, or one that went through but met a read-only calendar
// or an empty listing it did not believe; else none.
SyncTipFacts SyncTip(const std::optional<QDateTime>& lastSynced, const SyncReport& last, const QDateTime& now);
