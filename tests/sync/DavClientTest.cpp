/*
 * Drives DavClient against FakeDav, a local server scripted by JSON routes, and judges it from
 * both ends: by the DavReply it returns and by the requests the server recorded. A test builds its
 * routes with the small helpers, stops if the server reports a problem, then sends through one or
 * more clients. The recorded list grows over a server's life, so expectations on it depend on the
 * order in which requests were sent. The tests cover where credentials may go, the limits on an
 * answer, the wait a busy server asks for, and what is logged.
 */
#include "FakeDav.h"
#include "settings/SyncText.h"

#include "sync/DavClient.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <algorithm>

using namespace std::chrono_literals;

namespace {
QJsonObject Route(const QString& path, int status, const QString& body = {})
{
    return {{QStringLiteral("path"), path}, {QStringLiteral("status"), status}, {QStringLiteral("body"), body}};
}

// The location may hold {main} or {other} where a port belongs, since the routes are written
// before the server has its ports.
QJsonObject Redirect(const QString& path, int status, const QString& location)
{
    QJsonObject route = Route(path, status);
    route[QStringLiteral("headers")] = QJsonObject{{QStringLiteral("Location"), location}};
    return route;
}

// The route is taken by value, so the caller's object stays as it was and calls can be nested to
// add several keys. A key already present is replaced.
QJsonObject With(QJsonObject route, const QString& key, const QJsonValue& value)
{
    route[key] = value;
    return route;
}

// Port is the label "main" or "other", not a number.
int CountOn(const std::vector<FakeDav::Request>& requests, const QString& port)
{
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const FakeDav::Request& r) { return r.port == port; }));
}
} // namespace

