#pragma once

#include <QString>
#include <QUrl>

#include <vector>

#include "DavClient.h"

struct CalendarInfo {
    QUrl url;
    QString displayName; // the collection's name when it has none
};

struct Discovery {
    QString problem; // empty when the server answered as a CalDAV server
    DavFailure failure = DavFailure::None;
    std::vector<CalendarInfo> calendars;
};

// The calendars reachable from `url`: the calendar itself when it is one, else through
// /.well-known/caldav, the current user's principal and its calendar home.
Discovery DiscoverCalendars(DavClient& client, const QUrl& url);

// What the "Test" button says: "Connected: found 3 calendars." or the problem.
QString DescribeDiscovery(const Discovery& discovery);
