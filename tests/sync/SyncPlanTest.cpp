// The sync's decisions, in memory: where an href stands, what a listing asks for, what a
// retired item acknowledges, and what each answer to a PUT leads to.
#include "sync/SyncPlan.h"

#include <gtest/gtest.h>

namespace {
// The port is spelled out, so the rows below can vary scheme, host, port or user one at a time and
// so leave the collection.
const QUrl kCalendar(QStringLiteral("http://127.0.0.1:5232/ann/cal/"));

// The key is the absolute path, still percent-encoded, whichever way the server wrote the href:
// relative, absolute path or full URL. Dot segments are resolved before membership is judged, also
// when written as %2e, so /ann/cal/%2e%2e/outside/x.ics falls outside. An encoded slash, a deeper
// folder and the collection itself are ignored too.
TEST(CollectionKey, OnlyMembersOfTheCollectionCount)
{
    const struct {
        const char* href;
        const char* key; // nullptr: ignored
    } cases[] = {
        {"/ann/cal/a.ics", "/ann/cal/a.ics"},
        {"a.ics", "/ann/cal/a.ics"},
        {"http://127.0.0.1:5232/ann/cal/a.ics", "/ann/cal/a.ics"},
        {"HTTP://127.0.0.1:5232/ann/cal/a.ics", "/ann/cal/a.ics"},
        {"/ann/cal/a%20b.ics", "/ann/cal/a%20b.ics"},
        {"/ann/cal/./a.ics", "/ann/cal/a.ics"},
        {"/ann/cal/", nullptr},
        {"/ann/cal", nullptr},
        {"/ann/cal/../outside/x.ics", nullptr},
        {"/ann/cal/%2e%2e/outside/x.ics", nullptr},
        {"/ann/cal/%2E%2E", nullptr},
        {"/ann/cal/..", nullptr},
        {"/ann/cal/a%2Fb.ics", nullptr},
        {"/ann/cal/sub/x.ics", nullptr},
        {"/ann/other/a.ics", nullptr},
        {"/ann/calendar/a.ics", nullptr},
        {"http://127.0.0.1:5233/ann/cal/a.ics", nullptr},
        {"http://localhost:5232/ann/cal/a.ics", nullptr},
        {"https://127.0.0.1:5232/ann/cal/a.ics", nullptr},
        {"//evil.example/ann/cal/a.ics", nullptr},
        {"http://ann@127.0.0.1:5232/ann/cal/a.ics", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> key = CollectionKey(kCalendar, QString::fromUtf8(c.href));
        if (c.key) {
            EXPECT_EQ(key, std::optional<QString>(QString::fromUtf8(c.key))) << c.href;
        } else {
            EXPECT_EQ(key, std::nullopt) << c.href << " gave " << key.value_or(QString()).toStdString();
        }
    }
}

// 443 is what https uses when no port is given, so both spellings name one server and the key is
// /cal/a.ics; 8443 is another server. Comparing the ports as written would drop the first href.
TEST(CollectionKey, TheDefaultPortIsThePortNamed)
{
    const QUrl calendar(QStringLiteral("https://dav.example.org/cal/"));
    EXPECT_EQ(CollectionKey(calendar, QStringLiteral("https://dav.example.org:443/cal/a.ics")),
              std::optional<QString>(QStringLiteral("/cal/a.ics")));
    EXPECT_EQ(CollectionKey(calendar, QStringLiteral("https://dav.example.org:8443/cal/a.ics")), std::nullopt);
}

// One row for PlanPull: what is held, what the server listed, and the plan expected from them. The
// lists are compared in order, while a QHash has no order of its own, so forget has to come out in
// a settled order for the row that expects a before b.
struct PullCase {
    const char* name;
    QHash<QString, KnownEvent> known;
    Listing listing;
    // Whether the listing before this one was empty as well; it decides between refusing an empty
    // full listing and believing it.
    bool emptyBefore;
    QStringList fetch;
    QStringList forget;
    bool refused;
};

TEST(PlanPull, Table)
{
    const QString a = QStringLiteral("/ann/cal/a.ics");
    const QString b = QStringLiteral("/ann/cal/b.ics");
    const QString c = QStringLiteral("/ann/cal/c.ics");
    const QString p = QStringLiteral("/ann/cal/p.ics");
    // The ETag keeps its quotes, as the listing gives it, because the two are compared to see
    // whether an event changed. The flag marks an event as pending: it is neither fetched nor
    // forgotten in these rows.
    const KnownEvent e1{QStringLiteral("\"1\""), false};
    const KnownEvent noEtag{QString(), false};
    const KnownEvent pending{QString(), true};
    const PullCase cases[] = {
        {"changes: new and changed are read, the same is not, a removed one goes",
         {{a, e1}, {b, e1}, {c, e1}},
         {false, {{a, "\"1\""}, {b, "\"2\""}, {c, {}, true}, {QStringLiteral("/ann/cal/n.ics"), "\"1\""}}},
         false, {b, QStringLiteral("/ann/cal/n.ics")}, {c}, false},
        {"changes: a removal of something never known is nothing", {}, {false, {{a, {}, true}}}, false, {}, {}, false},
        {"full: an event not listed goes, a pending one stays", {{a, e1}, {b, e1}, {p, pending}},
         {true, {{a, "\"1\""}}}, false, {}, {b}, false},
        {"full without ETags: what was just sent is read for its ETag, never forgotten", {{a, noEtag}, {b, e1}},
         {true, {{a, {}}, {b, {}}}}, false, {a, b}, {}, false},
        {"full: a pending event listed is not read over", {{p, pending}}, {true, {{p, "\"9\""}}}, false, {}, {}, false},
        {"full and empty while synced events are held: refused", {{a, e1}, {b, e1}, {p, pending}}, {true, {}}, false,
         {}, {}, true},
        {"full and empty a second time: believed", {{a, e1}, {b, e1}}, {true, {}}, true, {}, {a, b}, false},
        {"full and empty with only pending events: nothing to keep", {{p, pending}}, {true, {}}, false, {}, {}, false},
        {"changes of nothing are not an empty calendar", {{a, e1}}, {false, {}}, false, {}, {}, false},
        {"an href listed twice is read once", {}, {true, {{a, "\"1\""}, {a, "\"1\""}}}, false, {a}, {}, false},
    };
    for (const PullCase& c : cases) {
        const PullPlan plan = PlanPull(c.known, c.listing, c.emptyBefore);
        EXPECT_EQ(plan.fetch, c.fetch) << c.name;
        EXPECT_EQ(plan.forget, c.forget) << c.name;
        EXPECT_EQ(plan.emptyRefused, c.refused) << c.name;
        // Two synced events, a and b, are kept in the refused row; the pending p is not counted.
        if (c.refused) {
            EXPECT_EQ(plan.kept, 2) << c.name;
        }
    }
}

// Dates are month-day-year, so 3-9-2027 is 9 March. The 7 is the same id that the facts in the
// tests below carry.
Item At(const char* date, const char* time, const char* prepare = "")
{
    return {QString::fromUtf8(date), QString::fromUtf8(time), QStringLiteral("Call"), QStringLiteral("Ann"), {},
            QString::fromUtf8(prepare), 7};
}

// Without an offset in the text, Qt::ISODate gives local time, which is what an item's date and
// time are compared as.
QDateTime Local(const char* text)
{
    return QDateTime::fromString(QString::fromUtf8(text), Qt::ISODate);
}

// Works on its own copy, so once and movedOn stay as they were for the other rows. A name other
// than title, matter or wave sets prepare.
Item With(Item item, const char* what, const char* value)
{
    const QString text = QString::fromUtf8(value);
    const QByteArray field(what);
    (field == "title" ? item.title : field == "matter" ? item.matter : field == "wave" ? item.wave : item.prepare) = text;
    return item;
}

// DecideLocal compares the item as it was linked with the item as it is now, and reads the facts
// for what happened in between. A change to what the event says leads to an update, a mere move to
// a relink, and an occurrence that is over to an acknowledgement. In this table relink and update
// are never both set.
TEST(DecideLocal, FactsSayWhatWasDoneChangesHereGoInPlace)
{
    // Noon on 10 March lies after once and daily but before movedOn, so the linked occurrences are
    // past and the repeat's next one is still to come.
    const QDateTime now = Local("2027-03-10T12:00:00");
    const Item once = At("3-9-2027", "09:00");
    const Item daily = At("3-8-2027", "09:00", "1,0,0");
    const Item movedOn = At("3-11-2027", "09:00", "1,0,0");
    const RetireFact shown8{7, RetireKind::Shown, Local("2027-03-08T09:00:00")};
    const RetireFact shown10{7, RetireKind::Shown, Local("2027-03-10T09:00:00")};
    const RetireFact dismissed{7, RetireKind::Dismissed, Local("2027-03-09T09:00:00")};
    const RetireFact skipped{7, RetireKind::Skipped, Local("2027-03-08T09:00:00")};
    const QDateTime at9 = Local("2027-03-09T09:00:00");
    const struct {
        const char* name;
        Item linked;
        // The item as it stands in the store, empty if it is gone; not to be confused with the
        // clock reading of the same name outside the struct.
        std::optional<Item> now;
        std::vector<RetireFact> facts;
        // The occurrence up to which the event is acknowledged. With no facts it is the linked
        // item's own time: daily moved on to 11 March gives 8 March 09:00. A Shown fact puts its
        // own occurrence there instead, and a Skipped one leaves it empty, since nobody saw that
        // reminder.
        std::optional<QDateTime> ack;
        bool relink;
        bool update;
    } cases[] = {
        {"removed by another program: done at its minute", once, std::nullopt, {}, at9, false, false},
        {"a repeat another program moved on: the occurrence it left", daily, movedOn, {}, Local("2027-03-08T09:00:00"), true, false},
        {"shown: the occurrence shown", once, std::nullopt, {dismissed}, at9, false, false},
        {"shown twice before a sync: the latest", daily, movedOn, {shown10, shown8}, Local("2027-03-10T09:00:00"), true, false},
        {"moved past a missed window: nothing was shown", daily, movedOn, {skipped}, std::nullopt, true, false},
        {"an item without a time of its own: done now", At("", ""), std::nullopt, {}, now, false, false},
        {"retitled here: its event says so", once, With(once, "title", "Call Bob"), {}, std::nullopt, false, true},
        {"new details here", once, With(once, "matter", "at the office"), {}, std::nullopt, false, true},
        {"another minute here", once, At("3-9-2027", "10:30"), {}, std::nullopt, false, true},
        {"a repeat retitled here", daily, With(movedOn, "title", "Other"), {}, std::nullopt, false, true},
        {"only its sound: nothing the event says", once, With(once, "wave", "/usr/share/sounds/bell.wav"), {}, std::nullopt,
         true, false},
        {"a repeat rule given here: another event, the old one done", once, With(once, "prepare", "1,0,0"), {}, at9, false,
         false},
        {"retitled after it was shown: another event", daily, With(movedOn, "title", "Other"), {shown8},
         Local("2027-03-08T09:00:00"), false, false},
    };
    for (const auto& c : cases) {
        const LocalStep step = DecideLocal(c.linked, c.now, c.facts, now);
        EXPECT_EQ(step.acknowledgeUpTo, c.ack) << c.name;
        EXPECT_EQ(step.relink, c.relink) << c.name;
        EXPECT_EQ(step.update, c.update) << c.name;
    }
    // A resend acknowledges the item's own minute, 9 March 09:00, and not the current time; link
    // and event text stay as they are.
    const LocalStep resend = DecideResend(once, now);
    EXPECT_EQ(resend.acknowledgeUpTo, at9);
    EXPECT_FALSE(resend.relink || resend.update);
}

// A snooze is written on the event, not acknowledged; beside an earlier showing, both.
TEST(DecideLocal, ASnoozeIsItsOwnStepBesideTheAcknowledgement)
{
    const QDateTime now = Local("2027-03-10T12:00:00");
    const Item daily = At("3-8-2027", "09:00", "1,0,0");
    const Item movedOn = At("3-11-2027", "09:00", "1,0,0");
    // The 09:00 occurrence was snoozed 40 seconds after it was due, until 09:10, with row 8 as the
    // copy that will remind again.
    RetireFact snoozed{7, RetireKind::Snoozed, Local("2027-03-10T09:00:00")};
    snoozed.snoozedAt = Local("2027-03-10T09:00:40");
    snoozed.until = Local("2027-03-10T09:10:00");
    snoozed.copyRowId = 8;
    // The same occurrence snoozed a second time, when the first snooze had run out: answered at
    // 09:10:30, now until 09:20.
    RetireFact later = snoozed;
    later.snoozedAt = Local("2027-03-10T09:10:30");
    later.until = Local("2027-03-10T09:20:00");
    const RetireFact shown9{7, RetireKind::Shown, Local("2027-03-09T09:00:00")};

    LocalStep step = DecideLocal(daily, movedOn, {snoozed}, now);
    // With no facts this same move would acknowledge 8 March, as the table above shows; a snooze
    // on its own must hold that back.
    EXPECT_FALSE(step.acknowledgeUpTo);
    ASSERT_TRUE(step.snooze);
    EXPECT_EQ(step.snooze->until, snoozed.until);
    EXPECT_EQ(step.snooze->copyRowId, 8);
    EXPECT_TRUE(step.relink);

    // The later snooze stands before the earlier one, so taking the last in the list would give
    // 09:10 instead of 09:20. The acknowledgement stops at the 9 March showing and does not reach
    // the snoozed occurrence of 10 March.
    step = DecideLocal(daily, movedOn, {shown9, later, snoozed}, now);
    EXPECT_EQ(step.acknowledgeUpTo, Local("2027-03-09T09:00:00"));
    ASSERT_TRUE(step.snooze);
    EXPECT_EQ(step.snooze->until, later.until) << "the latest snooze";
}

// Equality here is about what the event says: a different sound or row id does not count, a
// different title does.
TEST(SameItems, SoundsRowIdsAndOrderAside)
{
    Item a = At("3-9-2027", "09:00");
    Item b = At("3-10-2027", "09:00");
    Item aWithSound = a;
    aWithSound.wave = QStringLiteral("/usr/share/sounds/bell.wav");
    aWithSound.rowId = 99;
    Item aRetitled = a;
    aRetitled.title = QStringLiteral("Other");
    EXPECT_TRUE(SameItems({}, {}));
    EXPECT_TRUE(SameItems({aWithSound, b}, {b, a}));
    EXPECT_FALSE(SameItems({a}, {aRetitled}));
    EXPECT_FALSE(SameItems({a, b}, {a}));
    // Both lists have two entries and each a on the left is found on the right, yet they differ:
    // one a may be matched only once. A plain containment check would let this pass.
    EXPECT_FALSE(SameItems({a, a}, {a, b}));
}

// The three kinds of PUT share their reading of the status except for 412, Precondition Failed: a
// create has to check what is already there, while the other two report a conflict. The codes 403,
// 405 and 507 refuse the write; 401, 500 and silence stop.
TEST(DecidePut, EachAnswer)
{
    const struct {
        int status;
        // False when no HTTP answer came at all; the status is then 0 and means nothing.
        bool answered;
        CreateOutcome create;
        AcknowledgeOutcome acknowledge;
        ReplaceOutcome replace;
    } cases[] = {
        {201, true, CreateOutcome::Created, AcknowledgeOutcome::Done, ReplaceOutcome::Done},
        {204, true, CreateOutcome::Created, AcknowledgeOutcome::Done, ReplaceOutcome::Done},
        {412, true, CreateOutcome::Check, AcknowledgeOutcome::Conflict, ReplaceOutcome::Conflict},
        {403, true, CreateOutcome::Refused, AcknowledgeOutcome::Refused, ReplaceOutcome::Refused},
        {405, true, CreateOutcome::Refused, AcknowledgeOutcome::Refused, ReplaceOutcome::Refused},
        {507, true, CreateOutcome::Refused, AcknowledgeOutcome::Refused, ReplaceOutcome::Refused},
        {401, true, CreateOutcome::Stop, AcknowledgeOutcome::Stop, ReplaceOutcome::Stop},
        {500, true, CreateOutcome::Stop, AcknowledgeOutcome::Stop, ReplaceOutcome::Stop},
        {0, false, CreateOutcome::Stop, AcknowledgeOutcome::Stop, ReplaceOutcome::Stop},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecideCreate(c.status, c.answered), c.create) << c.status;
        EXPECT_EQ(DecideAcknowledge(c.status, c.answered), c.acknowledge) << c.status;
        EXPECT_EQ(DecideReplace(c.status, c.answered), c.replace) << c.status;
    }
}

// Settles on one href when several are offered, whatever order they come in, so that repeated
// syncs choose alike.
TEST(FirstHref, TheKnownOneElseTheLeast)
{
    const QString a = QStringLiteral("/cal/a.ics");
    const QString b = QStringLiteral("/cal/b.ics");
    EXPECT_EQ(FirstHref({b, a}, {}), a);
    // A known href wins over a lesser unknown one: b is taken although a sorts first.
    EXPECT_EQ(FirstHref({a, b}, {{b, {QStringLiteral("\"1\""), false}}}), b);
    // Being in the table is enough to be known, even with an empty ETag; with both known, the
    // least wins again.
    EXPECT_EQ(FirstHref({b, a}, {{a, {}}, {b, {}}}), a);
}
} // namespace