// The password goes only to the account's scheme, host and port: a redirect anywhere else,
// over http as over https, is not followed, and says why. One within the origin is.
TEST(DavClient, CredentialsGoOnlyToTheAccountsOrigin)
{
    const QJsonArray routes{
        Redirect(QStringLiteral("/port/"), 307, QStringLiteral("//127.0.0.1:{other}/cal/")),
        Redirect(QStringLiteral("/name/"), 302, QStringLiteral("//localhost:{main}/cal/")),
        Redirect(QStringLiteral("/both/"), 308, QStringLiteral("//localhost:{other}/cal/")),
        Redirect(QStringLiteral("/moved/"), 301, QStringLiteral("//127.0.0.1:{other}/cal/")),
        Redirect(QStringLiteral("/path/"), 307, QStringLiteral("/cal/")),
        With(Route(QStringLiteral("/cal/"), 200, QStringLiteral("here")), QStringLiteral("headers"),
             QJsonObject{{QStringLiteral("Set-Cookie"), QStringLiteral("session=s3cr3t; Path=/")}}),
    };
    // /path/ has to stay first: it reaches /cal/, which sets the cookie that the later requests
    // must not carry.
    const struct {
        const char* path;
        bool followed;
    } cases[] = {{"/path/", true}, {"/port/", false}, {"/name/", false}, {"/both/", false}, {"/moved/", false}};
    for (const bool tls : {false, true}) {
        FakeDav server(routes, tls);
        ASSERT_EQ(server.Problem(), QString());
        DavClient client(QStringLiteral("ann"), QStringLiteral("secret"), DavLimits{30s, 60s});
        // Fixes the origin before anything is sent; without this call the first request would set
        // it.
        client.SetOrigin(server.Url(QStringLiteral("/")));
        for (const auto& c : cases) {
            // Marks where this case's requests begin. After /path/ has recorded two, /port/ starts
            // with before = 2 and looks only at what follows.
            const std::size_t before = server.Requests().size();
            const DavReply reply = client.Send("GET", server.Url(QLatin1String(c.path)));
            // Kept in a local so that both iterators below come from the same container.
            const std::vector<FakeDav::Request> all = server.Requests();
            const std::vector<FakeDav::Request> got(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
            const std::string what = std::string(tls ? "https " : "http ") + c.path;
            if (c.followed) {
                EXPECT_TRUE(reply.Ok()) << what << ": " << SyncProblemText(reply.failure).toStdString();
                EXPECT_EQ(reply.body, "here") << what;
                // One request for /path/ and one for /cal/. This must be an ASSERT, because got[1]
                // is read next.
                ASSERT_EQ(got.size(), 2u) << what;
                EXPECT_TRUE(got[1].authorization) << what;
                continue;
            }
            // The server did send a 3xx status, yet a refused redirect does not count as an
            // answer; the failure is classed as Local.
            EXPECT_FALSE(reply.Answered()) << what;
            EXPECT_TRUE(SyncProblemText(reply.failure).contains(QStringLiteral("another server: the password is not sent there")))
                << what << ": " << SyncProblemText(reply.failure).toStdString();
            EXPECT_FALSE(reply.refusedTarget.isEmpty()) << what;
            EXPECT_EQ(FailureOf(reply), DavFailure::Local) << what;
            EXPECT_EQ(got.size(), 1u) << what << ": the redirect's target got a request";
        }
        // The session cookie /cal/ set, on the first case, came back on none of the requests after it.
        ASSERT_GT(server.Requests().size(), 2u);
        // A pass records six requests: two for /path/ and one for each of the four refused cases.
        // The size check above keeps this loop from passing on an empty list.
        for (const FakeDav::Request& request : server.Requests())
            EXPECT_FALSE(request.cookie) << request.path.toStdString();
        // This catches a redirect followed to the second port. The target of /name/ is on the main
        // port, so only the count per case above would show that one.
        EXPECT_EQ(CountOn(server.Requests(), QStringLiteral("other")), 0);
    }
}

// Without a password a redirect elsewhere carries nothing worth keeping back; with one, a
// request its caller addresses to another origin is refused like a redirect there.
TEST(DavClient, OnlyAClientWithCredentialsKeepsToItsOrigin)
{
    // /cal/ is served on the second port here, so the body "there" proves that the redirect was
    // followed across origins.
    FakeDav server({Redirect(QStringLiteral("/port/"), 307, QStringLiteral("//127.0.0.1:{other}/cal/")),
                    With(Route(QStringLiteral("/cal/"), 200, QStringLiteral("there")), QStringLiteral("port"),
                         QStringLiteral("other"))});
    ASSERT_EQ(server.Problem(), QString());

    // The braces matter: with parentheses this line would declare a function taking two function
    // parameters, not a client.
    DavClient anonymous{QString(), QString()};
    const DavReply followed = anonymous.Send("GET", server.Url(QStringLiteral("/port/")));
    EXPECT_TRUE(followed.Ok()) << SyncProblemText(followed.failure).toStdString();
    EXPECT_EQ(followed.body, "there");

    DavClient ann(QStringLiteral("ann"), QStringLiteral("secret"));
    EXPECT_EQ(ann.Send("GET", server.Url(QStringLiteral("/nothing/"))).status, 404); // the first request sets the origin
    const DavReply elsewhere = ann.Send("GET", server.Url(QStringLiteral("/cal/"), FakeDav::Port::Other));
    EXPECT_FALSE(elsewhere.Answered());
    // The text names the refused address first and the account's second; each arg() fills the
    // lowest marker left, so the two calls must keep this order.
    EXPECT_EQ(SyncProblemText(elsewhere.failure), QStringLiteral("http://127.0.0.1:%1 is another server than the account's "
                                                "(http://127.0.0.1:%2): the password is not sent there.")
                                     .arg(server.PortNumber(FakeDav::Port::Other))
                                     .arg(server.PortNumber(FakeDav::Port::Main)));
    // In order: the anonymous request to /port/, its followed redirect on the second port, and
    // ann's 404 on the main one. Her refused request leaves no entry, which is why the count is
    // three.
    const std::vector<FakeDav::Request> got = server.Requests();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[1].authorization);
    EXPECT_EQ(got[1].port, QStringLiteral("other"));
    EXPECT_TRUE(got[2].authorization);
    EXPECT_EQ(got[2].port, QStringLiteral("main"));
}

