/*
 * Carries out one sync of the account on the calling thread: FetchSyncPassword finds the password,
 * and SyncAccount takes it from there. SyncAccount checks the addresses, settles the list of
 * calendars from the settings or by discovery, has the item file leave those no longer chosen, and
 * syncs the rest one after another through one DavClient. Problems come back as a SyncProblem, in
 * `why` or in the report; one met before the first calendar's turn ends the whole sync.
 */
#include "SyncSession.h"

#include "DavClient.h"
#include "CalendarChoice.h"
#include "Discovery.h"
#include "platform/SecretStore.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>

namespace {
constexpr int kCommandTimeoutMs = 60000; // a command may ask the user to unlock something

// `command` must not be empty: its first entry is taken as the program.
std::optional<QString> RunPasswordCommand(const QStringList& command, SyncProblem* why)
{
    QProcess process;
    // What the command writes to its error output must not end up in the password.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // A command that reads input gets end of file at once instead of waiting for it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted()) {
        *why = {SyncFault::CommandNotStarted, {command.first(), process.errorString()}};
        return std::nullopt;
    }
    // About 300 rounds of 200 ms at most, and an interruption is noticed within one round.
    QDeadlineTimer deadline(kCommandTimeoutMs);
    // Waited for in steps: the program's exit does not wait out a command that hangs.
    while (!process.waitForFinished(200) && process.state() != QProcess::NotRunning && !deadline.hasExpired() &&
           !QThread::currentThread()->isInterruptionRequested()) {
    }
    // Still running after the deadline or an interruption, both told as a timeout. The command is
    // killed and waited for, so that it has ended before the QProcess is destroyed.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        *why = {SyncFault::CommandTimedOut, {command.first()}};
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = {SyncFault::CommandFailed, {command.first(), QString::number(process.exitCode())}};
        return std::nullopt;
    }
    // The first line, as vdirsyncer's fetch takes it; the line end is not part of it.
    QByteArray out = process.readAllStandardOutput();
    out = out.left(out.indexOf('\n'));
    if (out.endsWith('\r'))
        out.chop(1);
    if (out.isEmpty()) {
        *why = {SyncFault::CommandSilent, {command.first()}};
        return std::nullopt;
    }
    return QString::fromUtf8(out);
}
} // namespace

std::optional<QString> FetchSyncPassword(const SyncSettings& settings, SecretStore* keyring, SyncProblem* why,
                                         bool* noKeyring)
{
    if (!settings.passwordCommand.isEmpty())
        return RunPasswordCommand(settings.passwordCommand, why);
    // A present but empty password, which the caller tells apart from none at all.
    if (settings.user.isEmpty())
        return QString();
    if (!keyring) {
        *why = {SyncFault::NoPasswordStored, {settings.user}};
        return std::nullopt;
    }
    SecretFailure keyringWhy;
    bool noService = false;
    if (std::optional<QString> password = keyring->Read(CalendarSyncKey(settings), &keyringWhy, &noService))
        return password;
    // Written only when the read failed; SyncService then asks the user for the password.
    if (noKeyring)
        *noKeyring = noService;
    *why = {SyncFault::KeyringFailed, {settings.user}, nullptr, std::nullopt, keyringWhy};
    return std::nullopt;
}


SyncReport SyncAccount(const SyncSettings& settings, const QString& password, const QString& itemsPath,
                       const ICalModule& ical, const QDateTime& now, std::chrono::milliseconds timeout)
{
    SyncReport report;
    if (const auto problem = TransportProblem(settings.Target())) {
        report.problem = *problem;
        report.failure = SyncReport::Failure::Local;
        return report;
    }
    DavClient client(settings.user, password, timeout);
    QList<QUrl> chosen = settings.calendarUrls;
    if (chosen.isEmpty() && !settings.calendarUrl.isEmpty())
        chosen << settings.calendarUrl;
    // All the chosen addresses are checked before the first request, so one bad address stops the
    // sync before any calendar is touched.
    for (const QUrl& url : chosen) {
        if (const auto problem = TransportProblem(url)) {
            report.problem = *problem;
            report.failure = SyncReport::Failure::Local;
            return report;
        }
    }
    std::vector<CalendarInfo> found;
    if (chosen.isEmpty()) {
        const Discovery discovery = DiscoverCalendars(client, settings.serverUrl);
        if (discovery.problem) {
            report.problem = discovery.problem;
            report.failure = discovery.failure;
            report.bytesSent = client.BytesSent();
            report.bytesReceived = client.BytesReceived();
            return report;
        }
        found = discovery.calendars;
    }
    const std::vector<ChosenCalendar> calendars = ChooseCalendars(found, chosen, settings.newItemsCalendar);
    const QString account = CalendarSyncKey(settings);
    if (!chosen.isEmpty()) {
        // A calendar the user no longer chose leaves, with its reminders.
        QStringList keep;
        for (const ChosenCalendar& calendar : calendars)
            keep << calendar.url.toString(QUrl::FullyEncoded);
        std::optional<StoreError> failure;
        // The client has sent nothing yet, as discovery is skipped for chosen calendars, so a
        // failure here leaves the byte counts unset.
        report.left = LeaveCalendars(itemsPath, account, keep, &failure);
        if (failure) {
            report.problem = {SyncFault::Store, {}, nullptr, failure};
            report.failure = SyncReport::Failure::Local;
            return report;
        }
    }
    // One calendar's failure (read-only, gone, a server error) stops only that calendar.
    for (const ChosenCalendar& calendar : calendars) {
        CalendarSync sync(client, ical, itemsPath, calendar.url, account);
        sync.TakeNewItems(calendar.takesNewItems);
        FoldReport(report, sync.Run(now), calendar.name, calendars.size() > 1);
    }
    // The one client counts for discovery and all the calendars together, so the totals are read
    // after the loop.
    report.bytesSent = client.BytesSent();
    report.bytesReceived = client.BytesReceived();
    return report;
}
