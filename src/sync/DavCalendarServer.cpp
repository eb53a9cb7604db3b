/*
 * Turns questions about one calendar collection into CalDAV requests sent through a DavClient, and
 * the multistatus answers into resources. Listing tries the sync token first, then falls back to
 * the ctag and, when that gives no match, to the ETags of the whole collection. Events are then
 * read in bulk or singly, and written by PUTs whose conditions let the server refuse a clash.
 * Failures travel back in the reply kept with the answer, so callers look there before using any
 * resources.
 */
#include "DavCalendarServer.h"

namespace {
// Must stay above the bodies that start with it: constants of one file are initialised in the
// order they are defined.
const QByteArray kXmlHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const QByteArray kCtagBody = kXmlHead +
    "<d:propfind xmlns:d=\"DAV:\" xmlns:cs=\"http://calendarserver.org/ns/\"><d:prop><cs:getctag/></d:prop></d:propfind>";
const QByteArray kListBody = kXmlHead +
    "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>";

// An empty token asks for the whole collection and a first token. Tokens are the server's own
// text, so they are escaped before they go into the XML.
QByteArray SyncCollectionBody(const QString& token)
{
    return kXmlHead + "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" + token.toHtmlEscaped().toUtf8() +
           "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>";
}

// Every event with its data, in one answer: for a first sync, cheaper on every server than
// asking for thousands by name (Xandikos takes tens of milliseconds for each name).
const QByteArray kQueryAllBody = kXmlHead +
    "<c:calendar-query xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
    "<d:prop><d:getetag/><c:calendar-data/></d:prop><c:filter><c:comp-filter name=\"VCALENDAR\"/></c:filter>"
    "</c:calendar-query>";

// Hrefs go out as the server spelled them, only escaped: a bare ampersand in one would make the
// whole request invalid XML.
QByteArray MultigetBody(const QStringList& hrefs)
{
    QByteArray body = kXmlHead +
        "<c:calendar-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
        "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
    for (const QString& href : hrefs)
        body += "<d:href>" + href.toHtmlEscaped().toUtf8() + "</d:href>";
    return body + "</c:calendar-multiget>";
}

// Leaves `parsed` untouched when the request failed or the body cannot be read; in the second case
// `notParsed` takes the parser's reason.
void Parse(ServerResources& answer)
{
    if (!answer.reply.Ok())
        return;
    if (std::optional<Multistatus> parsed = ParseMultistatus(answer.reply.body, &answer.notParsed)) {
        answer.parsed = true;
        answer.resources = std::move(parsed->resources);
    }
}

const DavHeaders kCalendarType{{"Content-Type", "text/calendar; charset=utf-8"}};
} // namespace

// Without the final slash, "a.ics" against "/cal/work" would resolve to "/cal/a.ics" instead of
// "/cal/work/a.ics".
DavCalendarServer::DavCalendarServer(DavClient& client, const QUrl& calendar) : m_client(client), m_calendar(calendar)
{
    // Event hrefs resolve against the collection itself.
    if (!m_calendar.path().endsWith(QLatin1Char('/')))
        m_calendar.setPath(m_calendar.path() + QLatin1Char('/'));
}

// Keys are already percent-encoded, so they are read as such: "%20" stays "%20" and does not
// become "%2520".
QUrl DavCalendarServer::UrlOf(const QString& key) const
{
    return m_calendar.resolved(QUrl::fromEncoded(key.toUtf8()));
}

ServerListing DavCalendarServer::List(const QString& token, const QString& ctag)
{
    ServerListing listing;
    listing.reply = m_client.Xml("REPORT", m_calendar, SyncCollectionBody(token), "0");
    listing.full = token.isEmpty();
    // A 401 is left out, since asking again with the same login would not help; without a token
    // there is nothing to forget, so no second try.
    if (listing.reply.Answered() && listing.reply.status != 207 && listing.reply.status != 401 && !token.isEmpty()) {
        // The server has forgotten the token (Radicale says so with 403 and
        // valid-sync-token, Xandikos fails with 500): everything again, from a new one.
        listing.reply = m_client.Xml("REPORT", m_calendar, SyncCollectionBody({}), "0");
        listing.full = true;
    }
    if (!listing.reply.Answered() || listing.reply.status == 401)
        return listing;
    if (listing.reply.status == 207) {
        // A 207 without a sync token could not be continued from next time, so it falls through to
        // the ctag as well.
        if (std::optional<Multistatus> answer = ParseMultistatus(listing.reply.body); answer && !answer->syncToken.isEmpty()) {
            listing.parsed = true;
            listing.token = answer->syncToken;
            listing.resources = std::move(answer->resources);
            return listing;
        }
    }
    // No sync tokens here: the ctag tells whether anything changed, the ETags what.
    listing.full = true;
    const DavReply ctagReply = m_client.Xml("PROPFIND", m_calendar, kCtagBody, "0");
    if (!ctagReply.Ok()) {
        listing.reply = ctagReply;
        return listing;
    }
    if (const std::optional<Multistatus> answer = ParseMultistatus(ctagReply.body); answer && !answer->resources.empty())
        listing.ctag = answer->resources.front().ctag;
    // An empty ctag proves nothing and never counts as unchanged. On a match `resources` stays
    // empty although `full` is set, so `unchanged` must be looked at before an empty list is taken
    // for an empty calendar.
    if (!listing.ctag.isEmpty() && listing.ctag == ctag) {
        listing.reply = ctagReply;
        listing.parsed = true;
        listing.unchanged = true;
        return listing;
    }
    // Depth 1 takes in the collection's members, where the ctag request at depth 0 asked about the
    // collection alone.
    listing.reply = m_client.Xml("PROPFIND", m_calendar, kListBody, "1");
    Parse(listing);
    return listing;
}

ServerResources DavCalendarServer::Report(const QByteArray& body)
{
    ServerResources answer;
    answer.reply = m_client.Xml("REPORT", m_calendar, body, "1");
    Parse(answer);
    return answer;
}

ServerResources DavCalendarServer::Multiget(const QStringList& keys)
{
    return Report(MultigetBody(keys));
}

ServerResources DavCalendarServer::QueryAll()
{
    return Report(kQueryAllBody);
}

DavReply DavCalendarServer::Get(const QString& key)
{
    return m_client.Send("GET", UrlOf(key));
}

DavReply DavCalendarServer::Create(const QString& key, const QByteArray& text)
{
    DavHeaders headers = kCalendarType;
    // The server answers 412 if something already stands at this address, so a create cannot
    // overwrite it.
    headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
    return m_client.Send("PUT", UrlOf(key), text, headers);
}

DavReply DavCalendarServer::Replace(const QString& key, const QByteArray& text, const QByteArray& etag)
{
    DavHeaders headers = kCalendarType;
    // With an ETag the server refuses the write if the event has changed since; without one the
    // PUT carries no condition.
    if (!etag.isEmpty())
        headers.append(qMakePair(QByteArray("If-Match"), etag));
    return m_client.Send("PUT", UrlOf(key), text, headers);
}
