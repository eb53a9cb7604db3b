/*
 * Tests CAddRst, which keeps calendar items in the SQLite table addtable, against files on disk.
 * It is used in two styles: as a record set, where Open, AddNew, Edit, Update, Delete and the Move
 * calls share one current row held in the m_ fields, and as an item store, where Append, Change,
 * Retire, AllItems and ItemsOn work on whole Item values. Checks go mainly through db.Sql, a
 * connection of its own, so they see what has been committed. Later tests put the store before
 * files that are missing, locked, replaced or made by other tools, and look at both the error told
 * and what is left on disk.
 */
#include "store/CAddRst.h"
#include "store/StoreError.h"
#include "ui/StoreErrorText.h"

#include "support/ItemDatabase.h"
#include "support/SkinFiles.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <limits>

#include <unistd.h>

namespace {
// Opening without a day creates the file and table if there is none yet, so this works on a fresh
// path. The m_delbool and m_prepare fields stay as AddNew leaves them. If a step throws, Close is
// not reached, and a caller that expects the failure has to close the set itself before going on.
void Append(CAddRst& rs, const QString& date, const QString& time, const QString& title = {},
            const QString& matter = {}, const QString& wave = {})
{
    rs.Open();
    rs.AddNew();
    rs.m_date = date;
    rs.m_time = time;
    rs.m_title = title;
    rs.m_matter = matter;
    rs.m_wave = wave;
    rs.Update();
    rs.Close();
}

// Gives one "time|title" entry per row, in the order of the set. An empty set skips the loop and
// yields an empty list; a StoreError passes through to the caller.
QStringList Walk(CAddRst& rs, const QString& day)
{
    QStringList seen;
    rs.Open(day);
    if (!rs.IsEOF()) {
        rs.MoveFirst();
        for (; !rs.IsEOF(); rs.MoveNext())
            seen << rs.m_time + QLatin1Char('|') + rs.m_title;
    }
    rs.Close();
    return seen;
}

// Turns a thrown StoreError into the text a user would read. Nothing thrown gives a null string,
// so isEmpty() means success in the tests below; other exception types are not caught and fail the
// test.
QString StoreFailure(const std::function<void()>& f)
{
    try {
        f();
    } catch (const StoreError& e) {
        return StoreErrorText(e);
    }
    return {};
}
} // namespace

TEST(CAddRst, ANewFileGetsTheSevenColumnsAndAnIndexOnDate)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    rs.Open();
    EXPECT_TRUE(rs.IsEOF());
    rs.Close();
    // The order matters as well as the names: rows are inserted further down by position, without
    // naming columns.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT name FROM pragma_table_info('addtable') ORDER BY cid")),
              (QStringList{QStringLiteral("date"), QStringLiteral("time"), QStringLiteral("title"),
                           QStringLiteral("matter"), QStringLiteral("wave"), QStringLiteral("delbool"),
                           QStringLiteral("prepare")}));
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT type FROM pragma_table_info('addtable') WHERE name = 'delbool'")),
              QStringList{QStringLiteral("BOOLEAN")});
    // An index on date alone is enough: SQLite ends each index entry with the row id, so the rows
    // of one day come out of it already in row id order.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT name FROM pragma_index_info('addtable_date')")),
              QStringList{QStringLiteral("date")});
    // The day query finds its rows through the index, not by reading the table.
    const QString plan = db.Sql(QStringLiteral("EXPLAIN QUERY PLAN SELECT (SELECT max(rowid) FROM addtable), "
                                               "rowid, * FROM addtable WHERE rowid > ? AND rowid <= ? "
                                               "AND date = ? ORDER BY rowid LIMIT 256"),
                                {0, 9, QStringLiteral("1-1-2026")}, 3)
                             .join(QLatin1Char(' '));
    // Column 3 of the plan is its readable detail, which names the index in use; a scan of the
    // table would not mention it.
    EXPECT_TRUE(plan.contains(QStringLiteral("addtable_date"))) << plan.toStdString();
}

TEST(CAddRst, AppendedItemsReadBackByTheirExactDay)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    Append(rs, QStringLiteral("3-5-2005"), QStringLiteral("07:05"), QStringLiteral("a"), QStringLiteral("details"),
           QStringLiteral("/s/a.wav"));
    Append(rs, QStringLiteral("3-5-2005"), QStringLiteral("08:00"), QStringLiteral("b"));
    // The same calendar day written with leading zeros. Days are compared as text, so this row
    // does not belong to "3-5-2005".
    Append(rs, QStringLiteral("03-05-2005"), QStringLiteral("07:05"), QStringLiteral("not that day"));
    Append(rs, QStringLiteral("3-6-2005"), QStringLiteral("07:05"), QStringLiteral("next day"));

    EXPECT_EQ(Walk(rs, QStringLiteral("3-5-2005")),
              (QStringList{QStringLiteral("07:05|a"), QStringLiteral("08:00|b")}));
    EXPECT_TRUE(Walk(rs, QStringLiteral("3-7-2005")).isEmpty());

    // Open itself loads the first row: the fields are read here without a MoveFirst.
    rs.Open(QStringLiteral("3-5-2005"));
    EXPECT_EQ(rs.m_matter, QStringLiteral("details"));
    EXPECT_EQ(rs.m_wave, QStringLiteral("/s/a.wav"));
    rs.Close();
}

