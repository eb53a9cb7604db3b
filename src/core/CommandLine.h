#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. --help and --version are answered, and --import,
// --export and --sync done, before any display is opened, so they work on a machine without one.
struct CommandLine {
    enum class Action { Run, PrintAndExit, Import, Export, Sync };
    Action action = Action::Run;
    QString file;           // the iCalendar file to import or export
    int exitCode = 0;
    QString text;           // what to print
    bool toStderr = false;  // a usage error goes to stderr
};

// `arguments` as main() has them, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& version);
