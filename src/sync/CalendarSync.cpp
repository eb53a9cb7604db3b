#include "CalendarSync.h"

#include "CalendarServer.h"
#include "DavCalendarServer.h"
#include "SyncPlan.h"
#include "ical/ICalModule.h"
#include "store/SeriesState.h"
#include "store/CAddRst.h"
#include "store/ItemRetire.h"
#include "store/StoreError.h"
#include "store/SyncState.h"

#include <QSet>
#include <QUuid>

#include <map>

namespace {
constexpr int kMultigetBatch = 200;
const QString kTokenKey = QStringLiteral("sync-token");
const QString kCtagKey = QStringLiteral("ctag");
// Set while the last full listing was empty and its emptiness not yet believed.
const QString kEmptyKey = QStringLiteral("empty-listing");
// When the calendar was last listed whole. A server may answer a sync token it never gave out
// (DAViCal, after a restore) with its members and no word of those it lost, so once an hour the
// token is set aside and every member listed: what is gone is seen within the hour.
const QString kListedWholeKey = QStringLiteral("listed-whole");
constexpr qint64 kListWholeEverySecs = 3600;

// Thrown when the server cannot be reached or refuses: the sync stops where it is, and
// every step committed so far stands.
struct Stop {
    SyncProblem why;
    SyncReport::Failure failure;
    std::chrono::seconds retryAfter{0};
};

class Run {
public:
    Run(CalendarServer& server, const ICalModule& ical, CAddRst& store, SyncState& state, const QString& account,
        bool takesNewItems, const QDateTime& now, SyncReport& report)
        : m_server(server), m_ical(ical), m_store(store), m_state(state), m_account(account),
          m_takesNewItems(takesNewItems), m_calendar(server.Calendar()), m_now(now), m_report(report)
    {
    }

    void Go()
    {
        // Each calendar's records are its own: another calendar's say nothing about this one.
        m_state.UseCalendar(m_account, m_calendar.toString(QUrl::FullyEncoded));
        PlanLocalChanges();
        UpdateInPlace();
        SendPending();
        for (const auto& [href, upTo] : m_state.Acknowledgements())
            Acknowledge(href, upTo);
        for (const auto& [href, snooze] : m_state.Snoozes())
            Snooze(href, snooze);
        Pull();
    }

private:
    std::optional<QString> Key(const QString& href) const { return CollectionKey(m_calendar, href); }

    [[noreturn]] void Fail(const DavReply& reply)
    {
        throw Stop{DescribeFailure(reply), FailureOf(reply), reply.retryAfter.value_or(std::chrono::seconds(0))};
    }
    // The answer came but was not taken: the reason, where the reader gave one (a listing past
    // its bound, a declared entity), goes with it.
    [[noreturn]] void NotListed(SyncFault what, const ServerResources& answer)
    {
        SyncProblem told{what, {m_calendar.host()}};
        if (answer.notParsed)
            told.inner = std::make_shared<const SyncProblem>(answer.notParsed);
        throw Stop{told, SyncReport::Failure::Server, {}};
    }

    QHash<QString, KnownEvent> Known()
    {
        QHash<QString, KnownEvent> known;
        const QHash<QString, SyncEvent> events = m_state.Events();
        for (auto it = events.cbegin(); it != events.cend(); ++it)
            known.insert(it.key(), {it->etag, !it->pending.isNull()});
        return known;
    }

    // What the engine recorded (or another program changed) queues acknowledgements; items
    // linked to nothing become pending events. One commit, the facts read cleared with it.
    void PlanLocalChanges()
    {
        m_store.InTransaction([&] {
            std::map<qint64, std::vector<RetireFact>> facts;
            for (const RetireFact& fact : RetireFacts(m_store))
                facts[fact.rowId].push_back(fact);
            for (const auto& [link, row] : m_state.ChangedLinks()) {
                const auto found = facts.find(link.item.rowId);
                const LocalStep step =
                    DecideLocal(link.item, row, found != facts.end() ? found->second : std::vector<RetireFact>{}, m_now);
                if (step.update && !link.href.isEmpty()) {
                    // The link stays as it was until the server has the change: a sync cut
                    // short finds it again.
                    m_changedHere.emplace_back(link, *row);
                    continue;
                }
                if (!link.href.isEmpty() && step.acknowledgeUpTo)
                    m_state.QueueAcknowledgement(link.href, *step.acknowledgeUpTo);
                if (step.relink)
                    m_state.Link(link.href, *row);
                else
                    m_state.Unlink(link.item.rowId);
                if (!link.href.isEmpty() && step.snooze)
                    PlanSnooze(link.href, *step.snooze, facts);
            }
            ClearRetireFacts(m_store);
            // Items of no calendar go to the one that takes new items, and to that one only.
            for (const Item& item : m_takesNewItems ? m_state.UnlinkedItems() : std::vector<Item>{})
                MakePending(item);
        });
    }

