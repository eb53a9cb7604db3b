// One sync against a fake calendar server of our own that plays each way a server fails:
// what reaches the item file, the state and the server.
#include "ical/ICalModule.h"
#include "ical/ICalModuleLoader.h"
#include "ical/ICalTransfer.h"
#include "store/CAddRst.h"
#include "store/ItemRetire.h"
#include "store/SyncState.h"
#include "support/ItemDatabase.h"
#include "sync/CalendarServer.h"
#include "sync/CalendarSync.h"
#include "settings/SyncText.h"
#include "reminders/TransferText.h"

#include <gtest/gtest.h>

#include <functional>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <utility>

namespace {
// Used by each CalendarSync built below and handed by pointer to the linked module in the import
// test, so it lives at namespace scope and outlasts both.
const ICalMapping kMapping;

// A calendar collection in memory, keyed by href as written. Each flag plays one failure.
class FakeServer : public CalendarServer {
public:
    struct Resource {
        QByteArray text;
        QByteArray etag;
    };
    std::map<QString, Resource> resources;
    // Each call is logged before any flag is looked at, so a refused or cut-short request counts
    // too.
    QStringList requests; // "GET /ann/cal/x.ics", ...
    QList<QByteArray> ifMatch; // the ETag each replacing PUT was sent with

    // Zero means no override. It covers Create and Replace alike, and both return before they
    // store the text sent.
    int putStatus = 0;              // every PUT answered so (403, 405, 507): a read-only calendar
    bool putGivesNoEtag = false;    // the PUT's answer carries no ETag
    bool listWithoutEtags = false;  // no getetag in the listing
    bool listNothing = false;       // a listing of nothing
    bool cutGet = false;            // a GET's body cut short, and said so
    bool truncateGet = false;       // a GET's body cut short, answered as whole
    bool occupyOnCreate = false;    // another event lands at the href just before our PUT
    bool landThen412 = false;       // ours lands, but the answer is lost and a retry gets 412
    std::vector<DavResource> extraInMultiget; // resources nobody asked for
    // Looked at before the other flags in List. A status of 0 counts as not set, so assigning
    // DavReply() turns it off again.
    DavReply listAnswer;                      // when set (a status), the listing's answer instead
    SyncProblem listNotTaken;                     // the listing's body refused by the reader, and why
    // Sync tokens kept, and any token answered with every member and no word of those gone, as
    // DAViCal answers one it never gave out.
    bool tokensForgetRemovals = false;
    QStringList tokensGiven; // the token of every listing asked for
    // Run once, just before the next PUT that replaces an event: another device's change.
    std::function<void(FakeServer&)> beforeReplace;

    FakeServer() = default;
    explicit FakeServer(const QString& path) : m_calendar(QStringLiteral("http://127.0.0.1:5232") + path) {}

    QUrl Calendar() const override { return m_calendar; }

    // Storing gives a new ETag even when the text is the same, so each Put looks to the sync like
    // a change made on the server.
    void Put(const QString& href, const QByteArray& text) { resources[href] = {text, NextEtag()}; }

    // The checks run from the outermost failure inwards: an HTTP status, then a body the reader
    // refused, then an answer that is read but holds nothing. An earlier one hides the later ones.
    // The members come out in href order because the map is sorted, whatever the order of the
    // Puts.
    ServerListing List(const QString& token, const QString&) override
    {
        requests << QStringLiteral("LIST");
        ServerListing listing;
        if (listAnswer.status) {
            listing.reply = listAnswer;
            return listing;
        }
        listing.reply = Answer(207);
        if (listNotTaken) {
            listing.notParsed = listNotTaken;
            return listing;
        }
        listing.parsed = true;
        listing.full = true;
        if (tokensForgetRemovals) {
            // The count of listings numbers the token: the first listing, asked for without one,
            // is full and gives data:,1; the next, asked with data:,1, is not full and gives
            // data:,2. Since full is false there, a member missing from that second answer does
            // not say that it was removed.
            tokensGiven << token;
            listing.full = token.isEmpty();
            listing.token = QStringLiteral("data:,%1").arg(tokensGiven.size());
        }
        if (listNothing)
            return listing;
        for (const auto& [href, resource] : resources) {
            DavResource listed;
            listed.href = href;
            listed.etag = listWithoutEtags ? QString() : QString::fromUtf8(resource.etag);
            listing.resources.push_back(listed);
        }
        return listing;
    }

    // An href the server does not hold is left out of the answer without an error entry, and the
    // strays are put after the ones asked for.
    ServerResources Multiget(const QStringList& keys) override
    {
        requests << QStringLiteral("MULTIGET ") + keys.join(QLatin1Char(' '));
        ServerResources answer;
        answer.reply = Answer(207);
        answer.parsed = true;
        for (const QString& key : keys)
            if (const auto it = resources.find(key); it != resources.end())
                answer.resources.push_back(Data(key, it->second));
        for (const DavResource& extra : extraInMultiget)
            answer.resources.push_back(extra);
        return answer;
    }

    ServerResources QueryAll() override
    {
        requests << QStringLiteral("QUERY");
        ServerResources answer;
        answer.reply = Answer(207);
        answer.parsed = true;
        for (const auto& [href, resource] : resources)
            answer.resources.push_back(Data(href, resource));
        return answer;
    }

    DavReply Get(const QString& key) override
    {
        requests << QStringLiteral("GET ") + key;
        // Only failure is filled in and no status is set, which is how a connection lost midway
        // differs from the 200 with half a body below.
        if (cutGet) {
            DavReply cut;
            cut.failure = {SyncFault::CutShort, {QStringLiteral("127.0.0.1"), QStringLiteral("Remote host closed the connection")}};
            return cut;
        }
        const auto it = resources.find(key);
        if (it == resources.end())
            return Answer(404);
        DavReply reply = Answer(200);
        // Answered as a plain 200 with the full resource's ETag, so neither status nor ETag tells
        // the reader that half of the text is missing; only the text itself can.
        reply.body = truncateGet ? it->second.text.left(it->second.text.size() / 2) : it->second.text;
        reply.etag = it->second.etag;
        return reply;
    }

    // The order of the steps plays the race. A refusal comes before anything is stored; then
    // occupyOnCreate or landThen412 puts a resource at the key; then the check for an existing
    // resource finds it and answers 412. In the first case the server holds a stranger's event
    // under that href, in the second our own.
    DavReply Create(const QString& key, const QByteArray& text) override
    {
        requests << QStringLiteral("CREATE ") + key;
        if (putStatus)
            return Answer(putStatus);
        if (occupyOnCreate)
            Put(key, Event("someone-else", "Not ours", "20300101T090000"));
        if (landThen412)
            Put(key, text);
        if (resources.count(key))
            return Answer(412);
        Put(key, text);
        DavReply reply = Answer(201);
        if (!putGivesNoEtag)
            reply.etag = resources[key].etag;
        return reply;
    }

    // Plays a conditional PUT: an ETag other than the stored one gets 412, an empty one is taken
    // as no condition, and a key that is not held is stored as if it were new.
    DavReply Replace(const QString& key, const QByteArray& text, const QByteArray& etag) override
    {
        requests << QStringLiteral("PUT ") + key;
        // The hook is emptied before it runs, so it fires for one PUT and a retry goes through
        // undisturbed. It has to run before the ETag check below: if its Put moves the resource
        // from "1" to "2", the PUT sent with "1" then meets the 412.
        if (beforeReplace)
            std::exchange(beforeReplace, {})(*this);
        ifMatch << etag;
        if (putStatus)
            return Answer(putStatus);
        const auto it = resources.find(key);
        if (it != resources.end() && !etag.isEmpty() && it->second.etag != etag)
            return Answer(412);
        Put(key, text);
        DavReply reply = Answer(204);
        reply.etag = resources[key].etag;
        return reply;
    }

