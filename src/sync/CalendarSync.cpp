#include "CalendarSync.h"

#include "DavClient.h"
#include "Multistatus.h"
#include "ical/ICalModule.h"
#include "store/SeriesState.h"
#include "store/CAddRst.h"
#include "store/StoreError.h"
#include "store/SyncState.h"
#include "core/ItemKeys.h"

#include <QSet>
#include <QUuid>

namespace {
constexpr int kMultigetBatch = 200;
const QString kCalendarKey = QStringLiteral("calendar");
const QString kTokenKey = QStringLiteral("sync-token");
const QString kCtagKey = QStringLiteral("ctag");

const QByteArray kXmlHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const QByteArray kCtagBody = kXmlHead +
    "<d:propfind xmlns:d=\"DAV:\" xmlns:cs=\"http://calendarserver.org/ns/\"><d:prop><cs:getctag/></d:prop></d:propfind>";
const QByteArray kListBody = kXmlHead +
    "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>";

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

QByteArray MultigetBody(const QStringList& hrefs)
{
    QByteArray body = kXmlHead +
        "<c:calendar-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
        "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
    for (const QString& href : hrefs)
        body += "<d:href>" + href.toHtmlEscaped().toUtf8() + "</d:href>";
    return body + "</c:calendar-multiget>";
}

// Thrown when the server cannot be reached or refuses: the sync stops where it is, and
// every step committed so far stands.
struct Stop {
    QString why;
    SyncReport::Failure failure;
};

// What the server has changed since the last sync.
struct Changes {
    QHash<QString, QString> changed; // href -> ETag
    QSet<QString> removed;
    QString token; // the new sync token, or
    QString ctag;  // the collection's new ctag
};

class Run {
public:
    Run(DavClient& client, const ICalModule& ical, CAddRst& store, SyncState& state, const QUrl& calendar,
        const QDateTime& now, SyncReport& report)
        : m_client(client), m_ical(ical), m_store(store), m_state(state), m_calendar(calendar), m_now(now),
          m_report(report)
    {
    }

    void Go()
    {
        const QString calendar = m_calendar.toString(QUrl::FullyEncoded);
        if (m_state.Value(kCalendarKey) != calendar) {
            // Another calendar: what was known of the last one says nothing about this one.
            m_store.InTransaction([&] {
                m_state.Reset();
                m_state.SetValue(kCalendarKey, calendar);
            });
        }
        PlanLocalChanges();
        SendPending();
        for (const auto& [href, upTo] : m_state.Acknowledgements())
            Acknowledge(href, upTo);
        Pull();
    }

private:
    // The path the state keeps a resource under: the server's href, resolved and encoded alike.
    QString Key(const QString& href) const
    {
        return m_calendar.resolved(QUrl::fromEncoded(href.toUtf8())).path(QUrl::FullyEncoded);
    }
    QUrl UrlOf(const QString& key) const { return m_calendar.resolved(QUrl::fromEncoded(key.toUtf8())); }

    [[noreturn]] void Fail(const DavReply& reply)
    {
        throw Stop{DescribeFailure(reply), FailureOf(reply)};
    }

    // When a linked item was due: its event's alarms are done up to then. An item removed
    // before its time takes its future alarm with it.
    QDateTime DueAt(const Item& item) const
    {
        const std::optional<QDate> day = ParseDateKey(item.date);
        const QTime time = QTime::fromString(item.time, QStringLiteral("HH:mm"));
        if (!day || !time.isValid())
            return m_now;
        return QDateTime(*day, time);
    }