TEST(CAddRst, TheDayIsABoundValueNotPartOfTheStatement)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("10:00"), QStringLiteral("kept"));
    // Pasted into the statement, this text would make the condition true for each row and the walk
    // would return the kept item. As a bound value it is simply a day that no row has.
    EXPECT_TRUE(Walk(rs, QStringLiteral("x' OR '1'='1")).isEmpty());
    // Here the pasted form would end the statement and drop the table; the walk on the next line
    // shows that the table and its row are still there.
    EXPECT_NO_THROW(Walk(rs, QStringLiteral("'; DROP TABLE addtable; --")));
    EXPECT_EQ(Walk(rs, QStringLiteral("1-1-2026")).size(), 1);
}

// The record set cuts a text to at most 255 bytes of UTF-8 and never in the middle of a character.
// The four rows are, in order: texts left empty, columns that are NULL, texts of 20000 bytes, and
// bytes that are not valid UTF-8.
TEST(CAddRst, EmptyAndNullTextsReadAsEmptyAndLongOnesAreCut)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("10:00"));
    db.Insert({QStringLiteral("1-1-2026"), QStringLiteral("11:00"), QVariant(), QVariant(), QVariant(),
               QVariant(), QVariant()});
    const QString longText = QString(10000, QChar(0x00e9)); // two bytes each
    db.Insert({QStringLiteral("1-1-2026"), QStringLiteral("12:00"), longText, longText, longText, 1,
               longText});
    // Invalid UTF-8 written by another program.
    db.Sql(QStringLiteral("INSERT INTO addtable VALUES ('1-1-2026', '13:00', CAST(x'ff41fe' AS TEXT), "
                          "x'c3', NULL, 'yes', NULL)"));

    rs.Open(QStringLiteral("1-1-2026"));
    // The advance in the loop header also runs after the fourth row, so the check behind the loop
    // proves that the set ends exactly there.
    for (int row = 0; row < 4; ++row, rs.MoveNext()) {
        ASSERT_FALSE(rs.IsEOF());
        for (const QString* text : {&rs.m_title, &rs.m_matter, &rs.m_wave, &rs.m_prepare}) {
            // Measured after encoding back to UTF-8, since that is the unit of the limit. It
            // matters for the last row, where a broken byte may come back as a replacement
            // character of three bytes.
            EXPECT_LE(text->toUtf8().size(), 255) << row;
            if (row < 2) {
                EXPECT_TRUE(text->isEmpty()) << row;
            }
        }
        if (row == 2) {
            // 255 bytes hold 127 characters of two bytes, with one byte to spare that would be
            // half of the next character.
            EXPECT_EQ(rs.m_title, QString(127, QChar(0x00e9))); // 254 bytes: the 128th would split
            EXPECT_TRUE(rs.m_delbool);
        }
    }
    EXPECT_TRUE(rs.IsEOF());
    rs.Close();
}

// The first two rows agree in each column, so a delete that matched on content would take both of
// them or the wrong one; the row has to be found by its id.
TEST(CAddRst, DeleteRemovesTheCurrentRowEvenBesideAnEqualOne)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    for (int i = 0; i < 2; ++i)
        Append(rs, QStringLiteral("5-5-2026"), QStringLiteral("09:00"), QStringLiteral("same"));
    Append(rs, QStringLiteral("5-5-2026"), QStringLiteral("09:30"), QStringLiteral("other"));

    rs.Open(QStringLiteral("5-5-2026"));
    rs.MoveFirst();
    rs.Delete();
    // After a Delete the set still stands at the place of the removed row. MoveNext then goes to
    // the row that followed it, so the equal neighbour is not skipped.
    rs.MoveNext();
    EXPECT_EQ(rs.m_title, QStringLiteral("same"));
    rs.MoveNext();
    EXPECT_EQ(rs.m_title, QStringLiteral("other"));
    rs.Close();

    EXPECT_EQ(Walk(rs, QStringLiteral("5-5-2026")),
              (QStringList{QStringLiteral("09:00|same"), QStringLiteral("09:30|other")}));
    // Committed at once: another connection sees it.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT count(*) FROM addtable")), QStringList{QStringLiteral("2")});
}

TEST(CAddRst, ReadingADayFromAMissingFileFindsNothingAndMakesNoFile)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    EXPECT_TRUE(Walk(rs, QStringLiteral("1-1-2026")).isEmpty());
    // Without a file the set is empty, and moving about in it or setting a bookmark has no effect
    // and throws nothing.
    rs.Open(QStringLiteral("1-1-2026"));
    rs.MoveFirst();
    rs.MoveNext();
    rs.SetBookmark(5);
    EXPECT_TRUE(rs.IsEOF());
    rs.Close();
    // Checked after the reads and before the append, because the append is what may create the
    // file.
    EXPECT_FALSE(QFileInfo::exists(db.Path()));
    Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("10:00"), QStringLiteral("first"));
    EXPECT_EQ(Walk(rs, QStringLiteral("1-1-2026")), QStringList{QStringLiteral("10:00|first")});
}

TEST(CAddRst, AnOpenSetIsASnapshotAndSetsMayBeOpenTogether)
{
    ItemDatabase db;
    CAddRst check(db.Path());
    CAddRst add(db.Path());
    Append(add, QStringLiteral("2-2-2026"), QStringLiteral("10:00"), QStringLiteral("first"));

    check.Open(QStringLiteral("2-2-2026"));
    // Lands on the day being walked while check is still open. The walk must not pick it up, or a
    // caller that appends as it walks could meet its own new rows.
    Append(add, QStringLiteral("2-2-2026"), QStringLiteral("10:00"), QStringLiteral("later"));
    QStringList seen;
    for (check.MoveFirst(); !check.IsEOF(); check.MoveNext())
        seen << check.m_title;
    check.Close();
    EXPECT_EQ(seen, QStringList{QStringLiteral("first")});
    // The later row is left out of the old snapshot only; opening the day again shows both.
    EXPECT_EQ(Walk(check, QStringLiteral("2-2-2026")).size(), 2);
}

