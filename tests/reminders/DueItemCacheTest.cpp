// The day's items kept between checks: read again exactly when the file may have changed.
#include "reminders/DueItemCache.h"

#include "reminders/CAddRst.h"
#include "reminders/ItemKeys.h"
#include "reminders/StoreError.h"

#include "support/ItemDatabase.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
const QDate kDay(2026, 3, 5);

// Each test starts with one item on kDay and one on the next day, in a settled file. db is
// declared first because records and cache are built on its sources. The cache reads through
// records, which the tests also open and close themselves.
class DueItemCacheTest : public ::testing::Test {
protected:
    ItemDatabase db;
    CAddRst records{db.sources};
    DueItemCache cache{db.sources, records};

    void SetUp() override
    {
        CAddRst maker(db.sources);
        maker.Open(); // the file with its table
        maker.Close();
        Insert(kDay, QStringLiteral("07:05"), QStringLiteral("details"));
        Insert(kDay.addDays(1), QStringLiteral("08:00"), QStringLiteral("next day"));
        // Makes the file old enough for a read to be kept. Without this the second look in a test
        // would read again, and the read counts expected below would not hold.
        db.Age();
    }

    // Written by another program: not through any record set of this one.
    void Insert(const QDate& day, const QString& time, const QString& matter)
    {
        db.Insert({DateKey(day), time, QStringLiteral("t"), matter, QString(), QVariant(), QVariant()});
    }

    // "time matter|..." of the day, as the cache gives them.
    QString Items(const QDate& day)
    {
        // Each call is one look at the cache and may read the file, so the number of calls matters
        // wherever FileReads() is checked.
        QStringList items;
        for (const DueItem& item : cache.ItemsOf(day)) {
            EXPECT_EQ(item.day, day);
            EXPECT_GT(item.bookmark, 0);
            items << item.time + QLatin1Char(' ') + item.matter;
        }
        return items.join(QLatin1Char('|'));
    }
};
} // namespace

