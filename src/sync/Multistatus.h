#pragma once

#include <QByteArray>
#include <QString>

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
};

struct Multistatus {
    std::vector<DavResource> resources;
    QString syncToken; // a sync-collection's new token
};

// Reads a multistatus body; none, with `error` saying why, when it is not one (not XML, or
// another root element).
std::optional<Multistatus> ParseMultistatus(const QByteArray& body, QString* error = nullptr);