    // Matches on the verb and a space, so "PUT" finds replacing writes but not creates, and "LIST"
    // or "QUERY" find nothing, since those are logged without a space after them.
    QStringList Requests(const QString& verb) const
    {
        QStringList matching;
        for (const QString& request : requests)
            if (request.startsWith(verb + QLatin1Char(' ')))
                matching << request;
        return matching;
    }

    // The start has no zone, so it means local time, and the one alarm rings at the start itself.
    // The text in more goes in raw before the alarm, so each line in it must end with \r\n or it
    // would run into BEGIN:VALARM. The summary is not escaped either.
    static QByteArray Event(const char* uid, const char* summary, const char* start, const char* more = "")
    {
        return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//fake//EN\r\nBEGIN:VEVENT\r\nUID:") + uid +
               "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:" + start + "\r\nSUMMARY:" + summary + "\r\n" + more +
               "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:" + summary +
               "\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    }

private:
    // One counter serves the whole collection, starting at "1" with the quotes as part of the
    // value, so no two versions in it share an ETag.
    QByteArray NextEtag() { return "\"" + QByteArray::number(++m_etag) + "\""; }
    DavReply Answer(int status) const
    {
        DavReply reply;
        reply.status = status;
        reply.url = m_calendar;
        return reply;
    }
    static DavResource Data(const QString& href, const Resource& resource)
    {
        DavResource data;
        data.href = href;
        data.etag = QString::fromUtf8(resource.etag);
        data.calendarData = QString::fromUtf8(resource.text);
        return data;
    }

    QUrl m_calendar{QStringLiteral("http://127.0.0.1:5232/ann/cal/")};
    int m_etag = 0;
};

// This one sorts before kB, so the fake server lists it first no matter which was put first; the
// test of one UID at two hrefs counts on that.
const QString kA = QStringLiteral("/ann/cal/a.ics");
const QString kB = QStringLiteral("/ann/cal/b.ics");

// Each test gets a new item file and a new fake server. A test changes them through Append, Put or
// a store of its own, calls Sync, then looks at the report, the items in the file and the texts on
// the server. Setting now between syncs is how time passes.
class CalendarSyncTest : public ::testing::Test {
protected:
    // A morning in March; the events are at nine.
    QDateTime now = QDateTime(QDate(2027, 3, 10), QTime(8, 0));

    // Builds a new CalendarSync each time, so whatever one sync knows of the last has to come from
    // what was stored, as it would after a restart.
    SyncReport Sync()
    {
        CalendarSync sync(server, kMapping, db.Path(), QStringLiteral("ann@127.0.0.1:5232"));
        return sync.Run(now);
    }

    std::vector<Item> Items() { return CAddRst(db.Path()).AllItems(); }
    QStringList Titles()
    {
        QStringList titles;
        for (const Item& item : Items())
            titles << item.title;
        titles.sort();
        return titles;
    }
    qint64 Append(const Item& item) { return CAddRst(db.Path()).Append(item); }
    // A count other than one is noted as a failure without ending the test; for an empty file a
    // blank Item is returned, as front() on an empty vector is undefined.
    Item Only()
    {
        const std::vector<Item> items = Items();
        EXPECT_EQ(items.size(), 1u);
        return items.empty() ? Item{} : items.front();
    }
    std::optional<Item> Titled(const QString& title)
    {
        for (const Item& item : Items())
            if (item.title == title)
                return item;
        return std::nullopt;
    }
    // Reads the acknowledgements still waiting to go to the server from the state kept beside the
    // item file, so a test can tell one that was put off from one that was written.
    std::vector<std::pair<QString, QDateTime>> Acknowledgements()
    {
        CAddRst store(db.Path());
        SyncState state(store, SyncState::PathBeside(db.Path()));
        return state.Acknowledgements();
    }
    // Looks for a part of the raw text, with two effects: "Meeting" also finds "Meeting moved",
    // and a comma has to be given as \, because the sync escapes it. An empty answer means no
    // resource matched.
    QString ServerTextWith(const QString& summary)
    {
        for (const auto& [href, resource] : server.resources)
            if (resource.text.contains(("SUMMARY:" + summary).toUtf8()))
                return QString::fromUtf8(resource.text);
        return {};
    }

    ItemDatabase db;
    FakeServer server;
};

// Due on 10 March 2027 at nine, an hour after the fixture's now; dates are month-day-year without
// leading zeros. The row id is not set here, so a test that needs it takes the one Append returns.
Item Local(const char* title)
{
    return {QStringLiteral("3-10-2027"), QStringLiteral("09:00"), QString::fromUtf8(title), {},
            QStringLiteral("/usr/share/sounds/bell.wav"), {}};
}

TEST_F(CalendarSyncTest, ARoundTripLeavesItemsAsTheyAre)
{
    server.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000"));
    const qint64 mine = Append(Local("Mine"));
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.received, 1);
    EXPECT_EQ(report.created, 1);
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Meeting"), QStringLiteral("Mine")}));
    EXPECT_FALSE(ServerTextWith(QStringLiteral("Mine")).isEmpty());

    // With nothing changed on either side the second sync has to count zero throughout. If it took
    // its own PUT for a change made on the server it would read Mine back, and if it replaced the
    // row the id could differ.
    report = Sync();
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(SyncSummaryText(report), QStringLiteral("Calendar sync: 0 received, 0 removed, 0 sent, 0 acknowledged."));
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->rowId, mine);
}

// Fault 1: a 412 on the create of a new item is checked; the item stays until the server holds it.
TEST_F(CalendarSyncTest, A412OnCreateKeepsTheItemUntilTheServerHoldsIt)
{
    // The stranger's event lands on the very href chosen for Mine, so the create meets 412. The
    // GET that follows shows another UID there, and Mine is kept with its row id for another try.
    server.occupyOnCreate = true;
    const qint64 mine = Append(Local("Mine"));
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(server.Requests(QStringLiteral("GET")).size(), 1) << "the 412 is checked";
    ASSERT_TRUE(Titled(QStringLiteral("Mine")));
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->rowId, mine);
    EXPECT_TRUE(ServerTextWith(QStringLiteral("Mine")).isEmpty());

    server.occupyOnCreate = false;
    // The href tried before is still taken by the stranger's event, so a second try under the same
    // name would meet 412 again.
    report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.created, 1);
    EXPECT_FALSE(ServerTextWith(QStringLiteral("Mine")).isEmpty()) << "sent under another name";
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Mine"), QStringLiteral("Not ours")}));
    report = Sync();
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Mine"), QStringLiteral("Not ours")}));
    EXPECT_EQ(server.resources.size(), 2u);
}

TEST_F(CalendarSyncTest, A412ForOurOwnEventFromASyncCutShortIsTakenAsSent)
{
    // The fake stores our text and still answers 412, so a look at that href finds our own event.
    // That has to count as sent: a second try under another name would leave two events for one
    // item.
    server.landThen412 = true;
    const qint64 mine = Append(Local("Mine"));
    ASSERT_TRUE(Sync().Ok());
    EXPECT_EQ(server.resources.size(), 1u);
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->rowId, mine);
    server.landThen412 = false;
    const SyncReport again = Sync();
    EXPECT_EQ(again.created, 0);
    EXPECT_EQ(server.resources.size(), 1u);
    EXPECT_EQ(Items().size(), 1u);
}

// Fault 2: a listing without getetag never removes what was just sent.
TEST_F(CalendarSyncTest, AListingWithoutEtagsKeepsWhatWasJustSent)
{
    // With no ETag from the PUT or from the listing, there is nothing to compare versions by, and
    // the sync still has to know the href as its own. The same row id and sound show that the item
    // was neither removed nor read back as a new one.
    server.listWithoutEtags = true;
    server.putGivesNoEtag = true;
    const qint64 mine = Append(Local("Mine"));
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.removed, 0);
    ASSERT_TRUE(Titled(QStringLiteral("Mine")));
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->rowId, mine);
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->wave, QStringLiteral("/usr/share/sounds/bell.wav"));
    report = Sync();
    EXPECT_EQ(report.removed, 0);
    EXPECT_EQ(report.received, 0);
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->rowId, mine);
}

