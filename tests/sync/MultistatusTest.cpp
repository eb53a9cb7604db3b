/*
 * Feeds WebDAV answers to ParseMultistatus and checks what it reads from them, or the reason it
 * gives for refusing them. Most answers are written out in the tests; some come from files with
 * the answers of real servers. The parser returns an optional, so the tests assert that it holds a
 * value, and how many resources, before they index into it. Resources are expected in the order of
 * the responses. Where a SyncProblem is passed along, it receives the reason of a refusal, which
 * SyncProblemText turns into words.
 */
#include "sync/Discovery.h"
#include "sync/Multistatus.h"
#include "settings/SyncText.h"

#include <gtest/gtest.h>

#include <QFile>

// A response may split its properties into several propstat blocks, each with its own status. The
// home's display name stands in a 404 block, so a parser that overlooked the status would report
// "not this" as its name.
TEST(Multistatus, CalendarsAreFoundWithTheirNamesAndOnlyAnsweredPropertiesCount)
{
    // A calendar home's listing, prefixes as one server writes them, and a property it lacks.
    const QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>
<D:multistatus xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav" xmlns:CS="http://calendarserver.org/ns/">
  <D:response>
    <D:href>/ann/</D:href>
    <D:propstat><D:prop><D:resourcetype><D:collection/></D:resourcetype></D:prop>
      <D:status>HTTP/1.1 200 OK</D:status></D:propstat>
    <D:propstat><D:prop><D:displayname>not this</D:displayname><CS:getctag/></D:prop>
      <D:status>HTTP/1.1 404 Not Found</D:status></D:propstat>
  </D:response>
  <D:response>
    <D:href>/ann/work%20days/</D:href>
    <D:propstat><D:prop>
        <D:resourcetype><D:collection/><C:calendar/></D:resourcetype>
        <D:displayname>Work &amp; days</D:displayname>
        <CS:getctag>"ctag-7"</CS:getctag>
      </D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
  </D:response>
</D:multistatus>)";
    SyncProblem error;
    const auto parsed = ParseMultistatus(body, &error);
    ASSERT_TRUE(parsed) << SyncProblemText(error).toStdString();
    ASSERT_EQ(parsed->resources.size(), 2u);
    EXPECT_EQ(parsed->resources[0].href, QStringLiteral("/ann/"));
    EXPECT_FALSE(parsed->resources[0].isCalendar);
    EXPECT_TRUE(parsed->resources[0].displayName.isEmpty()) << "a 404 property is not an answer";
    // The href stays escaped as the server sent it: %20 is not turned into a space, whereas the
    // &amp; in the display name below does become a plain ampersand.
    EXPECT_EQ(parsed->resources[1].href, QStringLiteral("/ann/work%20days/"));
    EXPECT_TRUE(parsed->resources[1].isCalendar);
    EXPECT_EQ(parsed->resources[1].displayName, QStringLiteral("Work & days"));
    // The quotes are part of the tag. It is kept as sent and not tidied up, as it serves for
    // comparison with a later one.
    EXPECT_EQ(parsed->resources[1].ctag, QStringLiteral("\"ctag-7\""));
}

