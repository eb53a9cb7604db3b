#pragma once

#include "store/Item.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CAddRst;

// What the calendar sync and the import know of where items came from, kept in a file of its
// own (calendar.sync) beside the item file and attached to the item file's connection: an item
// and the state that says where it came from are committed together, so a sync or an import
// killed at any point neither loses nor doubles one. The item table keeps its shape for every
// program that reads it.
//
// Events: each resource of the calendar by href, with its UID and ETag; one made here but
// not yet on the server holds its text as `pending` until the server has it.
// Acknowledgements: events whose item was shown here, to be marked on the server.
// Snoozes: events whose reminder was snoozed here, to be written on the event.
// Links: which item (by row id) stands for which event, with the item's texts as they were
// linked, so that an item retired, moved on or replaced since is told apart.
// Calendars: each calendar by number, with the account (user@host) that reaches it; events,
// links and acknowledgements carry the number of the calendar they belong to.
// The file has a schema version (`PRAGMA user_version`), and an older file is brought up to
// date in place when it is opened, one step per version.
// Imports: which items an import made for an event's UID, with their texts as imported, so
// that importing a changed version of the event replaces them.
struct SyncEvent {
    QString href;
    QString uid;
    QString etag;
    QByteArray pending;
};

struct SyncLink {
    QString href;
    Item item; // as linked, with its row id
};

// A snooze of an event's reminder made here: when (UTC), until when, and the occurrence (the
// minute it rang for) it snoozed.
struct SyncSnooze {
    QDateTime at;
    QDateTime until;
    QDateTime occurrence;
};

// The items an import made for one UID: as imported, and those of them still in the table
// (as they are now: a repeat may have moved on).
struct ImportedEvent {
    std::vector<Item> imported;
    std::vector<Item> present;
};

class SyncState {
public:
    // Attaches the state file to the store's connection and makes its tables. Not within a
    // transaction: SQLite attaches only outside one.
    SyncState(CAddRst& store, const QString& path);

    // calendar.sync, beside the item file.
    static QString PathBeside(const QString& itemsPath);
    // The schema version a file is brought to.
    static int SchemaVersion();

    // The calendar (and the account that reaches it) the records written from now on belong to.
    void UseCalendar(const QString& account, const QString& url);

    // The calendars of the account that the state holds records of, by URL.
    QStringList CalendarsOf(const QString& account);
    // The calendar is no longer synced: its items go with it, except those changed here since
    // they were linked, which stay as items of no calendar (sent to none); its records go.
    // Returns how many items went.
    int Leave(const QString& url);

    // The current calendar's values (its sync token, ...); Reset forgets every calendar's,
    // their items kept here but linked to no event (an empty href).
    QString Value(const QString& key);
    void SetValue(const QString& key, const QString& value);
    void Reset();

    QHash<QString, SyncEvent> Events();
    std::optional<SyncEvent> Event(const QString& href);
    void PutEvent(const SyncEvent& event);
    void RemoveEvent(const QString& href); // and its links

    // Events whose alarms are to be acknowledged up to a moment, kept until the server has it.
    void QueueAcknowledgement(const QString& href, const QDateTime& upTo);
    std::vector<std::pair<QString, QDateTime>> Acknowledgements();
    void DoneAcknowledgement(const QString& href);

    // Events whose reminder was snoozed here, to be written on the event; the latest snooze of
    // an event replaces an earlier one. Kept until the server has it.
    void QueueSnooze(const QString& href, const SyncSnooze& snooze);
    std::vector<std::pair<QString, SyncSnooze>> Snoozes();
    void DoneSnooze(const QString& href);

    // The links whose item is gone or no longer as linked, each with the item now at its row
    // id (none when the row is gone); and the items linked to nothing. Compared by the
    // database, so a sync with nothing to do reads almost nothing.
    std::vector<std::pair<SyncLink, std::optional<Item>>> ChangedLinks();
    std::vector<Item> UnlinkedItems();
    // The events made here that the server does not have yet.
    std::vector<SyncEvent> PendingEvents();
    std::vector<SyncLink> LinksOf(const QString& href);
    void Link(const QString& href, const Item& item);
    // Links the item at the row as it is now; false when the row is gone.
    bool LinkRow(const QString& href, qint64 rowId);
    void Unlink(qint64 rowId);
    // Whether the item stands for an event of the calendar.
    bool IsLinked(qint64 rowId);

    // The UIDs of the calendar's events, as far as the last sync knows them.
    QSet<QString> EventUids();
    // The href an event of that UID is known at (the least, should there be several).
    std::optional<QString> HrefOfUid(const QString& uid);
    ImportedEvent Imported(const QString& uid);
    // Records an item (with its row id) as imported for the UID.
    void RecordImport(const QString& uid, const Item& item);
    void ForgetImport(const QString& uid);

private:
    // The SQL condition that keeps a record to the current calendar; `alias` prefixes the column.
    QString Scope(const char* alias = "") const;
    QString Key(const QString& key) const;

    CAddRst& m_store;
    qint64 m_calendar = 0;
};
