/*
 * Registers data sources with a LocalDataSources and checks what a connect string then resolves
 * to. ListFor packs a source name, database path and folder into an attribute list,
 * ConfigDataSource takes it together with a request and driver name, and Resolve looks the name up
 * again. Every test starts with an empty LocalDataSources of its own.
 */
#include "app/StartupPaths.h"
#include "platform/linux/LocalDataSources.h"

#include <gtest/gtest.h>

namespace {
const QString kDriver = QString::fromLatin1(LocalDataSources::kAccessDriver);
const QString kConnect = QStringLiteral("ODBC;DSN=calendar");

QByteArray ListFor(const QString& folder)
{
    return BuildAttributeList(QStringLiteral("calendar"), DatabasePath(folder), folder);
}
} // namespace

TEST(LocalDataSources, ARegisteredSourceResolvesToTheSqliteFileAtDbq)
{
    LocalDataSources sources;
    EXPECT_FALSE(sources.Resolve(kConnect).has_value());
    ASSERT_TRUE(sources.ConfigDataSource(DataSources::ODBC_ADD_DSN, kDriver, ListFor(QStringLiteral("/a"))));
    const auto target = sources.Resolve(kConnect);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->sqlDriver, QStringLiteral("QSQLITE"));
    EXPECT_EQ(target->databasePath, QStringLiteral("/a/calendar.dat"));
    // Keywords and source names match whatever their case, and a space after the semicolon does no
    // harm.
    EXPECT_TRUE(sources.Resolve(QStringLiteral("odbc; dsn=CALENDAR")).has_value());
    EXPECT_FALSE(sources.Resolve(QStringLiteral("ODBC;DSN=other")).has_value());
    EXPECT_FALSE(sources.Resolve(QStringLiteral("DSN=calendar")).has_value());
}

TEST(LocalDataSources, RegisteringAgainPointsTheSourceAtTheNewFolder)
{
    LocalDataSources sources;
    sources.ConfigDataSource(DataSources::ODBC_ADD_DSN, kDriver, ListFor(QStringLiteral("/old")));
    sources.ConfigDataSource(DataSources::ODBC_ADD_DSN, kDriver, ListFor(QStringLiteral("/new")));
    EXPECT_EQ(sources.Resolve(kConnect)->databasePath, QStringLiteral("/new/calendar.dat"));
}

TEST(LocalDataSources, UnknownDriversRequestsAndBadListsFail)
{
    LocalDataSources sources;
    EXPECT_FALSE(sources.ConfigDataSource(DataSources::ODBC_ADD_DSN, QStringLiteral("SQL Server"),
                                          ListFor(QStringLiteral("/a"))));
    // Driver and list are the good ones, so the request code alone causes the refusal.
    EXPECT_FALSE(sources.ConfigDataSource(3, kDriver, ListFor(QStringLiteral("/a"))));
    // The explicit length keeps the null bytes: 12 characters plus one null make 13, so the second
    // null that ends the list is absent.
    EXPECT_FALSE(sources.ConfigDataSource(DataSources::ODBC_ADD_DSN, kDriver,
                                          QByteArray("DSN=calendar\0", 13)));
    EXPECT_FALSE(sources.ConfigDataSource(DataSources::ODBC_ADD_DSN, kDriver,
                                          QByteArray("DSN=calendar\0\0", 14))); // no DBQ
    // A refused call leaves no source behind.
    EXPECT_FALSE(sources.Resolve(kConnect).has_value());
}
