/*
 * Runs DiscoverCalendars with a real DavClient against a FakeDav server in a child process. The
 * helpers build the server's script as data: Propfind and Moved make routes, while Answer and
 * Calendars make the XML bodies that go into them, with Principal and Home as property fragments
 * for Answer. A test hands its routes to FakeDav, checks Problem() before it uses an address, runs
 * discovery from the root and then looks at the calendars, the words for the user or the failure
 * kind. Two tests also read back the server's log, because which requests were sent matters there
 * as much as the result.
 */
#include "FakeDav.h"
#include "settings/SyncText.h"

#include "sync/DavClient.h"
#include "sync/Discovery.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// A route tied to the PROPFIND method. The refusals (404, 405) leave the body empty, as the status
// alone matters there.
QJsonObject Propfind(const QString& path, int status, const QString& body = {})
{
    return {{QStringLiteral("method"), QStringLiteral("PROPFIND")},
            {QStringLiteral("path"), path},
            {QStringLiteral("status"), status},
            {QStringLiteral("body"), body}};
}

// A permanent redirect, for a request of any method as far as the route says. The location may be
// a bare path, which stays on the same origin, or a full address, which may lead away from it.
QJsonObject Moved(const QString& path, const QString& location)
{
    return {{QStringLiteral("path"), path},
            {QStringLiteral("status"), 301},
            {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Location"), location}}}};
}

// One resource's properties, as a multistatus.
QString Answer(const QString& href, const QString& props)
{
    // Both values go in with one arg() call, which replaces in a single pass, so a percent
    // sequence inside the href is not taken for a place marker.
    return QStringLiteral(R"(<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
                          "<d:response><d:href>%1</d:href><d:propstat><d:prop>%2</d:prop>"
                          "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>")
        .arg(href, props);
}

// A property for Answer that points to the user's own resource, the step before the calendar home.
// It relies on the d prefix that Answer declares.
QString Principal(const QString& href)
{
    return QStringLiteral("<d:current-user-principal><d:href>%1</d:href></d:current-user-principal>").arg(href);
}

// A property for Answer that says which collection holds the user's calendars. It belongs to the
// CalDAV namespace, hence the c prefix, while the href inside stays in DAV.
QString Home(const QString& href)
{
    return QStringLiteral("<c:calendar-home-set><d:href>%1</d:href></c:calendar-home-set>").arg(href);
}

// The listing of a calendar home: first the home itself as a plain collection, then one calendar
// for each href. The home has to be there, as a real listing names it too and it must not be taken
// for a calendar.
QString Calendars(const QString& home, const QStringList& hrefs)
{
    QString body = QStringLiteral(R"(<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
                                  "<d:response><d:href>%1</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>"
                                  "</d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
                                  "</d:response>")
                       .arg(home);
    // No display name is given for these calendars, so the client has to find a name by itself.
    for (const QString& href : hrefs)
        body += QStringLiteral("<d:response><d:href>%1</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>"
                               "<c:calendar/></d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
                               "</d:propstat></d:response>")
                    .arg(href);
    return body + QStringLiteral("</d:multistatus>");
}

// The context the well-known address leads to, as a server in a folder of its own lays it out.
QJsonArray Context()
{
    // The four steps in order: the well-known address redirects to /dav/, that names the principal
    // /dav/ann/, that names the home /dav/ann/cal/, and the home lists one calendar, work.
    return {Moved(QStringLiteral("/.well-known/caldav"), QStringLiteral("/dav/")),
            Propfind(QStringLiteral("/dav/"), 207, Answer(QStringLiteral("/dav/"), Principal(QStringLiteral("/dav/ann/")))),
            Propfind(QStringLiteral("/dav/ann/"), 207,
                     Answer(QStringLiteral("/dav/ann/"), Home(QStringLiteral("/dav/ann/cal/")))),
            Propfind(QStringLiteral("/dav/ann/cal/"), 207,
                     Calendars(QStringLiteral("/dav/ann/cal/"), {QStringLiteral("/dav/ann/cal/work/")}))};
}

// Appends route by route, since putting one array inside another would nest it instead of giving
// one flat list. The first array is taken by value, so the caller's own stays as it was.
QJsonArray Join(QJsonArray first, const QJsonArray& then)
{
    for (const QJsonValue& route : then)
        first.append(route);
    return first;
}
} // namespace

// A root that answers PROPFIND with 405 or 404, or tells nothing of the user, leads through
// /.well-known/caldav (and its redirect) to the calendars.
TEST(DiscoveryWire, ARootThatIsNoDavResourceLeadsThroughTheWellKnownAddress)
{
    // The third root does answer as WebDAV, but with a display name alone: a 207 without a
    // principal or a home must lead on just as a refusal does.
    const QJsonObject roots[] = {
        Propfind(QStringLiteral("/"), 405),
        Propfind(QStringLiteral("/"), 404),
        Propfind(QStringLiteral("/"), 207, Answer(QStringLiteral("/"), QStringLiteral("<d:displayname>Home</d:displayname>"))),
    };
    for (const QJsonObject& root : roots) {
        FakeDav server(Join({root}, Context()));
        // Without a running server both ports stay 0 and discovery would fail for a reason that
        // has nothing to do with it, so the test stops here.
        ASSERT_EQ(server.Problem(), QString());
        DavClient client(QStringLiteral("ann"), QStringLiteral("secret"), DavLimits{30s, 60s});
        const Discovery found = DiscoverCalendars(client, server.Url(QStringLiteral("/")));
        // The three roots differ in their status, so it serves as the label that tells which one
        // failed.
        const int status = root[QStringLiteral("status")].toInt();
        EXPECT_EQ(DiscoveryText(found), QStringLiteral("Connected: found 1 calendar.")) << status;
        ASSERT_EQ(found.calendars.size(), 1u) << status;
        EXPECT_EQ(found.calendars[0].url, server.Url(QStringLiteral("/dav/ann/cal/work/"))) << status;
        // The listing has no display name, so the last folder of /dav/ann/cal/work/ becomes the
        // name.
        EXPECT_EQ(found.calendars[0].displayName, QStringLiteral("work"));
    }
}

// With no route for the well-known address the search has nowhere left to go, and the user gets
// advice instead of a bare error.
TEST(DiscoveryWire, WithoutAWellKnownAddressTheUserIsAskedForACalendar)
{
    FakeDav server({Propfind(QStringLiteral("/"), 405)});
    ASSERT_EQ(server.Problem(), QString());
    DavClient client(QStringLiteral("ann"), QStringLiteral("secret"), DavLimits{30s, 60s});
    const Discovery found = DiscoverCalendars(client, server.Url(QStringLiteral("/")));
    EXPECT_EQ(SyncProblemText(found.problem),
              QStringLiteral("127.0.0.1 does not say where your calendars are: enter a calendar's address instead."));
    EXPECT_EQ(found.failure, DavFailure::Server);
    // Two requests and no more: the root, then the well-known address. The size is asserted first
    // because the next line reads the second entry.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].path, QStringLiteral("/.well-known/caldav"));
}

// A principal, a home or a calendar on another origin is not followed with the password, nor
// is a well-known redirect there: the user is told, and the other server hears nothing.
TEST(DiscoveryWire, NothingOnAnotherOriginIsAskedWithThePassword)
{
    // The ports are unknown until the child process runs, so the routes carry {other} and {main}
    // as markers, and this side writes them out unchanged. The alias reaches the same server and
    // port, but another host name makes it another origin.
    const QString other = QStringLiteral("http://127.0.0.1:{other}");
    const QString alias = QStringLiteral("http://localhost:{main}");
    // Each case leaves the origin at a different step: principal, home, calendar, redirect. In the
    // texts %1 stands for the other port and %2 for the main one.
    const struct {
        QJsonArray routes;
        QString problem; // what the user is told, after "127.0.0.1 "
        const char* what;
    } cases[] = {
        {{Propfind(QStringLiteral("/"), 207, Answer(QStringLiteral("/"), Principal(other + QStringLiteral("/p/"))))},
         QStringLiteral("points to another server for your account (http://127.0.0.1:%1/p/)"),
         "a principal on another port"},
        {{Propfind(QStringLiteral("/"), 207, Answer(QStringLiteral("/"), Principal(QStringLiteral("/p/")))),
          Propfind(QStringLiteral("/p/"), 207, Answer(QStringLiteral("/p/"), Home(alias + QStringLiteral("/h/"))))},
         QStringLiteral("points to another server for your calendars (http://localhost:%2/h/)"),
         "a home under another name of this machine"},
        {{Propfind(QStringLiteral("/"), 207, Answer(QStringLiteral("/"), Home(QStringLiteral("/h/")))),
          Propfind(QStringLiteral("/h/"), 207, Calendars(QStringLiteral("/h/"), {other + QStringLiteral("/h/work/")}))},
         QStringLiteral("points to another server for your calendars (http://127.0.0.1:%1/h/work/)"),
         "a calendar on another port"},
        {{Propfind(QStringLiteral("/"), 405), Moved(QStringLiteral("/.well-known/caldav"), other + QStringLiteral("/dav/"))},
         QStringLiteral("redirected to http://127.0.0.1:%1/dav/, another server"), "a well-known redirect elsewhere"},
    };
    for (const auto& c : cases) {
        FakeDav server(c.routes);
        ASSERT_EQ(server.Problem(), QString());
        DavClient client(QStringLiteral("ann"), QStringLiteral("secret"), DavLimits{30s, 60s});
        const Discovery found = DiscoverCalendars(client, server.Url(QStringLiteral("/")));
        const QString said = QString(c.problem)
                                 .replace(QStringLiteral("%1"), QString::number(server.PortNumber(FakeDav::Port::Other)))
                                 .replace(QStringLiteral("%2"), QString::number(server.PortNumber(FakeDav::Port::Main)));
        EXPECT_TRUE(SyncProblemText(found.problem).contains(said)) << c.what << ": " << SyncProblemText(found.problem).toStdString();
        EXPECT_TRUE(SyncProblemText(found.problem).contains(QStringLiteral("the password is not sent there"))) << c.what;
        // Local, not Server: it is the client's own rule that stops the search here, not an answer
        // it could not use.
        EXPECT_EQ(found.failure, DavFailure::Local) << c.what;
        EXPECT_TRUE(found.calendars.empty()) << c.what;
        for (const FakeDav::Request& request : server.Requests())
            EXPECT_EQ(request.port, QStringLiteral("main")) << c.what << ": " << request.path.toStdString();
    }
}

// Calendars elsewhere are left out of a listing that also has some here.
TEST(DiscoveryWire, OnlyTheCalendarsOnTheOriginAreOffered)
{
    // The calendar elsewhere is listed first, so a search that took the first entry, or gave up at
    // it, would fail this test.
    FakeDav server({Propfind(QStringLiteral("/"), 207, Answer(QStringLiteral("/"), Home(QStringLiteral("/h/")))),
                    Propfind(QStringLiteral("/h/"), 207,
                             Calendars(QStringLiteral("/h/"), {QStringLiteral("http://127.0.0.1:{other}/h/away/"),
                                                               QStringLiteral("/h/work/")}))});
    ASSERT_EQ(server.Problem(), QString());
    DavClient client(QStringLiteral("ann"), QStringLiteral("secret"), DavLimits{30s, 60s});
    const Discovery found = DiscoverCalendars(client, server.Url(QStringLiteral("/")));
    ASSERT_EQ(found.calendars.size(), 1u) << SyncProblemText(found.problem).toStdString();
    EXPECT_EQ(found.calendars[0].url, server.Url(QStringLiteral("/h/work/")));
}