// Each bound ends the request it is meant for, says which it was, and keeps no part of the
// body: a cut answer is no answer.
TEST(DavClient, EveryAnswerIsBoundedInSizeTimeAndSilence)
{
    constexpr qint64 kCap = 64 * 1024;
    // /full/ sends exactly kCap bytes and must pass, so the cap is inclusive. /declared/ is 200
    // MB, well over the 32 MB that its case allows.
    FakeDav server({
        With(Route(QStringLiteral("/endless/"), 207), QStringLiteral("mode"), QStringLiteral("endless")),
        With(With(Route(QStringLiteral("/declared/"), 200), QStringLiteral("mode"), QStringLiteral("huge")),
             QStringLiteral("size"), 200 * 1024 * 1024),
        With(With(Route(QStringLiteral("/full/"), 200), QStringLiteral("mode"), QStringLiteral("huge")),
             QStringLiteral("size"), kCap),
        With(With(Route(QStringLiteral("/trickle/"), 200, QString(200, QLatin1Char('t'))), QStringLiteral("mode"),
                  QStringLiteral("trickle")),
             QStringLiteral("interval"), 0.1),
        With(Route(QStringLiteral("/silent/"), 200), QStringLiteral("mode"), QStringLiteral("silent")),
        With(Route(QStringLiteral("/cut/"), 200, QString(1000, QLatin1Char('c'))), QStringLiteral("mode"),
             QStringLiteral("cut")),
    });
    ASSERT_EQ(server.Problem(), QString());
    // Limits are silence, deadline and size, in that order. A row that tests one bound leaves the
    // others far off, so that no other can end the request first. /cut/ fails with DavBound::None,
    // because a broken connection is not one of the client's own bounds. The failure text is
    // matched as a beginning, which leaves the end of the /cut/ message open.
    const struct {
        const char* path;
        DavLimits limits;
        DavBound bound;
        QString failure; // empty: the whole answer came
    } cases[] = {
        {"/endless/", {60s, 120s, kCap}, DavBound::Size,
         QStringLiteral("127.0.0.1 sent an answer larger than 65536 bytes, which is not read.")},
        {"/declared/", {60s, 120s, kMaxDavAnswerBytes}, DavBound::Size,
         QStringLiteral("127.0.0.1 sent an answer larger than 32 MB, which is not read.")},
        {"/full/", {60s, 120s, kCap}, DavBound::None, {}},
        // 200 bytes at ten a second take 20 seconds; a byte comes far more often than the
        // silence allows, so only the deadline ends it.
        {"/trickle/", {60s, 2s, kCap}, DavBound::Deadline,
         QStringLiteral("127.0.0.1 did not finish its answer within 2 seconds.")},
        {"/silent/", {300ms, 120s, kCap}, DavBound::Silence,
         QStringLiteral("127.0.0.1 did not answer in time (nothing came for 300 ms).")},
        {"/cut/", {60s, 120s, kCap}, DavBound::None,
         QStringLiteral("The answer of 127.0.0.1 was cut short: ")},
    };
    for (const auto& c : cases) {
        DavClient client(QStringLiteral("ann"), QStringLiteral("secret"), c.limits);
        const DavReply reply = client.Send("GET", server.Url(QLatin1String(c.path)));
        EXPECT_EQ(reply.bound, c.bound) << c.path;
        // Every string starts with the empty one, so the startsWith check below would prove
        // nothing for this case; it is checked for success and full length instead.
        if (c.failure.isEmpty()) {
            EXPECT_TRUE(reply.Ok()) << c.path << ": " << SyncProblemText(reply.failure).toStdString();
            EXPECT_EQ(reply.body.size(), kCap) << c.path;
            continue;
        }
        EXPECT_TRUE(SyncProblemText(reply.failure).startsWith(c.failure)) << c.path << ": " << SyncProblemText(reply.failure).toStdString();
        // /trickle/ has delivered some bytes by its two-second deadline, and /cut/ may have too;
        // none may be handed on as if they were the answer.
        EXPECT_TRUE(reply.body.isEmpty()) << c.path;
        EXPECT_FALSE(reply.Ok()) << c.path;
    }
}