TEST(CAddRst, ALongDayIsWalkedWholeAndBookmarksFindTheirRows)
{
    ItemDatabase db;
    db.Sql(QStringLiteral("CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, "
                          "wave TEXT, delbool BOOLEAN, prepare TEXT)"));
    // Makes 700 rows and gives the even ones to the day, so its 350 rows exceed the 256 that the
    // day query above takes at a time, and their row ids have gaps.
    db.Sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
                          "INSERT INTO addtable SELECT CASE WHEN i % 2 = 0 THEN '7-7-2026' ELSE '7-8-2026' END, "
                          "'10:00', 'item ' || i, '', '', NULL, NULL FROM n"));
    CAddRst rs(db.Path());
    rs.Open(QStringLiteral("7-7-2026"));
    int count = 0;
    CAddRst::Bookmark early = 0;
    CAddRst::Bookmark late = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // Counting from 0, the fourth row of the day is item 8 and the one at count 300 is item
        // 602. The first lies within the first 256 rows and the second beyond them, so going back
        // to each means fetching a different stretch.
        if (count == 3)
            early = rs.GetBookmark();
        if (count == 300)
            late = rs.GetBookmark();
        ++count;
    }
    EXPECT_EQ(count, 350);
    // The set is at its end here, and a bookmark must still bring it back to a row passed long
    // before.
    rs.SetBookmark(early);
    EXPECT_EQ(rs.m_title, QStringLiteral("item 8"));
    rs.SetBookmark(late);
    EXPECT_EQ(rs.m_title, QStringLiteral("item 602"));
    // Removing the row at one bookmark must leave the other valid: bookmarks follow the row, not
    // its place in the set.
    rs.Delete();
    rs.SetBookmark(early);
    EXPECT_EQ(rs.m_title, QStringLiteral("item 8"));
    rs.Close();
    EXPECT_EQ(Walk(rs, QStringLiteral("7-7-2026")).size(), 349);
}

TEST(CAddRst, FailuresCarryTheEnginesMessageAndLeaveTheFileAlone)
{
    {
        CAddRst rs({}); // no file at all
        EXPECT_FALSE(StoreFailure([&] { rs.Open(); }).isEmpty());
    }
    {
        ItemDatabase db;
        const QByteArray garbage(4096, '\x37');
        ASSERT_TRUE(WriteBytes(db.Path(), garbage));
        CAddRst rs(db.Path());
        // SQLite notices that a file is no database when it first reads it, and its own words are
        // kept in the error.
        EXPECT_TRUE(StoreFailure([&] { rs.Open(); }).contains(QStringLiteral("not a database")));
        QFile f(db.Path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A byte for byte comparison: a failed open must not set up a new database over content it
        // does not understand.
        EXPECT_EQ(f.readAll(), garbage);
    }
    {
        ItemDatabase db;
        db.Sql(QStringLiteral("CREATE TABLE other (x)"));
        CAddRst rs(db.Path());
        // The file is a valid database that holds something else. The table is created in a new
        // file but not added to one like this, so the error is that it is missing.
        EXPECT_TRUE(StoreFailure([&] { rs.Open(); }).contains(QStringLiteral("no such table")));
        EXPECT_TRUE(db.Sql(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'addtable'")).isEmpty());
    }
    {
        ItemDatabase db;
        CAddRst rs(db.dir.filePath(QStringLiteral("missing/dir/calendar.dat")));
        EXPECT_FALSE(StoreFailure([&] { rs.Open(); }).isEmpty());
        // Folders missing from the path are not created along the way either.
        EXPECT_FALSE(QFileInfo::exists(db.dir.filePath(QStringLiteral("missing"))));
    }
}

TEST(CAddRst, FailuresSayWhatWasTriedOnWhichFileAndWhatFollows)
{
    const QString notStored = QStringLiteral("The item was not stored.");
    const QString unchanged = QStringLiteral("The file was not changed.");
    const QString noTable = QStringLiteral("no such table: addtable");
    const QString day = QStringLiteral("1-1-2026");
    // Renames the table through the other connection, so the record set under test loses it while
    // open and fails at its next statement. The engine then reports the old name as missing.
    const auto dropTable = [](ItemDatabase& db) { db.Sql(QStringLiteral("ALTER TABLE addtable RENAME TO gone")); };
    // Each case names the file it fails on, then fails.
    const struct {
        const char* what;
        // Sets file before the failing call, as the path is not known until the case has its own
        // database, and it must already be set when the exception leaves.
        std::function<void(ItemDatabase&, QString& file)> fail;
        QString action, engine, consequence;
    } cases[] = {
        {"no item file",
         [&](ItemDatabase&, QString& file) {
             // With no path there is nothing to quote, so the sentence speaks of the item store in
             // place of a file.
             file = QStringLiteral("the item store");
             CAddRst rs({});
             rs.Open();
         },
         QStringLiteral("open"), QStringLiteral("no item file is set"), notStored},
        {"a folder that is not there",
         [&](ItemDatabase& db, QString& file) {
             file = db.dir.filePath(QStringLiteral("missing/calendar.dat"));
             CAddRst rs(file);
             rs.Open();
         },
         QStringLiteral("open"), QStringLiteral("unable to open database file"), notStored},
        {"a file that is not a database",
         [&](ItemDatabase& db, QString& file) {
             file = db.Path();
             WriteBytes(db.Path(), QByteArray(4096, '\x37'));
             CAddRst rs(db.Path());
             // Opening a day is a read, so the consequence told is that the file was not changed.
             // Open without a day, as in the cases before, prepares an append, and there the
             // consequence is that the item was not stored.
             rs.Open(day);
         },
         QStringLiteral("read the items of 1-1-2026 from"), QStringLiteral("file is not a database"), unchanged},
        {"a read without the table",
         [&](ItemDatabase& db, QString& file) {
             file = db.Path();
             db.Sql(QStringLiteral("CREATE TABLE other (x)"));
             CAddRst rs(db.Path());
             rs.Open(day);
         },
         QStringLiteral("read the items of 1-1-2026 from"), noTable, unchanged},
        {"a delete after the table went",
         [&](ItemDatabase& db, QString& file) {
             file = db.Path();
             CAddRst rs(db.Path());
             Append(rs, day, QStringLiteral("10:00"));
             // The set is opened while the table still exists, so that the failure comes from
             // Delete and carries its action and consequence, not those of a read.
             rs.Open(day);
             dropTable(db);
             rs.Delete();
         },
         QStringLiteral("remove the reminder from"), noTable, QStringLiteral("It stays in the file.")},
        {"an append after the table went",
         [&](ItemDatabase& db, QString& file) {
             file = db.Path();
             CAddRst rs(db.Path());
             rs.Open();
             dropTable(db);
             rs.AddNew();
             rs.Update();
         },
         QStringLiteral("store the item in"), noTable, notStored},
    };
    for (const auto& c : cases) {
        ItemDatabase db;
        QString file;
        const QString told = StoreFailure([&] { c.fail(db, file); });
        // The call of arg with four values replaces the markers in one pass, so a percent sign in
        // a path cannot be taken for a marker. The consequence follows the engine's message as a
        // sentence of its own.
        EXPECT_EQ(told, QStringLiteral("Tidewell could not %1 %2: %3. %4").arg(c.action, file, c.engine, c.consequence))
            << c.what;
    }
}

TEST(CAddRst, ALockHeldTooLongFailsTheAppendButNotWhatCameBefore)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("10:00"), QStringLiteral("before"));
    // The side connection holds the lock for the whole append, so waiting for it cannot help and
    // the append has to give up with an error.
    db.Sql(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(StoreFailure([&] { Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("11:00")); }).isEmpty());
    // The lock must go before the last walk, which would run into it as well. The Close after it
    // is needed because the failed helper left the set without closing it.
    db.Sql(QStringLiteral("ROLLBACK"));
    rs.Close();
    EXPECT_EQ(Walk(rs, QStringLiteral("1-1-2026")), QStringList{QStringLiteral("10:00|before")});
}

TEST(CAddRst, AReadOnlyFileCanBeReadButNotChanged)
{
    ItemDatabase db;
    CAddRst writer(db.Path());
    Append(writer, QStringLiteral("1-1-2026"), QStringLiteral("10:00"), QStringLiteral("kept"));
    // Both connections are closed before the mode changes: a file opened earlier for writing stays
    // writable through its descriptor, whatever the mode says afterwards.
    writer.Close();
    db.CloseSide();
    // File modes do not bind root, so under root the append would succeed and the test would prove
    // nothing without the change of user.
    AsUnprivilegedUser({db.dir.path()}, [&] {
        ASSERT_TRUE(QFile::setPermissions(db.Path(), QFile::ReadOwner));
        CAddRst rs(db.Path());
        EXPECT_EQ(Walk(rs, QStringLiteral("1-1-2026")).size(), 1);
        EXPECT_FALSE(StoreFailure([&] { Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("11:00")); }).isEmpty());
    });
}

