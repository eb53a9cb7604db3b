/*
 * Covers the decisions made at program start: what the command line asks for, whether X11 is
 * chosen over Wayland, and whether another instance is already running. The first two are checked
 * as plain functions from strings to results. The instance tests use lock and socket files in a
 * temporary directory, with several instances living in one test process. There an instance first
 * calls Claim; the one that succeeds goes on to Listen, and one that fails calls AskRunningToShow
 * instead.
 */
#include "core/CommandLine.h"
#include "core/PlatformChoice.h"
#include "app/SingleInstance.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

TEST(CommandLine, HelpVersionAndBadOptions)
{
    const QString v = QStringLiteral("1.50");
    // The program's name goes first, as it does in argv, so the arguments under test start at
    // index 1.
    const auto parse = [&](QStringList args) {
        args.prepend(QStringLiteral("Tidewell"));
        return ParseCommandLine(args, v);
    };
    EXPECT_EQ(parse({}).action, CommandLine::Action::Run);

    for (const char* help : {"--help", "-h"}) {
        const CommandLine c = parse({QString::fromLatin1(help)});
        EXPECT_EQ(c.action, CommandLine::Action::PrintAndExit) << help;
        EXPECT_EQ(c.exitCode, 0);
        EXPECT_FALSE(c.toStderr);
        EXPECT_TRUE(c.text.contains(QStringLiteral("--version"))) << c.text.toStdString();
        EXPECT_TRUE(c.text.startsWith(QStringLiteral("Usage: Tidewell [options]"))) << c.text.toStdString();
        // Qt's stock help option can bring a --help-all option with it, which must not appear in
        // this text.
        EXPECT_FALSE(c.text.contains(QStringLiteral("help-all")));
    }
    const CommandLine version = parse({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.text, QStringLiteral("Tidewell 1.50\n"));

    // An unknown option and a stray argument are treated alike: exit code 2, with the message on
    // stderr, so that output meant for stdout stays free of errors.
    for (const char* bad : {"--bogus", "stray-argument"}) {
        const CommandLine c = parse({QString::fromLatin1(bad)});
        EXPECT_EQ(c.action, CommandLine::Action::PrintAndExit) << bad;
        EXPECT_EQ(c.exitCode, 2) << bad;
        EXPECT_TRUE(c.toStderr) << bad;
        EXPECT_TRUE(c.text.contains(QStringLiteral("--help"))) << bad; // the usage
    }
}

TEST(CommandLine, ImportAndExportTakeOneFileEach)
{
    const auto parse = [](QStringList args) {
        args.prepend(QStringLiteral("Tidewell"));
        return ParseCommandLine(args, QStringLiteral("1.50"));
    };
    const CommandLine import = parse({QStringLiteral("--import"), QStringLiteral("phone.ics")});
    EXPECT_EQ(import.action, CommandLine::Action::Import);
    EXPECT_EQ(import.file, QStringLiteral("phone.ics"));
    // A value may also follow an equals sign, and a space in the file name does not split it,
    // since the whole is one argument.
    const CommandLine exported = parse({QStringLiteral("--export=new computer.ics")});
    EXPECT_EQ(exported.action, CommandLine::Action::Export);
    EXPECT_EQ(exported.file, QStringLiteral("new computer.ics"));
    EXPECT_TRUE(parse({QStringLiteral("--help")}).text.contains(QStringLiteral("--import <FILE.ics>")));
    EXPECT_EQ(parse({QStringLiteral("--sync")}).action, CommandLine::Action::Sync);
    // Refused here are a missing file, two actions at once, a value given to --sync, which takes
    // none, and the same option twice. None of them falls back to a normal run.
    for (const QStringList& bad : {QStringList{QStringLiteral("--import")},
                                   QStringList{QStringLiteral("--sync"), QStringLiteral("--export=b.ics")},
                                   QStringList{QStringLiteral("--sync=now")},
                                   QStringList{QStringLiteral("--import=a.ics"), QStringLiteral("--export=b.ics")},
                                   QStringList{QStringLiteral("--import=a.ics"), QStringLiteral("--import=b.ics")},
                                   // An empty name names no file: the export would have nowhere to go.
                                   QStringList{QStringLiteral("--export"), QString()},
                                   QStringList{QStringLiteral("--import=")}}) {
        const CommandLine c = parse(bad);
        EXPECT_EQ(c.action, CommandLine::Action::PrintAndExit) << bad.join(' ').toStdString();
        EXPECT_EQ(c.exitCode, 2);
        EXPECT_TRUE(c.toStderr);
    }
}

TEST(PlatformChoice, X11IsChosenOnlyWhenBothDisplaysAreThereAndNothingWasChosen)
{
    // An empty string stands for a variable that is not set. The first row alone has both displays
    // and no platform chosen, so it alone expects X11.
    const struct {
        const char* platform;
        const char* wayland;
        const char* x11;
        bool x11Chosen;
    } cases[] = {
        {"", "wayland-0", ":0", true},    // a Wayland session with XWayland
        {"", "wayland-0", "", false},     // no XWayland: Qt's own choice
        {"", "", ":0", false},            // plain X11: xcb anyway
        {"wayland", "wayland-0", ":0", false}, // the user's choice stands
        {"", "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShouldChooseX11(QString::fromLatin1(c.platform), QString::fromLatin1(c.wayland),
                                  QString::fromLatin1(c.x11)),
                  c.x11Chosen)
            << c.platform << "|" << c.wayland << "|" << c.x11;

    EXPECT_TRUE(PlacementNotice(QStringLiteral("xcb")).isEmpty());
    EXPECT_TRUE(PlacementNotice(QStringLiteral("offscreen")).isEmpty());
    EXPECT_TRUE(PlacementNotice(QStringLiteral("wayland")).contains(QStringLiteral("X11")));
}

TEST(SingleInstance, TheFirstStartRunsALaterOneAsksItToShowItself)
{
    QTemporaryDir runtime;
    const QString key = InstanceKey(QStringLiteral("/home/a/.config/Tidewell.INI"), QStringLiteral(":0|"));
    // Held by pointer so that this instance can be ended in mid-test, while the others live on.
    auto first = std::make_unique<SingleInstance>(runtime.path(), key);
    ASSERT_TRUE(first->Claim());
    first->Listen();
    // The spy must be in place before the second instance asks, because it records only signals
    // emitted after its creation.
    QSignalSpy shown(first.get(), &SingleInstance::ShowRequested);

    SingleInstance second(runtime.path(), key);
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(second.AskRunningToShow());
    // Both ends live in this process, so the request is delivered by its event loop. The wait
    // keeps that loop running for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }, 2000));

    // Another profile, or another display, is another user's program.
    SingleInstance otherProfile(runtime.path(),
                                InstanceKey(QStringLiteral("/home/b/.config/Tidewell.INI"), QStringLiteral(":0|")));
    EXPECT_TRUE(otherProfile.Claim());
    SingleInstance otherDisplay(runtime.path(),
                                InstanceKey(QStringLiteral("/home/a/.config/Tidewell.INI"), QStringLiteral(":1|")));
    EXPECT_TRUE(otherDisplay.Claim());

    first.reset(); // the first ends: the next start runs
    SingleInstance third(runtime.path(), key);
    EXPECT_TRUE(third.Claim());
}

TEST(SingleInstance, TheLockOfAProcessThatDiedIsTakenOver)
{
    QTemporaryDir runtime;
    const QString key = InstanceKey(QStringLiteral("/p/Tidewell.INI"), QStringLiteral(":0|"));
    // Runs a process that ends at once, to get the pid of one that is gone. When QProcess no
    // longer reports a pid, 999999 is used.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    QFile lock(runtime.filePath(QStringLiteral("tidewell-%1.lock").arg(key)));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // Pid, program name and host name stand on lines of their own, as QLockFile writes them. The
    // host name matters because a pid says something only about the machine it belongs to.
    lock.write(QByteArray::number(deadPid) + "\nTidewell\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    // A plain file occupies the socket's path, like one left behind by the dead process. Listening
    // has to succeed in spite of it.
    QFile staleSocket(runtime.filePath(QStringLiteral("tidewell-%1.socket").arg(key)));
    ASSERT_TRUE(staleSocket.open(QIODevice::WriteOnly));
    staleSocket.close();

    SingleInstance instance(runtime.path(), key);
    EXPECT_TRUE(instance.Claim());
    instance.Listen();
    // Claiming alone would not show that the socket works, so a later instance must both be turned
    // away and get its request through.
    SingleInstance later(runtime.path(), key);
    EXPECT_FALSE(later.Claim());
    EXPECT_TRUE(later.AskRunningToShow()); // it listens where the dead one did
}