// A server that is down for a while says for how long; the client passes that on, within an hour.
TEST(DavClient, RetryAfterOfAnUnavailableServerIsCarried)
{
    const auto busy = [](const QString& path, int status, const QString& after) {
        return With(Route(path, status), QStringLiteral("headers"), QJsonObject{{QStringLiteral("Retry-After"), after}});
    };
    FakeDav server({busy(QStringLiteral("/soon/"), 503, QStringLiteral("120")),
                    busy(QStringLiteral("/never/"), 503, QStringLiteral("86400")),
                    busy(QStringLiteral("/slow-down/"), 429, QStringLiteral("30")),
                    busy(QStringLiteral("/nonsense/"), 503, QStringLiteral("later")),
                    Route(QStringLiteral("/plain/"), 503)});
    ASSERT_EQ(server.Problem(), QString());
    // 86400 seconds is a day and is cut to 3600. A value that is not a number gives nullopt, the
    // same as no header at all, and not a wait of zero.
    const struct {
        const char* path;
        std::optional<std::chrono::seconds> after;
    } cases[] = {{"/soon/", 120s}, {"/never/", 3600s}, {"/slow-down/", 30s}, {"/nonsense/", std::nullopt},
                 {"/plain/", std::nullopt}};
    // One client serves all the cases: a Retry-After is only reported, and does not hold back the
    // client's next request.
    DavClient client(QStringLiteral("ann"), QStringLiteral("secret"));
    for (const auto& c : cases) {
        const DavReply reply = client.Send("PROPFIND", server.Url(QLatin1String(c.path)));
        EXPECT_TRUE(reply.Answered()) << c.path;
        EXPECT_EQ(reply.retryAfter, c.after) << c.path;
    }
    // The server did answer, so the text is made from the whole reply by DescribeFailure; 120
    // seconds is told as 2 minutes.
    EXPECT_EQ(SyncProblemText(DescribeFailure(client.Send("GET", server.Url(QStringLiteral("/soon/"))))),
              QStringLiteral("127.0.0.1 is not available for now (503); it asks to be tried again in 2 minutes."));
}

namespace {
// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
QStringList g_logged;
void Keep(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // The category reaches the handler apart from the message, so it is put in front to let the
    // test check both in one string.
    g_logged << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}
} // namespace

// Silent by default; with its category on, each request is one line: method, path, status and time, and nothing
// of the headers or the body.
TEST(DavClient, TheLogTellsEachRequestAndNoSecret)
{
    FakeDav server({Route(QStringLiteral("/cal/"), 207, QStringLiteral("<body-of-the-answer/>"))});
    ASSERT_EQ(server.Problem(), QString());
    g_logged.clear();
    // Installed before the first request, so that an empty list really shows silence under the
    // default rules.
    const QtMessageHandler before = qInstallMessageHandler(Keep);
    DavClient client(QStringLiteral("ann"), QStringLiteral("pa55word"));
    EXPECT_TRUE(client.Send("GET", server.Url(QStringLiteral("/cal/"))).Ok());
    EXPECT_TRUE(g_logged.isEmpty()) << "silent by default: " << g_logged.join(QLatin1Char('\n')).toStdString();
    QLoggingCategory::setFilterRules(QStringLiteral("tidewell.sync.debug=true"));
    const DavReply reply = client.Xml("PROPFIND", server.Url(QStringLiteral("/cal/")), "<request-body/>", "1");
    // The handler and the filter rules hold for the whole process. Both are put back before the
    // ASSERT below, which would leave the function early and skip any later cleanup.
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(reply.Ok()) << SyncProblemText(reply.failure).toStdString();
    ASSERT_EQ(g_logged.size(), 1) << g_logged.join(QLatin1Char('\n')).toStdString();
    const QString line = g_logged.front();
    // The time differs from run to run, so only the text on either side of it is compared.
    EXPECT_TRUE(line.startsWith(QStringLiteral("tidewell.sync: PROPFIND /cal/ -> 207 in "))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" ms"))) << line.toStdString();
    // Basic authentication sends user and password in Base64, so a logged header would leak the
    // password without showing it in plain text. The word "body" occurs in both the request and
    // the answer, so one search covers both.
    const QByteArray basic = QByteArray("ann:pa55word").toBase64();
    for (const QString& secret : {QStringLiteral("pa55word"), QString::fromLatin1(basic), QStringLiteral("body")})
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}