TEST(CAddRst, ARepeatRuleIsStoredInPrepareAndOneOffItemsLeaveItAsBefore)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    // Spelled out in full because the helper does not set m_prepare.
    rs.Open();
    rs.AddNew();
    rs.m_date = QStringLiteral("5-5-2026");
    rs.m_time = QStringLiteral("09:00");
    rs.m_prepare = QStringLiteral("weekly");
    rs.Update();
    rs.Close();
    Append(rs, QStringLiteral("5-5-2026"), QStringLiteral("10:00"));
    // Another tool's row: prepare never set, as in every older file.
    db.Insert({QStringLiteral("5-5-2026"), QStringLiteral("11:00"), QStringLiteral("t"), QVariant(), QVariant(),
               QVariant(), QVariant()});

    // quote() tells NULL from an empty text, which a plain SELECT read into strings would not. An
    // item without a rule has to be stored as NULL, the same as in rows that other tools wrote.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT quote(prepare) FROM addtable ORDER BY rowid")),
              (QStringList{QStringLiteral("'weekly'"), QStringLiteral("NULL"), QStringLiteral("NULL")}));
    QStringList rules;
    rs.Open(QStringLiteral("5-5-2026"));
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        rules << rs.m_prepare;
    EXPECT_EQ(rules, (QStringList{QStringLiteral("weekly"), QString(), QString()}));
}