// Fault 3: a read-only calendar: the acknowledgement is done here, not tried again, and other
// events keep coming in.
TEST_F(CalendarSyncTest, AReadOnlyCalendarStopsNothing)
{
    // Each refusal gets its own item file and server, so that no state leaks from one round to the
    // next. One CalendarSync runs three times: a plain read, the refused acknowledgement, and a
    // run that must not repeat it.
    for (const int refusal : {403, 405, 507}) {
        SCOPED_TRACE(refusal);
        ItemDatabase here;
        FakeServer shared;
        shared.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000"));
        CalendarSync sync(shared, kMapping, here.Path());
        ASSERT_TRUE(sync.Run(now).Ok());
        {
            // The braces close this store before the next sync opens the same file; the tests
            // below do likewise.
            CAddRst store(here.Path());
            const std::vector<Item> items = store.AllItems();
            ASSERT_EQ(items.size(), 1u);
            ASSERT_TRUE(RetireItem(store, items.front(), now.addSecs(3600)));
        }
        shared.putStatus = refusal;
        shared.Put(kB, FakeServer::Event("b", "Later", "20270311T090000"));
        SyncReport report = sync.Run(now.addSecs(3600));
        EXPECT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
        EXPECT_TRUE(report.readOnly);
        EXPECT_EQ(report.received, 1) << "other events come in";
        // Only Later is left: the dismissed Meeting does not come back, although the server
        // refused its acknowledgement.
        EXPECT_EQ(CAddRst(here.Path()).AllItems().size(), 1u);
        EXPECT_EQ(shared.Requests(QStringLiteral("PUT")).size(), 1);

        report = sync.Run(now.addSecs(7200));
        EXPECT_TRUE(report.Ok());
        EXPECT_FALSE(report.readOnly) << "nothing was tried again";
        EXPECT_EQ(shared.Requests(QStringLiteral("PUT")).size(), 1);
    }
}

TEST_F(CalendarSyncTest, AnItemMadeHereStaysWhileTheCalendarTakesNoWrites)
{
    // Unlike an acknowledgement, which is not tried again once refused, an item made here is on no
    // server yet, so it is held and sent by a later sync.
    server.putStatus = 403;
    const qint64 mine = Append(Local("Mine"));
    SyncReport report = Sync();
    EXPECT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_TRUE(report.readOnly);
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->rowId, mine);
    server.putStatus = 0;
    report = Sync();
    EXPECT_EQ(report.created, 1) << "sent once the calendar takes it";
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->rowId, mine);
}

// Fault 4: an acknowledgement whose GET is cut short waits for the next sync.
TEST_F(CalendarSyncTest, AnAcknowledgementCutShortIsKeptAndSentLater)
{
    server.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000"));
    ASSERT_TRUE(Sync().Ok());
    {
        CAddRst store(db.Path());
        ASSERT_TRUE(RetireItem(store, store.AllItems().front(), now.addSecs(3600)));
    }
    // The acknowledgement is written onto the event's own text, so that text has to be read first.
    // With the read cut off there is nothing to write back: the sync fails as unreachable and the
    // acknowledgement stays in the state.
    server.cutGet = true;
    SyncReport report = Sync();
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.failure, DavFailure::Unreachable);
    EXPECT_EQ(Acknowledgements().size(), 1u);

    server.cutGet = false;
    // This answer looks whole, with a 200 and an ETag, but its text stops before END:VCALENDAR.
    // Writing it back would cut the event on the server in half, and giving up on it would lose
    // the acknowledgement, so it has to wait.
    server.truncateGet = true;
    report = Sync();
    EXPECT_EQ(report.acknowledged, 0);
    EXPECT_EQ(Acknowledgements().size(), 1u) << "half an event is not one this program cannot write back";
    server.truncateGet = false;

    report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.acknowledged, 1);
    EXPECT_TRUE(Acknowledgements().empty());
    EXPECT_TRUE(ServerTextWith(QStringLiteral("Meeting")).contains(QStringLiteral("X-MOZ-LASTACK")));
}

// Fault 5: a series this program keeps as its next occurrence only (one more often than daily)
// moves on once acknowledged.
TEST_F(CalendarSyncTest, ASeriesKeptAsItsNextOccurrenceMovesOnOnceAcknowledged)
{
    // Five hourly occurrences, 09:00 to 13:00. The item here holds just the 09:00 one, with an
    // empty prepare, so the 10:00 one has to come from the sync once 09:00 is acknowledged.
    server.Put(kA, FakeServer::Event("s", "Standup", "20270310T090000", "RRULE:FREQ=HOURLY;COUNT=5\r\n"));
    ASSERT_TRUE(Sync().Ok());
    std::vector<Item> items = Items();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items.front().date, QStringLiteral("3-10-2027"));
    ASSERT_TRUE(items.front().prepare.isEmpty()) << "kept as its next occurrence";
    {
        CAddRst store(db.Path());
        ASSERT_TRUE(RetireItem(store, items.front(), QDateTime(QDate(2027, 3, 10), QTime(9, 1))));
    }
    now = QDateTime(QDate(2027, 3, 10), QTime(9, 1));
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.acknowledged, 1);
    items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().date, QStringLiteral("3-10-2027"));
    EXPECT_EQ(items.front().time, QStringLiteral("10:00")) << "the next occurrence comes in";
}

// Fault 6: a listing of nothing keeps the synced items until a later sync confirms it.
TEST_F(CalendarSyncTest, AnEmptyListingIsBelievedOnlyWhenConfirmed)
{
    server.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000"));
    server.Put(kB, FakeServer::Event("b", "Later", "20270311T090000"));
    const qint64 mine = Append(Local("Mine"));
    // This sync also sends Mine, which makes it the third item the server is known to hold; hence
    // 3 in the counts below and not 2.
    ASSERT_TRUE(Sync().Ok());
    ASSERT_EQ(Items().size(), 3u);

    server.listNothing = true;
    SyncReport report = Sync();
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(report.keptFromEmpty, 3);
    EXPECT_EQ(report.removed, 0);
    EXPECT_EQ(Items().size(), 3u);

    server.listNothing = false; // the mix-up is over: nothing lost, nothing read twice
    // A listing with members in it clears the doubt left by the empty one, so the next empty
    // listing counts as a first one again. In order: empty keeps 3, full resets, empty keeps 3,
    // empty again removes 3.
    report = Sync();
    EXPECT_EQ(report.keptFromEmpty, 0);
    EXPECT_EQ(report.received, 0);
    EXPECT_EQ(Items().size(), 3u);
    EXPECT_EQ(Titled(QStringLiteral("Mine"))->rowId, mine);

    server.listNothing = true; // each empty listing needs its confirmation anew
    EXPECT_EQ(Sync().keptFromEmpty, 3);
    report = Sync();
    EXPECT_EQ(report.keptFromEmpty, 0);
    EXPECT_EQ(report.removed, 3);
    EXPECT_TRUE(Items().empty());
}

// Fault 7: a multiget answer is taken only for what was asked.
TEST_F(CalendarSyncTest, AMultigetAnswerIsTakenOnlyForTheHrefsAsked)
{
    server.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000"));
    ASSERT_TRUE(Sync().Ok());
    const Item before = *Titled(QStringLiteral("Meeting"));

    // A changed version of an event that is held already: its href is known, but its listed ETag
    // has not moved, so it was not asked for and must not replace Meeting.
    DavResource stray;
    stray.href = kA;
    stray.etag = QStringLiteral("\"stray\"");
    stray.calendarData = QString::fromUtf8(FakeServer::Event("a", "Replaced", "20270310T100000"));
    DavResource unknown = stray;
    unknown.href = QStringLiteral("/ann/cal/unasked.ics");
    unknown.calendarData = QString::fromUtf8(FakeServer::Event("u", "Unasked", "20270310T100000"));
    server.extraInMultiget = {stray, unknown};
    // The strays ride along only on a multiget answer, so a new event is needed to make the sync
    // ask for one.
    server.Put(kB, FakeServer::Event("b", "Later", "20270311T090000"));
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.received, 1);
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Later"), QStringLiteral("Meeting")}));
    EXPECT_EQ(Titled(QStringLiteral("Meeting"))->rowId, before.rowId);
}

