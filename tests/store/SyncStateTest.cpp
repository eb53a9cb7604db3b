// The sync state file: a file from before schema versions is brought up to date in place.
#include "store/CAddRst.h"
#include "store/SyncState.h"
#include "support/ItemDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
// Runs statements on a file of its own connection, the way an older version left it.
QStringList OnFile(const QString& path, const QStringList& statements)
{
    // Holds the first column of the last statement's rows only, because it is cleared for each
    // statement. A list ending in an INSERT therefore returns an empty list.
    QStringList last;
    {
        // The handle and its queries live in this inner block because Qt wants no user of a
        // connection left when removeDatabase is called. The fixed connection name can be reused
        // on the next call for the same reason.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old-state"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
            last.clear();
            while (query.next())
                last << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old-state"));
    return last;
}

TEST(SyncState, AnOldFileIsMigratedInPlaceAndNothingIsLost)
{
    ItemDatabase db;
    // The link inserted below names item 1 and repeats this item's date, time and title, so keep
    // the two in step.
    CAddRst(db.Path()).Append({QStringLiteral("3-10-2027"), QStringLiteral("09:00"), QStringLiteral("Call"), {}, {}, {}});
    const QString state = SyncState::PathBeside(db.Path());
    // No table here has a calendar column, there is no calendars table, and user_version is never
    // set, so SQLite reports it as 0. That is how the file shows it predates schema versions.
    OnFile(state, {
        QStringLiteral("CREATE TABLE account (key TEXT PRIMARY KEY, value TEXT)"),
        QStringLiteral("CREATE TABLE events (href TEXT PRIMARY KEY, uid TEXT, etag TEXT, pending BLOB)"),
        QStringLiteral("CREATE TABLE links (item INTEGER PRIMARY KEY, href TEXT NOT NULL, date TEXT, time TEXT, "
                       "title TEXT, matter TEXT, wave TEXT, prepare TEXT)"),
        QStringLiteral("CREATE TABLE acknowledgements (href TEXT PRIMARY KEY, upto TEXT)"),
        QStringLiteral("CREATE TABLE imports (item INTEGER PRIMARY KEY, uid TEXT NOT NULL, date TEXT, time TEXT, "
                       "title TEXT, matter TEXT, wave TEXT, prepare TEXT)"),
        QStringLiteral("INSERT INTO account VALUES ('calendar', 'http://127.0.0.1:5232/ann/cal/'), ('sync-token', 't1')"),
        QStringLiteral("INSERT INTO events VALUES ('/ann/cal/a.ics', 'a', '\"1\"', NULL)"),
        QStringLiteral("INSERT INTO links VALUES (1, '/ann/cal/a.ics', '3-10-2027', '09:00', 'Call', '', '', '')"),
        QStringLiteral("INSERT INTO acknowledgements VALUES ('/ann/cal/a.ics', '2027-03-10T08:00:00Z')"),
    });

    {
        CAddRst store(db.Path());
        SyncState sync(store, state);
        // UseCalendar has not been called yet, so these three checks read the migrated rows
        // without being bound to a calendar.
        EXPECT_EQ(sync.Events().value(QStringLiteral("/ann/cal/a.ics")).etag, QStringLiteral("\"1\""));
        EXPECT_EQ(sync.LinksOf(QStringLiteral("/ann/cal/a.ics")).size(), 1u);
        EXPECT_EQ(sync.Acknowledgements().size(), 1u);
        // Records written from now on belong to the calendar they were written for.
        sync.UseCalendar(QStringLiteral("ann@127.0.0.1:5232"), QStringLiteral("http://127.0.0.1:5232/ann/cal/"));
        // The old file's values are that calendar's, and no other's.
        EXPECT_EQ(sync.Value(QStringLiteral("sync-token")), QStringLiteral("t1"));
        // Written while ann's calendar is in use, so it must stay with ann after the switch on the
        // next line.
        sync.PutEvent({QStringLiteral("/ann/cal/b.ics"), QStringLiteral("b"), {}, {}});
        sync.UseCalendar(QStringLiteral("bob@127.0.0.1:5232"), QStringLiteral("http://127.0.0.1:5232/bob/cal/"));
        // A null QString equals an empty one, so this passes for either. What matters is that t1
        // does not carry over to bob.
        EXPECT_EQ(sync.Value(QStringLiteral("sync-token")), QString());
        sync.PutEvent({QStringLiteral("/bob/cal/c.ics"), QStringLiteral("c"), {}, {}});
        // Bound to a calendar, the state sees that calendar's records only.
        EXPECT_EQ(sync.Events().keys(), QStringList{QStringLiteral("/bob/cal/c.ics")});
        EXPECT_TRUE(sync.Acknowledgements().empty());
    }
    // The block above has ended, so the state object is gone before a second connection looks at
    // the file.
    EXPECT_EQ(OnFile(state, {QStringLiteral("PRAGMA user_version")}), QStringList{QString::number(SyncState::SchemaVersion())});
    // The inner join drops an event whose calendar id matches no calendars row, so a lost owner
    // would shorten the text. Sorting by href fixes the order: a.ics, b.ics, c.ics. The migrated
    // a.ics must carry ann's account, which the old file never held and only UseCalendar supplied.
    EXPECT_EQ(OnFile(state, {QStringLiteral("SELECT group_concat(c.account || ' ' || c.url || ' ' || e.href, ';') FROM "
                                            "(SELECT * FROM events ORDER BY href) AS e JOIN calendars AS c ON c.id = e.calendar")}),
              QStringList{QStringLiteral("ann@127.0.0.1:5232 http://127.0.0.1:5232/ann/cal/ /ann/cal/a.ics;"
                                         "ann@127.0.0.1:5232 http://127.0.0.1:5232/ann/cal/ /ann/cal/b.ics;"
                                         "bob@127.0.0.1:5232 http://127.0.0.1:5232/bob/cal/ /bob/cal/c.ics")});
    // One row with the value 1 shows that the old link survived and was given a calendar.
    EXPECT_EQ(OnFile(state, {QStringLiteral("SELECT calendar FROM links")}), QStringList{QStringLiteral("1")});

    // Opened again: nothing more to do, nothing changed.
    {
        CAddRst store(db.Path());
        SyncState sync(store, state);
        // No calendar is chosen in this session, so the count spans both: a.ics and b.ics of ann
        // plus c.ics of bob.
        EXPECT_EQ(sync.Events().size(), 3);
    }
}

TEST(SyncState, ANewFileStartsAtTheLatestVersion)
{
    ItemDatabase db;
    CAddRst(db.Path()).AllItems();
    {
        CAddRst store(db.Path());
        SyncState sync(store, SyncState::PathBeside(db.Path()));
        EXPECT_TRUE(sync.Events().isEmpty());
    }
    EXPECT_EQ(OnFile(SyncState::PathBeside(db.Path()), {QStringLiteral("PRAGMA user_version")}),
              QStringList{QString::number(SyncState::SchemaVersion())});
}
// Another tool set a version below zero: taken as no version, never a step outside the list.
TEST(SyncState, AVersionBelowZeroIsTakenAsNone)
{
    for (const QString& version : {QStringLiteral("-1"), QStringLiteral("-16777216")}) {
        // Made inside the loop so that each version starts in a fresh temporary folder, without
        // the state file of the previous round.
        ItemDatabase db;
        CAddRst(db.Path()).AllItems();
        const QString state = SyncState::PathBeside(db.Path());
        // Creates the state file before SyncState opens it, with a negative version and no tables.
        OnFile(state, {QStringLiteral("PRAGMA user_version = ") + version});
        {
            CAddRst store(db.Path());
            SyncState sync(store, state);
            EXPECT_TRUE(sync.Events().isEmpty());
        }
        EXPECT_EQ(OnFile(state, {QStringLiteral("PRAGMA user_version")}), QStringList{QString::number(SyncState::SchemaVersion())});
    }
}
} // namespace
