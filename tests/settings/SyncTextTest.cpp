/*
 * Pins the exact English that SyncProblemText gives for each kind of sync problem, and the line
 * that SyncSummaryText makes of a whole report. A table pairs hand-built problems with the
 * sentences expected of them and a single loop compares the two, so a new wording needs just a new
 * row. Arguments travel as positional texts, numbers included, and the wording code turns raw
 * milliseconds, seconds or bytes into readable units. Some problems carry more than arguments (an
 * inner problem, a keyring failure, a store error), and their sentences are composed from these
 * parts.
 */
#include "settings/SyncText.h"

#include <gtest/gtest.h>

namespace {
// Fills in the fault and its arguments and leaves the other members at their defaults, so a row
// with an inner problem, a keyring failure or a store error has to set that part itself. The order
// of args matters: the wording picks them by position, for example host, path, status and retry
// delay for a Status problem.
SyncProblem P(SyncFault fault, QStringList args = {})
{
    return {fault, std::move(args)};
}
} // namespace

// Each problem reads as the sync has always told it, in English.
TEST(SyncText, EachProblemInEnglish)
{
    using F = SyncFault;
    const QString host = QStringLiteral("dav.example.org");
    // Has no inner problem, so its sentence must end after "events" with a full stop; notSent
    // below shows the other form.
    SyncProblem notListed = P(F::NotListed, {host});
    SyncProblem notSent = P(F::NotSent, {host});
    // The inner problem is held by shared pointer to const. Its text is expected to run on after a
    // colon in the outer sentence, which is why the wording for DocumentType starts in lower case
    // and gives no host.
    notSent.inner = std::make_shared<const SyncProblem>(P(F::DocumentType));
    // Rows that repeat a fault cover the choice of unit. 300000 ms is 5 x 60000 and reads "5
    // minutes", 60000 reads "1 minute" in the singular, 2000 reads "2 seconds", and 1500, no whole
    // number of seconds, stays "1500 ms". 33554432 bytes is 32 x 1048576 and reads "32 MB", while
    // 1000 stays in bytes. The retry delay of a 503 is in seconds instead: 120 reads "2 minutes".
    const struct {
        // For Status the third argument picks the sentence: 401, 403, 404 and 503 have their own,
        // 502 is told as a server error, and 409 falls through to the plain "answered 409". A null
        // fourth argument must drop the retry hint and not print an empty one. The same goes for
        // NotMultistatus, where an empty detail gives the general sentence and a filled one
        // replaces it.
        SyncProblem problem;
        const char* text;
    } cases[] = {
        {P(F::None), ""},
        {P(F::OtherServer, {QStringLiteral("https://a.org"), QStringLiteral("https://b.org")}),
         "https://a.org is another server than the account's (https://b.org): the password is not sent there."},
        {P(F::RedirectLoop, {host}), "dav.example.org sent the request round in redirects."},
        {P(F::RedirectScheme, {host, QStringLiteral("http")}),
         "dav.example.org redirected to another kind of address (http), which is not followed."},
        {P(F::RedirectElsewhere, {QStringLiteral("https://a.org"), QStringLiteral("https://b.org/x")}),
         "https://a.org redirected to https://b.org/x, another server: the password is not sent there, so the redirect "
         "is not followed."},
        {P(F::Deadline, {host, QStringLiteral("300000")}), "dav.example.org did not finish its answer within 5 minutes."},
        {P(F::Deadline, {host, QStringLiteral("1500")}), "dav.example.org did not finish its answer within 1500 ms."},
        {P(F::TooLarge, {host, QStringLiteral("33554432")}),
         "dav.example.org sent an answer larger than 32 MB, which is not read."},
        {P(F::TooLarge, {host, QStringLiteral("1000")}),
         "dav.example.org sent an answer larger than 1000 bytes, which is not read."},
        {P(F::Silence, {host, QStringLiteral("60000")}),
         "dav.example.org did not answer in time (nothing came for 1 minute)."},
        {P(F::Silence, {host, QStringLiteral("2000")}),
         "dav.example.org did not answer in time (nothing came for 2 seconds)."},
        {P(F::Untrusted, {host}), "The certificate of dav.example.org is not trusted."},
        {P(F::NoAnswerInTime, {host}), "dav.example.org did not answer in time."},
        {P(F::HostNotFound, {host}), "dav.example.org was not found (no such host, or no network)."},
        {P(F::ConnectionRefused, {host}), "dav.example.org is not reachable (the connection was refused)."},
        {P(F::Unreachable, {host, QStringLiteral("Network unreachable")}),
         "dav.example.org is not reachable: Network unreachable"},
        {P(F::CutShort, {host, QStringLiteral("Connection closed")}),
         "The answer of dav.example.org was cut short: Connection closed"},
        {P(F::Stopped), "The sync was stopped."},
        {P(F::Status, {host, QStringLiteral("/cal/"), QStringLiteral("401")}),
         "Wrong user name or password (dav.example.org answered 401)."},
        {P(F::Status, {host, QStringLiteral("/cal/"), QStringLiteral("403")}), "dav.example.org refused access to /cal/ (403)."},
        {P(F::Status, {host, QStringLiteral("/cal/"), QStringLiteral("404")}), "dav.example.org has nothing at /cal/ (404)."},
        {P(F::Status, {host, QStringLiteral("/cal/"), QStringLiteral("503"), QStringLiteral("120")}),
         "dav.example.org is not available for now (503); it asks to be tried again in 2 minutes."},
        {P(F::Status, {host, QStringLiteral("/cal/"), QStringLiteral("503"), QString()}),
         "dav.example.org is not available for now (503)."},
        {P(F::Status, {host, QStringLiteral("/cal/"), QStringLiteral("502")}), "dav.example.org had an error (502)."},
        {P(F::Status, {host, QStringLiteral("/cal/"), QStringLiteral("409")}), "dav.example.org answered 409 to /cal/."},
        {P(F::NotMultistatus, {QString()}), "the answer is not a WebDAV multistatus"},
        {P(F::NotMultistatus, {QStringLiteral("Premature end of document.")}), "Premature end of document."},
        {P(F::TooManyResources, {QStringLiteral("100,000")}), "the answer lists more than 100,000 resources"},
        {notListed, "dav.example.org did not list the calendar's events."},
        {notSent, "dav.example.org did not send the calendar's events: the answer declares a document type, which a "
                  "WebDAV answer has no use for."},
        {P(F::NotCalDav, {host}), "dav.example.org is not a CalDAV server (it did not answer as one)."},
        {P(F::AccountElsewhere, {host, QStringLiteral("https://b.org/p/")}),
         "dav.example.org points to another server for your account (https://b.org/p/): the password is not sent "
         "there; enter a calendar's address instead."},
        {P(F::CalendarsElsewhere, {host, QStringLiteral("https://b.org/c/")}),
         "dav.example.org points to another server for your calendars (https://b.org/c/): the password is not sent "
         "there; enter a calendar's address instead."},
        {P(F::NoCalendarHome, {host}),
         "dav.example.org does not say where your calendars are: enter a calendar's address instead."},
        {P(F::NoCalendars, {host}), "Connected to dav.example.org, but it has no calendars for this user."},
        {P(F::NoAddress), "No server or calendar address is set."},
        {P(F::NotWebAddress, {QStringLiteral("dav")}), "\"dav\" is not a web address."},
        {P(F::PasswordInAddress, {host}),
         "The address of dav.example.org holds a password: it belongs in the keyring or the password command, not in "
         "the profile."},
        {P(F::NotEncrypted, {host}),
         "dav.example.org is not encrypted (http://): only https:// is used for a server on another machine."},
        {P(F::NotHttp, {QStringLiteral("ftp://x")}), "\"ftp://x\" is not an http:// or https:// address."},
        {P(F::CommandNotStarted, {QStringLiteral("pass"), QStringLiteral("No such file or directory")}),
         "The password command pass could not be started: No such file or directory"},
        {P(F::CommandTimedOut, {QStringLiteral("pass")}), "The password command pass did not finish within a minute."},
        {P(F::CommandFailed, {QStringLiteral("pass"), QStringLiteral("2")}), "The password command pass failed (exit code 2)."},
        {P(F::CommandSilent, {QStringLiteral("pass")}), "The password command pass printed no password."},
        {P(F::NoPasswordStored, {QStringLiteral("ann")}),
         "No password is stored for ann: set one in Calendar Account, or a \"Password Command\"."},
        {{F::KeyringFailed, {QStringLiteral("ann")}, nullptr, std::nullopt, SecretFailure{SecretFailure::Kind::Refused}},
         "No password for ann could be read from the keyring (Access to the keyring was refused.)."},
        {P(F::NoICalModule, {QStringLiteral("/a.so"), QString()}),
         "its iCalendar module could not be loaded (/a.so is of another version)"},
        {{F::Store, {}, nullptr,
          StoreError(StoreAction::Use, QStringLiteral("/data/calendar.sync"), StoreError(QStringLiteral("disk I/O error")),
                     StoreConsequence::Unchanged)},
         "Tidewell could not use /data/calendar.sync: disk I/O error. The file was not changed."},
    };
    // The expectation does not stop the loop, so one changed sentence does not hide others; the
    // expected text is streamed because it is what identifies the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(SyncProblemText(c.problem), QString::fromUtf8(c.text)) << c.text;
}

TEST(SyncText, TheSummaryNamesTheCalendarThatFailed)
{
    // A fresh report has zero counts and no problem, so "0 removed" below comes from the default.
    SyncReport report;
    // The counts that are set differ from each other, so two of them swapped in the sentence would
    // show. The created count is the one worded as "sent".
    report.received = 3;
    report.created = 1;
    report.acknowledged = 2;
    EXPECT_EQ(SyncSummaryText(report), QStringLiteral("Calendar sync: 3 received, 0 removed, 1 sent, 2 acknowledged."));
    // Once a problem is set, it replaces the counts altogether, although they are still in the
    // report: a failed sync must not read like a finished one.
    report.problem = P(SyncFault::Status, {QStringLiteral("dav.example.org"), QStringLiteral("/work/"), QStringLiteral("500")});
    EXPECT_EQ(SyncSummaryText(report), QStringLiteral("Calendar sync: dav.example.org had an error (500)."));
    // The calendar's name goes between the prefix and the problem; while it was empty, as above,
    // no stray colon appeared.
    report.calendar = QStringLiteral("Work");
    EXPECT_EQ(SyncSummaryText(report), QStringLiteral("Calendar sync: Work: dav.example.org had an error (500)."));
}
