// --import and --export reach the item file the calendar uses, in either layout.
#include "app/ItemTransferCommand.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Passed in as the current time, so the expected counts do not depend on the day the tests run.
const QDateTime kNow(QDate(2030, 1, 10), QTime(12, 0));

// Builds the command as if the arguments had been parsed already. Fields not set here keep their
// defaults.
CommandLine Asking(CommandLine::Action action, const QString& file)
{
    CommandLine command;
    command.action = action;
    command.file = file;
    return command;
}
} // namespace

TEST(ItemTransferCommand, ImportAndExportUseTheCalendarsItemFileAndTellTheOutcome)
{
    QTemporaryDir dir;
    // One folder serves as both paths and the last value is false: in this layout calendar.dat is
    // expected directly in that folder.
    const RunPaths portable{dir.path(), dir.path(), false};
    const CommandLine imported = RunItemTransfer(
        Asking(CommandLine::Action::Import, QStringLiteral(TIDEWELL_ICS_DIR "/zones.ics")), portable, kNow);
    EXPECT_EQ(imported.exitCode, 0);
    EXPECT_FALSE(imported.toStderr);
    EXPECT_EQ(imported.text, QStringLiteral("Imported 7 reminders. They are in %1.\n")
                                 .arg(dir.filePath(QStringLiteral("calendar.dat"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("calendar.dat"))).isFile());

    const QString out = dir.filePath(QStringLiteral("out.ics"));
    // Uses the same paths as the import, so it reads back the file just written: 7 reminders in, 7
    // out.
    const CommandLine exported = RunItemTransfer(Asking(CommandLine::Action::Export, out), portable, kNow);
    EXPECT_EQ(exported.exitCode, 0);
    EXPECT_EQ(exported.text, QStringLiteral("Exported 7 reminders to %1.\n").arg(out));

    // The source file does not exist. The failure has to show in the exit code, in the choice of
    // stream and in a text saying that nothing was changed.
    const CommandLine failed = RunItemTransfer(
        Asking(CommandLine::Action::Import, dir.filePath(QStringLiteral("none.ics"))), portable, kNow);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.toStderr);
    EXPECT_TRUE(failed.text.endsWith(QLatin1String("Nothing was imported.\n"))) << failed.text.toStdString();
}

TEST(ItemTransferCommand, AnExportReplacesOnlyARegularFileOrGoesToStandardOutput)
{
    QTemporaryDir dir;
    const RunPaths portable{dir.path(), dir.path(), false};
    RunItemTransfer(Asking(CommandLine::Action::Import, QStringLiteral(TIDEWELL_ICS_DIR "/zones.ics")), portable,
                    kNow);
    // A pipe, a device and a folder stay what they are, and the export says why it did not
    // write.
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    // Opening a pipe for writing blocks until a reader comes, and there is none here. The export
    // therefore has to look at the target's type before opening it, or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& target : {fifo, QStringLiteral("/dev/null"), dir.path()}) {
        const CommandLine refused = RunItemTransfer(Asking(CommandLine::Action::Export, target), portable, kNow);
        EXPECT_EQ(refused.exitCode, 1) << target.toStdString();
        EXPECT_TRUE(refused.toStderr);
        EXPECT_TRUE(refused.text.contains(target + QStringLiteral(": it is not a regular file")))
            << refused.text.toStdString();
    }
    // An export that writes a new file and renames it over the target would leave a regular file
    // here.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists() && !QFileInfo(QStringLiteral("/dev/null")).isFile());

    // A link to a file is written through.
    const QString file = dir.filePath(QStringLiteral("real.ics"));
    const QString link = dir.filePath(QStringLiteral("link.ics"));
    // Creates the target empty. The temporary QFile closes it at once, so a size above 0 further
    // down can only come from the export through the link.
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(RunItemTransfer(Asking(CommandLine::Action::Export, link), portable, kNow).exitCode, 0);
    EXPECT_GT(QFileInfo(file).size(), 0);

    // "-" is standard output (caught in a file here): the calendar goes there, the summary
    // to standard error.
    const QString caught = dir.filePath(QStringLiteral("stdout"));
    // Empties the buffer while descriptor 1 still leads to the real output. Otherwise earlier test
    // output would land in the caught file ahead of BEGIN:VCALENDAR.
    std::fflush(stdout);
    // Keeps a second descriptor for the real output, which is needed to put it back after the
    // export.
    const int saved = ::dup(STDOUT_FILENO);
    const int fd = ::open(QFile::encodeName(caught).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    const CommandLine piped = RunItemTransfer(Asking(CommandLine::Action::Export, QStringLiteral("-")), portable, kNow);
    // Flushed before the descriptor is put back, so calendar text still held in the stdio buffer
    // reaches the caught file and not the real output.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    EXPECT_EQ(piped.exitCode, 0);
    // Goes to standard error although the export succeeded: mixed into standard output, the
    // summary would spoil the calendar for whoever reads the pipe.
    EXPECT_TRUE(piped.toStderr);
    EXPECT_EQ(piped.text, QStringLiteral("Exported 7 reminders to standard output.\n"));
    QFile out(caught);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.readAll().startsWith("BEGIN:VCALENDAR"));
}

// Installed and never started: the data folder is made as the calendar's first start makes it.
TEST(ItemTransferCommand, AFirstRunOfAnInstalledProgramMakesItsDataFolder)
{
    QTemporaryDir dir;
    // Neither share nor the folder below it exists yet, so the import has to make both levels
    // before it can write.
    const QString data = dir.filePath(QStringLiteral("share/Tidewell"));
    const CommandLine done = RunItemTransfer(
        Asking(CommandLine::Action::Import, QStringLiteral(TIDEWELL_ICS_DIR "/rules.ics")),
        {dir.path(), data, true}, kNow);
    EXPECT_EQ(done.exitCode, 0) << done.text.toStdString();
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/calendar.dat")).isFile());
    const QFile::Permissions permissions = QFileInfo(data).permissions();
    EXPECT_TRUE(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_FALSE(permissions & (QFile::ReadGroup | QFile::ReadOther)); // the user's own
}