// Fault 8: one UID at two hrefs is one item.
TEST_F(CalendarSyncTest, OneUidAtTwoHrefsIsOneItem)
{
    const QByteArray text = FakeServer::Event("same", "Meeting", "20270310T090000");
    // Put in the opposite order to the listing: a.ics comes first in the sorted map, so it holds
    // the item and b.ics counts as the duplicate.
    server.Put(kB, text);
    server.Put(kA, text);
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.duplicates, 1);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Meeting")});

    // The other href changes: still one item, the first href's.
    server.Put(kB, FakeServer::Event("same", "Meeting moved", "20270310T100000"));
    report = Sync();
    EXPECT_EQ(report.duplicates, 1);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Meeting")});
    // The first one goes: the other one's event may come in.
    server.resources.erase(kA);
    // The Put gives b.ics a new ETag too, so in one sync the holder of the UID disappears and the
    // other href shows as changed.
    server.Put(kB, FakeServer::Event("same", "Meeting moved", "20270310T110000"));
    report = Sync();
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Meeting moved")});
}

// Fault 10: hrefs outside the collection are never read or written.
TEST_F(CalendarSyncTest, HrefsOutsideTheCalendarAreIgnored)
{
    // Four ways out of the collection: a dot segment, the same one percent-encoded, another port,
    // and another host name. The last counts as outside although localhost usually means the same
    // machine as 127.0.0.1.
    const QStringList outside{QStringLiteral("/ann/cal/../outside/x.ics"), QStringLiteral("/ann/cal/%2e%2e/outside/y.ics"),
                              QStringLiteral("http://127.0.0.1:9999/ann/cal/z.ics"),
                              QStringLiteral("http://localhost:5232/ann/cal/w.ics")};
    for (const QString& href : outside)
        server.Put(href, FakeServer::Event("o", "Outside", "20270310T090000"));
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.ignored, outside.size());
    EXPECT_TRUE(Items().empty());
    for (const QString& request : server.requests)
        for (const QString& href : outside)
            EXPECT_FALSE(request.contains(href)) << request.toStdString();
}

// What the engine records when it retires an item is what the sync acknowledges.
TEST_F(CalendarSyncTest, TheEnginesFactsSayWhatIsAcknowledged)
{
    server.Put(kA, FakeServer::Event("d", "Daily", "20270310T090000", "RRULE:FREQ=DAILY\r\n"));
    server.Put(kB, FakeServer::Event("w", "Weekly", "20270310T090000", "RRULE:FREQ=WEEKLY\r\n"));
    ASSERT_TRUE(Sync().Ok());
    {
        // Daily shown twice before the next sync; Weekly moved on past a missed window.
        CAddRst store(db.Path());
        Item daily = *Titled(QStringLiteral("Daily"));
        ASSERT_FALSE(daily.prepare.isEmpty());
        ASSERT_TRUE(RetireItem(store, daily, QDateTime(QDate(2027, 3, 10), QTime(9, 1))));
        // Retiring has moved the row on to 11 March, while the copy in daily still says 10 March,
        // so it is read again before it is retired a second time.
        daily = *Titled(QStringLiteral("Daily"));
        ASSERT_EQ(daily.date, QStringLiteral("3-11-2027"));
        ASSERT_TRUE(RetireItem(store, daily, QDateTime(QDate(2027, 3, 11), QTime(9, 1))));
        // Moves repeats whose time has passed without showing them. For Weekly this is the sole
        // change, so no acknowledgement may be written for it.
        MoveStaleRepeats(store, QDateTime(QDate(2027, 4, 30), QTime(8, 0)));
    }
    now = QDateTime(QDate(2027, 3, 11), QTime(9, 2));
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    // Two dismissals of Daily, on 10 and 11 March, come to one acknowledgement, stamped with the
    // later occurrence's own time, 09:00, and not with 09:01 when it was closed.
    EXPECT_EQ(report.acknowledged, 1);
    const QString daily = ServerTextWith(QStringLiteral("Daily"));
    const QString stamp = QDateTime(QDate(2027, 3, 11), QTime(9, 0)).toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    EXPECT_TRUE(daily.contains(QStringLiteral("X-MOZ-LASTACK:") + stamp)) << daily.toStdString();
    EXPECT_FALSE(ServerTextWith(QStringLiteral("Weekly")).contains(QStringLiteral("ACK"))) << "nothing was shown";
    EXPECT_TRUE(CAddRst(db.Path()).Run(QStringLiteral("SELECT * FROM main.retired")).empty()) << "facts read are cleared";
}

// Writes a local time in the UTC form the event text uses, so the expectations hold in whatever
// zone the tests run. In a zone one hour ahead of UTC, 09:05 on 10 March gives 20270310T080500Z.
QString Utc(const QDateTime& at)
{
    return at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// A snooze here of a synced reminder is written on its own event, both ways, and sends no new
// event; the copy stays the event's item through the listings that follow. Once the snooze has
// rung here, it is acknowledged on the event.
TEST_F(CalendarSyncTest, ASnoozeHereIsWrittenOnItsEventAndSendsNoNewOne)
{
    server.Put(kA, FakeServer::Event("a", "Call the plumber", "20270310T090000"));
    ASSERT_TRUE(Sync().Ok());
    const QDateTime snoozedAt(QDate(2027, 3, 10), QTime(9, 0, 40));
    const QDateTime until(QDate(2027, 3, 10), QTime(9, 5));
    {
        CAddRst store(db.Path());
        // The snooze falls on a whole minute: 09:00:40 plus 5 minutes is 09:05:40, and the time
        // expected below is 09:05:00, as held in until.
        ASSERT_TRUE(SnoozeItem(store, store.AllItems().front(), snoozedAt, SnoozeUntil(snoozedAt, 5)));
    }
    const qint64 copy = Items().front().rowId;
    now = QDateTime(QDate(2027, 3, 10), QTime(9, 1));
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.created, 0);
    EXPECT_EQ(report.snoozed, 1);
    EXPECT_EQ(report.acknowledged, 0) << "the snooze acknowledges the alarm that rang";
    ASSERT_EQ(server.resources.size(), 1u) << "no second event";
    const QString text = ServerTextWith(QStringLiteral("Call the plumber"));
    // The snooze is written in two forms: as X-MOZ-SNOOZE-TIME, and as an alarm with an absolute
    // trigger that RELATED-TO ties to the one that rang. The last mark acknowledges that first
    // alarm at the moment of the snooze, 09:00:40, seconds included.
    EXPECT_TRUE(text.contains(QStringLiteral("X-MOZ-SNOOZE-TIME:") + Utc(until))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TRIGGER;VALUE=DATE-TIME:") + Utc(until)));
    EXPECT_TRUE(text.contains(QStringLiteral("RELATED-TO;RELTYPE=SNOOZE:")));
    EXPECT_TRUE(text.contains(QStringLiteral("X-MOZ-LASTACK:") + Utc(snoozedAt)));
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items().front().rowId, copy) << "the copy stays the event's item";
    EXPECT_EQ(Items().front().time, QStringLiteral("09:05"));

    // The event has a new ETag from our own PUT. That must not count as a change made elsewhere,
    // or the event would be read in again.
    report = Sync();
    EXPECT_EQ(report.created + report.snoozed + report.received, 0);
    EXPECT_EQ(server.resources.size(), 1u);
    EXPECT_EQ(Items().front().rowId, copy);

    // The snooze rings here and is closed.
    {
        CAddRst store(db.Path());
        // Closed at 09:05:20, yet the marks below are expected to say 09:05:00, the time the
        // snooze was set to ring.
        ASSERT_TRUE(RetireItem(store, store.AllItems().front(), QDateTime(QDate(2027, 3, 10), QTime(9, 5, 20))));
    }
    now = QDateTime(QDate(2027, 3, 10), QTime(9, 6));
    report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.acknowledged, 1);
    const QString rung = ServerTextWith(QStringLiteral("Call the plumber"));
    // Two of them, since the event now holds two alarms, its own and the snooze's, and each
    // carries its own mark.
    EXPECT_EQ(rung.count(QStringLiteral("ACKNOWLEDGED:") + Utc(until)), 2) << rung.toStdString();
    EXPECT_FALSE(rung.contains(QStringLiteral("X-MOZ-SNOOZE-TIME")));
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(server.resources.size(), 1u);
}