    // The item as an event of its own, to be sent: written to the state first.
    void MakePending(const Item& item)
    {
        const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const ICalWriting event = m_ical.WriteEvent(item, uid.toUtf8(), m_now);
        if (event.problem || event.exported != 1)
            return; // a day or time no calendar has: it stays here alone
        const std::optional<QString> href = Key(uid + QStringLiteral(".ics"));
        if (!href)
            return;
        m_state.PutEvent({*href, uid, {}, event.text});
        m_state.Link(*href, item);
    }

    // Items changed here go onto their own events: the server's text, rewritten to say what
    // the item now says, is PUT over the version last read (If-Match on the ETag held).
    void UpdateInPlace()
    {
        for (const auto& change : m_changedHere) {
            const SyncLink& link = change.first;
            const Item& changed = change.second;
            const std::optional<SyncEvent> event = m_state.Event(link.href);
            if (!event || !Key(link.href)) {
                Resend(link, changed);
                continue;
            }
            if (!event->pending.isNull()) {
                // Not on the server yet: the text still to be sent says the change, under its UID.
                const ICalWriting text = m_ical.WriteEvent(changed, event->uid.toUtf8(), m_now);
                m_store.InTransaction([&] {
                    if (!text.problem && text.exported == 1) {
                        m_state.PutEvent({event->href, event->uid, event->etag, text.text});
                        m_state.Link(link.href, changed);
                    } else {
                        m_state.RemoveEvent(link.href); // a day or time no calendar has: here alone
                    }
                });
                continue;
            }
            // An event that stands for several items here (moved occurrences) is not rewritten
            // for one of them.
            if (m_state.LinksOf(link.href).size() != 1) {
                Resend(link, changed);
                continue;
            }
            const DavReply current = m_server.Get(link.href);
            if (current.status == 404 || current.status == 410)
                continue; // gone there: the listing below says what becomes of the item
            if (!current.Ok())
                Fail(current);
            if (!current.body.trimmed().endsWith("END:VCALENDAR"))
                continue; // cut short on the way: tried again at the next sync
            const QByteArray updated = m_ical.Update(current.body, link.item, changed, m_now.toLocalTime());
            if (updated.isEmpty()) {
                // Another version than the one read: changed there too, and that one wins.
                if (!event->etag.isEmpty() && current.etag != event->etag.toUtf8()) {
                    ++m_report.overruled;
                    TakeServersVersion(link.href, changed, current);
                } else {
                    Resend(link, changed);
                }
                continue;
            }
            const QByteArray etag = event->etag.isEmpty() ? current.etag : event->etag.toUtf8();
            const DavReply put = m_server.Replace(link.href, updated, etag);
            switch (DecideReplace(put.status, put.Answered())) {
            case ReplaceOutcome::Done:
                ++m_report.updated;
                // Its ETag is the listing's to tell, as after an acknowledgement.
                m_store.InTransaction([&] { m_state.Link(link.href, changed); });
                break;
            case ReplaceOutcome::Conflict: {
                ++m_report.overruled;
                const DavReply there = m_server.Get(link.href);
                if (!there.Answered())
                    Fail(there);
                TakeServersVersion(link.href, changed, there);
                break;
            }
            case ReplaceOutcome::Refused:
                // Kept here as changed, the event as the server has it; its next change there wins.
                m_report.readOnly = true;
                m_store.InTransaction([&] { m_state.Link(link.href, changed); });
                break;
            case ReplaceOutcome::Stop:
                Fail(put);
            }
        }
    }

    // The event changed on the server too: its version replaces the item changed here.
    void TakeServersVersion(const QString& href, const Item& changed, const DavReply& there)
    {
        // Linked as it is now, so that the item the server's version replaces is this one.
        m_store.InTransaction([&] { m_state.Link(href, changed); });
        if (!there.Ok() || !there.body.trimmed().endsWith("END:VCALENDAR"))
            return; // the listing below brings it, the held ETag being no longer the server's
        DavResource resource;
        resource.href = href;
        resource.etag = QString::fromUtf8(there.etag);
        resource.calendarData = QString::fromUtf8(there.body);
        TakeEvents({&resource}, Known(), {});
    }

