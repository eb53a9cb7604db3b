// The item file's engine is loaded while a connection needs it and unloaded once none does.
// Its own test program: any connection made through Qt's own plug-in loader keeps the engine
// loaded for the rest of the process, so the order of the tests below matters.
#include "calendar/CCalendarDlg.h"
#include "reminders/CAddRst.h"
#include "reminders/StoreError.h"

#include "support/FakePlatform.h"
#include "support/ItemDatabase.h"
#include "support/ModalDriver.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
// Whether the SQLite library is mapped into this process now.
bool EngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("libsqlite3");
}

void Append(CAddRst& items, const QString& matter, const QString& time = QStringLiteral("10:05"))
{
    items.Open();
    items.AddNew();
    items.m_date = QStringLiteral("12-16-2026");
    items.m_time = time;
    items.m_matter = matter;
    items.Update();
    items.Close();
}

QStringList Read(CAddRst& items)
{
    QStringList matters;
    items.Open(QStringLiteral("12-16-2026"));
    for (; !items.IsEOF(); items.MoveNext())
        matters << items.m_matter;
    items.Close();
    return matters;
}

struct NoSuchDriver final : DataSources {
    QString path;
    bool ConfigDataSource(int, const QString&, const QByteArray&) override { return false; }
    std::optional<DataSourceTarget> Resolve(const QString&) const override
    {
        return DataSourceTarget{QStringLiteral("QNOSUCHDRIVER"), path};
    }
};
} // namespace

TEST(SqlDriverPlugins, TheEngineIsMappedOnlyWhileAConnectionNeedsIt)
{
    ItemDatabase db; // its side connection is never used here
    ASSERT_FALSE(EngineMapped());
    CAddRst items(db.sources);
    QStringList expected;
    for (int i = 0; i < 30; ++i) {
        expected << QString::number(i);
        Append(items, expected.back());
        EXPECT_TRUE(EngineMapped());
        ASSERT_EQ(Read(items), expected) << "read back after " << i << " unloads";
        items.Disconnect();
        ASSERT_FALSE(EngineMapped()) << "after connection " << i;
    }
}

TEST(SqlDriverPlugins, ADriverNotInstalledIsToldAndNothingIsLoaded)
{
    QTemporaryDir dir;
    NoSuchDriver sources;
    sources.path = dir.filePath(QStringLiteral("calendar.dat"));
    CAddRst items(sources);
    try {
        items.Open();
        FAIL() << "opened without a driver";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.EngineText(), QStringLiteral("The database driver QNOSUCHDRIVER is not available"));
    }
    EXPECT_FALSE(EngineMapped());
}

TEST(SqlDriverPlugins, TheCalendarLetsTheEngineGoWhilePeriodsPassWithNothingToDo)
{
    ItemDatabase db;
    {
        CAddRst items(db.sources);
        Append(items, QStringLiteral("now"));
        Append(items, QStringLiteral("later"), QStringLiteral("11:00"));
    }
    db.Age();
    FakePlatform fake;
    fake.clock.now = QDateTime(QDate(2026, 12, 16), QTime(10, 4, 50));
    fake.profile.stamp = FileStamp{true, 1, 2, 36, 0, 0};
    ASSERT_TRUE(WriteBytes(db.dir.filePath(QStringLiteral("Image.bmp")), SkinBmp(60, 40)));
    CCalendarDlg calendar(fake.Services(db.sources), db.dir.path());

    int popups = 0;
    {
        ModalDriver driver([&](QWidget& modal, int) {
            ++popups;
            modal.close();
        });
        fake.clock.now = QDateTime(QDate(2026, 12, 16), QTime(10, 5, 10));
        calendar.OnTimer();
    }
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(EngineMapped()) << "the shown item changed the file: the next check reads it again";
    db.Age();
    fake.clock.now = QDateTime(QDate(2026, 12, 16), QTime(10, 5, 30));
    calendar.OnTimer();
    EXPECT_FALSE(EngineMapped()) << "nothing to do until 11:00 or a change of the file";
    fake.clock.now = QDateTime(QDate(2026, 12, 16), QTime(10, 5, 50));
    EXPECT_FALSE(fake.checkWaker.EndPeriod());
    EXPECT_FALSE(EngineMapped());
}

// Last: from here on Qt's loader holds the engine in this process.
TEST(SqlDriverPlugins, QtsOwnLoaderKeepsItsConnectionsWhenOursUnloadsTheSamePlugin)
{
    ItemDatabase db;
    CAddRst ours(db.sources);
    Append(ours, QStringLiteral("first"));
    // Qt's loader takes the plug-in this program loaded, and its factory object.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT matter FROM addtable")), QStringList{QStringLiteral("first")});
    ours.Disconnect();
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT count(*) FROM addtable")), QStringList{QStringLiteral("1")});
    Append(ours, QStringLiteral("second"));
    ours.Disconnect();
    db.CloseSide();
    // A new connection of Qt's loader, after ours took the factory object away with it.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT matter FROM addtable ORDER BY rowid")),
              (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_TRUE(EngineMapped());
}
