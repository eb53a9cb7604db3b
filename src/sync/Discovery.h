#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

#include "DavClient.h"

struct CalendarInfo {
    QUrl url;
    QString displayName; // the collection's name when it has none
    QString color = {};  // "#RRGGBB" or "#RRGGBBAA" where the server gives one
    bool writable = true; // false only where the server says the user may not write it
};

struct Discovery {
    SyncProblem problem; // none when the server answered as a CalDAV server
    DavFailure failure = DavFailure::None;
    std::vector<CalendarInfo> calendars;
};

// Whether a calendar holding these components (none said: any) is one for reminders: events or tasks.
bool HoldsEventsOrTasks(const QStringList& components);

// The calendars reachable from `url`: the calendar itself when it is one, else through
// /.well-known/caldav, the current user's principal and its calendar home.
Discovery DiscoverCalendars(DavClient& client, const QUrl& url);