    // A change the event can't be given in place goes as an event of its own to this calendar,
    // and the old event is done at the minute the item had.
    void Resend(const SyncLink& link, const Item& changed)
    {
        const LocalStep step = DecideResend(link.item, m_now);
        m_store.InTransaction([&] {
            if (step.acknowledgeUpTo)
                m_state.QueueAcknowledgement(link.href, *step.acknowledgeUpTo);
            m_state.Unlink(link.item.rowId);
            MakePending(changed);
        });
    }

    // A snooze of an event's reminder: its copy stays the event's item (never sent as an event
    // of its own), and the snooze goes onto the event. A copy already gone (shown, or removed,
    // before this sync) leaves nothing to snooze: the event is done up to the copy's minute.
    // An event not yet on the server has nothing to snooze: its item counts as shown, and the
    // copy goes as an item of its own, as a snooze of any item of no calendar.
    void PlanSnooze(const QString& href, RetireFact snooze, const std::map<qint64, std::vector<RetireFact>>& facts)
    {
        // Snoozed again before this sync (the copy's copy): the last snooze of the chain counts,
        // for the occurrence the first one snoozed.
        const QDateTime occurrence = snooze.occurrence;
        for (size_t hops = 0; hops <= facts.size(); ++hops) {
            const auto found = facts.find(snooze.copyRowId);
            if (found == facts.end())
                break;
            const auto again = std::find_if(found->second.crbegin(), found->second.crend(),
                                            [](const RetireFact& fact) { return fact.kind == RetireKind::Snoozed; });
            if (again == found->second.crend())
                break;
            snooze = *again;
        }
        snooze.occurrence = occurrence;
        const std::optional<SyncEvent> event = m_state.Event(href);
        if (!snooze.until.isValid() || !event || !event->pending.isNull()) {
            m_state.QueueAcknowledgement(href, snooze.occurrence.isValid() ? snooze.occurrence : m_now);
            return;
        }
        if (!m_state.LinkRow(href, snooze.copyRowId)) {
            m_state.QueueAcknowledgement(href, snooze.until);
            return;
        }
        m_state.QueueSnooze(href, {snooze.snoozedAt.isValid() ? snooze.snoozedAt : m_now, snooze.until,
                                   snooze.occurrence});
    }

    // Writes a snooze onto a fresh GET of its event with If-Match. A 412 (another device changed
    // the event meanwhile) reads it again and writes the snooze once more, unless the reminder
    // was dismissed there since; a second 412 keeps the snooze for the next sync.
    void Snooze(const QString& href, const SyncSnooze& snooze)
    {
        if (!Key(href)) {
            ++m_report.ignored;
            m_store.InTransaction([&] { m_state.DoneSnooze(href); });
            return;
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            const DavReply current = m_server.Get(href);
            if (current.status == 404 || current.status == 410) {
                m_store.InTransaction([&] { Forget(href); });
                return;
            }
            if (!current.Ok())
                Fail(current);
            const ICalSnoozing written =
                m_ical.Snooze(current.body, snooze.at, snooze.until, snooze.occurrence.toLocalTime());
            if (written.text.isEmpty()) {
                if (!written.dismissed && !current.body.trimmed().endsWith("END:VCALENDAR"))
                    return; // cut short on the way: kept for the next sync
                // Dismissed elsewhere after the snooze, or no iCalendar this program can write
                // back: the server's version stands, and the listing brings it in.
                m_store.InTransaction([&] { m_state.DoneSnooze(href); });
                return;
            }
            const DavReply put = m_server.Replace(href, written.text, current.etag);
            switch (DecideAcknowledge(put.status, put.Answered())) {
            case AcknowledgeOutcome::Done:
                ++m_report.snoozed;
                break;
            case AcknowledgeOutcome::Conflict:
                continue;
            case AcknowledgeOutcome::Refused:
                m_report.readOnly = true; // the snooze rings here all the same
                break;
            case AcknowledgeOutcome::Stop:
                Fail(put);
            }
            // As after an acknowledgement, the listing says whether the event is read again.
            m_store.InTransaction([&] { m_state.DoneSnooze(href); });
            return;
        }
    }

    // Whether what the server holds at the href is the event we made: our text, or one of
    // our UID.
    bool Ours(const SyncEvent& event, const QByteArray& text) const
    {
        if (text == event.pending)
            return true;
        const ICalReading reading = m_ical.Read(text, m_now.toLocalTime());
        return std::find(reading.uids.cbegin(), reading.uids.cend(), event.uid) != reading.uids.cend();
    }

