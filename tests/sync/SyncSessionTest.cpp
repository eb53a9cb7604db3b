/*
 * Checks what surrounds a sync and needs no server: fetching the password, the wait before the
 * next try, and the line told in the tip. Passwords come from small programs that are really run,
 * or from a keyring holding one entry. Reports are filled in by hand and the current time is
 * passed in, so delays and tips are computed without waiting. SyncTip boils the last success and
 * the report down to a tip, which SyncTipText puts into words.
 */
#include "sync/SyncSession.h"
#include "settings/SyncText.h"
#include "calendar/SyncTipText.h"
#include "sync/SyncStatus.h"

#include "platform/SecretStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <tuple>
#include <vector>

using namespace std::chrono_literals;

namespace {
// A keyring with a single entry. Any other key gives NoEntry, and writing or removing fails, so a
// test cannot change what it holds.
struct OneSecret final : SecretStore {
    QString key, secret;
    std::optional<QString> Read(const QString& k, SecretFailure* why, bool* noService) override
    {
        // False tells the caller that a keyring is there and merely lacks the entry.
        if (noService)
            *noService = false;
        if (k == key)
            return secret;
        *why = {SecretFailure::Kind::NoEntry};
        return std::nullopt;
    }
    bool Write(const QString&, const QString&, SecretFailure*) override { return false; }
    bool Remove(const QString&, SecretFailure*) override { return false; }
};

SyncSettings Account(const char* user, QStringList command = {})
{
    SyncSettings settings;
    settings.enabled = true;
    settings.user = QString::fromUtf8(user);
    settings.calendarUrl = QUrl(QStringLiteral("https://dav.example.org/ann/work/"));
    settings.passwordCommand = std::move(command);
    return settings;
}
} // namespace

