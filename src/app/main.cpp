#include "CCalendarApp.h"
#include "StartupPaths.h"

#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Dialogs run modally over a window that may be the only visible one: closing one must
    // not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    const QString executable = QCoreApplication::applicationFilePath();
    LinuxPlatform platform(ProfileFilePath(executable, qEnvironmentVariable("XDG_CONFIG_HOME"),
                                           QDir::homePath()));
    CCalendarApp theApp(platform.Services(), executable,
                        LocateRunPaths(ExecutableFolder(executable)));
    theApp.InitInstance();
    return 0;
}