TEST(CAddRst, AnEditChangesOnlyItsRowAndOnlyTheFieldsSet)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    // Longer than a read gives: an edit of another field must not cut it.
    const QString longTitle(300, QLatin1Char('t'));
    // Made by hand without column types: the edit must work on a table declared differently from
    // the store's own.
    db.Sql(QStringLiteral("CREATE TABLE addtable (date, time, title, matter, wave, delbool, prepare)"));
    // Two equal rows, so just the row id can tell which of them the edit is meant for.
    for (int i = 0; i < 2; ++i)
        db.Insert({QStringLiteral("5-5-2026"), QStringLiteral("09:00"), longTitle, QStringLiteral("same"),
                   QVariant(), QVariant(), QStringLiteral("daily")});

    rs.Open(QStringLiteral("5-5-2026"));
    rs.MoveFirst();
    rs.MoveNext();
    rs.Edit();
    // Only the date is assigned between Edit and Update. The record set holds the title cut to 255
    // bytes, so writing back all fields would shorten it; the length of 300 checked below shows
    // that it was left alone.
    rs.m_date = QStringLiteral("5-6-2026");
    rs.Update();
    // The row has left the day the set was opened for, yet it stays current and shows its new
    // value.
    EXPECT_EQ(rs.m_date, QStringLiteral("5-6-2026"));
    rs.Close();

    EXPECT_EQ(db.Sql(QStringLiteral("SELECT date || '|' || length(title) || '|' || matter || '|' || prepare "
                                    "FROM addtable ORDER BY rowid")),
              (QStringList{QStringLiteral("5-5-2026|300|same|daily"), QStringLiteral("5-6-2026|300|same|daily")}));
    // A move ends the change: nothing is written for a row left behind.
    rs.Open(QStringLiteral("5-5-2026"));
    rs.MoveFirst();
    rs.Edit();
    rs.m_date = QStringLiteral("1-1-2030");
    // Leaving the row drops the pending edit, so the Update after it has nothing to write and must
    // not put the date on the row now reached.
    rs.MoveNext();
    rs.Update();
    rs.Close();
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT count(*) FROM addtable WHERE date = '1-1-2030'")),
              QStringList{QStringLiteral("0")});
}

TEST(CAddRst, ATransactionLandsWholeOrNotAtAll)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("08:00"), QStringLiteral("before"));
    // The rollback goes first, so the final walk checks both rounds: had its rows survived, there
    // would be five instead of three.
    for (const bool commit : {false, true}) {
        rs.BeginTrans();
        rs.Open();
        for (const char* time : {"10:00", "11:00"}) {
            rs.AddNew();
            rs.m_date = QStringLiteral("1-1-2026");
            rs.m_time = QString::fromLatin1(time);
            rs.Update();
        }
        // Neither Update nor Close ends the transaction, and the count stays at 1, the row from
        // before, until CommitTrans.
        rs.Close();
        // Not seen by another connection until committed.
        EXPECT_EQ(db.Sql(QStringLiteral("SELECT count(*) FROM addtable")), QStringList{QStringLiteral("1")});
        if (commit)
            rs.CommitTrans();
        else
            rs.Rollback();
    }
    EXPECT_EQ(Walk(rs, QStringLiteral("1-1-2026")),
              (QStringList{QStringLiteral("08:00|before"), QStringLiteral("10:00|"), QStringLiteral("11:00|")}));
}

