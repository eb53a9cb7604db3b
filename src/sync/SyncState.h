#pragma once

#include "store/Item.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// What the sync knows, kept in a file of its own beside the item file, so that the item
// table keeps its shape for every program that reads it.
struct SyncedEvent {
    QString etag;
    QString uid;
    std::vector<Item> items; // the reminders it became, by their contents
};

struct SyncState {
    QString calendarUrl; // the collection this state belongs to
    QString syncToken;   // RFC 6578; empty when the server offers none
    QString ctag;
    std::map<QString, SyncedEvent> events; // by href
};

// "calendar.sync" beside "calendar.dat".
QString SyncStatePath(const QString& itemsPath);

// A missing file is an empty state. None, with `error` saying why, when the file cannot be
// read or is not a state this program wrote: the sync then stops rather than take every
// reminder it made for new.
std::optional<SyncState> ReadSyncState(const QString& path, QString* error = nullptr);
// Replaces the file atomically: a kill leaves the old state or the new one, never half.
bool WriteSyncState(const QString& path, const SyncState& state, QString* error = nullptr);

// One entry of the server's listing of the calendar.
struct ServerEvent {
    QString href;
    QString etag;
};

// What a pull has to do: the events to fetch (new, or changed since their etag) and those
// the server no longer has, whose reminders leave the item file.
struct PullPlan {
    std::vector<QString> fetch;
    std::vector<QString> removed;
};
PullPlan PlanPull(const SyncState& known, const std::vector<ServerEvent>& listing);
