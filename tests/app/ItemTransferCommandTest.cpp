// --import and --export reach the item file the calendar uses, in either layout.
#include "app/ItemTransferCommand.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {
const QDateTime kNow(QDate(2030, 1, 10), QTime(12, 0));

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
    const RunPaths portable{dir.path(), dir.path(), false};
    const CommandLine imported = RunItemTransfer(
        Asking(CommandLine::Action::Import, QStringLiteral(TIDEWELL_ICS_DIR "/zones.ics")), portable, kNow);
    EXPECT_EQ(imported.exitCode, 0);
    EXPECT_FALSE(imported.toStderr);
    EXPECT_EQ(imported.text, QStringLiteral("Imported 7 reminders.\n"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("calendar.dat"))).isFile());

    const QString out = dir.filePath(QStringLiteral("out.ics"));
    const CommandLine exported = RunItemTransfer(Asking(CommandLine::Action::Export, out), portable, kNow);
    EXPECT_EQ(exported.exitCode, 0);
    EXPECT_EQ(exported.text, QStringLiteral("Exported 7 reminders to %1.\n").arg(out));

    const CommandLine failed = RunItemTransfer(
        Asking(CommandLine::Action::Import, dir.filePath(QStringLiteral("none.ics"))), portable, kNow);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.toStderr);
    EXPECT_TRUE(failed.text.endsWith(QLatin1String("Nothing was imported.\n"))) << failed.text.toStdString();
}

// Installed and never started: the data folder is made as the calendar's first start makes it.
TEST(ItemTransferCommand, AFirstRunOfAnInstalledProgramMakesItsDataFolder)
{
    QTemporaryDir dir;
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
