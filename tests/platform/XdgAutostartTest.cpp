/*
 * Checks the desktop entry that starts the program at login: its text, its place, and how
 * switching it on and off succeeds or fails. AutostartEntryText is tested on a table of awkward
 * paths, which is also run through the system's validator. The other tests point XDG_CONFIG_HOME
 * or HOME at temporary folders with ScopedEnv, so the user's own configuration stays untouched.
 * The variables must therefore be set before an entry path is asked for.
 */
#include "platform/linux/XdgAutostart.h"
#include "ui/PlatformText.h"

#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is read in the initialisers, before the body overwrites it.
    ScopedEnv(const char* name, const QString& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(m_name, value.toUtf8());
    }
    // Objects for several variables, or nested ones for the same variable, undo their changes in
    // reverse order.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    // Needed because qgetenv gives an empty array both for an unset variable and for one set to
    // nothing.
    bool m_had;
    QByteArray m_old;
};

// Takes the first such line and drops the five characters of the key; the value keeps its escapes.
// Without an Exec line the result is empty.
QString ExecLine(const QString& entry)
{
    for (const QString& line : entry.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    return {};
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The Exec value a reader turns back into the path: quoted where the path has a character
// with a meaning to the launcher, "%" doubled, and every backslash of the quoting escaped once
// more as in all string values.
const struct {
    // Printed when a case fails, to tell which one it was.
    const char* name;
    QString path;
    // Written in two layers. Inside quotes a backslash first becomes two, then each of these is
    // doubled as in any string value, which makes four; a double quote becomes \" and then \\". A
    // newline needs only the string layer, so it stays a single \n.
    QString exec;
} kExecCases[] = {
    {"plain", QStringLiteral("/usr/bin/Tidewell"), QStringLiteral("/usr/bin/Tidewell")},
    {"spaces", QStringLiteral("/home/u/My Apps/Tidewell"), QStringLiteral(R"("/home/u/My Apps/Tidewell")")},
    {"quote, dollar, backslash", QStringLiteral(R"(/opt/a"b/c$d\e/Tidewell)"),
     QStringLiteral(R"("/opt/a\\"b/c\\$d\\\\e/Tidewell")")},
    {"backtick", QStringLiteral("/opt/a`b/Tidewell"), QStringLiteral(R"("/opt/a\\`b/Tidewell")")},
    {"single quote", QStringLiteral("/opt/it's/Tidewell"), QStringLiteral(R"("/opt/it's/Tidewell")")},
    {"percent", QStringLiteral("/opt/100%/Tidewell"), QStringLiteral("/opt/100%%/Tidewell")},
    {"newline", QStringLiteral("/opt/a\nb/Tidewell"), QStringLiteral(R"("/opt/a\nb/Tidewell")")},
    {"not ASCII", QStringLiteral("/opt/Über/Tidewell"), QStringLiteral("/opt/Über/Tidewell")},
};
} // namespace

TEST(XdgAutostart, TheExecKeyCarriesThePathThroughQuotingAndEscapes)
{
    for (const auto& c : kExecCases) {
        const QString entry = AutostartEntryText(c.path);
        EXPECT_EQ(ExecLine(entry), c.exec) << c.name;
    }
    // No escape carries other control characters: no entry rather than a broken one.
    EXPECT_EQ(AutostartEntryText(QStringLiteral("/opt/a\x01" "b/Tidewell")), QString());
}

TEST(XdgAutostart, TheEntriesPassTheDesktopFileValidator)
{
    // The validator is an outside program, so a machine without it skips the test rather than
    // failing it.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/deps.sh test installs it)";
    QTemporaryDir dir;
    for (const auto& c : kExecCases) {
        const QString file = dir.filePath(QStringLiteral("tidewell.desktop"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(AutostartEntryText(c.path).toUtf8());
        // Closing writes out the buffer; the validator would otherwise read an incomplete file.
        out.close();
        QProcess check;
        check.start(validator, {file});
        ASSERT_TRUE(check.waitForFinished(30000)) << c.name;
        // The validator's output goes into the message, since the exit code alone does not say
        // what it disliked.
        EXPECT_EQ(check.exitCode(), 0) << c.name << ": " << check.readAll().toStdString();
    }
}

TEST(XdgAutostart, WritesTheEntryForTheRunningProgramRemovesItAndReadsTheStateBack)
{
    QTemporaryDir dir;
    // The folder is left out on purpose, so SetEnabled has to create it and autostart below it.
    const QString configHome = dir.filePath(QStringLiteral("config")); // not there yet
    const ScopedEnv env("XDG_CONFIG_HOME", configHome);
    const QString entry = configHome + QStringLiteral("/autostart/tidewell.desktop");
    XdgAutostart autostart;
    EXPECT_EQ(XdgAutostart::EntryPath(), entry);
    EXPECT_FALSE(autostart.IsEnabled());

    AutostartFailure error;
    ASSERT_TRUE(autostart.SetEnabled(true, &error)) << AutostartFailureText(error).toStdString();
    EXPECT_TRUE(autostart.IsEnabled());
    const QString text = QString::fromUtf8(ReadFile(entry));
    EXPECT_TRUE(text.startsWith(QLatin1String("[Desktop Entry]\n"))) << text.toStdString();
    // The entry must start the running program, which here is the test binary itself.
    const QString program = QCoreApplication::applicationFilePath();
    // A space in the path would put the Exec value in quotes, and the plain line expected below
    // would not be found.
    ASSERT_FALSE(program.contains(QLatin1Char(' '))) << "the test needs a plain build path";
    for (const QString& line : {QStringLiteral("Type=Application"), QStringLiteral("Name=Tidewell"),
                                QStringLiteral("Exec=") + program, QStringLiteral("Icon=tidewell"),
                                QStringLiteral("X-GNOME-Autostart-enabled=true")})
        EXPECT_TRUE(text.split(QLatin1Char('\n')).contains(line)) << line.toStdString();
    // Only the key is checked, with the newline before it to make sure that it begins a line.
    EXPECT_TRUE(text.contains(QLatin1String("\nComment=")));
    // Hidden files are listed too, because a leftover temporary file may begin with a dot.
    EXPECT_TRUE(QDir(configHome + QStringLiteral("/autostart")).entryList(QDir::Files | QDir::Hidden)
                    == QStringList{QStringLiteral("tidewell.desktop")}) // nothing left over
        << "a temporary file is left beside the entry";

    ASSERT_TRUE(autostart.SetEnabled(false, &error)) << AutostartFailureText(error).toStdString();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(autostart.IsEnabled());
    // Switching off what is not there counts as success.
    EXPECT_TRUE(autostart.SetEnabled(false, &error)); // already off
}

TEST(XdgAutostart, WithoutXdgConfigHomeTheEntryIsInDotConfig)
{
    QTemporaryDir home;
    // HOME is replaced as well, because the fallback path is built from it.
    const ScopedEnv homeEnv("HOME", home.path());
    for (const bool set : {true, false}) {
        // Lives for one round only. It restores the variable's earlier state even when the line
        // below has unset it in the meantime.
        const ScopedEnv env("XDG_CONFIG_HOME", QString()); // set, but empty
        if (!set)
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(XdgAutostart::EntryPath(), home.path() + QStringLiteral("/.config/autostart/tidewell.desktop"))
            << (set ? "empty" : "unset");
    }
}

TEST(XdgAutostart, AnEntryThatCannotBeWrittenIsReportedWithItsFileAndWhy)
{
    // A regular file where the configuration folder should be: no folder can be made in it,
    // whoever runs the test.
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("config"));
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ScopedEnv env("XDG_CONFIG_HOME", notAFolder);
    XdgAutostart autostart;
    AutostartFailure error;
    EXPECT_FALSE(autostart.SetEnabled(true, &error));
    // The message must name the entry's full path, not just the folder that could not be made.
    EXPECT_TRUE(AutostartFailureText(error).contains(notAFolder + QStringLiteral("/autostart/tidewell.desktop"))) << AutostartFailureText(error).toStdString();
    EXPECT_TRUE(AutostartFailureText(error).contains(QLatin1String("will not start with the desktop"))) << AutostartFailureText(error).toStdString();
    // A failed switch must not read back as on.
    EXPECT_FALSE(autostart.IsEnabled());
}

TEST(XdgAutostart, AnEntryThatCannotBeRemovedIsReportedAndStays)
{
    QTemporaryDir dir;
    const ScopedEnv env("XDG_CONFIG_HOME", dir.path());
    XdgAutostart autostart;
    AutostartFailure error;
    // The entry has to exist first, or switching off would succeed with nothing to remove.
    ASSERT_TRUE(autostart.SetEnabled(true, &error)) << AutostartFailureText(error).toStdString();
    const QString folder = dir.filePath(QStringLiteral("autostart"));
    // Permission bits do not hold back root, so the refusal can only be provoked as an ordinary
    // user.
    AsUnprivilegedUser({dir.path()}, [&] {
        // Removing a file takes write permission on its folder, not on the file. Read and execute
        // stay, so the entry can still be found.
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_FALSE(autostart.SetEnabled(false, &error));
        // Given back before the checks, so that the temporary folder can be cleared away whatever
        // they find.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(AutostartFailureText(error).contains(XdgAutostart::EntryPath())) << AutostartFailureText(error).toStdString();
        EXPECT_TRUE(AutostartFailureText(error).contains(QLatin1String("will still start with the desktop"))) << AutostartFailureText(error).toStdString();
        // The state comes from the entry still in place, not from the last request.
        EXPECT_TRUE(autostart.IsEnabled());
    });
}