// Snoozed, and its snooze snoozed again, before a sync could run: the last snooze is the one
// written, and no copy goes out as an event.
TEST_F(CalendarSyncTest, ASnoozeSnoozedAgainBeforeASyncIsWrittenOnce)
{
    server.Put(kA, FakeServer::Event("a", "Call the plumber", "20270310T090000"));
    ASSERT_TRUE(Sync().Ok());
    {
        CAddRst store(db.Path());
        const QDateTime first(QDate(2027, 3, 10), QTime(9, 0, 40));
        ASSERT_TRUE(SnoozeItem(store, store.AllItems().front(), first, SnoozeUntil(first, 5)));
        const QDateTime second(QDate(2027, 3, 10), QTime(9, 5, 20));
        // The front item is now the copy the first snooze made, so this snooze refers to a copy
        // and not to the item that was synced. The sync has to follow both steps back to a.ics, or
        // it would send the second copy out as a new event.
        ASSERT_TRUE(SnoozeItem(store, store.AllItems().front(), second, SnoozeUntil(second, 10)));
    }
    now = QDateTime(QDate(2027, 3, 10), QTime(9, 6));
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.created, 0);
    EXPECT_EQ(report.snoozed, 1);
    EXPECT_EQ(server.resources.size(), 1u);
    // The second snooze's time, 09:05:20 plus 10 minutes with the seconds dropped, and not the
    // 09:05 of the first.
    EXPECT_TRUE(ServerTextWith(QStringLiteral("Call the plumber"))
                    .contains(QStringLiteral("X-MOZ-SNOOZE-TIME:") + Utc(QDateTime(QDate(2027, 3, 10), QTime(9, 15)))));
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items().front().time, QStringLiteral("09:15"));
    EXPECT_EQ(Sync().created, 0);
}

// An occurrence of a series snoozed: the series moves on and the snooze is its own item, both
// the event's; Thunderbird's mark names the occurrence.
TEST_F(CalendarSyncTest, ASnoozedOccurrenceOfASeriesStaysWithItsSeries)
{
    server.Put(kA, FakeServer::Event("d", "Daily", "20270310T090000", "RRULE:FREQ=DAILY\r\n"));
    ASSERT_TRUE(Sync().Ok());
    const QDateTime snoozedAt(QDate(2027, 3, 10), QTime(9, 0, 40));
    {
        CAddRst store(db.Path());
        // One item becomes two: the snoozed occurrence of 10 March, now at 09:10, and the series
        // at its next day, 11 March at 09:00. Both have to stay tied to the one event, which is
        // why created stays 0.
        ASSERT_TRUE(SnoozeItem(store, store.AllItems().front(), snoozedAt, SnoozeUntil(snoozedAt, 10)));
    }
    now = QDateTime(QDate(2027, 3, 10), QTime(9, 2));
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.snoozed, 1);
    EXPECT_EQ(report.created, 0);
    const QDateTime occurrence(QDate(2027, 3, 10), QTime(9, 0));
    // For a series the property name ends in the occurrence's start in microseconds since the
    // epoch, hence the factor on the seconds.
    EXPECT_TRUE(ServerTextWith(QStringLiteral("Daily"))
                    .contains(QStringLiteral("X-MOZ-SNOOZE-TIME-%1:").arg(occurrence.toSecsSinceEpoch() * 1000000)));
    const auto minutes = [&] {
        QStringList found;
        for (const Item& item : Items())
            found << item.date + QLatin1Char(' ') + item.time;
        found.sort();
        return found;
    };
    EXPECT_EQ(minutes(), (QStringList{QStringLiteral("3-10-2027 09:10"), QStringLiteral("3-11-2027 09:00")}));
    const std::vector<Item> before = Items();
    report = Sync();
    EXPECT_EQ(report.received + report.created, 0);
    EXPECT_EQ(Items().size(), before.size());
    EXPECT_EQ(Items().front().rowId, before.front().rowId);
}

// The event changed on another device between our read and our write: read again and snoozed
// once more; dismissed there since, the server's word stands and the snooze goes here too.
TEST_F(CalendarSyncTest, ASnoozeMeetingA412IsWrittenAgainUnlessDismissedElsewhere)
{
    for (const bool dismissed : {false, true}) {
        SCOPED_TRACE(dismissed);
        ItemDatabase here;
        FakeServer shared;
        shared.Put(kA, FakeServer::Event("a", "Call the plumber", "20270310T090000"));
        CalendarSync sync(shared, kMapping, here.Path(), QStringLiteral("ann@127.0.0.1:5232"));
        ASSERT_TRUE(sync.Run(now).Ok());
        const QDateTime snoozedAt(QDate(2027, 3, 10), QTime(9, 0, 40));
        {
            CAddRst store(here.Path());
            ASSERT_TRUE(SnoozeItem(store, store.AllItems().front(), snoozedAt, SnoozeUntil(snoozedAt, 5)));
        }
        // Runs inside the first PUT, before its ETag is compared, and gives a.ics a new one, so
        // that PUT gets 412. The parameter hides the fixture's server of the same name; what is
        // changed here is shared.
        shared.beforeReplace = [&](FakeServer& server) {
            QByteArray text = server.resources[kA].text;
            // The dismissal is stamped 09:01:10, 30 seconds after the snooze at 09:00:40, so it is
            // the later word. The other round adds just a location, which says nothing about the
            // alarm.
            text.replace("SUMMARY:", dismissed ? "X-MOZ-LASTACK:" + Utc(snoozedAt.addSecs(30)).toUtf8() + "\r\nSUMMARY:"
                                               : QByteArray("LOCATION:Kitchen\r\nSUMMARY:"));
            server.Put(kA, text);
        };
        const SyncReport report = sync.Run(QDateTime(QDate(2027, 3, 10), QTime(9, 1, 30)));
        ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
        const QString text = QString::fromUtf8(shared.resources[kA].text);
        EXPECT_EQ(shared.resources.size(), 1u);
        if (!dismissed) {
            EXPECT_EQ(report.snoozed, 1);
            // The first PUT met the 412; the second carried the snooze on top of the text read
            // again.
            EXPECT_EQ(shared.Requests(QStringLiteral("PUT")).size(), 2);
            EXPECT_TRUE(text.contains(QStringLiteral("LOCATION:Kitchen"))) << "the other device's change kept";
            EXPECT_TRUE(text.contains(QStringLiteral("X-MOZ-SNOOZE-TIME:")));
            ASSERT_EQ(CAddRst(here.Path()).AllItems().size(), 1u);
            EXPECT_EQ(CAddRst(here.Path()).AllItems().front().time, QStringLiteral("09:05"));
        } else {
            EXPECT_EQ(report.snoozed, 0);
            EXPECT_FALSE(text.contains(QStringLiteral("X-MOZ-SNOOZE-TIME")));
            EXPECT_TRUE(CAddRst(here.Path()).AllItems().empty()) << "dismissed on the phone after the snooze";
        }
    }
}