    // New items become pending events; linked items that are gone, or have moved on, have
    // their events queued to be acknowledged. One commit.
    void PlanLocalChanges()
    {
        m_store.InTransaction([&] {
            for (const auto& [link, row] : m_state.ChangedLinks()) {
                const bool same = row && row->title == link.item.title;
                if (!link.href.isEmpty())
                    m_state.QueueAcknowledgement(link.href, DueAt(link.item));
                // A repeating item moved on to its next time is still the event's item; any
                // other change leaves a new item, which goes to the server as one.
                const bool movedOn = same && !row->prepare.isEmpty() && !link.item.prepare.isEmpty() &&
                                     row->matter == link.item.matter;
                if (movedOn)
                    m_state.Link(link.href, *row);
                else
                    m_state.Unlink(link.item.rowId);
            }
            for (const Item& item : m_state.UnlinkedItems()) {
                const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                const ICalWriting event = m_ical.WriteEvent(item, uid.toUtf8(), m_now);
                if (!event.error.isEmpty() || event.exported != 1)
                    continue; // a day or time no calendar has: it stays here alone
                const QString href = Key(uid + QStringLiteral(".ics"));
                m_state.PutEvent({href, uid, {}, event.text});
                m_state.Link(href, item);
            }
        });
    }

    void SendPending()
    {
        for (const SyncEvent& event : m_state.PendingEvents()) {
            const DavReply reply = m_client.Send("PUT", UrlOf(event.href), event.pending,
                                                 {{"Content-Type", "text/calendar; charset=utf-8"},
                                                  {"If-None-Match", "*"}});
            SyncEvent sent = event;
            sent.pending = QByteArray();
            if (reply.Ok()) {
                sent.etag = QString::fromUtf8(reply.etag); // none: the next listing tells it
                ++m_report.created;
            } else if (reply.status == 412) {
                sent.etag.clear(); // it got there in a sync cut short: the listing tells its ETag
            } else {
                Fail(reply);
            }
            m_store.InTransaction([&] { m_state.PutEvent(sent); });
        }
    }

    void Acknowledge(const QString& href, const QDateTime& upTo)
    {
        const DavReply current = m_client.Send("GET", UrlOf(href));
        if (current.status == 404 || current.status == 410) {
            m_store.InTransaction([&] { Forget(href); });
            return;
        }
        if (!current.Ok())
            Fail(current);
        const QByteArray acknowledged = m_ical.Acknowledge(current.body, upTo);
        if (acknowledged.isEmpty()) {
            // Not iCalendar this program can write back: left as it is.
            m_store.InTransaction([&] { m_state.DoneAcknowledgement(href); });
            return;
        }
        DavHeaders headers{{"Content-Type", "text/calendar; charset=utf-8"}};
        if (!current.etag.isEmpty())
            headers.append({"If-Match", current.etag});
        const DavReply put = m_client.Send("PUT", UrlOf(href), acknowledged, headers);
        if (put.status == 412) {
            // Changed meanwhile: the server's version wins, and comes in below.
            m_store.InTransaction([&] { m_state.DoneAcknowledgement(href); });
            return;
        }
        if (!put.Ok())
            Fail(put);
        ++m_report.acknowledged;
        m_store.InTransaction([&] {
            m_state.DoneAcknowledgement(href);
            if (std::optional<SyncEvent> event = m_state.Event(href)) {
                // A version changed on the server since the last sync has not come in yet:
                // without a known ETag the listing below reads it, acknowledged.
                const bool known = !event->etag.isEmpty() && event->etag == QString::fromUtf8(current.etag);
                event->etag = known ? QString::fromUtf8(put.etag) : QString();
                m_state.PutEvent(*event);
            }
        });
    }

    // Removes the event's items that are still as they were linked, and what is known of it.
    void Forget(const QString& href)
    {
        for (const SyncLink& link : m_state.LinksOf(href))
            m_store.Retire(link.item);
        m_state.RemoveEvent(href);
    }

