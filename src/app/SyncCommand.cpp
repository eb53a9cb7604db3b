/*
 * Runs one sync from the command line as a chain of checks, each of which ends the run with its
 * own message. Settings come first, then the password, then the calendar module, and only then the
 * item file is prepared and synced. A refused run therefore makes no data folder, and one that is
 * not set up or switched off does not ask for the password.
 */
#include "SyncCommand.h"

#include <QCoreApplication>

#include "ItemFile.h"

#include "ical/ICalModuleLoader.h"
#include "platform/linux/IniProfile.h"
#include "settings/SyncText.h"
#include "sync/SyncSession.h"

namespace {
// Gives each way out the same form: success is exit code 0 on stdout, failure is 1 on stderr.
CommandLine Answer(bool ok, const QString& text)
{
    CommandLine result;
    result.action = CommandLine::Action::PrintAndExit;
    result.exitCode = ok ? 0 : 1;
    result.toStderr = !ok;
    result.text = text + QLatin1Char('\n');
    return result;
}
} // namespace

CommandLine RunSyncCommand(const QString& profilePath, const RunPaths& paths, SecretStore* keyring,
                           const QDateTime& now)
{
    const IniProfile profile(profilePath);
    const SyncSettings settings = ReadSyncSettings(profile);
    if (settings.Target().isEmpty())
        return Answer(false, QCoreApplication::translate("SyncCommand", "Calendar sync is not set up: no \"Server URL\" or \"Calendar URL\" in "
                                            "[%1] of %2.")
                                 .arg(QLatin1String(kSyncSection), profilePath));
    if (!settings.enabled)
        return Answer(false, QCoreApplication::translate("SyncCommand", "Calendar sync is off (\"Enabled\" in [%1] of %2 is not 1).")
                                 .arg(QLatin1String(kSyncSection), profilePath));
    // Never synced: it only carries a problem, so that early failures are worded by the same
    // function as a real report.
    SyncReport refused;
    const std::optional<QString> password = FetchSyncPassword(settings, keyring, &refused.problem);
    // Tests whether there is a password, not its length: an empty one goes on to the sync.
    if (!password)
        return Answer(false, SyncSummaryText(refused));
    QStringList failures;
    const ICalModule* ical = LoadICalModule(failures);
    if (!ical) {
        // The loader's messages go along, so the summary can draw on them.
        refused.problem = {SyncFault::NoICalModule, failures};
        return Answer(false, SyncSummaryText(refused));
    }
    const SyncReport report = SyncAccount(settings, *password, PrepareItemFile(paths), *ical, now);
    return Answer(report.Ok(), SyncSummaryText(report));
}