// A calendar that takes no writes: the snooze rings here all the same, and is not tried again.
TEST_F(CalendarSyncTest, ASnoozeOnACalendarThatTakesNoWritesRingsHereOnly)
{
    server.Put(kA, FakeServer::Event("a", "Call the plumber", "20270310T090000"));
    ASSERT_TRUE(Sync().Ok());
    const QByteArray before = server.resources[kA].text;
    const QDateTime snoozedAt(QDate(2027, 3, 10), QTime(9, 0, 40));
    {
        CAddRst store(db.Path());
        ASSERT_TRUE(SnoozeItem(store, store.AllItems().front(), snoozedAt, SnoozeUntil(snoozedAt, 5)));
    }
    server.putStatus = 403;
    now = QDateTime(QDate(2027, 3, 10), QTime(9, 1));
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_TRUE(report.readOnly);
    // A refused snooze must not count as written, nor fall back to sending the copy as an event of
    // its own.
    EXPECT_EQ(report.snoozed + report.created, 0);
    EXPECT_EQ(server.resources[kA].text, before);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items().front().time, QStringLiteral("09:05"));
    const qsizetype puts = server.Requests(QStringLiteral("PUT")).size();
    report = Sync();
    EXPECT_EQ(server.Requests(QStringLiteral("PUT")).size(), puts) << "done here, not tried again";
    EXPECT_EQ(report.created, 0);
    EXPECT_EQ(Items().front().time, QStringLiteral("09:05"));
}

// Thunderbird snoozes on another device: the reminder here moves to the snooze time.
TEST_F(CalendarSyncTest, AnotherDevicesSnoozeMovesTheReminderHere)
{
    server.Put(kA, FakeServer::Event("a", "Call the plumber", "20270310T090000"));
    ASSERT_TRUE(Sync().Ok());
    const QDateTime snoozedAt(QDate(2027, 3, 10), QTime(9, 0, 20));
    const QDateTime until(QDate(2027, 3, 10), QTime(9, 15));
    // The bytes behind constData() belong to a temporary that lives to the end of this statement,
    // and Event has copied them into its own text by then.
    server.Put(kA, FakeServer::Event("a", "Call the plumber", "20270310T090000",
                                     ("X-MOZ-LASTACK:" + Utc(snoozedAt) + "\r\nX-MOZ-SNOOZE-TIME:" + Utc(until) + "\r\n")
                                         .toUtf8()
                                         .constData()));
    now = QDateTime(QDate(2027, 3, 10), QTime(9, 0, 30));
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.received, 1);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items().front().time, QStringLiteral("09:15"));
    EXPECT_EQ(server.Requests(QStringLiteral("PUT")).size(), 0) << "nothing to write back";
}

// A snoozed item of no calendar is a copy of its own, as ever: the sync sends the copy as a new
// event, and one still waiting to reach the server is sent as the copy alone.
TEST_F(CalendarSyncTest, ASnoozedItemOfNoCalendarIsACopyOfItsOwn)
{
    const QDateTime snoozedAt(QDate(2027, 3, 10), QTime(9, 0, 40));
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        ItemDatabase here;
        FakeServer shared;
        CalendarSync sync(shared, kMapping, here.Path(), QStringLiteral("ann@127.0.0.1:5232"));
        {
            // Opening the state is enough to have snoozes recorded from now on, which matters in
            // the round that snoozes before any sync has run.
            CAddRst store(here.Path());
            SyncState state(store, SyncState::PathBeside(here.Path())); // a sync follows the file
        }
        Item mine = Local("Mine");
        mine.rowId = CAddRst(here.Path()).Append(mine);
        if (pending) {
            shared.putStatus = 403; // not taken yet: the event waits here
            ASSERT_TRUE(sync.Run(now).Ok());
            shared.putStatus = 0;
        }
        {
            CAddRst store(here.Path());
            ASSERT_TRUE(SnoozeItem(store, mine, snoozedAt, SnoozeUntil(snoozedAt, 5)));
        }
        const SyncReport report = sync.Run(QDateTime(QDate(2027, 3, 10), QTime(9, 1)));
        ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
        EXPECT_EQ(report.snoozed, 0);
        const std::vector<Item> items = CAddRst(here.Path()).AllItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items.front().time, QStringLiteral("09:05"));
        EXPECT_EQ(shared.resources.size(), pending ? 2u : 1u) << "the copy is sent as an event";
        // Looks for an event that holds the title and no snooze property: the copy has no event to
        // hang a snooze on, so it goes out as a plain one.
        bool copySent = false;
        for (const auto& [href, resource] : shared.resources)
            copySent = copySent || (resource.text.contains("SUMMARY:Mine") && !resource.text.contains("SNOOZE"));
        EXPECT_TRUE(copySent);
    }
}

// An item changed here (an Edit, an import of its event's new version) goes onto its own
// event, over the version last read; the other devices see the one event, changed.
class ChangedHereTest : public CalendarSyncTest {
protected:
    // Leaves one synced event whose version read is "1", and an empty request log, so the counts
    // in the tests cover just what happens after the change.
    void SetUp() override
    {
        server.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000", "LOCATION:Room 4\r\n"));
        ASSERT_TRUE(Sync().Ok());
        meeting = *Titled(QStringLiteral("Meeting"));
        server.requests.clear();
    }
    // Retitled and half an hour later, in place as an Edit writes it.
    Item Change()
    {
        Item changed = meeting;
        changed.title = QStringLiteral("Meeting, moved");
        changed.time = QStringLiteral("09:30");
        Write(changed);
        return changed;
    }
    // Writes to the table directly by row id, so the row stays the same. Only title and time are
    // stored; a change to another field would not reach the file.
    void Write(const Item& changed)
    {
        CAddRst(db.Path()).Run(QStringLiteral("UPDATE main.addtable SET title = ?, time = ? WHERE rowid = ?"),
                               {changed.title, changed.time, meeting.rowId});
    }
    // The item as the last sync left it. A test that lets the server's version replace it sets it
    // again, since Write aims at this row id.
    Item meeting;
};

