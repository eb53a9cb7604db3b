/*
 * Carries out one import or export on the prepared item file and turns its outcome into text,
 * stream and exit code. Any action other than Import runs as an export.
 */
#include "ItemTransferCommand.h"

#include "ItemFile.h"

#include "ical/ICalTransfer.h"
#include "reminders/TransferText.h"

CommandLine RunItemTransfer(const CommandLine& command, const RunPaths& paths, const QDateTime& now)
{
    CommandLine result;
    result.action = CommandLine::Action::PrintAndExit;
    const QString items = PrepareItemFile(paths);
    const TransferOutcome outcome = command.action == CommandLine::Action::Import
        ? ImportICalendarFile(command.file, items, now)
        : ExportICalendarFile(command.file, items, now);
    result.exitCode = outcome.ok ? 0 : 1;
    // When an export's data went to standard output, the summary goes to stderr so that it does
    // not mix with the data.
    result.toStderr = !outcome.ok || outcome.wroteStandardOutput;
    result.text = TransferText(outcome) + QLatin1Char('\n');
    return result;
}
