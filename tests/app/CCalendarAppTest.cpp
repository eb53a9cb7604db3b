/*
 * Checks which item file the application object settles on: the one beside the executable, or the
 * one in the data folder when the run paths of an installed program are passed in. Each test calls
 * PrepareItemFile on fake services before reading the path, and expects no message box.
 */
#include "app/CCalendarApp.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

TEST(CCalendarApp, TheItemsLiveInTheFileBesideTheExecutable)
{
    FakePlatform fake;
    // The folder name alone has 1000 characters, so a path cut to a short buffer would fail the
    // comparison below.
    const QString folder = QStringLiteral("/opt/") + QString(1000, QLatin1Char('f'));
    CCalendarApp app(fake.Services(), folder + QStringLiteral("/Tidewell"));

    app.PrepareItemFile();

    EXPECT_EQ(app.ExecutableFolder(), folder);
    EXPECT_EQ(app.ItemsPath(), folder + QStringLiteral("/calendar.dat"));
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST(CCalendarApp, AnInstalledProgramKeepsItsItemsInAPrivateDataFolderMadeOnFirstStart)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString data = home.filePath(QStringLiteral("share/Tidewell"));
    FakePlatform fake;
    CCalendarApp app(fake.Services(), QStringLiteral("/usr/bin/Tidewell"),
                     RunPaths{QStringLiteral("/usr/share/tidewell"), data, true});

    app.PrepareItemFile();

    EXPECT_EQ(app.ItemsPath(), data + QStringLiteral("/calendar.dat"));
    for (const QString& made : {home.filePath(QStringLiteral("share")), data}) {
        const QFileInfo folder(made);
        EXPECT_TRUE(folder.isDir()) << made.toStdString();
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // The mask drops Qt's separate user flags. Equality with the owner bits then means mode
        // 0700: a missing owner bit fails as surely as an extra group bit.
        EXPECT_EQ(folder.permissions() & (owner | others), owner) << made.toStdString();
    }
    EXPECT_TRUE(fake.messageBox.shown.empty());
}