    void SendPending()
    {
        for (const SyncEvent& event : m_state.PendingEvents()) {
            if (!Key(event.href))
                continue;
            const DavReply reply = m_server.Create(event.href, event.pending);
            SyncEvent sent = event;
            sent.pending = QByteArray();
            switch (DecideCreate(reply.status, reply.Answered())) {
            case CreateOutcome::Created:
                sent.etag = QString::fromUtf8(reply.etag); // none: the next listing tells it
                ++m_report.created;
                break;
            case CreateOutcome::Check: {
                // Something is there: a sync cut short got it there, or another event holds
                // the name. Only ours lets the text go.
                const DavReply there = m_server.Get(event.href);
                if (!there.Answered())
                    Fail(there);
                if (!there.Ok())
                    continue; // kept pending, tried again at the next sync
                if (!Ours(event, there.body)) {
                    // The item stays here, linked to nothing: the next sync sends it under a new
                    // name, and the event there comes in like any other.
                    m_store.InTransaction([&] { m_state.RemoveEvent(event.href); });
                    continue;
                }
                sent.etag = QString::fromUtf8(there.etag);
                break;
            }
            case CreateOutcome::Refused:
                m_report.readOnly = true;
                continue; // kept pending: the item stays here, and goes once the calendar takes it
            case CreateOutcome::Stop:
                Fail(reply);
            }
            m_store.InTransaction([&] { m_state.PutEvent(sent); });
        }
    }

    void Acknowledge(const QString& href, const QDateTime& upTo)
    {
        if (!Key(href)) {
            // Left by an older version from an answer outside the calendar: never sent there.
            ++m_report.ignored;
            m_store.InTransaction([&] { m_state.DoneAcknowledgement(href); });
            return;
        }
        const DavReply current = m_server.Get(href);
        if (current.status == 404 || current.status == 410) {
            m_store.InTransaction([&] { Forget(href); });
            return;
        }
        // An answer cut short is no answer: the acknowledgement waits for the next sync.
        if (!current.Ok())
            Fail(current);
        const QByteArray acknowledged = m_ical.Acknowledge(current.body, upTo);
        if (acknowledged.isEmpty() && !current.body.trimmed().endsWith("END:VCALENDAR"))
            return; // cut short on the way, though the server said all was well: kept for the next sync
        if (acknowledged.isEmpty()) {
            // Not iCalendar this program can write back: left as it is.
            m_store.InTransaction([&] { m_state.DoneAcknowledgement(href); });
            return;
        }
        const DavReply put = m_server.Replace(href, acknowledged, current.etag);
        switch (DecideAcknowledge(put.status, put.Answered())) {
        case AcknowledgeOutcome::Done:
            ++m_report.acknowledged;
            break;
        case AcknowledgeOutcome::Conflict:
            break; // changed meanwhile: the server's version wins, and comes in below
        case AcknowledgeOutcome::Refused:
            m_report.readOnly = true; // done here all the same; the event stays as it is there
            break;
        case AcknowledgeOutcome::Stop:
            Fail(put);
        }
        // The ETag of our own PUT is not stored: whether the event is read again is the
        // listing's to say, and a series kept as its next occurrence only must be.
        m_store.InTransaction([&] { m_state.DoneAcknowledgement(href); });
    }

    // Removes the event's items that are still as they were linked, and what is known of it.
    void Forget(const QString& href)
    {
        SeriesState series(m_store, m_state);
        for (const SyncLink& link : m_state.LinksOf(href)) {
            m_store.Retire(link.item);
            series.Forget(link.item.rowId);
        }
        m_state.RemoveEvent(href);
    }

    // Takes the listing's resources inside the collection.
    Listing Listed(const ServerListing& answer)
    {
        Listing listing;
        listing.full = answer.full;
        const QString self = m_calendar.path(QUrl::FullyEncoded);
        for (const DavResource& resource : answer.resources) {
            const std::optional<QString> key = Key(resource.href);
            if (!key) {
                if (m_calendar.resolved(QUrl::fromEncoded(resource.href.toUtf8())).path(QUrl::FullyEncoded) != self)
                    ++m_report.ignored;
                continue;
            }
            listing.events.push_back({*key, resource.etag, resource.status == 404});
        }
        return listing;
    }

