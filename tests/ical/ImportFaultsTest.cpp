// Faults real calendars showed in the import's bookkeeping: each import of an unchanged file
// must change nothing, whatever the file's shape. The suite runs with TZ=Europe/Berlin.
#include "ical/ICalTransfer.h"
#include "reminders/TransferText.h"
#include "store/CAddRst.h"
#include "store/ItemRetire.h"

#include "support/ItemDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
QByteArray Calendar(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

QString Put(ItemDatabase& db, const QByteArray& text)
{
    const QString path = db.dir.filePath(QStringLiteral("in.ics"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
}

QStringList Rows(ItemDatabase& db)
{
    return db.Sql(QStringLiteral("SELECT date || ' ' || time || ' ' || title FROM addtable ORDER BY rowid"));
}
} // namespace

// Google's all-day series with a RECURRENCE-ID in UTC, an Exchange override: one UID gives
// the same item twice. Imported again unchanged, nothing is replaced and nothing comes back.
TEST(ImportFaults, OneUidGivingTheSameItemTwiceIsUnchangedOnTheNextImport)
{
    ItemDatabase db;
    const QByteArray twice = "BEGIN:VEVENT\r\nUID:same@x\r\nDTSTART:20300110T080000\r\nSUMMARY:Bins\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nUID:same@x\r\nDTSTART:20300110T080000\r\nSUMMARY:Bins\r\nEND:VEVENT\r\n";
    const QString path = Put(db, Calendar(twice));
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    ASSERT_TRUE(ImportICalendarFile(path, db.Path(), now).ok);
    const QStringList first = Rows(db);
    EXPECT_EQ(first, QStringList{QStringLiteral("1-10-2030 08:00 Bins")});
    const TransferOutcome again = ImportICalendarFile(path, db.Path(), now.addSecs(60));
    EXPECT_EQ(TransferText(again), QStringLiteral("Imported 0 reminders, skipped 2 (already there)."));
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT rowid FROM addtable")), QStringList{QStringLiteral("1")});
}

// An event whose alarm has passed reminds at the next minute, once: after that reminder was
// shown, a daily import of the unchanged file does not bring it back.
TEST(ImportFaults, ALateReminderShownIsNotAddedAgainByTheNextImport)
{
    ItemDatabase db;
    const QString path = Put(db, Calendar("BEGIN:VEVENT\r\nUID:late@x\r\nDTSTART:20300103T090000\r\nSUMMARY:Flight\r\n"
                                          "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P3D\r\nEND:VALARM\r\nEND:VEVENT\r\n"));
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    ASSERT_TRUE(ImportICalendarFile(path, db.Path(), now).ok);
    ASSERT_EQ(Rows(db), QStringList{QStringLiteral("1-1-2030 12:01 Flight")});
    {
        CAddRst store(db.Path());
        ASSERT_TRUE(RetireItem(store, store.AllItems().front(), now.addSecs(60)));
    }
    const TransferOutcome again = ImportICalendarFile(path, db.Path(), now.addDays(1));
    EXPECT_TRUE(again.ok) << TransferText(again).toStdString();
    EXPECT_EQ(Rows(db), QStringList());
}

// Details the store cut at 254 bytes may end in a space, which iCalendar readers drop: the
// program's own export imported into the same calendar adds nothing.
TEST(ImportFaults, DetailsEndingInASpaceDoNotDoubleAnItem)
{
    ItemDatabase db;
    {
        CAddRst store(db.Path());
        store.Append({QStringLiteral("1-10-2030"), QStringLiteral("08:00"), QStringLiteral("Title "),
                      QString(253, QLatin1Char('x')) + QLatin1Char(' '), {}, {}});
    }
    const QString exported = db.dir.filePath(QStringLiteral("out.ics"));
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    ASSERT_TRUE(ExportICalendarFile(exported, db.Path(), now).ok);
    const TransferOutcome back = ImportICalendarFile(exported, db.Path(), now);
    EXPECT_EQ(TransferText(back), QStringLiteral("Imported 0 reminders, skipped 1 (already there)."));
    EXPECT_EQ(Rows(db).size(), 1);
}

// A calendar.sync that is no database stops the import: the message says that file is
// damaged and what to do, and the items stay as they were.
TEST(ImportFaults, ADamagedSyncFileIsNamedInTheMessage)
{
    ItemDatabase db;
    {
        QFile sync(db.dir.filePath(QStringLiteral("calendar.sync")));
        ASSERT_TRUE(sync.open(QIODevice::WriteOnly));
        sync.write(QByteArray(4096, 'Z'));
    }
    const QString path = Put(db, Calendar("BEGIN:VEVENT\r\nUID:a@x\r\nDTSTART:20300110T080000\r\nSUMMARY:A\r\nEND:VEVENT\r\n"));
    const TransferOutcome outcome = ImportICalendarFile(path, db.Path(), QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(TransferText(outcome).contains(QLatin1String("calendar.sync"))) << TransferText(outcome).toStdString();
    EXPECT_TRUE(TransferText(outcome).contains(QLatin1String("damaged"))) << TransferText(outcome).toStdString();
    EXPECT_EQ(Rows(db), QStringList());
}

// A calendar.sync of another layout refuses the import, and is left as it was: no tables or
// indexes of this program's are added to it.
TEST(ImportFaults, ARefusedImportAddsNothingToASyncFileOfAnotherLayout)
{
    ItemDatabase db;
    const QString syncPath = db.dir.filePath(QStringLiteral("calendar.sync"));
    const auto tables = [&] {
        QStringList names;
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-layout"));
            other.setDatabaseName(syncPath);
            EXPECT_TRUE(other.open());
            QSqlQuery query(other);
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")));
            while (query.next())
                names << query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other-layout"));
        return names;
    };
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-layout"));
        other.setDatabaseName(syncPath);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE links (x)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-layout"));
    const QString path = Put(db, Calendar("BEGIN:VEVENT\r\nUID:a@x\r\nDTSTART:20300110T080000\r\nSUMMARY:A\r\nEND:VEVENT\r\n"));
    const TransferOutcome outcome = ImportICalendarFile(path, db.Path(), QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(tables(), QStringList{QStringLiteral("links")});
}
