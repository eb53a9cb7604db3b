#pragma once

#include "DavClient.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

class ICalModule;

// What one sync did, and why it stopped early when it did.
struct SyncReport {
    using Failure = DavFailure;
    QString problem; // empty when the sync ran through
    Failure failure = Failure::None;
    int received = 0;     // events new or changed on the server, read
    int removed = 0;      // events gone from the server
    int created = 0;      // items created on the server as events
    int acknowledged = 0; // items shown (or removed) here, acknowledged on the server
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;

    bool Ok() const { return problem.isEmpty(); }
    // "Calendar sync: 3 received, 1 sent, 2 acknowledged." or the problem.
    QString Summary() const;
};

// One two-way sync of the item file with a CalDAV calendar collection.
//
// Local first: items not yet on the server become events (each written to the state before
// it is sent, so a sync cut short sends the same event again, never a second one); linked
// items that were shown and retired, or moved on to their next time, get their event's
// alarms acknowledged. Then the server's changes come in, through a sync token where the
// server keeps them, else its ETags: each new or changed event replaces its items, exactly as
// an import maps it; a removed one removes them. A conflict (412) is left to the server's
// version. Every step that changes the item file commits it together with the state.
class CalendarSync {
public:
    CalendarSync(DavClient& client, const ICalModule& ical, QString itemsPath, QUrl calendar);

    SyncReport Run(const QDateTime& now);

private:
    DavClient& m_client;
    const ICalModule& m_ical;
    QString m_itemsPath;
    QUrl m_calendar;
};