// An XML parser turns a literal line end into a bare newline, so a carriage return gets through
// only when written as &#13;. The first event has these and must keep its CRLF line ends; the
// second, in CDATA, has none and must not gain any.
TEST(Multistatus, EventsComeWithTheirTagsAndTextAndASyncReportNamesTheRemoved)
{
    // Default namespaces this time, the text once escaped and once as CDATA.
    const QByteArray body = R"(<multistatus xmlns="DAV:">
  <response><href>/ann/work/a.ics</href>
    <propstat><prop><getetag>"e1"</getetag>
      <calendar-data xmlns="urn:ietf:params:xml:ns:caldav">BEGIN:VCALENDAR&#13;
SUMMARY:A &lt;b&gt;&#13;
END:VCALENDAR&#13;
</calendar-data></prop><status>HTTP/1.1 200 OK</status></propstat></response>
  <response><href>/ann/work/b.ics</href>
    <propstat><prop><getetag>"e2"</getetag>
      <C:calendar-data xmlns:C="urn:ietf:params:xml:ns:caldav"><![CDATA[BEGIN:VCALENDAR
END:VCALENDAR
]]></C:calendar-data></prop><status>HTTP/1.1 200 OK</status></propstat></response>
  <response><href>/ann/work/gone.ics</href><status>HTTP/1.1 404 Not Found</status></response>
  <sync-token>http://radicale.org/ns/sync/42</sync-token>
</multistatus>)";
    const auto parsed = ParseMultistatus(body);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->resources.size(), 3u);
    EXPECT_EQ(parsed->resources[0].etag, QStringLiteral("\"e1\""));
    EXPECT_EQ(parsed->resources[0].calendarData,
              QStringLiteral("BEGIN:VCALENDAR\r\nSUMMARY:A <b>\r\nEND:VCALENDAR\r\n"));
    EXPECT_EQ(parsed->resources[1].calendarData, QStringLiteral("BEGIN:VCALENDAR\nEND:VCALENDAR\n"));
    // A removed event has its status directly in the response, with no propstat around it. That
    // status is how a caller tells it from a changed one, as its tag is simply empty.
    EXPECT_EQ(parsed->resources[2].status, 404);
    EXPECT_TRUE(parsed->resources[2].etag.isEmpty());
    // The token stands beside the responses, not in one, so it belongs to the whole answer. It
    // looks like an address but is just text to hand back to the server.
    EXPECT_EQ(parsed->syncToken, QStringLiteral("http://radicale.org/ns/sync/42"));
}

// Three href elements lie in one response: its own and one in each property. Each has to end up in
// its own field, told apart by the element around it.
TEST(Multistatus, DiscoveryHrefsAreRead)
{
    const QByteArray body = R"(<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
  <d:response><d:href>/</d:href><d:propstat><d:prop>
    <d:current-user-principal><d:href>/principals/ann/</d:href></d:current-user-principal>
    <c:calendar-home-set><d:href>/calendars/ann/</d:href></c:calendar-home-set>
  </d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
</d:multistatus>)";
    const auto parsed = ParseMultistatus(body);
    // Both conditions fit in one assertion because the right side is evaluated only when there is
    // a value to look into.
    ASSERT_TRUE(parsed && parsed->resources.size() == 1u);
    EXPECT_EQ(parsed->resources[0].currentUserPrincipal, QStringLiteral("/principals/ann/"));
    EXPECT_EQ(parsed->resources[0].calendarHomeSet, QStringLiteral("/calendars/ann/"));
}

TEST(Multistatus, WhatIsNotAMultistatusIsRefusedWithAReason)
{
    // In order: nothing at all, well-formed markup of another kind, the right element name without
    // its namespace, a document cut short, and nested entities. In the last one each level is ten
    // times the one before: 10 characters for a, 100 for b, 1,000 for c, 10,000 for d2 and 100,000
    // for e, so ten uses of e make a million characters from one short line.
    const QByteArray bodies[] = {
        "",
        "<html><body>Login</body></html>",
        "<multistatus>not in the DAV namespace</multistatus>",
        R"(<d:multistatus xmlns:d="DAV:"><d:response><d:href>/a</d:href>)", // cut short
        R"(<!DOCTYPE d [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d2 "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;"><!ENTITY e "&d2;&d2;&d2;&d2;&d2;&d2;&d2;&d2;&d2;&d2;">]><d:multistatus xmlns:d="DAV:"><d:response><d:href>&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;</d:href></d:response></d:multistatus>)",
    };
    for (const QByteArray& body : bodies) {
        SyncProblem error;
        EXPECT_FALSE(ParseMultistatus(body, &error)) << body.left(40).constData();
        // A refusal without a reason would leave the user with an empty message, so the problem
        // has to be set as well. The first 40 bytes are enough to tell in the output which body
        // failed.
        EXPECT_TRUE(error) << body.left(40).constData();
    }
}