TEST(CAddRst, AnOlderFileGetsTheDateIndexAtItsFirstOpenAndNothingElseChanges)
{
    const QString table = QStringLiteral("CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, "
                                         "wave TEXT, delbool BOOLEAN, prepare TEXT)");
    const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name");
    {
        ItemDatabase db; // made by another tool: the table alone
        db.Sql(table);
        db.Insert({QStringLiteral("1-1-2026"), QStringLiteral("10:00"), QStringLiteral("kept"), QVariant(),
                   QVariant(), QVariant(), QVariant()});
        CAddRst rs(db.Path());
        // The walk is only a read, and yet it is what adds the index. The table's own definition
        // is compared below as text, so even a rewrite that kept its meaning would show.
        EXPECT_EQ(Walk(rs, QStringLiteral("1-1-2026")), QStringList{QStringLiteral("10:00|kept")});
        EXPECT_EQ(db.Sql(indexes), QStringList{QStringLiteral("addtable_date")});
        EXPECT_EQ(db.Sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'addtable'")), QStringList{table});
    }
    {
        ItemDatabase db; // an index on the date under another name serves as well
        db.Sql(table);
        // Starts with date, so a search by day can use it. Adding addtable_date next to it would
        // cost each write and gain nothing.
        db.Sql(QStringLiteral("CREATE INDEX by_day ON addtable (date, time)"));
        CAddRst rs(db.Path());
        Walk(rs, QStringLiteral("1-1-2026"));
        EXPECT_EQ(db.Sql(indexes), QStringList{QStringLiteral("by_day")});
    }
    {
        // A file that may not be written (its header says so, which binds root as well) is
        // read as before, without an index.
        ItemDatabase db;
        db.Sql(table);
        db.Insert({QStringLiteral("1-1-2026"), QStringLiteral("10:00"), QStringLiteral("kept"), QVariant(),
                   QVariant(), QVariant(), QVariant()});
        // The header is changed behind SQLite's back, so no connection may be open that still
        // holds the old page.
        db.CloseSide();
        QFile file(db.Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Offset 18 of an SQLite file holds the write version and the next byte the read version.
        // Just the first is raised, which forbids writing and leaves reading possible.
        ASSERT_TRUE(file.seek(18));
        ASSERT_EQ(file.write("\x03", 1), 1); // write version 3: read-only to this engine
        file.close();
        CAddRst rs(db.Path());
        // The attempt to add the index fails on this file, and that failure must not reach the
        // reader.
        EXPECT_EQ(Walk(rs, QStringLiteral("1-1-2026")), QStringList{QStringLiteral("10:00|kept")});
        EXPECT_TRUE(StoreFailure([&] { Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("11:00")); })
                        .contains(QStringLiteral("readonly")));
        EXPECT_TRUE(db.Sql(indexes).isEmpty());
    }
    {
        // Another tool's table of the same name, of another shape: nothing can be stored in
        // it, and nothing of it changes, not even by an index.
        ItemDatabase db;
        const QString foreign = QStringLiteral("CREATE TABLE addtable (date TEXT, time TEXT, note TEXT)");
        db.Sql(foreign);
        CAddRst rs(db.Path());
        EXPECT_FALSE(StoreFailure([&] { Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("11:00")); }).isEmpty());
        EXPECT_TRUE(db.Sql(indexes).isEmpty());
        EXPECT_EQ(db.Sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'addtable'")), QStringList{foreign});
    }
}

TEST(CAddRst, AFileReplacedAtItsPathOrRemovedIsReadAsItIsNow)
{
    ItemDatabase db;
    CAddRst rs(db.Path()); // one connection for many reads, as the checks keep it
    Append(rs, QStringLiteral("1-1-2026"), QStringLiteral("10:00"), QStringLiteral("old"));
    ASSERT_EQ(Walk(rs, QStringLiteral("1-1-2026")), QStringList{QStringLiteral("10:00|old")});

    // Another program saves a new file and renames it over the old one.
    ItemDatabase other;
    {
        CAddRst writer(other.Path());
        Append(writer, QStringLiteral("1-1-2026"), QStringLiteral("11:00"), QStringLiteral("new"));
    }
    // Closes the side connections, so neither file is held open by the test while one is renamed
    // over the other.
    other.CloseSide();
    db.CloseSide();
    // The plain rename call replaces an existing target in one step, whereas QFile::rename refuses
    // to. The connection kept in rs still refers to the old file, which lives on without a name,
    // so the next walk has to notice the change and connect again.
    ASSERT_EQ(::rename(QFile::encodeName(other.Path()).constData(), QFile::encodeName(db.Path()).constData()), 0);
    EXPECT_EQ(Walk(rs, QStringLiteral("1-1-2026")), QStringList{QStringLiteral("11:00|new")});

    ASSERT_TRUE(QFile::remove(db.Path()));
    EXPECT_TRUE(Walk(rs, QStringLiteral("1-1-2026")).isEmpty());
    // The connection had been made when the file existed, so this also covers reconnecting, which
    // must not create an empty database in its place.
    EXPECT_FALSE(QFileInfo::exists(db.Path())) << "a read makes no file";
}

// An Edit: the row keeps its id (a synced item stays its event's), and only while it holds
// what was read.
TEST(CAddRst, ChangeWritesOverTheRowStillHoldingTheItemAsItWasRead)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    Item item{QStringLiteral("1-1-2026"), QStringLiteral("10:00"), QStringLiteral("call"), {}, {}, {}};
    // Append returns the id of the new row, and Change needs it in the item to find the row again.
    item.rowId = rs.Append(item);
    Item changed{QStringLiteral("1-2-2026"), QStringLiteral("11:30"), QStringLiteral("call Bob"), QStringLiteral("at home"),
                 QStringLiteral("/usr/share/sounds/bell.wav"), QStringLiteral("daily")};
    ASSERT_TRUE(rs.Change(item, changed));
    const std::vector<Item> all = rs.AllItems();
    // The item named changed was never given a row id and still equals the one read, so the
    // comparison leaves the id out; that is why it has a check of its own on the next line.
    ASSERT_EQ(all, std::vector<Item>{changed});
    EXPECT_EQ(all.front().rowId, item.rowId);
    // The id still fits but the content is now that of changed, so the call answers false, throws
    // nothing and writes nothing.
    EXPECT_FALSE(rs.Change(item, item)) << "changed since it was read";
    EXPECT_EQ(rs.AllItems(), std::vector<Item>{changed});
}

TEST(CAddRst, RetireActsOnlyOnTheRowStillHoldingTheItemAsItWasRead)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    const QString day = QStringLiteral("1-1-2026");
    // Longer than the 255 bytes of the record set. Retire compares whole texts, so an item holding
    // a cut one would never match its row.
    const QString longText(300, QLatin1Char('l'));
    rs.Append({day, QStringLiteral("10:00"), QStringLiteral("gone"), {}, {}, {}});
    rs.Append({day, QStringLiteral("10:00"), QStringLiteral("edited"), {}, {}, {}});
    rs.Append({day, QStringLiteral("10:00"), QStringLiteral("long"), longText, {}, {}});
    rs.Append({day, QStringLiteral("10:00"), QStringLiteral("daily"), {}, {}, QStringLiteral("daily")});
    db.Sql(QStringLiteral("INSERT INTO addtable (date, time, title, matter) VALUES ('1-1-2026', '10:00', ?, NULL)"),
           {QByteArray("blob")}); // another tool stored the title as bytes
    rs.Append({QStringLiteral("1-2-2026"), QStringLiteral("10:00"), QStringLiteral("other day"), {}, {}, {}});

    const std::vector<Item> read = rs.ItemsOn(QDate(2026, 1, 1));
    // Stops the test on a wrong count, since the rows are picked by index from here on.
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[2].matter, longText) << "texts come whole";
    EXPECT_EQ(read[4].title, QStringLiteral("blob"));

    // Both changes go through the other connection after the items were read, which leaves the
    // first two entries of read out of date.
    db.Sql(QStringLiteral("DELETE FROM addtable WHERE title = 'gone'"));
    db.Sql(QStringLiteral("UPDATE addtable SET matter = 'changed' WHERE title = 'edited'"));
    const struct {
        size_t index;
        bool retired;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}};
    // Index 3 is given a next occurrence, the others none. Without one the row is removed; with
    // one it is moved to the new date. Indexes 0 and 1 no longer match a row and give false.
    for (const auto& c : cases)
        EXPECT_EQ(rs.Retire(read[c.index], c.index == 3 ? std::optional<Occurrence>({QDate(2026, 1, 2), QStringLiteral("daily"), {}})
                                                         : std::nullopt),
                  c.retired)
            << read[c.index].title.toStdString();
    // The daily item still comes before the one of the other day, which was added after it: the
    // row was moved in place and not deleted and added again.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT date || ' ' || title FROM addtable ORDER BY rowid")),
              (QStringList{QStringLiteral("1-1-2026 edited"), QStringLiteral("1-2-2026 daily"),
                           QStringLiteral("1-2-2026 other day")}));
    EXPECT_FALSE(rs.Retire(read[3])) << "moved on already: not the row that was read";
}

