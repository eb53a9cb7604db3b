/*
 * Decides what a sync should do and leaves the doing to the caller: each function works on the
 * values passed in and keeps nothing between calls. CollectionKey gives paths the one spelling
 * under which PlanPull and FirstHref look them up. PlanPull weighs the server's listing against
 * the known events, DecideLocal and DecideResend handle changes made here, and the outcome
 * functions interpret the status of a write. Texts defines when two items are equal, for
 * DecideLocal and SameItems both.
 */
#include "SyncPlan.h"

#include "core/ItemKeys.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace {
int PortOf(const QUrl& url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool Refusal(int status)
{
    // Forbidden, a method the calendar does not allow, or no room: a calendar that takes no writes.
    return status == 403 || status == 405 || status == 507;
}

// Holds references into `item`, so the result must not outlive it.
auto Texts(const Item& item)
{
    return std::tie(item.date, item.time, item.title, item.matter, item.prepare);
}

// Needs both a date and a valid time; with either missing the whole fallback is used, never a mix
// of the two.
QDateTime MinuteOf(const Item& item, const QDateTime& fallback)
{
    const std::optional<QDate> day = ParseDateKey(item.date);
    const QTime time = QTime::fromString(item.time, QStringLiteral("HH:mm"));
    if (!day || !time.isValid())
        return fallback;
    return QDateTime(*day, time);
}
} // namespace

std::optional<QString> CollectionKey(const QUrl& calendar, const QString& href)
{
    // Resolving first lets an href be a full URL, an absolute path or a bare name, and shows the
    // real host of one such as "//other/x".
    const QUrl url = calendar.resolved(QUrl::fromEncoded(href.toUtf8()));
    if (!url.isValid() || !url.userInfo().isEmpty())
        return std::nullopt;
    if (url.scheme().compare(calendar.scheme(), Qt::CaseInsensitive) != 0 ||
        url.host().compare(calendar.host(), Qt::CaseInsensitive) != 0 || PortOf(url) != PortOf(calendar))
        return std::nullopt;
    // The calendar's path has to end in a slash for the count below: "/cal/home/" and
    // "/cal/home/a.ics" both have three. "/cal/home/a%2Fb.ics" has three as well, and is refused
    // once its decoded name shows the slash.
    const QString base = calendar.path(QUrl::FullyEncoded);
    const QString key = url.path(QUrl::FullyEncoded);
    // One segment below the collection, as written and as decoded: an encoded slash or dot
    // segment would lead elsewhere on a server that decodes before it resolves.
    if (key.count(QLatin1Char('/')) != base.count(QLatin1Char('/')))
        return std::nullopt;
    const QString decodedBase = QUrl::fromPercentEncoding(base.toUtf8());
    const QString decoded = QUrl::fromPercentEncoding(key.toUtf8());
    if (!decoded.startsWith(decodedBase))
        return std::nullopt;
    const QString name = decoded.mid(decodedBase.size());
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return std::nullopt;
    return key;
}

PullPlan PlanPull(const QHash<QString, KnownEvent>& known, const Listing& listing, bool emptyBefore)
{
    PullPlan plan;
    QSet<QString> listed;
    QSet<QString> fetch;
    QSet<QString> forget;
    for (const ListedEvent& event : listing.events) {
        const auto mine = known.constFind(event.key);
        const bool pending = mine != known.cend() && mine->pending;
        if (event.removed) {
            // Pending events are kept, as the server's removal says nothing about one still to be
            // sent.
            if (mine != known.cend() && !pending)
                forget.insert(event.key);
            continue;
        }
        listed.insert(event.key);
        // The same key may have been reported removed earlier in this listing; being listed now
        // overrides that.
        forget.remove(event.key);
        // A pending event is ours to send; one without an ETag either side is read to learn it.
        if (pending)
            continue;
        if (mine == known.cend() || mine->etag.isEmpty() || event.etag.isEmpty() || mine->etag != event.etag)
            fetch.insert(event.key);
    }
    // Absence means gone only in a full listing; a list of changes leaves out whatever stayed the
    // same.
    if (listing.full) {
        int synced = 0;
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            if (it->pending)
                continue;
            ++synced;
            if (!listed.contains(it.key()))
                forget.insert(it.key());
        }
        // With 12 synced events and nothing listed, the first sync returns kept = 12 and empty
        // fetch and forget lists; the next, with emptyBefore set, forgets all 12. Pending events
        // don't count, so they alone never cause a refusal.
        if (listed.isEmpty() && synced > 0 && !emptyBefore) {
            plan.emptyRefused = true;
            plan.kept = synced;
            return plan;
        }
    }
    plan.fetch = QStringList(fetch.cbegin(), fetch.cend());
    plan.forget = QStringList(forget.cbegin(), forget.cend());
    // QSet has no fixed order; sorting gives the same plan for the same input.
    plan.fetch.sort();
    plan.forget.sort();
    return plan;
}