    Changes ListChanges()
    {
        Changes changes;
        const QString token = m_state.Value(kTokenKey);
        DavReply reply = m_client.Xml("REPORT", m_calendar, SyncCollectionBody(token), "0");
        if (reply.Answered() && reply.status != 207 && reply.status != 401 && !token.isEmpty()) {
            // The server has forgotten the token (Radicale says so with 403 and
            // valid-sync-token, Xandikos fails with 500): everything again, from a new one.
            reply = m_client.Xml("REPORT", m_calendar, SyncCollectionBody({}), "0");
            m_fullListing = true;
        } else {
            m_fullListing = token.isEmpty();
        }
        if (!reply.Answered())
            Fail(reply);
        if (reply.status == 207) {
            if (const std::optional<Multistatus> answer = ParseMultistatus(reply.body)) {
                if (!answer->syncToken.isEmpty()) {
                    changes.token = answer->syncToken;
                    for (const DavResource& resource : answer->resources) {
                        const QString key = Key(resource.href);
                        if (key == m_calendar.path(QUrl::FullyEncoded))
                            continue;
                        if (resource.status == 404)
                            changes.removed.insert(key);
                        else if (!resource.etag.isEmpty())
                            changes.changed.insert(key, resource.etag);
                    }
                    return changes;
                }
            }
        }
        if (reply.status == 401)
            Fail(reply);
        // No sync tokens here: the ctag tells whether anything changed, the ETags what.
        m_fullListing = true;
        if (!token.isEmpty())
            m_store.InTransaction([&] { m_state.SetValue(kTokenKey, {}); });
        const DavReply ctag = m_client.Xml("PROPFIND", m_calendar, kCtagBody, "0");
        if (!ctag.Ok())
            Fail(ctag);
        if (const std::optional<Multistatus> answer = ParseMultistatus(ctag.body); answer && !answer->resources.empty())
            changes.ctag = answer->resources.front().ctag;
        if (!changes.ctag.isEmpty() && changes.ctag == m_state.Value(kCtagKey)) {
            m_nothingChanged = true;
            return changes;
        }
        const DavReply list = m_client.Xml("PROPFIND", m_calendar, kListBody, "1");
        if (!list.Ok())
            Fail(list);
        const std::optional<Multistatus> answer = ParseMultistatus(list.body);
        if (!answer)
            throw Stop{QStringLiteral("%1 did not list the calendar's events.").arg(m_calendar.host()), SyncReport::Failure::Server};
        for (const DavResource& resource : answer->resources) {
            const QString key = Key(resource.href);
            if (key != m_calendar.path(QUrl::FullyEncoded) && !resource.etag.isEmpty())
                changes.changed.insert(key, resource.etag);
        }
        return changes;
    }

    void Pull()
    {
        Changes changes = ListChanges();
        if (m_nothingChanged)
            return;
        if (!m_fullListing && changes.changed.isEmpty() && changes.removed.isEmpty()) {
            if (changes.token != m_state.Value(kTokenKey))
                m_store.InTransaction([&] { m_state.SetValue(kTokenKey, changes.token); });
            return;
        }
        QHash<QString, SyncEvent> known = m_state.Events();
        if (m_fullListing)
            for (auto it = known.cbegin(); it != known.cend(); ++it)
                if (!changes.changed.contains(it.key()) && it->pending.isNull())
                    changes.removed.insert(it.key());
        QStringList wanted;
        for (auto it = changes.changed.cbegin(); it != changes.changed.cend(); ++it) {
            const auto mine = known.constFind(it.key());
            if (mine == known.cend() || mine->etag != it.value())
                wanted.push_back(it.key());
        }
        if (wanted.size() > kMultigetBatch) {
            const DavReply reply = m_client.Xml("REPORT", m_calendar, kQueryAllBody, "1");
            if (!reply.Ok())
                Fail(reply);
            const std::optional<Multistatus> answer = ParseMultistatus(reply.body);
            if (!answer)
                throw Stop{QStringLiteral("%1 did not send the calendar's events.").arg(m_calendar.host()),
                           SyncReport::Failure::Server};
            const QSet<QString> asked(wanted.cbegin(), wanted.cend());
            std::vector<const DavResource*> taken;
            for (const DavResource& resource : answer->resources)
                if (asked.contains(Key(resource.href)))
                    taken.push_back(&resource);
            TakeEvents(taken, known);
            wanted.clear();
        }
        // Each batch lands with its items and state; the token only once all have.
        for (qsizetype at = 0; at < wanted.size(); at += kMultigetBatch) {
            const QStringList batch = wanted.mid(at, kMultigetBatch);
            const DavReply reply = m_client.Xml("REPORT", m_calendar, MultigetBody(batch), "1");
            if (!reply.Ok())
                Fail(reply);
            const std::optional<Multistatus> answer = ParseMultistatus(reply.body);
            if (!answer)
                throw Stop{QStringLiteral("%1 did not send the calendar's events.").arg(m_calendar.host()), SyncReport::Failure::Server};
            std::vector<const DavResource*> taken;
            for (const DavResource& resource : answer->resources)
                taken.push_back(&resource);
            TakeEvents(taken, known);
        }
        m_store.InTransaction([&] {
            for (const QString& href : changes.removed) {
                if (!known.contains(href))
                    continue;
                Forget(href);
                ++m_report.removed;
            }
            if (!changes.token.isEmpty())
                m_state.SetValue(kTokenKey, changes.token);
            if (!changes.ctag.isEmpty())
                m_state.SetValue(kCtagKey, changes.ctag);
        });
    }