    // Of an answer, the resources asked for, once each.
    std::vector<const DavResource*> Asked(const ServerResources& answer, const QSet<QString>& asked)
    {
        std::vector<const DavResource*> taken;
        QSet<QString> seen;
        for (const DavResource& resource : answer.resources) {
            const std::optional<QString> key = Key(resource.href);
            if (!key || !asked.contains(*key) || seen.contains(*key))
                continue;
            seen.insert(*key);
            taken.push_back(&resource);
        }
        return taken;
    }

    void Pull()
    {
        const QDateTime listedWhole = QDateTime::fromString(m_state.Value(kListedWholeKey), Qt::ISODate);
        const bool wholeDue = !listedWhole.isValid() || listedWhole > m_now
            || listedWhole.secsTo(m_now) >= kListWholeEverySecs; // a clock set back counts as due
        const ServerListing answer =
            m_server.List(wholeDue ? QString() : m_state.Value(kTokenKey), m_state.Value(kCtagKey));
        if (!answer.reply.Ok())
            Fail(answer.reply);
        if (!answer.parsed)
            NotListed(SyncFault::NotListed, answer);
        if (answer.unchanged)
            return;
        const Listing listing = Listed(answer);
        if (!listing.full && listing.events.empty()) {
            if (answer.token != m_state.Value(kTokenKey))
                m_store.InTransaction([&] { m_state.SetValue(kTokenKey, answer.token); });
            return;
        }
        const QHash<QString, KnownEvent> known = Known();
        const bool emptyBefore = !m_state.Value(kEmptyKey).isEmpty();
        const PullPlan plan = PlanPull(known, listing, emptyBefore);
        if (plan.emptyRefused) {
            // Kept, and asked again from scratch next time: neither token nor ctag is stored.
            m_report.keptFromEmpty = plan.kept;
            m_store.InTransaction([&] {
                m_state.SetValue(kEmptyKey, QStringLiteral("1"));
                m_state.SetValue(kTokenKey, {});
                m_state.SetValue(kCtagKey, {});
            });
            return;
        }
        const QSet<QString> leaving(plan.forget.cbegin(), plan.forget.cend());
        if (plan.fetch.size() > kMultigetBatch) {
            const ServerResources all = m_server.QueryAll();
            if (!all.reply.Ok())
                Fail(all.reply);
            if (!all.parsed)
                NotListed(SyncFault::NotSent, all);
            TakeEvents(Asked(all, QSet<QString>(plan.fetch.cbegin(), plan.fetch.cend())), known, leaving);
        } else {
            // Each batch lands with its items and state; the token only once all have.
            for (qsizetype at = 0; at < plan.fetch.size(); at += kMultigetBatch) {
                const QStringList batch = plan.fetch.mid(at, kMultigetBatch);
                const ServerResources got = m_server.Multiget(batch);
                if (!got.reply.Ok())
                    Fail(got.reply);
                if (!got.parsed)
                    NotListed(SyncFault::NotSent, got);
                TakeEvents(Asked(got, QSet<QString>(batch.cbegin(), batch.cend())), known, leaving);
            }
        }
        m_store.InTransaction([&] {
            for (const QString& href : plan.forget) {
                Forget(href);
                ++m_report.removed;
            }
            if (listing.full) {
                m_state.SetValue(kEmptyKey, {});
                m_state.SetValue(kListedWholeKey, m_now.toUTC().toString(Qt::ISODate));
            }
            if (!answer.token.isEmpty())
                m_state.SetValue(kTokenKey, answer.token);
            if (!answer.ctag.isEmpty())
                m_state.SetValue(kCtagKey, answer.ctag);
        });
    }

    // The items of an event at another href lose to this one, or this one to it: the loser
    // keeps no items and no UID here (so it is never taken for the UID's event), only its ETag.
    void Demote(const QString& href, const QString& etag)
    {
        for (const SyncLink& link : m_state.LinksOf(href)) {
            m_store.Retire(link.item);
            m_state.Unlink(link.item.rowId);
        }
        m_state.PutEvent({href, {}, etag, {}});
        ++m_report.duplicates;
    }