TEST(FileStamp, AReadIsKeptOnlyOnceTheFileIsOlderThanATickOfTheFileClock)
{
    const qint64 now = 1'000'000'000'000'000'000;
    const auto modified = [](qint64 ns) { return FileStamp{true, 1, 2, 3, ns, ns}; };
    // The limit is strict: a file exactly one tick old is not settled yet, one nanosecond more and
    // it is.
    EXPECT_TRUE(IsSettled(modified(now - kFileClockTickNs - 1), now));
    EXPECT_FALSE(IsSettled(modified(now - kFileClockTickNs), now));
    EXPECT_FALSE(IsSettled(modified(now), now));
    EXPECT_FALSE(IsSettled(modified(now + 5'000'000'000), now)); // a clock ahead of ours
    EXPECT_TRUE(IsSettled(FileStamp{}, now));                   // no file: nothing to change unseen
}

TEST_F(DueItemCacheTest, AnUnchangedFileIsNotQueriedAgain)
{
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
    records.Close();
    // Another program holds the file: a query would now fail after the busy timeout.
    db.Sql(QStringLiteral("BEGIN EXCLUSIVE"));
    db.Sql(QStringLiteral("SELECT count(*) FROM addtable"));
    EXPECT_NO_THROW(EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details")));
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
    EXPECT_EQ(cache.FileReads(), 1);
    db.Sql(QStringLiteral("ROLLBACK"));
}

TEST_F(DueItemCacheTest, AnotherProgramsChangeIsReadAtTheNextLook)
{
    struct Change {
        const char* what;
        std::function<void()> make;
        const char* expected;
    };
    const std::vector<Change> changes{
        {"an append", [&] { Insert(kDay, QStringLiteral("09:00"), QStringLiteral("new")); },
         "07:05 details|09:00 new"},
        {"the same size", [&] { db.Sql(QStringLiteral("UPDATE addtable SET matter = 'detailz' WHERE time = '07:05'")); },
         "07:05 detailz"},
        {"a delete", [&] { db.Sql(QStringLiteral("DELETE FROM addtable WHERE time = '07:05'")); }, ""},
        {"another file in its place",
         [&] {
             // The copy is altered and then renamed over the original, so the same path leads to a
             // different file. The side connection is closed first, as it would go on using the
             // replaced one.
             const QString other = db.dir.filePath(QStringLiteral("other.dat"));
             ASSERT_TRUE(QFile::copy(db.Path(), other));
             db.CloseSide();
             QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("replacer"));
             side.setDatabaseName(other);
             ASSERT_TRUE(side.open());
             QSqlQuery(side).exec(QStringLiteral("UPDATE addtable SET time = '07:06' WHERE time = '07:05'"));
             side.close();
             // Qt wants no QSqlDatabase handle left on a connection when removeDatabase() is
             // called, so the variable is emptied first.
             side = {};
             QSqlDatabase::removeDatabase(QStringLiteral("replacer"));
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(db.Path()).constData()), 0);
         },
         "07:06 details"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        db.Sql(QStringLiteral("DELETE FROM addtable WHERE date = ?"), {DateKey(kDay)});
        Insert(kDay, QStringLiteral("07:05"), QStringLiteral("details"));
        db.Age();
        EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
        EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
        const int reads = cache.FileReads();
        change.make();
        EXPECT_EQ(Items(kDay), QString::fromUtf8(change.expected));
        // Just one look follows the change: the file is freshly written, and a second look would
        // read it again.
        EXPECT_EQ(cache.FileReads(), reads + 1);
    }
}

TEST_F(DueItemCacheTest, AFileModifiedAsItWasReadIsReadAgainUntilItSettles)
{
    // Changed again within the same tick, the file would keep its stamp.
    Insert(kDay, QStringLiteral("09:00"), QStringLiteral("just now"));
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details|09:00 just now"));
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details|09:00 just now"));
    // Both looks read, since the file was written too recently to be kept. After Age() the first
    // look reads once more and the second is served from memory: 2 + 1 = 3.
    EXPECT_EQ(cache.FileReads(), 2);
    db.Age();
    Items(kDay);
    Items(kDay);
    EXPECT_EQ(cache.FileReads(), 3);
}

TEST_F(DueItemCacheTest, AnotherDayIsReadAndTheFirstAgainWhenItComesBack)
{
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
    EXPECT_EQ(Items(kDay.addDays(1)), QStringLiteral("08:00 next day"));
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
    // The file did not change; the third read is needed because the cache holds a single day, and
    // kDay was given up for the next one.
    EXPECT_EQ(cache.FileReads(), 3);
}

TEST_F(DueItemCacheTest, TheProgramsOwnChangesAreReadAtTheNextLook)
{
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
    // A shown item deleted through the very record set the cache reads with.
    records.Open(DateKey(kDay));
    // The file is unchanged since the last look, so ItemsOf() answers from memory and leaves the
    // record set just opened alone. The bookmark has to be set before Delete(), which removes the
    // current record.
    records.SetBookmark(cache.ItemsOf(kDay).front().bookmark);
    records.Delete();
    records.Close();
    EXPECT_EQ(Items(kDay), QString());
    // An item added through a dialog's own record set.
    db.Age();
    // Lets the cache keep the empty day, so that the added item can appear only if the change is
    // noticed.
    Items(kDay);
    CAddRst adder(db.sources);
    adder.Open();
    adder.AddNew();
    adder.m_date = DateKey(kDay);
    adder.m_time = QStringLiteral("10:00");
    adder.m_matter = QStringLiteral("added");
    adder.Update();
    adder.Close();
    EXPECT_EQ(Items(kDay), QStringLiteral("10:00 added"));
}

TEST_F(DueItemCacheTest, AFileInWriteAheadLogModeIsReadAtEveryLook)
{
    // There another program's change goes to the log; the file itself keeps its stamp.
    ASSERT_EQ(db.Sql(QStringLiteral("PRAGMA journal_mode = WAL")), QStringList{QStringLiteral("wal")});
    // With an aged stamp the file alone would pass as unchanged, so the logged item shows up only
    // if this mode is treated differently.
    db.Age();
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
    Insert(kDay, QStringLiteral("09:00"), QStringLiteral("logged"));
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details|09:00 logged"));
}

TEST_F(DueItemCacheTest, AMissingFileHoldsNoItemsUntilItAppears)
{
    records.Close();
    db.CloseSide();
    ASSERT_TRUE(QFile::remove(db.Path()));
    EXPECT_EQ(Items(kDay), QString());
    EXPECT_EQ(Items(kDay), QString());
    // The absence is kept as well: two looks, one read. Looking must not create the file either,
    // which SQLite does by default when it opens a missing one.
    EXPECT_EQ(cache.FileReads(), 1);
    EXPECT_FALSE(QFile::exists(db.Path()));
    CAddRst maker(db.sources);
    maker.Open();
    maker.Close();
    Insert(kDay, QStringLiteral("11:00"), QStringLiteral("appeared"));
    EXPECT_EQ(Items(kDay), QStringLiteral("11:00 appeared"));
}

TEST_F(DueItemCacheTest, AFailedReadKeepsNothing)
{
    records.Close();
    db.CloseSide();
    const QByteArray good = [&] {
        QFile f(db.Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // These bytes lack the header of an SQLite file, so reading fails. The second throw shows that
    // the failure was not kept as an empty day.
    ASSERT_TRUE(WriteBytes(db.Path(), QByteArray(4096, '\x37')));
    db.Age();
    EXPECT_THROW(cache.ItemsOf(kDay), StoreError);
    EXPECT_THROW(cache.ItemsOf(kDay), StoreError);
    ASSERT_TRUE(WriteBytes(db.Path(), good));
    db.Age();
    EXPECT_EQ(Items(kDay), QStringLiteral("07:05 details"));
}
