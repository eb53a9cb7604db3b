#pragma once

#include "DavClient.h"
#include "Multistatus.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

// An answer that carries resources: `reply` is the server's (or why there was none), `parsed`
// whether its body was a multistatus at all.
struct ServerResources {
    DavReply reply;
    bool parsed = false;
    SyncProblem notParsed; // why the body was no multistatus we take, when it was not
    std::vector<DavResource> resources; // hrefs as the server wrote them
};

// What the calendar holds, or has changed since a sync token.
struct ServerListing : ServerResources {
    bool full = false;      // every resource, not changes since the token
    bool unchanged = false; // the collection's ctag is the one given: nothing listed
    QString token;          // the new sync token, where the server keeps them
    QString ctag;           // else the collection's ctag
};

// The few requests a sync makes of a calendar collection. Resources are named by their state
// key (a path inside the collection); every call blocks until the answer is in.
class CalendarServer {
public:
    virtual ~CalendarServer() = default;
    // The collection, its path ending in a slash.
    virtual QUrl Calendar() const = 0;
    // The changes since `token`, else (no token kept, or refused) every resource; a server
    // without sync tokens is listed by ETags, unless `ctag` is still the collection's.
    virtual ServerListing List(const QString& token, const QString& ctag) = 0;
    // The named resources with their data.
    virtual ServerResources Multiget(const QStringList& keys) = 0;
    // Every resource with its data, in one answer.
    virtual ServerResources QueryAll() = 0;
    virtual DavReply Get(const QString& key) = 0;
    // PUT with If-None-Match: *: only where nothing is.
    virtual DavReply Create(const QString& key, const QByteArray& text) = 0;
    // PUT with If-Match (when an ETag is given): only over the version read.
    virtual DavReply Replace(const QString& key, const QByteArray& text, const QByteArray& etag) = 0;
};
