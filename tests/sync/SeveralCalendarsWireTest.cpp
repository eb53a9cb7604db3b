// An account's calendars over the wire, against the misbehaving server of our own: one that
// answers 500 to everything stops none of the others, whichever place it has in the list.
#include "FakeDav.h"

#include "ical/ICalModule.h"
#include "store/CAddRst.h"
#include "support/ItemDatabase.h"
#include "settings/SyncText.h"
#include "sync/SyncSession.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
const ICalMapping kMapping;

// One scripted answer for FakeDav, picked out by method and path. The body may be left out, as the
// two 500 routes do.
QJsonObject Route(const char* method, const QString& path, int status, const QString& body = {})
{
    return {{QStringLiteral("method"), QString::fromLatin1(method)},
            {QStringLiteral("path"), path},
            {QStringLiteral("status"), status},
            {QStringLiteral("body"), body}};
}

// One event with its data and a sync token: what a sync-collection and a multiget both take.
QString Calendar(const QString& path)
{
    // DTSTART has neither a Z nor a time zone, so it is a local time and the 09:00 expected below
    // holds wherever the test runs.
    const QString event = QStringLiteral(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//fake//EN\r\nBEGIN:VEVENT\r\nUID:m1\r\n"
        "DTSTAMP:20270101T000000Z\r\nDTSTART:20270310T090000\r\nSUMMARY:Meeting\r\nBEGIN:VALARM\r\n"
        "ACTION:DISPLAY\r\nDESCRIPTION:Meeting\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    // Both place markers are filled by one arg() call, so a percent sign inside the event could
    // not be taken for a marker. The event is escaped because it stands as text inside the XML.
    return QStringLiteral(R"(<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
                          "<d:response><d:href>%1m1.ics</d:href><d:propstat><d:prop><d:getetag>\"1\"</d:getetag>"
                          "<c:calendar-data>%2</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
                          "</d:propstat></d:response><d:sync-token>data:,1</d:sync-token></d:multistatus>")
        .arg(path, event.toHtmlEscaped());
}
} // namespace

TEST(SeveralCalendarsWire, OneCalendarAnswering500LeavesTheOthersSyncing)
{
    const QString good = QStringLiteral("/ann/work/");
    const QString broken = QStringLiteral("/ann/broken/");
    // The broken calendar answers 500 to REPORT and to PROPFIND alike, so falling back from one to
    // the other does not rescue it.
    FakeDav dav({Route("REPORT", good, 207, Calendar(good)), Route("REPORT", broken, 500),
                 Route("PROPFIND", broken, 500)});
    ASSERT_TRUE(dav.Problem().isEmpty()) << dav.Problem().toStdString();
    for (const bool brokenFirst : {true, false}) {
        SCOPED_TRACE(brokenFirst ? "the failing calendar first" : "the failing calendar last");
        // A new database for each order: the item stored in the first pass would otherwise satisfy
        // the check on the stored items in the second.
        ItemDatabase db;
        SyncSettings settings;
        settings.enabled = true;
        settings.serverUrl = dav.Url(QStringLiteral("/"));
        settings.calendarUrls = brokenFirst ? QList<QUrl>{dav.Url(broken), dav.Url(good)}
                                            : QList<QUrl>{dav.Url(good), dav.Url(broken)};
        // Kept equal to the head of the list, so it names the broken calendar in the first pass
        // and the good one in the second.
        settings.calendarUrl = settings.calendarUrls.front();
        const SyncReport report =
            SyncAccount(settings, {}, db.Path(), kMapping, QDateTime(QDate(2027, 3, 10), QTime(8, 0)), 20s);
        // One failing calendar makes the whole report a failure, even though the other one
        // delivered its event; success and received have to be read separately.
        EXPECT_FALSE(report.Ok());
        EXPECT_EQ(report.failure, SyncReport::Failure::Server) << SyncProblemText(report).toStdString();
        EXPECT_TRUE(report.calendar.contains(QStringLiteral("broken"))) << report.calendar.toStdString();
        EXPECT_EQ(report.received, 1) << "the other calendar synced";
        const std::vector<Item> items = CAddRst(db.Path()).AllItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items.front().title, QStringLiteral("Meeting"));
        EXPECT_EQ(items.front().time, QStringLiteral("09:00"));
    }
}
