/*
 * Decides from the arguments alone what a start is to do and returns it; printing and the file
 * work are left to the caller. Arguments that do not parse, stray words, more than one of import,
 * export and sync, and an empty or repeated file name end in a usage error with exit code 2. An
 * action is picked only after these checks, so a faulty line gets the error even when it also asks
 * for help. With no option at all the result keeps its defaults, an ordinary run.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

CommandLine ParseCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A desktop calendar with timed reminders. Everything else is in the menu "
                       "of its tray icon."));
    // Our own options rather than Qt's: those add Qt's own platform options to the help,
    // which this program does not take from its command line.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QCoreApplication::translate("CommandLine", "Shows the version and ends."));
    // The last argument names the value in the help and also makes the option require one, so
    // --import at the end of the line with no file after it is a parse error.
    const QCommandLineOption import(QStringLiteral("import"),
                                    QCoreApplication::translate("CommandLine", "Adds the reminders of an iCalendar file to the "
                                                   "calendar, prints what it did and ends."),
                                    QCoreApplication::translate("CommandLine", "FILE.ics"));
    const QCommandLineOption exportOption(QStringLiteral("export"),
                                          QCoreApplication::translate("CommandLine", "Writes every reminder to an iCalendar "
                                                         "file, prints what it did and ends."),
                                          QCoreApplication::translate("CommandLine", "FILE.ics"));
    const QCommandLineOption sync(QStringLiteral("sync"),
                                  QCoreApplication::translate("CommandLine", "Syncs the reminders once with the calendar account "
                                                 "set in the profile, prints what it did and ends."));
    parser.addOption(help);
    parser.addOption(versionOption);
    parser.addOption(import);
    parser.addOption(exportOption);
    parser.addOption(sync);

    // The usage line names the program as it was started; Qt would need an application
    // object for that, and none exists yet.
    const QString program = arguments.isEmpty() ? QStringLiteral("Tidewell")
                                                : QFileInfo(arguments.first()).fileName();
    // Qt's help text begins with a usage line of its own; everything from its first line break on
    // is kept and put behind the line built here. The options must have been added before this is
    // called.
    const auto usage = [&] {
        const QString text = parser.helpText();
        return QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(program) + text.mid(text.indexOf(QLatin1Char('\n')));
    };

    CommandLine result;
    // Fills the shared result and returns a copy of it, so that a failed check can return it
    // directly. The message comes first and the full usage after it.
    const auto usageError = [&](const QString& text) {
        result.action = CommandLine::Action::PrintAndExit;
        result.exitCode = 2;
        result.toStderr = true;
        result.text = text + QLatin1Char('\n') + usage();
        return result;
    };
    // parse() just reports an error, where process() would print it and end the program itself.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    // This counts options, not how often each was given: --import twice adds up to 1 and is caught
    // by the file check below.
    if (int(parser.isSet(import)) + int(parser.isSet(exportOption)) + int(parser.isSet(sync)) > 1)
        return usageError(QCoreApplication::translate("CommandLine", "Give one of --import, --export and --sync."));
    // True when the option is absent or was given once with a name. "--import=" gives one empty
    // name and a repeated --import gives two, and both are refused.
    const auto oneFile = [&](const QCommandLineOption& option) {
        const QStringList files = parser.values(option);
        return files.size() <= 1 && (files.isEmpty() || !files.first().isEmpty());
    };
    if (!oneFile(import) || !oneFile(exportOption))
        return usageError(QCoreApplication::translate("CommandLine", "Give one file to import or export."));
    // The first match wins, so --version together with --sync prints the version and syncs
    // nothing.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintAndExit;
        result.text = usage();
    } else if (parser.isSet(versionOption)) {
        result.action = CommandLine::Action::PrintAndExit;
        result.text = QStringLiteral("Tidewell %1\n").arg(version);
    } else if (parser.isSet(import)) {
        result.action = CommandLine::Action::Import;
        result.file = parser.value(import);
    } else if (parser.isSet(exportOption)) {
        result.action = CommandLine::Action::Export;
        result.file = parser.value(exportOption);
    } else if (parser.isSet(sync)) {
        result.action = CommandLine::Action::Sync;
    }
    return result;
}
