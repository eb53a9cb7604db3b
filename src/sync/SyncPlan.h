#pragma once

#include "store/Item.h"
#include "store/ItemRetire.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

// The sync's decisions, apart from the wire and the files: what is known (the state), what
// happened here and what the server lists go in, the steps to take come out. No I/O.

// The key the state keeps a resource under: its path, resolved against the calendar collection
// and percent-encoded alike. None for the collection itself and for anything outside it: another
// origin (scheme, host, port), another path, a member of a member, or a path that climbs out
// once decoded (`..`, `%2e%2e`, an encoded slash). Such an href is never fetched or written.
std::optional<QString> CollectionKey(const QUrl& calendar, const QString& href);

// What the state knows of one resource of the calendar.
struct KnownEvent {
    QString etag;         // as last read; empty when not known
    bool pending = false; // made here, not yet on the server
};

// One resource as the server listed it.
struct ListedEvent {
    QString key;  // CollectionKey of its href
    QString etag; // empty when the server gave none
    bool removed = false; // a sync-collection's 404
};

struct Listing {
    bool full = false;      // every resource of the calendar, not the changes since a token
    std::vector<ListedEvent> events;
};

// What the listing asks of this side.
struct PullPlan {
    QStringList fetch;  // read with their data: new, changed, or of no known ETag
    QStringList forget; // gone from the server
    // A full listing of nothing while synced events are held here: they are kept, and the
    // listing is not taken as the calendar's state (neither its token nor its ctag stored).
    bool emptyRefused = false;
    int kept = 0; // the synced events kept so
};

// `emptyBefore`: the previous sync saw the same empty listing. Only then is an empty calendar
// believed, and what it held here forgotten: a server mixing up its calendars for a moment
// (or a listing cut short to nothing) takes no reminder with it.
PullPlan PlanPull(const QHash<QString, KnownEvent>& known, const Listing& listing, bool emptyBefore);

// What to do about a linked item that is gone or no longer as linked.
struct LocalStep {
    std::optional<QDateTime> acknowledgeUpTo; // the event's alarms are done up to then
    bool relink = false;                      // still the event's item (a repeat moved on)
    // Snoozed: the latest snooze, written on the event (its copy stays the event's item).
    std::optional<RetireFact> snooze;
    // Changed here (its title, details or minute): its event is rewritten to say so, in place.
    bool update = false;
};

// `now`: the item at the row now (none when gone); `facts`: what the engine recorded for the
// row since the last sync. A fact says what happened: shown or dismissed acknowledges the
// latest occurrence it names, skipped (a repeat moved past a missed window) acknowledges
// nothing, snoozed is written on the event as a snooze (which acknowledges the alarm that rang).
// Without a fact another program changed the file: a row removed counts as done at
// its minute, a repeat moved on as done at the occurrence it left. `fallback` is when a linked
// item with no date or time of its own was done.
// An item still there, with no fact, that says something else than it did (not a repeat
// moved on) was changed here (an Edit, an import of its event's new version, another
// program): its event is updated in place, nothing acknowledged. Only its sound changed: it
// stays the event's item, nothing sent. Its repeat rule changed: no alarm can say that, and it
// goes as another event, the old one acknowledged.
LocalStep DecideLocal(const Item& linked, const std::optional<Item>& now, const std::vector<RetireFact>& facts,
                      const QDateTime& fallback);

// A change that can't be written onto its event (DecideLocal's update): the item goes as
// another event, and the old one is done at the minute the item had.
LocalStep DecideResend(const Item& linked, const QDateTime& fallback);

// Whether two item lists ask for the same reminders (row ids and sounds aside): an event read
// again that maps to what is here keeps its items, their row ids and their sounds.
bool SameItems(const std::vector<Item>& here, const std::vector<Item>& read);

// What a PUT that creates an event (If-None-Match: *) leads to.
enum class CreateOutcome {
    Created,  // the server has it
    Check,    // 412: something is there; whether it is ours is read back
    Refused,  // 403, 405, 507: the calendar takes no writes; the item stays here, pending
    Stop,     // anything else: the sync stops, the event stays pending
};
CreateOutcome DecideCreate(int status, bool answered);

// What a PUT of an acknowledgement (If-Match) leads to.
enum class AcknowledgeOutcome {
    Done,     // written
    Conflict, // 412: changed meanwhile; the server's version is read by the listing
    Refused,  // 403, 405, 507: done here all the same, never tried again
    Stop,     // the sync stops, the acknowledgement stays queued
};
AcknowledgeOutcome DecideAcknowledge(int status, bool answered);

// What a PUT that rewrites an event changed here (If-Match) leads to.
enum class ReplaceOutcome {
    Done,     // the server has the change
    Conflict, // 412: changed there meanwhile; the server's version is read and wins here
    Refused,  // 403, 405, 507: the change stays here only, never tried again
    Stop,     // the sync stops; the change is tried again at the next sync
};
ReplaceOutcome DecideReplace(int status, bool answered);

// Of several hrefs that hold events of one UID, the one whose items are kept: one known from an
// earlier sync, else the least key. The others are reported and hold no items here.
QString FirstHref(const QStringList& hrefs, const QHash<QString, KnownEvent>& known);