// A file attached beside the item table shares its transactions: both files change together,
// or neither does; it comes back on the connection made after another file was put in place.
TEST(CAddRst, AnAttachedFileCommitsAndRollsBackWithTheItems)
{
    ItemDatabase db;
    const QString side = db.dir.filePath(QStringLiteral("calendar.sync"));
    CAddRst items(db.Path());
    // The second file is reached through the name side, which the statements below put before its
    // tables.
    items.Attach(side, QStringLiteral("side"));
    items.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS side.notes (item INTEGER, note TEXT)"));

    const Item walk{QStringLiteral("3-7-2027"), QStringLiteral("09:00"), QStringLiteral("Walk"), {}, {}, {}};
    items.InTransaction([&] {
        // The new id is used before the commit, so the item and the note that points to it become
        // visible together.
        const qint64 row = items.Append(walk);
        items.Run(QStringLiteral("INSERT INTO side.notes VALUES (?, 'linked')"), {row});
    });
    const QStringList rowIds = db.Sql(QStringLiteral("SELECT rowid FROM addtable"));
    ASSERT_EQ(rowIds.size(), 1);
    EXPECT_EQ(items.Run(QStringLiteral("SELECT item FROM side.notes")).at(0).at(0).toString(), rowIds.first())
        << "Append gives the new row's id";

    // The first two statements succeed and the third names a table that does not exist. Its
    // StoreError must leave InTransaction after the rollback, so that neither the item nor the
    // note "lost" remains.
    EXPECT_THROW(items.InTransaction([&] {
        items.Append(walk);
        items.Run(QStringLiteral("INSERT INTO side.notes VALUES (0, 'lost')"));
        items.Run(QStringLiteral("INSERT INTO side.nowhere VALUES (1)")); // fails: both roll back
    }),
                 StoreError);
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT count(*) FROM addtable")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(items.Run(QStringLiteral("SELECT count(*) FROM side.notes")).at(0).at(0).toInt(), 1);
    EXPECT_EQ(items.ItemsOn(QDate(2027, 3, 7)).size(), 1u);

    // Another item file put in place by renaming: the next connection attaches the side again.
    db.CloseSide();
    const QString other = db.dir.filePath(QStringLiteral("other.dat"));
    {
        // The block closes this connection before the file is renamed. Two rows are stored so that
        // the count tells the new file from the old one, which has one.
        CAddRst fresh(other);
        fresh.Append(walk);
        fresh.Append(walk);
    }
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(db.Path()).constData()), 0);
    EXPECT_EQ(items.ItemsOn(QDate(2027, 3, 7)).size(), 2u);
    // Attach was not called again: the store repeats it on the new connection. The note is still
    // there because only the item file was replaced.
    EXPECT_EQ(items.Run(QStringLiteral("SELECT note FROM side.notes")).at(0).at(0).toString(), QStringLiteral("linked"));
}

TEST(CAddRst, ADaysItemsBetweenTwoTimeKeysAreReadBothEndsIncludedInTheTablesOrder)
{
    ItemDatabase db;
    CAddRst rs(db.Path());
    const QString day = QStringLiteral("1-1-2026");
    // Added out of time order on purpose, as the result must follow the table and not the clock.
    // Two of the texts are not in the HH:MM form.
    for (const char* time : {"10:06", "10:04", "10:05", "10:03", "7:05", "10:05:00"})
        rs.Append({day, QString::fromLatin1(time), QString::fromLatin1(time), {}, {}, {}});
    rs.Append({QStringLiteral("1-2-2026"), QStringLiteral("10:05"), QStringLiteral("other day"), {}, {}, {}});

    QStringList read;
    // The bounds compare as text. "10:05:00" begins with "10:05" and is longer, so it sorts after
    // the upper bound and stays out; "7:05" does too, because 7 sorts after 1.
    for (const Item& item : rs.ItemsOn(QDate(2026, 1, 1), QStringLiteral("10:04"), QStringLiteral("10:05")))
        read << item.title;
    // Text order: a time that is not a TimeKey can sort inside a range (the check leaves it out).
    EXPECT_EQ(read, (QStringList{QStringLiteral("10:04"), QStringLiteral("10:05")}));
    // With the upper bound moved to "10:05:00" that text is inside, together with "10:05" itself.
    EXPECT_EQ(rs.ItemsOn(QDate(2026, 1, 1), QStringLiteral("10:05"), QStringLiteral("10:05:00")).size(), 2u);
}