    // Replaces each event's items with what it now asks for, in one commit; an event that maps
    // to its items as they are keeps them. The events are read first: the item file's lock is
    // held only while it is written, so the reminders' own writes seldom wait.
    void TakeEvents(const std::vector<const DavResource*>& resources, const QHash<QString, KnownEvent>& known,
                    const QSet<QString>& leaving)
    {
        std::map<QString, std::pair<const DavResource*, ICalReading>> readings; // by key: a stable order
        for (const DavResource* resource : resources)
            if (!resource->calendarData.isEmpty())
                readings.emplace(*Key(resource->href),
                                 std::pair(resource, m_ical.Read(resource->calendarData.toUtf8(), m_now.toLocalTime())));
        m_store.InTransaction([&] {
            for (const auto& [href, read] : readings) {
                const auto& [resource, reading] = read;
                QString uid;
                for (const QString& one : reading.uids)
                    if (uid.isEmpty())
                        uid = one;
                if (uid.isEmpty())
                    if (std::optional<SyncEvent> mine = m_state.Event(href))
                        uid = mine->uid;
                if (!uid.isEmpty()) {
                    const std::optional<QString> holder = m_state.HrefOfUid(uid);
                    if (holder && *holder != href && !leaving.contains(*holder)) {
                        if (FirstHref({*holder, href}, known) == *holder) {
                            Demote(href, resource->etag);
                            continue;
                        }
                        Demote(*holder, m_state.Event(*holder)->etag);
                    }
                }
                std::vector<SyncLink> links = m_state.LinksOf(href);
                std::vector<Item> here;
                for (const SyncLink& link : links)
                    here.push_back(link.item);
                const bool same = SameItems(here, reading.items);
                if (!same) {
                    SeriesState series(m_store, m_state);
                    for (const SyncLink& link : links) {
                        m_store.Retire(link.item);
                        m_state.Unlink(link.item.rowId);
                        series.Forget(link.item.rowId);
                    }
                    for (size_t i = 0; i < reading.items.size(); ++i) {
                        Item item = reading.items[i];
                        item.rowId = m_store.Append(item);
                        m_state.Link(href, item);
                        // A series moves on by the occurrence engine, as its calendar means it.
                        if (i < reading.series.size() && !reading.series[i].isEmpty() && i < size_t(reading.uids.size()))
                            series.Put(item, reading.uids[i], reading.series[i]);
                    }
                }
                // Read again only to learn its ETag, or after our own acknowledgement: not news.
                if (!same || !known.contains(href))
                    ++m_report.received;
                m_state.PutEvent({href, uid, resource->etag, {}});
            }
        });
    }

    CalendarServer& m_server;
    const ICalModule& m_ical;
    CAddRst& m_store;
    // Linked items changed here, with what they say now: rewritten onto their events.
    std::vector<std::pair<SyncLink, Item>> m_changedHere;
    SyncState& m_state;
    QString m_account;
    bool m_takesNewItems;
    QUrl m_calendar;
    QDateTime m_now;
    SyncReport& m_report;
};
} // namespace

CalendarSync::CalendarSync(DavClient& client, const ICalModule& ical, QString itemsPath, QUrl calendar,
                           QString account)
    : m_client(&client), m_own(std::make_unique<DavCalendarServer>(client, calendar)), m_server(*m_own), m_ical(ical),
      m_itemsPath(std::move(itemsPath)), m_account(std::move(account))
{
}

CalendarSync::CalendarSync(CalendarServer& server, const ICalModule& ical, QString itemsPath, QString account)
    : m_server(server), m_ical(ical), m_itemsPath(std::move(itemsPath)), m_account(std::move(account))
{
}

CalendarSync::~CalendarSync() = default;

int LeaveCalendars(const QString& itemsPath, const QString& account, const QStringList& chosen,
                   std::optional<StoreError>* failure)
{
    try {
        CAddRst store(itemsPath);
        SyncState state(store, SyncState::PathBeside(itemsPath));
        int gone = 0;
        for (const QString& url : state.CalendarsOf(account))
            if (!chosen.contains(url))
                gone += state.Leave(url);
        return gone;
    } catch (const StoreError& error) {
        if (failure)
            *failure = error;
        return 0;
    }
}

SyncReport CalendarSync::Run(const QDateTime& now)
{
    SyncReport report;
    try {
        CAddRst store(m_itemsPath);
        SyncState state(store, SyncState::PathBeside(m_itemsPath));
        ::Run(m_server, m_ical, store, state, m_account, m_takesNewItems, now, report).Go();
    } catch (const Stop& stop) {
        report.problem = stop.why;
        report.failure = stop.failure;
        report.retryAfter = stop.retryAfter;
    } catch (const StoreError& error) {
        report.problem = {SyncFault::Store, {}, nullptr, error};
        report.failure = SyncReport::Failure::Local;
    }
    if (m_client) {
        report.bytesSent = m_client->BytesSent();
        report.bytesReceived = m_client->BytesReceived();
    }
    return report;
}
