#include "ItemTransferCommand.h"

#include "DataSourceSetup.h"

#include "platform/linux/LocalDataSources.h"
#include "reminders/ICalTransfer.h"

CommandLine RunItemTransfer(const CommandLine& command, const RunPaths& paths, const QDateTime& now)
{
    CommandLine result;
    result.action = CommandLine::Action::PrintAndExit;
    LocalDataSources dataSources;
    TransferOutcome outcome;
    if (!RegisterItemDataSource(dataSources, paths))
        outcome.message = QStringLiteral("The data source \"calendar\" could not be registered for %1.")
                              .arg(DatabasePath(paths.dataFolder));
    else if (command.action == CommandLine::Action::Import)
        outcome = ImportICalendarFile(command.file, dataSources, now);
    else
        outcome = ExportICalendarFile(command.file, dataSources, now);
    result.exitCode = outcome.ok ? 0 : 1;
    result.toStderr = !outcome.ok || outcome.wroteStandardOutput;
    result.text = outcome.message + QLatin1Char('\n');
    return result;
}