LocalStep DecideLocal(const Item& linked, const std::optional<Item>& now, const std::vector<RetireFact>& facts,
                      const QDateTime& fallback)
{
    LocalStep step;
    // A repeat moved on to its next time is still the event's item.
    step.relink = now && now->title == linked.title && now->matter == linked.matter && !now->prepare.isEmpty() &&
                  !linked.prepare.isEmpty();
    if (facts.empty()) {
        // An item with an empty `prepare` fails the relink test above even when unchanged, so the
        // link is set here.
        if (now && Texts(*now) == Texts(linked)) {
            step.relink = true; // only its sound: nothing the event says
            return step;
        }
        // A repeat that moved on must not get here, or its event would be rewritten. Linked at 1
        // May 09:00 and now at 2 May 09:00, it keeps relink and is acknowledged up to 1 May 09:00
        // below.
        if (now && !step.relink && now->prepare == linked.prepare) {
            step.update = true;
            return step;
        }
        // Gone, moved on elsewhere, or a rule the event can't be given: done at its minute.
        step.acknowledgeUpTo = MinuteOf(linked, fallback);
        return step;
    }
    // With facts present, `update` is never set. One step can carry both a snooze and an
    // acknowledgement, and skipped facts alone give neither.
    for (const RetireFact& fact : facts) {
        if (fact.kind == RetireKind::Skipped)
            continue;
        if (fact.kind == RetireKind::Snoozed) {
            // On equal times the later entry in the list wins.
            if (!step.snooze || fact.snoozedAt >= step.snooze->snoozedAt)
                step.snooze = fact;
            continue;
        }
        const QDateTime at = fact.occurrence.isValid() ? fact.occurrence : fallback;
        // Keeps the latest occurrence whatever the order of the facts: 09:00, 11:00, 10:00 gives
        // 11:00.
        if (!step.acknowledgeUpTo || at > *step.acknowledgeUpTo)
            step.acknowledgeUpTo = at;
    }
    return step;
}

LocalStep DecideResend(const Item& linked, const QDateTime& fallback)
{
    LocalStep step;
    step.acknowledgeUpTo = MinuteOf(linked, fallback);
    return step;
}

bool SameItems(const std::vector<Item>& here, const std::vector<Item>& read)
{
    if (here.size() != read.size())
        return false;
    // Sorted copies make row order irrelevant while duplicates still count, since each item is
    // matched with one partner.
    const auto byTexts = [](const Item& a, const Item& b) { return Texts(a) < Texts(b); };
    std::vector<Item> a = here;
    std::vector<Item> b = read;
    std::sort(a.begin(), a.end(), byTexts);
    std::sort(b.begin(), b.end(), byTexts);
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), [](const Item& x, const Item& y) { return Texts(x) == Texts(y); });
}

CreateOutcome DecideCreate(int status, bool answered)
{
    // Without an answer the status means nothing, so it is not looked at.
    if (!answered)
        return CreateOutcome::Stop;
    if (status >= 200 && status < 300)
        return CreateOutcome::Created;
    if (status == 412)
        return CreateOutcome::Check;
    return Refusal(status) ? CreateOutcome::Refused : CreateOutcome::Stop;
}

AcknowledgeOutcome DecideAcknowledge(int status, bool answered)
{
    if (!answered)
        return AcknowledgeOutcome::Stop;
    if (status >= 200 && status < 300)
        return AcknowledgeOutcome::Done;
    // 412 is kept apart from Refusal: the event changed on the server, which does not mean that
    // the calendar takes no writes.
    if (status == 412)
        return AcknowledgeOutcome::Conflict;
    return Refusal(status) ? AcknowledgeOutcome::Refused : AcknowledgeOutcome::Stop;
}

ReplaceOutcome DecideReplace(int status, bool answered)
{
    if (!answered)
        return ReplaceOutcome::Stop;
    if (status >= 200 && status < 300)
        return ReplaceOutcome::Done;
    if (status == 412)
        return ReplaceOutcome::Conflict;
    return Refusal(status) ? ReplaceOutcome::Refused : ReplaceOutcome::Stop;
}

QString FirstHref(const QStringList& hrefs, const QHash<QString, KnownEvent>& known)
{
    QString first;
    bool firstKnown = false;
    for (const QString& href : hrefs) {
        const bool isKnown = known.contains(href);
        // The result does not depend on the order of `hrefs`. For b, c, a with only c known, b is
        // taken first, c replaces it as known, and a can't displace c. With none known the result
        // is a, and an empty list gives an empty string.
        if (first.isEmpty() || (isKnown && !firstKnown) || (isKnown == firstKnown && href < first)) {
            first = href;
            firstKnown = isKnown;
        }
    }
    return first;
}