    // Replaces each event's items with what it now asks for, in one commit. The events are
    // read first: the item file's lock is held only while it is written, so the reminders'
    // own writes seldom wait.
    void TakeEvents(const std::vector<const DavResource*>& resources, const QHash<QString, SyncEvent>& known)
    {
        std::vector<std::pair<const DavResource*, ICalReading>> readings;
        for (const DavResource* resource : resources)
            if (!resource->calendarData.isEmpty())
                readings.emplace_back(resource, m_ical.Read(resource->calendarData.toUtf8(), m_now.toLocalTime()));
        m_store.InTransaction([&] {
            for (const auto& [resource, reading] : readings) {
                const QString href = Key(resource->href);
                SeriesState series(m_store, m_state);
                for (const SyncLink& link : m_state.LinksOf(href)) {
                    m_store.Retire(link.item);
                    m_state.Unlink(link.item.rowId);
                    series.Forget(link.item.rowId);
                }
                for (size_t i = 0; i < reading.items.size(); ++i) {
                    Item item = reading.items[i];
                    item.rowId = m_store.Append(item);
                    m_state.Link(href, item);
                    // A series moves on by the occurrence engine, as its calendar means it.
                    if (i < reading.series.size() && !reading.series[i].isEmpty())
                        series.Put(item, reading.uids[i], reading.series[i]);
                }
                const auto mine = known.constFind(href);
                m_state.PutEvent({href, mine != known.cend() ? mine->uid : QString(), resource->etag, {}});
            }
        });
        m_report.received += static_cast<int>(readings.size());
    }

    DavClient& m_client;
    const ICalModule& m_ical;
    CAddRst& m_store;
    SyncState& m_state;
    QUrl m_calendar;
    QDateTime m_now;
    SyncReport& m_report;
    bool m_fullListing = false;
    bool m_nothingChanged = false;
};
} // namespace

QString SyncReport::Summary() const
{
    if (!Ok())
        return QStringLiteral("Calendar sync: %1").arg(problem);
    return QStringLiteral("Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.")
        .arg(received)
        .arg(removed)
        .arg(created)
        .arg(acknowledged);
}

CalendarSync::CalendarSync(DavClient& client, const ICalModule& ical, QString itemsPath, QUrl calendar)
    : m_client(client), m_ical(ical), m_itemsPath(std::move(itemsPath)), m_calendar(std::move(calendar))
{
    // Event hrefs resolve against the collection itself.
    if (!m_calendar.path().endsWith(QLatin1Char('/')))
        m_calendar.setPath(m_calendar.path() + QLatin1Char('/'));
}

SyncReport CalendarSync::Run(const QDateTime& now)
{
    SyncReport report;
    try {
        CAddRst store(m_itemsPath);
        SyncState state(store, SyncState::PathBeside(m_itemsPath));
        ::Run(m_client, m_ical, store, state, m_calendar, now, report).Go();
    } catch (const Stop& stop) {
        report.problem = stop.why;
        report.failure = stop.failure;
    } catch (const StoreError& error) {
        report.problem = error.Message();
        report.failure = SyncReport::Failure::Local;
    }
    report.bytesSent = m_client.BytesSent();
    report.bytesReceived = m_client.BytesReceived();
    return report;
}