// Another program may give rows any row id, 0 and below too: the record set, a day's walk
// across pages, the set operations and bookmarks all take every row.
TEST(CAddRst, RowIdsOfZeroAndBelowAreReadByEveryReader)
{
    ItemDatabase db;
    db.Sql(QStringLiteral("CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, "
                          "wave TEXT, delbool BOOLEAN, prepare TEXT)"));
    // The ids run from -300 to 2, which makes 303 rows, and the one added next brings them to 304.
    // That is again more than the 256 fetched at a time, with the break among the negative ids.
    db.Sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT -300 UNION ALL SELECT i + 1 FROM n WHERE i < 2) "
                          "INSERT INTO addtable (rowid, date, time, title) SELECT i, '7-7-2026', '10:00', 'item ' || i FROM n"));
    // The smallest 64-bit value. No number lies below it, so a reader that starts with "greater
    // than some id" would miss this row whatever it started from.
    db.Sql(QStringLiteral("INSERT INTO addtable (rowid, date, time, title) VALUES (-9223372036854775808, '7-7-2026', "
                          "'09:00', 'lowest')"));
    db.CloseSide();
    CAddRst rs(db.Path());
    const QStringList walked = Walk(rs, QStringLiteral("7-7-2026"));
    EXPECT_EQ(walked.size(), 304);
    // Added last and yet read first: the walk goes by row id, not by the order of insertion.
    EXPECT_EQ(walked.first(), QStringLiteral("09:00|lowest"));
    EXPECT_EQ(walked.last(), QStringLiteral("10:00|item 2"));
    int whole = 0;
    rs.Open();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        ++whole;
    EXPECT_EQ(whole, 304);
    EXPECT_EQ(rs.AllItems().size(), 304u);
    EXPECT_EQ(rs.ItemsOn(QDate(2026, 7, 7)).size(), 304u);

    rs.Open(QStringLiteral("7-7-2026"));
    // A bookmark is the row id itself, so zero and negative values are ordinary ones and cannot
    // serve as a mark for "none".
    rs.SetBookmark(std::numeric_limits<qint64>::min());
    EXPECT_EQ(rs.m_title, QStringLiteral("lowest"));
    rs.SetBookmark(0);
    EXPECT_EQ(rs.m_title, QStringLiteral("item 0"));
    rs.SetBookmark(-299);
    EXPECT_EQ(rs.m_title, QStringLiteral("item -299"));
    rs.Close();
}

// A file from elsewhere whose schema would hang every write (a trigger that never ends), make
// every read compute a huge text (a generated column), or a statement that would never end:
// the write lands without the trigger, the read fails with the engine's word, the statement
// is interrupted.
TEST(CAddRst, AFileFromElsewhereCannotHangOrFloodTheStore)
{
    ItemDatabase db;
    db.Sql(QStringLiteral("CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, "
                          "wave TEXT, delbool BOOLEAN, prepare TEXT)"));
    // The recursive count has no end, so an insert that ran this trigger would never return.
    db.Sql(QStringLiteral("CREATE TRIGGER hang AFTER INSERT ON addtable BEGIN "
                          "SELECT (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c); END"));
    db.CloseSide();
    CAddRst rs(db.Path());
    // Returning at all is the main check here; the id above 0 and the walk after it show that the
    // row was stored.
    EXPECT_GT(rs.Append({QStringLiteral("7-7-2026"), QStringLiteral("10:00"), QStringLiteral("Dentist"), {}, {}, {}}), 0);
    EXPECT_EQ(Walk(rs, QStringLiteral("7-7-2026")), QStringList{QStringLiteral("10:00|Dentist")});
    const QString endless = StoreFailure([&] {
        // This statement runs directly, so there is no trigger to leave out. It has to be cut off
        // from outside, which SQLite reports as interrupted.
        rs.Run(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c"));
    });
    EXPECT_TRUE(endless.contains(QLatin1String("interrupted"))) << endless.toStdString();

    // A column another tool added after the seven is never computed: this one is a gigabyte
    // at every read, beyond what SQLite makes at all. (Such a column is added by editing the
    // schema: SQLite computes it when it is added the usual way.)
    ItemDatabase generated;
    const QString seven = QStringLiteral("date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, delbool BOOLEAN, "
                                         "prepare TEXT");
    generated.Sql(QStringLiteral("CREATE TABLE addtable (%1)").arg(seven));
    generated.Sql(QStringLiteral("INSERT INTO addtable (date, time, title) VALUES ('7-7-2026', '10:00', 'a')"));
    generated.Sql(QStringLiteral("PRAGMA writable_schema = ON"));
    // Rewrites the stored definition without running it. The size is one byte over SQLite's
    // default limit of 1000000000 for a value, so a read that touched the column would fail.
    generated.Sql(QStringLiteral("UPDATE sqlite_schema SET sql = ? WHERE name = 'addtable'"),
                  {QStringLiteral("CREATE TABLE addtable (%1, big AS (zeroblob(1000000001)))").arg(seven)});
    generated.CloseSide();
    CAddRst extra(generated.Path());
    std::vector<Item> read;
    // AllItems succeeds only if it asks for the seven columns by name; selecting them all would
    // compute the extra one.
    const QString failure = StoreFailure([&] { read = extra.AllItems(); });
    EXPECT_EQ(failure, QString());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].title, QStringLiteral("a"));
    EXPECT_EQ(Walk(extra, QStringLiteral("7-7-2026")), QStringList{QStringLiteral("10:00|a")});

    // One of the seven computed too big fails the read at once.
    ItemDatabase huge;
    // This time title itself is computed, so leaving it out is no option. The insert passes, as a
    // column of this kind is worked out when read. Its 100000000 bytes are below SQLite's default
    // limit, so the "too big" expected here comes from a tighter one on the store's connection.
    huge.Sql(QStringLiteral("CREATE TABLE addtable (date TEXT, time TEXT, title AS (zeroblob(100000000)), matter TEXT, "
                            "wave TEXT, delbool BOOLEAN, prepare TEXT)"));
    huge.Sql(QStringLiteral("INSERT INTO addtable (date, time) VALUES ('7-7-2026', '10:00')"));
    huge.CloseSide();
    CAddRst flooded(huge.Path());
    const QString tooBig = StoreFailure([&] { flooded.AllItems(); });
    EXPECT_TRUE(tooBig.contains(QLatin1String("too big"))) << tooBig.toStdString();
}