TEST_F(ChangedHereTest, ReplacesItsEventInPlace)
{
    Change();
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.updated, 1);
    EXPECT_EQ(report.created, 0);
    EXPECT_EQ(report.acknowledged, 0);
    ASSERT_EQ(server.resources.size(), 1u) << "no second event";
    const QString text = QString::fromUtf8(server.resources[kA].text);
    EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY:Meeting\\, moved"))) << text.toStdString();
    // The move from 09:00 to 09:30 is told by the alarm, 30 minutes after the start, while DTSTART
    // stays.
    EXPECT_TRUE(text.contains(QStringLiteral("TRIGGER:PT30M"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DTSTART:20270310T090000"))) << "the event itself stays";
    EXPECT_TRUE(text.contains(QStringLiteral("LOCATION:Room 4")));
    EXPECT_FALSE(text.contains(QStringLiteral("ACKNOWLEDGED")));
    EXPECT_EQ(server.ifMatch, (QList<QByteArray>{"\"1\""})) << "over the version read";

    // Read back, it is the item here: kept with its row id and sound, nothing sent again.
    server.requests.clear();
    report = Sync();
    ASSERT_TRUE(report.Ok());
    EXPECT_EQ(report.received + report.updated + report.created, 0);
    EXPECT_TRUE(server.Requests(QStringLiteral("PUT")).isEmpty());
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items().front().rowId, meeting.rowId);
    EXPECT_EQ(Items().front().time, QStringLiteral("09:30"));
}

// The event changed there too: the server's version wins, whether the PUT over the version
// read meets a 412 or the version there no longer takes the change at all.
TEST_F(ChangedHereTest, AChangeThereTooLetsTheServersVersionWin)
{
    // The rounds build on each other: the second begins with the event and item the first one
    // left. puts tells the two ways of losing apart: 1 for a PUT refused by its ETag, 0 for a
    // change given up before sending.
    const struct {
        const char* name;
        QByteArray there;
        const char* title;
        const char* time;
        int puts;
    } cases[] = {
        {"another room: the PUT meets a 412", FakeServer::Event("a", "Meeting", "20270310T090000", "LOCATION:Room 5\r\n"),
         "Meeting", "09:00", 1},
        {"another time: nothing to PUT onto", FakeServer::Event("a", "Meeting at noon", "20270310T120000"),
         "Meeting at noon", "12:00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other device's change comes first, under a new ETag, and the change here is made
        // without having read it.
        server.Put(kA, c.there);
        server.requests.clear();
        server.ifMatch.clear();
        Change();
        const SyncReport report = Sync();
        ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
        EXPECT_EQ(report.overruled, 1);
        EXPECT_EQ(report.updated + report.created, 0);
        EXPECT_EQ(server.Requests(QStringLiteral("PUT")).size(), c.puts);
        EXPECT_EQ(server.resources.size(), 1u);
        EXPECT_EQ(server.resources[kA].text, c.there) << "the server's version stands";
        ASSERT_EQ(Items().size(), 1u) << "and replaces the change here";
        EXPECT_EQ(Items().front().title, QString::fromUtf8(c.title));
        EXPECT_EQ(Items().front().time, QString::fromUtf8(c.time));
        EXPECT_EQ(Sync().received, 0) << "read once";
        meeting = Items().front();
    }
}

TEST_F(ChangedHereTest, AReadOnlyCalendarKeepsTheChangeHereAndIsNotAskedAgain)
{
    server.putStatus = 403;
    const Item changed = Change();
    SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_TRUE(report.readOnly);
    EXPECT_EQ(Items(), std::vector<Item>{changed});
    EXPECT_EQ(server.Requests(QStringLiteral("PUT")).size(), 1);

    report = Sync();
    EXPECT_TRUE(report.Ok());
    EXPECT_FALSE(report.readOnly) << "nothing was tried again";
    // Both ways of writing are added up: the change must not be tried again as a PUT, and must not
    // go out as a second event either.
    EXPECT_EQ(server.Requests(QStringLiteral("PUT")).size() + server.Requests(QStringLiteral("CREATE")).size(), 1);
    EXPECT_EQ(Items(), std::vector<Item>{changed});
}

TEST_F(ChangedHereTest, AChangeItsEventCannotSayGoesAsAnotherEvent)
{
    // Half past seven, already gone by eight: no alarm of the event reminds then.
    Item changed = meeting;
    changed.time = QStringLiteral("07:30");
    Write(changed);
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.updated, 0);
    // The new time needs an event of its own, and the old event would still ring at 09:00, so it
    // is acknowledged in the same sync.
    EXPECT_EQ(report.created, 1);
    EXPECT_EQ(report.acknowledged, 1) << "the old one rings no more";
    EXPECT_EQ(server.resources.size(), 2u);
    EXPECT_EQ(Items(), std::vector<Item>{changed});
}

// Changed before the calendar took its event: the event sent at last says the change, once.
TEST_F(CalendarSyncTest, AChangeBeforeItsEventWentOutIsWhatGoesOut)
{
    server.putStatus = 403;
    Item mine = Local("Mine");
    mine.rowId = Append(mine);
    ASSERT_TRUE(Sync().readOnly);
    Item changed = mine;
    changed.title = QStringLiteral("Mine, changed");
    ASSERT_TRUE(CAddRst(db.Path()).Change(mine, changed));
    // This sync is refused like the first, so the change has to outlast a refused try before it
    // can go out.
    ASSERT_TRUE(Sync().Ok());
    server.putStatus = 0;
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.created, 1);
    ASSERT_EQ(server.resources.size(), 1u);
    EXPECT_FALSE(ServerTextWith(QStringLiteral("Mine\\, changed")).isEmpty());
    EXPECT_EQ(Only().rowId, mine.rowId);
}

// A file imported, sent, then imported again in a new version: the event it went to changes.
TEST_F(CalendarSyncTest, AnImportOfAChangedEventChangesTheEventItWentTo)
{
    // The import works through the linked module, which is set outside the fixture, so the last
    // line of the test takes it back.
    UseLinkedICalModule(&kMapping);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dentist.ics"));
    // Writes the same path each time with the same UID, file-1, so the second import is a new
    // version of the first event and not another one.
    const auto import = [&](const QByteArray& summary, const QByteArray& start) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FakeServer::Event("file-1", summary.constData(), start.constData()));
        file.close();
        const TransferOutcome outcome = ImportICalendarFile(path, db.Path(), now);
        ASSERT_TRUE(outcome.ok) << TransferText(outcome).toStdString();
    };
    import("Dentist", "20270310T100000");
    // An item after it, so that a row id given anew could not be the old one.
    Append(Local("Later"));
    ASSERT_EQ(Sync().created, 2);
    const qint64 row = Titled(QStringLiteral("Dentist"))->rowId;
    import("Dentist, moved", "20270310T103000");
    ASSERT_EQ(Items().size(), 2u);
    const SyncReport report = Sync();
    ASSERT_TRUE(report.Ok()) << SyncProblemText(report).toStdString();
    EXPECT_EQ(report.updated, 1);
    EXPECT_EQ(report.created + report.acknowledged, 0);
    ASSERT_EQ(server.resources.size(), 2u);
    EXPECT_FALSE(ServerTextWith(QStringLiteral("Dentist\\, moved")).isEmpty());
    // The \r pins the end of the line: plain "Dentist" would also be found in "Dentist\, moved".
    EXPECT_TRUE(ServerTextWith(QStringLiteral("Dentist\r")).isEmpty()) << "the old version is gone";
    EXPECT_EQ(Titled(QStringLiteral("Dentist, moved"))->rowId, row);
    EXPECT_EQ(Titled(QStringLiteral("Dentist, moved"))->time, QStringLiteral("10:30"));
    EXPECT_EQ(Sync().received, 0);
    UseLinkedICalModule(nullptr);
}

TEST(RetireFacts, KeptOnlyWhileASyncFollowsTheFile)
{
    ItemDatabase db;
    const Item item{QStringLiteral("3-10-2027"), QStringLiteral("09:00"), QStringLiteral("Call"), {}, {}, {}};
    {
        // No sync state has been opened beside this file yet, so the retire is expected to leave
        // not even the table for its facts.
        CAddRst store(db.Path());
        Item stored = item;
        stored.rowId = store.Append(item);
        ASSERT_TRUE(RetireItem(store, stored, QDateTime(QDate(2027, 3, 10), QTime(9, 1))));
    }
    EXPECT_TRUE(db.Sql(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'retired'")).isEmpty());
    {
        CAddRst store(db.Path());
        // Opened and closed at once: having had a state beside the file turns the recording on,
        // and it need not stay open.
        SyncState state(store, SyncState::PathBeside(db.Path()));
    }
    CAddRst store(db.Path());
    Item stored = item;
    stored.rowId = store.Append(item);
    RetireItems(store, {stored}, QDateTime(QDate(2027, 3, 10), QTime(9, 1)));
    const std::vector<RetireFact> facts = RetireFacts(store);
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts.front().rowId, stored.rowId);
    EXPECT_EQ(facts.front().kind, RetireKind::Dismissed);
    EXPECT_EQ(facts.front().occurrence, QDateTime(QDate(2027, 3, 10), QTime(9, 0)));
}

// A snooze is a fact of its own, with its copy and its time; a table an older version made
// gains the columns.
TEST(RetireFacts, ASnoozeIsRecordedWithItsCopyInTheRetiresTransaction)
{
    ItemDatabase db;
    {
        CAddRst store(db.Path());
        SyncState state(store, SyncState::PathBeside(db.Path()));
        // A layout of four columns with none for the copy or the snooze time. They have to be
        // added before the snooze can be recorded in full.
        store.Run(QStringLiteral("CREATE TABLE main.retired (item INTEGER NOT NULL, kind TEXT NOT NULL, date TEXT, time TEXT)"));
    }
    CAddRst store(db.Path());
    Item item{QStringLiteral("3-10-2027"), QStringLiteral("09:00"), QStringLiteral("Call"), QStringLiteral("Ann"), {}, {}};
    item.rowId = store.Append(item);
    const QDateTime at(QDate(2027, 3, 10), QTime(9, 0, 40));
    ASSERT_TRUE(SnoozeItem(store, item, at, SnoozeUntil(at, 10)));
    const std::vector<Item> left = store.AllItems();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().time, QStringLiteral("09:10"));
    EXPECT_EQ(left.front().matter, QStringLiteral("Ann"));
    const std::vector<RetireFact> facts = RetireFacts(store);
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts.front().kind, RetireKind::Snoozed);
    EXPECT_EQ(facts.front().rowId, item.rowId);
    EXPECT_EQ(facts.front().copyRowId, left.front().rowId);
    EXPECT_EQ(facts.front().occurrence, QDateTime(QDate(2027, 3, 10), QTime(9, 0)));
    // The snooze time is cut to the whole minute, 09:10, while snoozedAt below keeps its seconds,
    // 09:00:40.
    EXPECT_EQ(facts.front().until, QDateTime(QDate(2027, 3, 10), QTime(9, 10)));
    EXPECT_EQ(facts.front().snoozedAt, at.toUTC());
}
} // namespace