namespace {
// Reads one captured answer from the test data folder. It returns a value, so it can use EXPECT
// but not ASSERT, which needs a void function. A missing or unreadable file thus fails the test
// and still returns an empty Multistatus; callers must assert the number of resources before they
// index.
Multistatus ReadCaptured(const char* name)
{
    QFile file(QStringLiteral(TIDEWELL_DAV_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    SyncProblem error;
    const auto parsed = ParseMultistatus(file.readAll(), &error);
    EXPECT_TRUE(parsed) << name << ": " << SyncProblemText(error).toStdString();
    return parsed.value_or(Multistatus{});
}
} // namespace

// Answers captured from Radicale 3.1.8 and Xandikos 0.2.8: default namespaces against ns0
// prefixes, the status before or after the properties, quoted and bare ctags, a home set
// that only the principal knows.
TEST(Multistatus, RealServersAnswersAreReadAlike)
{
    const Multistatus radicaleRoot = ReadCaptured("radicale-discovery.xml");
    ASSERT_EQ(radicaleRoot.resources.size(), 1u);
    // Here the root names the principal alone, so a client has to ask the principal for the home.
    // The other server below gives both in one answer.
    EXPECT_EQ(radicaleRoot.resources[0].currentUserPrincipal, QStringLiteral("/ann/"));
    EXPECT_TRUE(radicaleRoot.resources[0].calendarHomeSet.isEmpty()) << "answered 404 at the root";
    const Multistatus xandikosRoot = ReadCaptured("xandikos-discovery.xml");
    ASSERT_EQ(xandikosRoot.resources.size(), 1u);
    EXPECT_EQ(xandikosRoot.resources[0].currentUserPrincipal, QStringLiteral("/user/"));
    EXPECT_EQ(xandikosRoot.resources[0].calendarHomeSet, QStringLiteral("/user/calendars/"));

    const Multistatus listing = ReadCaptured("radicale-calendar-listing.xml");
    // A calendar's own listing starts with the calendar itself, followed by its events. Only the
    // first is a calendar; the event is known by its href and tag.
    ASSERT_EQ(listing.resources.size(), 2u);
    EXPECT_TRUE(listing.resources[0].isCalendar);
    EXPECT_EQ(listing.resources[0].displayName, QStringLiteral("ann/work"));
    EXPECT_EQ(listing.resources[1].href, QStringLiteral("/ann/work/ev1.ics"));
    // The opening quote is part of the expected start: event tags keep their quotes just as
    // calendar tags do.
    EXPECT_TRUE(listing.resources[1].etag.startsWith(QLatin1String("\"9a3f")));
    const Multistatus home = ReadCaptured("xandikos-calendar-home.xml");
    ASSERT_EQ(home.resources.size(), 2u);
    EXPECT_FALSE(home.resources[0].isCalendar);
    EXPECT_TRUE(home.resources[1].isCalendar);
    // This server sends its tag without quotes, and none are added: the bare form has to come
    // through as unchanged as the quoted one.
    EXPECT_EQ(home.resources[1].ctag, QStringLiteral("ae4423fea231573dd53ab2567fdc26cd3f98a7ca"));

    const Multistatus multiget = ReadCaptured("radicale-multiget.xml");
    ASSERT_EQ(multiget.resources.size(), 1u);
    // The ampersand has to come out as a plain character, and the line ends in a bare newline
    // right after the text.
    EXPECT_TRUE(multiget.resources[0].calendarData.contains(QStringLiteral("SUMMARY:Dentist & co\n")));
}

// One 4,000-character entity used 250,000 times: 754 KB that Qt would expand to a billion
// characters, as each use stays under its limit for one entity.
TEST(Multistatus, AnAnswerThatDeclaresEntitiesIsRefusedBeforeAnyExpansion)
{
    const QByteArray use = "&big;";
    QByteArray body = "<?xml version=\"1.0\"?>\n<!DOCTYPE d:multistatus [<!ENTITY big \"" + QByteArray(4000, 'x') +
                      "\">]>\n<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>";
    body += use.repeated(250000);
    body += "</d:href></d:response></d:multistatus>";
    // Checks the test's own input: the refusal says something about large answers only if the
    // repeated uses really are in the body.
    ASSERT_GT(body.size(), 750 * 1000);
    SyncProblem error;
    EXPECT_FALSE(ParseMultistatus(body, &error));
    // The exact words matter here. They show that the declaration itself was the reason, and not a
    // limit met while expanding or some other parse error.
    EXPECT_EQ(SyncProblemText(error), QStringLiteral("the answer declares a document type, which a WebDAV answer has no use for"));
}

TEST(Multistatus, AListingBeyondItsBoundIsRefusedWithAReason)
{
    // Each response has the same href and neither a status nor properties. Such entries still
    // count one by one, so the number of resources equals the count asked for.
    const auto listing = [](std::size_t count) {
        return "<d:multistatus xmlns:d=\"DAV:\">" + QByteArray("<d:response><d:href>/c/x.ics</d:href></d:response>")
                                                        .repeated(static_cast<qsizetype>(count)) +
               "</d:multistatus>";
    };
    // The bound itself is still allowed; one more response is refused as a whole, not cut down to
    // the part that fits.
    const auto atBound = ParseMultistatus(listing(kMaxMultistatusResponses));
    ASSERT_TRUE(atBound);
    EXPECT_EQ(atBound->resources.size(), kMaxMultistatusResponses);
    SyncProblem error;
    EXPECT_FALSE(ParseMultistatus(listing(kMaxMultistatusResponses + 1), &error));
    // The expected words spell the bound out as a number and not through the constant, so the two
    // have to be kept in step.
    EXPECT_EQ(SyncProblemText(error), QStringLiteral("the answer lists more than 100,000 resources"));
}

// A calendar's colour, what it holds and whether the user may write it: an address book or a journal beside the calendars is
// not offered for reminders.
TEST(Multistatus, ACalendarsColourComponentsAndPrivilegesAreRead)
{
    // The two calendars are opposites, so each check meets both outcomes: work has a colour, holds
    // events and tasks and may be written, while diary has no colour, holds journals and is read
    // only.
    const QByteArray body = R"(<?xml version="1.0"?>
<D:multistatus xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav" xmlns:I="http://apple.com/ns/ical/">
  <D:response><D:href>/h/work/</D:href>
    <D:propstat><D:prop><D:resourcetype><D:collection/><C:calendar/></D:resourcetype>
      <I:calendar-color>#3A87ADFF</I:calendar-color>
      <C:supported-calendar-component-set><C:comp name="VEVENT"/><C:comp name="vtodo"/></C:supported-calendar-component-set>
      <D:current-user-privilege-set><D:privilege><D:read/></D:privilege><D:privilege><D:write/></D:privilege></D:current-user-privilege-set>
    </D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>
  <D:response><D:href>/h/diary/</D:href>
    <D:propstat><D:prop><D:resourcetype><D:collection/><C:calendar/></D:resourcetype>
      <C:supported-calendar-component-set><C:comp name="VJOURNAL"/></C:supported-calendar-component-set>
      <D:current-user-privilege-set><D:privilege><D:read/></D:privilege></D:current-user-privilege-set>
    </D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
    <D:propstat><D:prop><I:calendar-color/></D:prop><D:status>HTTP/1.1 404 Not Found</D:status></D:propstat></D:response>
</D:multistatus>)";
    const std::optional<Multistatus> answer = ParseMultistatus(body);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->resources.size(), 2u);
    EXPECT_EQ(answer->resources[0].color, QStringLiteral("#3A87ADFF"));
    // The answer says "vtodo" in small letters and the result is in capitals, so code that
    // compares component names need not care how a server writes them. Their order is kept.
    EXPECT_EQ(answer->resources[0].components, (QStringList{QStringLiteral("VEVENT"), QStringLiteral("VTODO")}));
    EXPECT_TRUE(HoldsEventsOrTasks(answer->resources[0].components));
    // Two flags, because mayWrite alone could not tell a server that lists privileges without
    // writing from one that says nothing about them.
    EXPECT_TRUE(answer->resources[0].privilegesGiven && answer->resources[0].mayWrite);
    // The colour is named in this response, but in a 404 block, so it counts as not given.
    EXPECT_TRUE(answer->resources[1].color.isEmpty());
    EXPECT_TRUE(answer->resources[1].privilegesGiven);
    EXPECT_FALSE(answer->resources[1].mayWrite) << "read only";
    EXPECT_FALSE(HoldsEventsOrTasks(answer->resources[1].components));
    EXPECT_TRUE(HoldsEventsOrTasks({})); // a server that does not say holds anything
    EXPECT_FALSE(HoldsEventsOrTasks({QStringLiteral("VJOURNAL")}));
}
