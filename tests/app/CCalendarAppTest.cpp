#include "app/CCalendarApp.h"
#include "platform/linux/LocalDataSources.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// The fakes, but the data sources that the store really resolves.
Platform WithRealDataSources(FakePlatform& fake, LocalDataSources& sources)
{
    Platform services = fake.Services();
    return {services.clock,         services.profile, sources,        services.messageBox,
            services.desktopWindow, services.sound,   services.power, services.notifyIcon,
            services.commonDialogs, services.shell,   services.autostart};
}
} // namespace

TEST(CCalendarApp, RegistersCalendarForTheFileBesideTheExecutable)
{
    FakePlatform fake;
    LocalDataSources sources;
    const Platform real = WithRealDataSources(fake, sources);
    const QString folder = QStringLiteral("/opt/") + QString(1000, QLatin1Char('f'));
    CCalendarApp app(real, folder + QStringLiteral("/Tidewell"));

    app.RegisterDataSource();

    EXPECT_EQ(app.ExecutableFolder(), folder);
    ASSERT_TRUE(sources.Resolve(QStringLiteral("ODBC;DSN=calendar")).has_value());
    EXPECT_EQ(sources.Resolve(QStringLiteral("ODBC;DSN=calendar"))->databasePath,
              folder + QStringLiteral("/calendar.dat"));
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST(CCalendarApp, AFailedRegistrationIsReportedOnceAndStartUpGoesOn)
{
    FakePlatform fake;
    fake.dataSources.result = false;
    CCalendarApp app(fake.Services(), QStringLiteral("/p/Cal/Tidewell"));

    app.RegisterDataSource();

    ASSERT_EQ(fake.dataSources.calls.size(), 1u);
    EXPECT_EQ(fake.dataSources.calls[0].request, DataSources::ODBC_ADD_DSN);
    EXPECT_EQ(fake.dataSources.calls[0].driver, QStringLiteral("Microsoft Access Driver (*.mdb)"));
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_EQ(fake.messageBox.shown[0].text, QStringLiteral("SQLConfigDataSource Failed"));
    EXPECT_EQ(fake.messageBox.shown[0].caption, QStringLiteral("Tidewell"));
}

TEST(CCalendarApp, AnInstalledProgramKeepsItsItemsInAPrivateDataFolderMadeOnFirstStart)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString data = home.filePath(QStringLiteral("share/Tidewell"));
    FakePlatform fake;
    LocalDataSources sources;
    const Platform real = WithRealDataSources(fake, sources);
    CCalendarApp app(real, QStringLiteral("/usr/bin/Tidewell"),
                     RunPaths{QStringLiteral("/usr/share/tidewell"), data, true});

    app.RegisterDataSource();

    ASSERT_TRUE(sources.Resolve(QStringLiteral("ODBC;DSN=calendar")).has_value());
    EXPECT_EQ(sources.Resolve(QStringLiteral("ODBC;DSN=calendar"))->databasePath,
              data + QStringLiteral("/calendar.dat"));
    for (const QString& made : {home.filePath(QStringLiteral("share")), data}) {
        const QFileInfo folder(made);
        EXPECT_TRUE(folder.isDir()) << made.toStdString();
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        EXPECT_EQ(folder.permissions() & (owner | others), owner) << made.toStdString();
    }
    EXPECT_TRUE(fake.messageBox.shown.empty());
}