TEST_F(CalendarSyncTest, AServerThatAsksToWaitIsHeardAndAListingRefusedSaysWhy)
{
    server.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000"));
    server.listAnswer.status = 503;
    // The wait the server asks for travels from the reply into the report, where the caller can
    // read it. The event stays unread, since no listing came.
    server.listAnswer.retryAfter = std::chrono::seconds(120);
    SyncReport report = Sync();
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.retryAfter, std::chrono::seconds(120));
    EXPECT_TRUE(Items().empty());

    // Needed before the next step, since List looks at listAnswer first and would go on answering
    // 503.
    server.listAnswer = DavReply();
    server.listNotTaken = {SyncFault::TooManyResources, {QStringLiteral("100,000")}};
    report = Sync();
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.retryAfter, std::chrono::seconds(0));
    EXPECT_EQ(SyncProblemText(report),
              QStringLiteral("127.0.0.1 did not list the calendar's events: the answer lists more than 100,000 resources."));
}

TEST_F(CalendarSyncTest, ATokenAnsweredWithoutItsRemovalsIsSetAsideOnceAnHour)
{
    server.tokensForgetRemovals = true;
    server.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000"));
    server.Put(kB, FakeServer::Event("b", "Later", "20270311T090000"));
    ASSERT_TRUE(Sync().Ok());
    ASSERT_EQ(Items().size(), 2u);

    server.resources.erase(kB); // gone, and the token's answer will not say so
    const QDateTime start = now;
    // These answers hold a.ics alone but are not full, so b.ics missing from them proves nothing
    // and its item stays. 59 minutes tries the end of the hour from inside.
    for (const int minutes : {5, 30, 59}) {
        now = start.addSecs(minutes * 60);
        ASSERT_TRUE(Sync().Ok());
        EXPECT_EQ(Items().size(), 2u) << minutes;
    }
    // Exactly an hour after the last full listing the sync asks without a token, gets a full
    // answer and can conclude that b.ics is gone.
    now = start.addSecs(60 * 60);
    const SyncReport whole = Sync();
    EXPECT_EQ(whole.removed, 1);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Meeting")});
    // One token for each sync: none at 08:00, then the token of the answer before at 08:05, 08:30
    // and 08:59, then none again at 09:00.
    EXPECT_EQ(server.tokensGiven, (QStringList{QString(), QStringLiteral("data:,1"), QStringLiteral("data:,2"),
                                               QStringLiteral("data:,3"), QString()}));

    // 07:00 lies before the last full listing at 09:00, so waiting for an hour to pass since then
    // would keep to the token until 10:00. The full listing asked for instead gives data:,6, which
    // the sync after it sends.
    now = start.addSecs(-3600); // a clock set back lists whole at once, then keeps to the token
    ASSERT_TRUE(Sync().Ok());
    ASSERT_TRUE(Sync().Ok());
    EXPECT_EQ(server.tokensGiven.mid(5), (QStringList{QString(), QStringLiteral("data:,6")}));
}

// Three calendars of one account: each keeps its own records, one answering 500 stops neither
// of the others, only the one chosen for them takes items made here, and one no longer chosen
// leaves with its items except one changed here since.
TEST_F(CalendarSyncTest, SeveralCalendarsOfAnAccountKeepApart)
{
    const QString account = QStringLiteral("ann@127.0.0.1:5232");
    // The three calendars share the host and the account and differ in path, so it is the
    // calendar's address that has to keep their records apart.
    FakeServer work(QStringLiteral("/ann/work/"));
    FakeServer broken(QStringLiteral("/ann/broken/"));
    broken.listAnswer.status = 500;
    server.Put(kA, FakeServer::Event("a", "Meeting", "20270310T090000"));
    work.Put(QStringLiteral("/ann/work/w.ics"), FakeServer::Event("w", "Standup", "20270310T093000"));
    work.Put(QStringLiteral("/ann/work/r.ics"), FakeServer::Event("r", "Review", "20270310T100000"));
    Append(Local("Mine"));

    bool workChosen = true;
    const auto syncAll = [&] {
        std::vector<SyncReport> reports;
        // The broken one goes first, so its failure would show in the others if it stopped them.
        // The order also fixes the places in reports: 0 broken, 1 work, 2 server.
        for (FakeServer* calendar : {&broken, &work, &server}) {
            if (calendar == &work && !workChosen) {
                // An empty report keeps the places, so reports[2] still means the same calendar.
                reports.emplace_back();
                continue;
            }
            CalendarSync sync(*calendar, kMapping, db.Path(), account);
            // The three run over the same item file, and Mine belongs to none of them yet. The
            // fixture's Sync leaves this setting alone and still sends new items, so the others
            // have to be told not to.
            sync.TakeNewItems(calendar == &server);
            reports.push_back(sync.Run(now));
        }
        return reports;
    };
    std::vector<SyncReport> reports = syncAll();
    EXPECT_FALSE(reports[0].Ok());
    ASSERT_TRUE(reports[1].Ok()) << SyncProblemText(reports[1]).toStdString();
    ASSERT_TRUE(reports[2].Ok()) << SyncProblemText(reports[2]).toStdString();
    EXPECT_EQ(reports[1].received, 2);
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Meeting"), QStringLiteral("Mine"), QStringLiteral("Review"),
                                     QStringLiteral("Standup")}));
    EXPECT_FALSE(ServerTextWith(QStringLiteral("Mine")).isEmpty());
    EXPECT_TRUE(work.Requests(QStringLiteral("CREATE")).isEmpty());
    EXPECT_TRUE(broken.Requests(QStringLiteral("CREATE")).isEmpty());

    // Again: nothing is new, and no calendar's items are taken for another's.
    reports = syncAll();
    EXPECT_EQ(reports[1].received + reports[1].created + reports[2].received + reports[2].created, 0);
    EXPECT_EQ(Items().size(), 4u);

    // The work calendar is no longer chosen; its review was changed here.
    CAddRst(db.Path()).Run(QStringLiteral("UPDATE addtable SET title = 'Review, moved' WHERE title = 'Review'"));
    const QStringList keep{server.Calendar().toString(QUrl::FullyEncoded), broken.Calendar().toString(QUrl::FullyEncoded)};
    EXPECT_EQ(LeaveCalendars(db.Path(), account, keep), 1);
    workChosen = false;
    // Standup is as the server gave it and goes; Review's title was changed here, so it stays.
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Meeting"), QStringLiteral("Mine"), QStringLiteral("Review, moved")}));
    // The changed one stays here alone: the calendar that takes new items is not sent it.
    reports = syncAll();
    EXPECT_TRUE(reports[2].Ok());
    // The item belongs to no calendar now, yet is not new either: sending it would put an event of
    // the work calendar into another one.
    EXPECT_EQ(reports[2].created, 0);
    EXPECT_EQ(Items().size(), 3u);
}