// The command's first line is the password; a command that fails, hangs up empty or is not
// there is named in the reason, and no password is made up.
TEST(SyncPassword, TheCommandComesFirstThenTheKeyring)
{
    SyncProblem why;
    // No keyring is passed, so the password can only be the command's output. The space inside it
    // is kept, and the newline that echo adds is not part of it.
    EXPECT_EQ(FetchSyncPassword(Account("ann", {QStringLiteral("/bin/echo"), QStringLiteral("pa ss")}), nullptr, &why),
              std::optional<QString>(QStringLiteral("pa ss")));
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("two-lines"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The doubled backslashes leave the escapes for the shell's printf, which prints a CR LF after
    // the first line. The expected "first" shows that the CR goes as well as the second line.
    file.write("#!/bin/sh\nprintf 'first\\r\\nsecond\\n'\n");
    // Closed before it is run: the text has to be on disk, and Linux will not execute a file that
    // is open for writing.
    file.close();
    // The shell has to read the script as well as the system start it, so both permissions are
    // needed.
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(FetchSyncPassword(Account("ann", {script}), nullptr, &why), std::optional<QString>(QStringLiteral("first")));

    const struct {
        QStringList command;
        const char* reason;
    } failing[] = {
        {{QStringLiteral("/bin/false")}, "failed (exit code 1)"},
        {{QStringLiteral("/bin/true")}, "printed no password"},
        {{QStringLiteral("/no/such/program")}, "could not be started"},
    };
    for (const auto& c : failing) {
        // Cleared for each row, so a reason left by the row before cannot satisfy the check.
        why = {};
        EXPECT_EQ(FetchSyncPassword(Account("ann", c.command), nullptr, &why), std::nullopt) << c.reason;
        const QString told = SyncProblemText(why);
        EXPECT_TRUE(told.contains(c.command.first()) && told.contains(QLatin1String(c.reason))) << told.toStdString();
    }

    // Without a command: none needed without a user, else the keyring's under the account's key.
    EXPECT_EQ(FetchSyncPassword(Account(""), nullptr, &why), std::optional<QString>(QString()));
    OneSecret keyring;
    keyring.key = CalendarSyncKey(Account("ann"));
    keyring.secret = QStringLiteral("from the keyring");
    EXPECT_EQ(keyring.key, QStringLiteral("ann@dav.example.org"));
    EXPECT_EQ(FetchSyncPassword(Account("ann"), &keyring, &why), std::optional<QString>(keyring.secret));
    EXPECT_EQ(FetchSyncPassword(Account("bob"), &keyring, &why), std::nullopt);
    EXPECT_EQ(SyncProblemText(why),
              QStringLiteral("No password for bob could be read from the keyring (The keyring holds no password for this "
                             "account.)."));
    // A user but neither command nor keyring: the reason then has to point to the setting that
    // would help.
    EXPECT_EQ(FetchSyncPassword(Account("ann"), nullptr, &why), std::nullopt);
    EXPECT_TRUE(SyncProblemText(why).contains(QLatin1String("Password Command"))) << SyncProblemText(why).toStdString();
}

TEST(SyncStatus, FailuresBackOffAndAreToldInOneLine)
{
    // No failure gives the regular five minutes. After that the wait doubles from one minute: five
    // failures give 16, and six would give 32 but are held to 30. The row with 60 is there because
    // plain doubling that far would overflow a 64-bit count of milliseconds.
    const std::pair<int, std::chrono::milliseconds> delays[] = {
        {0, 5min}, {1, 1min}, {2, 2min}, {3, 4min}, {4, 8min}, {5, 16min}, {6, 30min}, {60, 30min}};
    for (const auto& [failures, delay] : delays)
        EXPECT_EQ(NextSyncDelay(failures), delay) << failures;
    // A 503's Retry-After holds the next try back, never brings it forward.
    SyncReport unavailable;
    unavailable.problem = {SyncFault::Status, {QStringLiteral("dav.example.org"), QStringLiteral("/"), QStringLiteral("503")}};
    // The longer of the two waits wins. After one failure 30 seconds changes nothing and 600 makes
    // it ten minutes; after six, 3600 seconds goes beyond the 30 minutes that cap the doubling.
    for (const auto& [failures, retryAfter, delay] : std::vector<std::tuple<int, std::chrono::seconds, std::chrono::milliseconds>>{
             {1, std::chrono::seconds(0), 1min}, {1, std::chrono::seconds(30), 1min}, {1, std::chrono::seconds(600), 10min},
             {6, std::chrono::seconds(3600), 60min}, {6, std::chrono::seconds(60), 30min}}) {
        unavailable.retryAfter = retryAfter;
        EXPECT_EQ(NextSyncAfter(failures, unavailable), delay) << failures << " " << retryAfter.count();
    }

    // The tip gives only the time for a sync on the same day as this, and adds the date for an
    // earlier day, as in "9 Jan 14:05".
    const QDateTime now(QDate(2030, 1, 10), QTime(14, 30));
    const QDateTime fivePast2(QDate(2030, 1, 10), QTime(14, 5));
    SyncReport ok;
    // Nothing to tell gives an empty text, not a success message.
    EXPECT_EQ(SyncTipText(SyncTip(fivePast2, ok, now)), QString());
    // A sync that went through but met a read-only calendar, or a listing it did not believe.
    SyncReport readOnly;
    readOnly.readOnly = true;
    EXPECT_EQ(SyncTipText(SyncTip(fivePast2, readOnly, now)),
              QStringLiteral("Calendar sync: the calendar is read-only; reminders closed here stay open on your other devices"));
    readOnly.calendar = QStringLiteral("Family");
    EXPECT_EQ(SyncTipText(SyncTip(fivePast2, readOnly, now)),
              QStringLiteral("Calendar sync: the calendar \"Family\" is read-only; reminders closed here stay open on "
                             "your other devices"));
    // One calendar of several failed: the others synced, and the tip names the one.
    SyncReport oneFailed;
    oneFailed.problem = {SyncFault::Status, {QStringLiteral("127.0.0.1"), QStringLiteral("/"), QStringLiteral("500")}};
    oneFailed.failure = DavFailure::Server;
    oneFailed.calendar = QStringLiteral("Work");
    EXPECT_EQ(SyncTipText(SyncTip(fivePast2, oneFailed, now)), QStringLiteral("Calendar sync: last synced 14:05, server error at \"Work\""));
    SyncReport empty;
    // The number of reminders held back when an empty listing was refused; one of them needs the
    // singular wording below.
    empty.keptFromEmpty = 12;
    EXPECT_EQ(SyncTipText(SyncTip(fivePast2, empty, now)),
              QStringLiteral("Calendar sync: the calendar listed no events; 12 reminders kept until it does so again"));
    empty.keptFromEmpty = 1;
    EXPECT_EQ(SyncTipText(SyncTip(fivePast2, empty, now)),
              QStringLiteral("Calendar sync: the calendar listed no events; 1 reminder kept until it does so again"));
    // The problem stays Unreachable with a long reason whichever failure is passed. The tips for
    // Login and Server still come out right, so their wording follows failure and the long reason
    // never reaches the tip.
    const auto failed = [](DavFailure failure) {
        SyncReport report;
        report.problem = {SyncFault::Unreachable, {QStringLiteral("dav.example.org"), QStringLiteral("whatever the long reason")}};
        report.failure = failure;
        return report;
    };
    const struct {
        std::optional<QDateTime> last;
        DavFailure failure;
        const char* tip;
    } cases[] = {
        {fivePast2, DavFailure::Unreachable, "Calendar sync: last synced 14:05, server not reachable"},
        {std::nullopt, DavFailure::Unreachable, "Calendar sync: not synced yet, server not reachable"},
        {fivePast2.addDays(-1), DavFailure::Login, "Calendar sync: last synced 9 Jan 14:05, wrong password"},
        {fivePast2, DavFailure::Server, "Calendar sync: last synced 14:05, server error"},
    };
    for (const auto& c : cases) {
        const QString tip = SyncTipText(SyncTip(c.last, failed(c.failure), now));
        EXPECT_EQ(tip, QLatin1String(c.tip));
        // Counted in UTF-8 bytes, not characters. The read-only and empty-listing tips above are
        // longer and are not held to this limit.
        EXPECT_LE(tip.toUtf8().size(), 63) << "fits the tray's tip";
    }
}
