#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

CommandLine ParseCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A desktop calendar with timed reminders. Everything else is in the menu "
                       "of its tray icon."));
    // Our own options rather than Qt's: those add Qt's own platform options to the help,
    // which this program does not take from its command line.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Shows the version and ends."));
    parser.addOption(help);
    parser.addOption(versionOption);

    // The usage line names the program as it was started; Qt would need an application
    // object for that, and none exists yet.
    const QString program = arguments.isEmpty() ? QStringLiteral("Tidewell")
                                                : QFileInfo(arguments.first()).fileName();
    const auto usage = [&] {
        const QString text = parser.helpText();
        return QStringLiteral("Usage: %1 [options]").arg(program) + text.mid(text.indexOf(QLatin1Char('\n')));
    };

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::PrintAndExit;
        result.exitCode = 2;
        result.toStderr = true;
        result.text = parser.errorText() + QLatin1Char('\n') + usage();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::PrintAndExit;
        result.exitCode = 2;
        result.toStderr = true;
        result.text = QStringLiteral("Unexpected argument '%1'.\n").arg(parser.positionalArguments().first())
            + usage();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintAndExit;
        result.text = usage();
    } else if (parser.isSet(versionOption)) {
        result.action = CommandLine::Action::PrintAndExit;
        result.text = QStringLiteral("Tidewell %1\n").arg(version);
    }
    return result;
}
