/*
 * Declares the CalDAV side of one calendar: listing what changed, reading events in bulk or
 * singly, and writing them, through a client it borrows and which must outlive it.
 */
#pragma once

#include "CalendarServer.h"

// CalendarServer over CalDAV: RFC 6578 sync-collection, CalendarServer's getctag, PROPFIND of
// ETags, calendar-multiget and calendar-query, conditional PUTs.
class DavCalendarServer : public CalendarServer {
public:
    DavCalendarServer(DavClient& client, const QUrl& calendar);

    QUrl Calendar() const override { return m_calendar; }
    ServerListing List(const QString& token, const QString& ctag) override;
    ServerResources Multiget(const QStringList& keys) override;
    ServerResources QueryAll() override;
    DavReply Get(const QString& key) override;
    DavReply Create(const QString& key, const QByteArray& text) override;
    DavReply Replace(const QString& key, const QByteArray& text, const QByteArray& etag) override;

private:
    QUrl UrlOf(const QString& key) const;
    ServerResources Report(const QByteArray& body);

    DavClient& m_client;
    // Ends in a slash from construction on; UrlOf relies on it.
    QUrl m_calendar;
};
