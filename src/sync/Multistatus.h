#pragma once

#include "SyncProblem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

// One resource of a WebDAV multistatus answer (RFC 4918), with the properties a CalDAV client
// asks for (RFC 4791, RFC 6578, RFC 5397, and CalendarServer's getctag). Only properties the
// server answered with a 2xx status are taken.
struct DavResource {
    QString href;        // as the server wrote it (a path, percent-encoded)
    int status = 0;      // the response's own status (a sync-collection's 404 for a removed one)
    QString etag;
    QString calendarData; // the iCalendar text
    QString displayName;
    bool isCalendar = false;
    QString ctag;
    QString currentUserPrincipal; // href
    QString calendarHomeSet;      // href
    QString color;                // a calendar's colour as its server gives it ("#3A87ADFF")
    QStringList components;       // what a calendar holds ("VEVENT", "VTODO"); empty when not said
    bool privilegesGiven = false; // the answer held the user's privileges on it
    bool mayWrite = false;        // among them: write, write-content or all
};

struct Multistatus {
    std::vector<DavResource> resources;
    QString syncToken; // a sync-collection's new token
};

// At most this many resources in one answer: ten times a very large calendar, and far more than
// its 32 MB could hold with their data.
inline constexpr std::size_t kMaxMultistatusResponses = 100000;

// Reads a multistatus body; none, with `error` saying why, when it is not one (not XML, another
// root element, a document type with its entities, or more than `kMaxMultistatusResponses`).
std::optional<Multistatus> ParseMultistatus(const QByteArray& body, SyncProblem* error = nullptr);
