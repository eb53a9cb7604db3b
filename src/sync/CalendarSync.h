#pragma once

#include "DavClient.h"
#include "SyncProblem.h"
#include "store/StoreError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class CalendarServer;
class ICalModule;

// What one sync did, and why it stopped early when it did.
struct SyncReport {
    using Failure = DavFailure;
    SyncProblem problem; // none when the sync ran through
    Failure failure = Failure::None;
    int received = 0;     // events new or changed on the server, read
    int removed = 0;      // events gone from the server
    int created = 0;      // items created on the server as events
    int acknowledged = 0; // items shown (or removed) here, acknowledged on the server
    int snoozed = 0;      // reminders snoozed here, the snooze written on their events
    // The calendar refused a write (403, 405, 507): its acknowledgements are done here only,
    // and items made here stay here until it takes them.
    bool readOnly = false;
    // The calendar listed nothing while this many of its events were held here: all kept,
    // until a later sync lists nothing again.
    int keptFromEmpty = 0;
    int duplicates = 0; // events of a UID already held at another href: not taken twice
    int ignored = 0;    // hrefs outside the calendar collection: never read or written
    int left = 0;       // items gone with a calendar no longer synced
    int updated = 0;    // items changed here, written onto their own events
    int overruled = 0;  // items changed here whose events had changed there too: the server's won
    // The calendar the problem (or the refused write) is of, by its name, when the account has
    // several.
    QString calendar;
    // A server that is not available for now asked to be tried again no sooner than this.
    std::chrono::seconds retryAfter{0};
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;

    bool Ok() const { return !problem; }
};

// One two-way sync of the item file with a CalDAV calendar collection: the decisions are
// SyncPlan's, the requests a CalendarServer's; this runs them against the item file and the
// sync state.
//
// Local first: what the engine recorded of retired items (and what another program changed)
// queues acknowledgements; items not yet on the server become events, each written to the
// state before it is sent, so a sync cut short sends the same event again, never a second one.
// Then the server's changes come in, through a sync token where the server keeps them, else
// its ETags: each new or changed event replaces its items, exactly as an import maps it,
// unless it maps to what is here; a removed one removes them. Every step that changes the item
// file commits it together with the state. An item of an event that was changed here (its
// title, details or minute) rewrites that event in place, over the version last read.
class CalendarSync {
public:
    // `account` names who reaches the calendar (CalendarSyncKey: user@host) in the state.
    CalendarSync(DavClient& client, const ICalModule& ical, QString itemsPath, QUrl calendar, QString account = {});
    // Over any server.
    CalendarSync(CalendarServer& server, const ICalModule& ical, QString itemsPath, QString account = {});
    ~CalendarSync();

    // Whether items of no calendar (made here, or imported) are sent to this one; one calendar
    // of the account takes them.
    void TakeNewItems(bool takes) { m_takesNewItems = takes; }

    SyncReport Run(const QDateTime& now);

private:
    DavClient* m_client = nullptr;
    std::unique_ptr<CalendarServer> m_own;
    CalendarServer& m_server;
    const ICalModule& m_ical;
    QString m_itemsPath;
    QString m_account;
    bool m_takesNewItems = true;
};

// The account's calendars that the state holds and `chosen` (URLs, fully encoded) no longer
// names leave, with their items (see SyncState::Leave). Returns how many items went; a store
// that cannot be opened leaves nothing and gives its failure.
int LeaveCalendars(const QString& itemsPath, const QString& account, const QStringList& chosen,
                   std::optional<StoreError>* failure = nullptr);
