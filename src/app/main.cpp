#include "CCalendarApp.h"
#include "core/CommandLine.h"
#include "ItemTransferCommand.h"
#include "SyncCommand.h"
#include "core/PlatformChoice.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "core/StartupPaths.h"

#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QStandardPaths>

#include <cstdio>

namespace {
void Print(const QString& text, FILE* stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
} // namespace

int main(int argc, char* argv[])
{
    // --help and --version are answered, --import, --export and --sync done, before a display is opened.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = ParseCommandLine(arguments, QStringLiteral(TIDEWELL_VERSION));
    if (command.action == CommandLine::Action::PrintAndExit) {
        // Asked again with the user's language installed: that needs an application object,
        // which the first reading must not make (the calendar's is another kind).
        QCoreApplication core(argc, argv);
        InstallTranslations(core);
        const CommandLine told = ParseCommandLine(arguments, QStringLiteral(TIDEWELL_VERSION));
        Print(told.text, told.toStderr ? stderr : stdout);
        return told.exitCode;
    }

    // The real file, as QCoreApplication::applicationFilePath() gives it once there is an
    // application: a `tidewell` link still reads Tidewell.INI.
    QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (executable.isEmpty())
        executable = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    const QString x11Display = qEnvironmentVariable("DISPLAY");
    const QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString profile =
        ProfileFilePath(executable, qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
    const QString instanceKey = InstanceKey(profile, x11Display + QLatin1Char('|') + waylandDisplay);
    if (command.action == CommandLine::Action::Import || command.action == CommandLine::Action::Export) {
        // Scripts run these with or without a display, also while the calendar runs (the
        // store waits out its short locks): no window, no one-instance claim.
        QCoreApplication core(argc, argv);
        InstallTranslations(core);
        QCoreApplication::setApplicationName(QFileInfo(executable).completeBaseName());
        const CommandLine done = RunItemTransfer(command, LocateRunPaths(ExecutableFolder(executable)),
                                                 QDateTime::currentDateTime());
        // The calendar running on this display sends what came in within seconds, not at its
        // next periodic sync. Without a runtime folder (no desktop session) there is none to
        // tell, and Qt's warning about it stays out of the script's output.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (command.action == CommandLine::Action::Import && done.exitCode == 0 && !runtime.isEmpty())
            SingleInstance(runtime, instanceKey).AskRunningToSyncSoon();
        Print(done.text, done.toStderr ? stderr : stdout);
        return done.exitCode;
    }
    if (command.action == CommandLine::Action::Sync) {
        QCoreApplication core(argc, argv);
        InstallTranslations(core);
        QCoreApplication::setApplicationName(QFileInfo(executable).completeBaseName());
        // Where Calendar Account keeps the password.
        KeychainSecretStore keyring;
        const CommandLine done =
            RunSyncCommand(ProfileFilePath(executable, qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()),
                           LocateRunPaths(ExecutableFolder(executable)), &keyring, QDateTime::currentDateTime());
        Print(done.text, done.toStderr ? stderr : stdout);
        return done.exitCode;
    }
    // One instance per profile and display; a later start only asks the first to show itself,
    // before it opens a display of its own.
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), instanceKey);
    if (!instance.Claim()) {
        instance.AskRunningToShow();
        return 0;
    }

    if (ShouldChooseX11(qEnvironmentVariable("QT_QPA_PLATFORM"), waylandDisplay, x11Display))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    InstallTranslations(app);
    // Named after the program's file, also when started through the `tidewell` link: the
    // name is the caption of its windows and message boxes.
    QCoreApplication::setApplicationName(QFileInfo(executable).completeBaseName());
    // Dialogs run modally over a window that may be the only visible one: closing one must
    // not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    Print(PlacementNotice(QGuiApplication::platformName()), stderr);
    instance.Listen();

    LinuxPlatform platform(profile);
    CCalendarApp theApp(platform.Services(), executable,
                        LocateRunPaths(ExecutableFolder(executable)));
    QObject::connect(&instance, &SingleInstance::ShowRequested, [&theApp] { theApp.ShowCalendar(); });
    QObject::connect(&instance, &SingleInstance::SyncRequested, [&theApp] { theApp.SyncSoon(); });
    theApp.InitInstance();
    return 0;
}
