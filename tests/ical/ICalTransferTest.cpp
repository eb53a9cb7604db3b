// Import and export against real item files. The suite runs with TZ=Europe/Berlin.
#include "store/CAddRst.h"
#include "ical/ICalExport.h"
#include "ical/ICalImport.h"
#include "ical/ICalTransfer.h"
#include "ical/ICalZones.h"
#include "store/Item.h"
#include "store/SyncState.h"
#include "reminders/TransferText.h"

#include "support/ItemDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <chrono>
#include <future>
#include <thread>

namespace {
// Noon in Berlin, which is 11:00 UTC in January. Imports count one-off reminders before this
// minute as past, and exports stamp their events with it, so no result depends on the day the
// suite runs.
const QDateTime kNow(QDate(2030, 1, 10), QTime(12, 0));

QString Fixture(const char* name)
{
    return QStringLiteral(TIDEWELL_ICS_DIR "/") + QLatin1String(name);
}

// Every row as "date|time|title|matter|wave|prepare", in the table's order.
QStringList Rows(ItemDatabase& db)
{
    // In SQLite, joining text with NULL gives NULL, so without ifnull one unset column would blank
    // out the whole row. Ordering by rowid makes the lists show replacements too: a replaced
    // reminder leaves its old place and turns up at the end.
    return db.Sql(QStringLiteral("SELECT ifnull(date, '') || '|' || ifnull(time, '') || '|' || ifnull(title, '') "
                                 "|| '|' || ifnull(matter, '') || '|' || ifnull(wave, '') || '|' || "
                                 "ifnull(prepare, '') FROM addtable ORDER BY rowid"));
}

// Items typed in by hand are imitated by going through the store class; an import knows nothing of
// such a row but its values.
void Append(ItemDatabase& db, const std::vector<Item>& rows)
{
    CAddRst rs(db.Path());
    for (const Item& row : rows)
        rs.Append(row);
}

// Opening with WriteOnly empties an existing file, so a test can reuse one name for each version
// of a calendar. The QFile closes when the function returns, so the bytes are on disk before an
// import opens the path.
QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Opened without the Text flag, so line ends stay as written; callers look for "\r\n" in the
// result.
QByteArray Read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Columns left out arrive as empty or null strings, a difference that Rows evens out with ifnull.
// Dates, times and repeats go through Latin-1, so only titles, matter and sound paths may hold
// other characters.
Item Row(const char* date, const char* time, const QString& title, const QString& matter = {},
            const QString& wave = {}, const char* prepare = "")
{
    return {QLatin1String(date), QLatin1String(time), title, matter, wave, QLatin1String(prepare)};
}

// All eight lie after kNow, so a round trip skips none as past. Between them they hold text that
// iCalendar must escape (semicolon, comma, line break), a character outside the 16-bit range, an
// item without a title, and repeats whose day is missing in some months: "monthly 31" stands on 28
// February, "yearly 2-29" on the 28th of a year without a 29th.
const std::vector<Item> kItems{
    Row("3-15-2030", "08:05", QStringLiteral("Dentist"),
        QStringLiteral("Bring the card; 2nd floor, room 4\nAsk about the bill"),
        QStringLiteral("/home/ann/sounds/bell ring.wav")),
    Row("12-31-2030", "23:59", QStringLiteral("Année finie \U0001F386"), QStringLiteral("Détails: ünïcödé"), {}, "daily"),
    Row("1-14-2030", "00:00", {}, {}, {}, "weekly"),
    Row("2-28-2031", "09:00", QStringLiteral("Rent"), {}, {}, "monthly 31"),
    Row("1-31-2030", "10:00", QStringLiteral("Month end"), {}, {}, "monthly"),
    Row("2-28-2031", "07:30", QStringLiteral("Leap birthday"), {}, {}, "yearly 2-29"),
    Row("2-29-2032", "10:00", QStringLiteral("Leap day"), {}, {}, "yearly"),
    Row("6-1-2030", "12:00", QStringLiteral("Summer"), {}, {}, "yearly"),
};
// One event with an alarm at its start, a floating local time ("20300301T090000").
QByteArray Event(const char* uid, const char* start, const char* summary, const char* rule = nullptr)
{
    QByteArray event = QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:20300101T000000Z\r\nDTSTART:" + start +
                       "\r\nSUMMARY:" + summary + "\r\n";
    // Without a rule the event happens once, and its item has an empty prepare.
    if (rule)
        event += QByteArray("RRULE:") + rule + "\r\n";
    // The trigger is zero, so the reminder's minute is the start itself: 20300301T090000 becomes
    // 3-1-2030 09:00.
    return event + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\n";
}

QByteArray Calendar(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n" + events + "END:VCALENDAR\r\n";
}
} // namespace

TEST(ICalTransfer, ImportAppendsOnceAndTellsWhatItSkipped)
{
    ItemDatabase db;
    // The same day, time and title as one reminder in the file. It is the one counted as already
    // there, so the table ends with 1 + 8 = 9 rows.
    Append(db, {Row("3-13-2030", "09:30", QStringLiteral("Half an hour before"))}); // typed in by hand
    const TransferOutcome first = ImportICalendarFile(Fixture("alarms.ics"), db.Path(), kNow);
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(TransferText(first), QStringLiteral("Imported 8 reminders, skipped 1 (past), 1 (already there), "
                                            "2 (cancelled or done), 2 (no date). They are in %1.")
                                 .arg(db.Path()));
    const QStringList rows = Rows(db);
    EXPECT_EQ(rows.size(), 9);
    EXPECT_TRUE(rows.contains(QStringLiteral("3-13-2030|09:45|Bell|Ring, then go|/home/ann/My Bell.wav|")));

    // The 8 just imported and the one typed by hand now all count as already there, which makes 9;
    // the other counts stay as they were.
    const TransferOutcome again = ImportICalendarFile(Fixture("alarms.ics"), db.Path(), kNow);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(TransferText(again), QStringLiteral("Imported 0 reminders, skipped 1 (past), 9 (already there), "
                                            "2 (cancelled or done), 2 (no date)."));
    EXPECT_EQ(Rows(db), rows);
}

// An event is known by its UID: imported again after a change, it replaces the reminder its
// earlier version made, and only that one.
TEST(ICalTransfer, AReimportedChangedEventReplacesItsEarlierReminder)
{
    // The stages below share one store and build on each other: each import is judged by what the
    // ones before it recorded, so they can't be reordered or run alone.
    ItemDatabase db;
    QTemporaryDir dir;
    // Every version is written to the same cal.ics, and the outcome's text is handed back for the
    // caller to check the counts.
    const auto import = [&](const QByteArray& events) {
        const TransferOutcome outcome = ImportICalendarFile(Write(dir, "cal.ics", Calendar(events)), db.Path(), kNow);
        EXPECT_TRUE(outcome.ok) << TransferText(outcome).toStdString();
        return TransferText(outcome);
    };
    const QByteArray pills = Event("pills@x", "20300301T080000", "Pills", "FREQ=DAILY");
    const QByteArray lunch = Event("lunch@x", "20300301T120000", "Lunch");
    import(Event("standup@x", "20300301T090000", "Standup") + lunch + pills);
    EXPECT_EQ(Rows(db), (QStringList{QStringLiteral("3-1-2030|09:00|Standup|||"), QStringLiteral("3-1-2030|12:00|Lunch|||"),
                                     QStringLiteral("3-1-2030|08:00|Pills|||daily")}));

    // The repeat has moved on since: as imported, it is unchanged.
    db.Sql(QStringLiteral("UPDATE addtable SET date = '3-2-2030' WHERE title = 'Pills'"));
    // The row now says 3-2 while the file still gives 3-1. The import has to compare the event
    // with what it imported earlier, not with the row, or it would set the repeat back by a day.
    EXPECT_TRUE(import(Event("standup@x", "20300301T090000", "Standup") + lunch + pills)
                    .startsWith(QLatin1String("Imported 0 reminders, skipped 3 (already there).")));

    // Only the start of Standup differs, 09:00 against 09:30, so one reminder is imported and the
    // other two are skipped. Its old row goes and the new one is added last, with Pills still on
    // 3-2.
    const QString moved = import(Event("standup@x", "20300301T093000", "Standup") + lunch + pills);
    EXPECT_TRUE(moved.startsWith(QLatin1String("Imported 1 reminder, skipped 2 (already there). 1 event imported "
                                               "before had changed: its earlier reminder was replaced.")))
        << moved.toStdString();
    EXPECT_EQ(Rows(db), (QStringList{QStringLiteral("3-1-2030|12:00|Lunch|||"), QStringLiteral("3-2-2030|08:00|Pills|||daily"),
                                     QStringLiteral("3-1-2030|09:30|Standup|||")}));

    // Its reminder is shown, and an item typed in by hand gets its row id: that item is not
    // the event's, and stays whatever the next import brings.
    db.Sql(QStringLiteral("DELETE FROM addtable WHERE title = 'Standup'"));
    // The rows had ids 1 to 3, and the replaced Standup got 4. With that row deleted, the highest
    // id left is 3, so SQLite gives 4 again, this time to Call Ann. A remembered row id alone
    // therefore doesn't prove that a row is the event's.
    Append(db, {Row("3-1-2030", "09:30", QStringLiteral("Call Ann"))});
    // The unchanged event does not bring back a reminder that has already been shown. This file
    // holds Standup alone, yet Lunch and Pills stay: an event that is absent from a file is not
    // taken as cancelled.
    EXPECT_TRUE(import(Event("standup@x", "20300301T093000", "Standup"))
                    .startsWith(QLatin1String("Imported 0 reminders, skipped 1 (already there).")));
    // The full stop right after "reminder" matters: nothing is reported as replaced, since the
    // event's earlier row is gone and Call Ann must not be taken for it.
    EXPECT_TRUE(import(Event("standup@x", "20300301T110000", "Standup")).startsWith(QLatin1String("Imported 1 reminder.")));
    EXPECT_EQ(Rows(db), (QStringList{QStringLiteral("3-1-2030|12:00|Lunch|||"), QStringLiteral("3-2-2030|08:00|Pills|||daily"),
                                     QStringLiteral("3-1-2030|09:30|Call Ann|||"),
                                     QStringLiteral("3-1-2030|11:00|Standup|||")}));

    // A daily event imported two days ago whose reminders the calendar, not running since,
    // has not shown: imported again, it leaves the missed one to be shown.
    const QByteArray walk = Calendar(Event("walk@x", "20300101T070000", "Walk", "FREQ=DAILY"));
    // At noon on 8 January that day's 07:00 is past, so the first import stores 1-9 07:00. Read
    // afresh at noon on the 10th, the event would give 1-11, and the reminder of the 9th would be
    // lost if the import moved the row.
    const QString walkFile = Write(dir, "walk.ics", walk);
    EXPECT_TRUE(ImportICalendarFile(walkFile, db.Path(), kNow.addDays(-2)).ok);
    EXPECT_TRUE(TransferText(ImportICalendarFile(walkFile, db.Path(), kNow)).startsWith(
        QLatin1String("Imported 0 reminders, skipped 1 (already there).")));
    EXPECT_TRUE(Rows(db).contains(QStringLiteral("1-9-2030|07:00|Walk|||daily")));

    // Cancelled, it takes its reminder with it; taken up again, it comes back.
    const QByteArray standup = Event("standup@x", "20300301T110000", "Standup");
    // The replace works on a copy, because QByteArray::replace changes its object and standup is
    // imported again as it was.
    const QString cancelled = import(QByteArray(standup).replace("SUMMARY:", "STATUS:CANCELLED\r\nSUMMARY:"));
    EXPECT_TRUE(cancelled.endsWith(QLatin1String("1 event imported before is cancelled or done now: its reminder was "
                                                 "removed.")))
        << cancelled.toStdString();
    EXPECT_FALSE(Rows(db).contains(QStringLiteral("3-1-2030|11:00|Standup|||")));
    // The event is word for word the one imported before its cancellation, but it is not skipped
    // as already there. A reminder removed by a cancellation can come back, unlike one that was
    // shown and deleted.
    EXPECT_TRUE(import(standup).startsWith(QLatin1String("Imported 1 reminder.")));
    EXPECT_TRUE(Rows(db).contains(QStringLiteral("3-1-2030|11:00|Standup|||")));
}

// An event the synced calendar has comes from there, not from a file; an item imported before
// UIDs were kept is the event's from its next import on.
TEST(ICalTransfer, AnImportLeavesTheSyncedCalendarsEventsAndTakesOverOlderImports)
{
    ItemDatabase db;
    QTemporaryDir dir;
    // This row has no UID recorded for it, just as an item from an older import has none.
    Append(db, {Row("3-2-2030", "08:00", QStringLiteral("Review"))});
    {
        // The block ends the store and the sync state before the imports below open the same item
        // file for themselves.
        CAddRst store(db.Path());
        SyncState state(store, SyncState::PathBeside(db.Path()));
        // Trip is known to the sync state but has no row in the table, so an import can recognise
        // it by its UID alone.
        state.PutEvent({QStringLiteral("/cal/trip.ics"), QStringLiteral("trip@x"), QStringLiteral("\"1\""), {}});
        // The synced event's item, and a copy of that event in another calendar's file.
        Item hike = Row("3-6-2030", "07:00", QStringLiteral("Hike"));
        // Append returns the id of the new row, and the link needs it to tie the synced event to
        // this very item.
        hike.rowId = store.Append(hike);
        state.Link(QStringLiteral("/cal/hike.ics"), hike);
    }
    const auto import = [&](const QByteArray& events) {
        return TransferText(ImportICalendarFile(Write(dir, "cal.ics", Calendar(events)), db.Path(), kNow));
    };
    const QByteArray trip = Event("trip@x", "20300305T070000", "Trip");
    // Two different reasons give the count of 2: Review equals the row typed above, and Trip has a
    // synced UID. This import also ties review@x to that row, which the next one relies on.
    EXPECT_TRUE(import(Event("review@x", "20300302T080000", "Review") + trip)
                    .startsWith(QLatin1String("Imported 0 reminders, skipped 2 (already there).")));
    // Now that the row is known as the event's, the change from 08:00 to 08:15 replaces it instead
    // of adding a second Review.
    EXPECT_TRUE(import(Event("review@x", "20300302T081500", "Review") + trip)
                    .startsWith(QLatin1String("Imported 1 reminder, skipped 1 (already there). 1 event imported before "
                                              "had changed")));
    EXPECT_EQ(Rows(db), (QStringList{QStringLiteral("3-6-2030|07:00|Hike|||"), QStringLiteral("3-2-2030|08:15|Review|||")}));

    // The copy changes: the synced event's item is not the copy's to replace.
    EXPECT_TRUE(import(Event("hike@other", "20300306T070000", "Hike"))
                    .startsWith(QLatin1String("Imported 0 reminders, skipped 1 (already there).")));
    // The copy matched the synced item by its values only. Its change to 07:30 adds a reminder of
    // its own, and the 07:00 row stays for the sync to manage.
    EXPECT_TRUE(import(Event("hike@other", "20300306T073000", "Hike")).startsWith(QLatin1String("Imported 1 reminder.")));
    EXPECT_TRUE(Rows(db).contains(QStringLiteral("3-6-2030|07:00|Hike|||")));
}

TEST(ICalTransfer, ABadFileOrAStoreFailureChangesNothing)
{
    ItemDatabase db;
    QTemporaryDir dir;
    Append(db, {Row("1-1-2030", "10:00", QStringLiteral("kept"))});
    const QStringList before = Rows(db);
    // The bad files are made from one that imports well, so each has a single fault. The cut of 20
    // bytes is longer than a closing END:VCALENDAR line, which takes 15. In the Latin-1 file, 0xEF
    // would open a three-byte UTF-8 sequence, but the letter n follows it.
    const QByteArray good = Read(Fixture("alarms.ics"));
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {Write(dir, "empty.ics", {}), "The file is empty."},
        {Write(dir, "cut.ics", good.left(good.size() - 20)), "cut short"},
        {Write(dir, "latin1.ics", QByteArray(good).replace("Ring", "R\xefng")), "not valid UTF-8"},
        {dir.filePath(QStringLiteral("missing.ics")), "there is no such file"},
        {dir.path(), "it is not a file"},
    };
    for (const auto& c : cases) {
        const TransferOutcome outcome = ImportICalendarFile(c.path, db.Path(), kNow);
        EXPECT_FALSE(outcome.ok) << c.reason;
        EXPECT_TRUE(TransferText(outcome).contains(QLatin1String(c.reason))) << TransferText(outcome).toStdString();
        EXPECT_TRUE(TransferText(outcome).contains(QLatin1String("Nothing was imported"))) << TransferText(outcome).toStdString();
        EXPECT_EQ(Rows(db), before) << c.reason;
    }

    // The sixth item of the file is refused by the store (its index cannot be computed for it;
    // the store fires no triggers): the five before it go too.
    db.Sql(QStringLiteral("CREATE INDEX no_bells ON addtable "
                          "(abs(CASE WHEN title = 'Bell' THEN -9223372036854775807 - 1 ELSE 0 END))"));
    // SQLite evaluates the index for each inserted row. For Bell it takes abs of the smallest
    // 64-bit integer, which has no positive counterpart and raises "integer overflow"; other
    // titles give 0, so the index could be built over the row already there. The smallest value is
    // written as a subtraction because its digits alone would be read as a floating-point number.
    db.CloseSide();
    const TransferOutcome refused = ImportICalendarFile(Fixture("alarms.ics"), db.Path(), kNow);
    EXPECT_FALSE(refused.ok);
    const QString told = TransferText(refused);
    EXPECT_TRUE(told.contains(QLatin1String("integer overflow"))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QLatin1String("Nothing was imported."))) << told.toStdString();
    // The row typed in before the import is still there and nothing else is, so the whole import
    // is one transaction.
    EXPECT_EQ(Rows(db), before);
}

// The calendar may be writing while a script imports: the import waits for the other
// program's short lock instead of failing.
TEST(ICalTransfer, AnImportWaitsOutAnotherProgramsShortLock)
{
    ItemDatabase db;
    Append(db, {Row("1-1-2030", "10:00", QStringLiteral("kept"))});
    // Lets this thread wait until the other one really holds the lock; without it the import might
    // finish first and meet no lock at all.
    std::promise<void> locked;
    std::thread other([&] {
        {
            // A Qt database connection may only be used in the thread that made it, so it is
            // opened here. The inner block destroys side and query before removeDatabase, which
            // must not run while they still refer to the connection.
            QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            side.setDatabaseName(db.Path());
            side.open();
            QSqlQuery query(side);
            // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
            // first write.
            query.exec(QStringLiteral("BEGIN IMMEDIATE"));
            query.exec(QStringLiteral("INSERT INTO addtable (date, time, title) VALUES ('1-2-2030', '10:00', 'theirs')"));
            locked.set_value();
            // The lock is held for half a second after the signal, which has to stay shorter than
            // the time the store is willing to wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            query.exec(QStringLiteral("COMMIT"));
            side.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    });
    locked.get_future().wait();
    const TransferOutcome outcome = ImportICalendarFile(Fixture("zones.ics"), db.Path(), kNow);
    // Joined before the checks: destroying a thread that is still joinable ends the program.
    other.join();
    EXPECT_TRUE(outcome.ok) << TransferText(outcome).toStdString();
    EXPECT_EQ(Rows(db).size(), 9); // theirs, ours and the file's seven
}

TEST(ICalTransfer, ExportThenImportIntoAnEmptyStoreGivesTheSameItems)
{
    ItemDatabase source;
    std::vector<Item> items = kItems;
    // The month 13 and the time "7:5", which lacks its leading zeros, are the two left out. They
    // are added at the end so that the first eight rows of the source can be compared with the
    // target.
    items.push_back(Row("13-1-2030", "10:00", QStringLiteral("no such month")));
    items.push_back(Row("1-20-2030", "7:5", QStringLiteral("typed time")));
    Append(source, items);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ics"));
    const TransferOutcome exported = ExportICalendarFile(path, source.Path(), kNow);
    EXPECT_TRUE(exported.ok);
    EXPECT_EQ(TransferText(exported),
              QStringLiteral("Exported 8 reminders to %1. Left out 2 items whose day or time is not valid.").arg(path));

    ItemDatabase target;
    const TransferOutcome imported = ImportICalendarFile(path, target.Path(), kNow);
    EXPECT_TRUE(imported.ok);
    EXPECT_EQ(TransferText(imported), QStringLiteral("Imported 8 reminders. They are in %1.").arg(target.Path()));
    EXPECT_EQ(Rows(target), Rows(source).mid(0, static_cast<qsizetype>(kItems.size())));
}

// What the export writes comes back as it was: a series' end (as UNTIL, the end of its last
// day), and a time in the hour the clock skips in spring, which an item may hold.
TEST(ICalTransfer, ARoundTripKeepsSeriesEndsAndTimesTheClockSkips)
{
    ItemDatabase source;
    // On 31 March 2030 Berlin's clocks go from 02:00 straight to 03:00, so 02:30 does not exist
    // that day. The weekly item checks the same start within a series.
    Append(source, {Row("3-31-2030", "02:30", QStringLiteral("In the hour skipped")),
                    Row("3-31-2030", "02:30", QStringLiteral("Weekly in the hour skipped"), {}, {}, "weekly"),
                    Row("1-14-2030", "09:00", QStringLiteral("Weekly until March"), {}, {}, "weekly until 3-4-2030"),
                    Row("1-31-2030", "10:00", QStringLiteral("Month end until May"), {}, {}, "monthly until 5-31-2030"),
                    Row("2-28-2030", "10:00", QStringLiteral("Rent until May"), {}, {}, "monthly 31 until 5-31-2030")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ics"));
    ASSERT_TRUE(ExportICalendarFile(path, source.Path(), kNow).ok);
    const QByteArray text = Read(path);
    // The last day ends at 23:59:59 in Berlin, still an hour ahead of UTC on 4 March, hence
    // 22:59:59Z.
    EXPECT_TRUE(text.contains("RRULE:FREQ=WEEKLY;UNTIL=20300304T225959Z\r\n")) << text.toStdString();

    ItemDatabase target;
    const TransferOutcome imported = ImportICalendarFile(path, target.Path(), kNow);
    EXPECT_EQ(TransferText(imported), QStringLiteral("Imported 5 reminders. They are in %1.").arg(target.Path()));
    // Joined into one string, so that a failure shows both tables in full.
    EXPECT_EQ(Rows(target).join(QLatin1Char('\n')).toStdString(), Rows(source).join(QLatin1Char('\n')).toStdString());
}

// The export makes no file that an import would refuse: as many events as an import reads
// make a file it reads, one more is refused and nothing is written.
TEST(ICalTransfer, TheExportWritesNoMoreThanAnImportReads)
{
    std::vector<Item> items;
    for (int i = 0; i < kMaxImportEvents; ++i)
        items.push_back(Row("3-1-2030", "10:00", QStringLiteral("Item %1").arg(i)));
    const ICalWriting all = WriteICalendar(items, kNow, "Europe/Berlin");
    ASSERT_EQ(ICalProblemText(all.problem), QString());
    // The count allowed is inclusive: the file with exactly kMaxImportEvents events must read back
    // whole.
    const ICalReading read = ReadICalendar(all.text, kNow, BuiltinZone("Europe/Berlin"));
    EXPECT_EQ(ICalProblemText(read.problem), QString());
    EXPECT_EQ(read.items.size(), items.size());

    items.push_back(Row("3-1-2030", "10:00", QStringLiteral("One more")));
    const ICalWriting tooMany = WriteICalendar(items, kNow, "Europe/Berlin");
    EXPECT_TRUE(ICalProblemText(tooMany.problem).contains(QLatin1String("There are 20001 reminders; Tidewell writes at most 20000")))
        << ICalProblemText(tooMany.problem).toStdString();
    // A refused export carries no text, so a caller has no partial calendar to write.
    EXPECT_TRUE(tooMany.text.isEmpty());
    // Long sound paths make a file larger than an import reads.
    const QString longPath = QLatin1Char('/') + QString(4 * 1024 * 1024, QLatin1Char('s')) + QStringLiteral(".wav");
    // Nine paths of 4 MiB make 36 MiB, over the limit of 32, while nine events are far below the
    // limit on their number. So it is the size that is refused here.
    const ICalWriting tooLarge =
        WriteICalendar(std::vector<Item>(9, Row("3-1-2030", "10:00", QStringLiteral("loud"), {}, longPath)), kNow,
                       "Europe/Berlin");
    EXPECT_TRUE(ICalProblemText(tooLarge.problem).contains(QLatin1String("larger than 32 MB"))) << ICalProblemText(tooLarge.problem).toStdString();

    ItemDatabase db;
    Append(db, {Row("3-1-2030", "10:00", QStringLiteral("first"))});
    db.Sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                          "INSERT INTO addtable (date, time, title) SELECT '3-1-2030', '10:00', 'Item ' || i FROM n"));
    // The first item and the 20000 generated ones make 20001, one too many. The store's own Append
    // came first because the plain INSERT needs the table to exist.
    db.CloseSide();
    const QString out = db.dir.filePath(QStringLiteral("out.ics"));
    const TransferOutcome refused = ExportICalendarFile(out, db.Path(), kNow);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(TransferText(refused).endsWith(QStringLiteral("Nothing was exported to %1.").arg(out)))
        << TransferText(refused).toStdString();
    // The refusal comes before the target is created, so not even an empty file is left.
    EXPECT_FALSE(QFile::exists(out));
}

// An import may run on a thread of its own (the calendar's dialog stays responsive meanwhile):
// it makes its own connection there, while this thread holds one to the same file.
TEST(ICalTransfer, AnImportRunsOnAnotherThread)
{
    ItemDatabase db;
    Append(db, {Row("1-1-2030", "10:00", QStringLiteral("kept"))});
    CAddRst mine(db.Path());
    // Held open until the import has ended, so that two connections from two threads are on the
    // file together.
    mine.Open();
    TransferOutcome outcome;
    std::thread worker([&] { outcome = ImportICalendarFile(Fixture("zones.ics"), db.Path(), kNow); });
    // The join also makes it safe to read outcome here, which the worker wrote without a lock.
    worker.join();
    EXPECT_TRUE(outcome.ok) << TransferText(outcome).toStdString();
    mine.Close();
    EXPECT_EQ(Rows(db).size(), 8);
}

TEST(ICalTransfer, ExportNamesTheSystemZoneAndKeepsUidsStable)
{
    std::vector<Item> items = kItems;
    // The UID can't rest on the values alone, or these two events would share one and an import
    // would take them for a single event.
    items.push_back(items.front()); // the same values twice
    const QByteArray text = WriteICalendar(items, kNow, "Europe/Berlin").text;
    // The same items and the same now must give the same bytes. Random UIDs would differ here, and
    // a later import could no longer recognise its events.
    EXPECT_EQ(WriteICalendar(items, kNow, "Europe/Berlin").text, text);
    // The rule for "monthly 31" names the days 28 to 31 and picks the last that exists, so
    // February gives the 28th and April the 30th. The yearly rule does the same with 28 and 29
    // February. The stamp is kNow in UTC, 11:00.
    for (const char* line : {"BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n", "DTSTART;TZID=Europe/Berlin:20300315T080500\r\n",
                             "ACTION:AUDIO\r\nTRIGGER:PT0S\r\nATTACH:file:///home/ann/sounds/bell%20ring.wav\r\n",
                             "ACTION:DISPLAY\r\nTRIGGER:PT0S\r\n", "RRULE:FREQ=DAILY\r\n",
                             "RRULE:FREQ=MONTHLY;BYMONTHDAY=28,29,30,31;BYSETPOS=-1\r\n",
                             "RRULE:FREQ=YEARLY;BYMONTHDAY=28,29;BYMONTH=2;BYSETPOS=-1\r\n", "DTSTAMP:20300110T110000Z\r\n"})
        EXPECT_TRUE(text.contains(line)) << line;
    QSet<QString> uids;
    for (const auto& match : QRegularExpression(QStringLiteral("\nUID:([^\r]+)")).globalMatch(QString::fromUtf8(text)))
        uids.insert(match.captured(1));
    // The set drops repeated values, so its size equals the number of items only if each event has
    // its own UID.
    EXPECT_EQ(uids.size(), static_cast<qsizetype>(items.size()));

    // A zone libical doesn't know gives floating local times; UTC gives UTC times.
    const QByteArray floating = WriteICalendar(kItems, kNow, "CET-1CEST,M3.5.0,M10.5.0/3").text;
    // No TZID and no Z: the time is written as the item holds it, for the reader to take in its
    // own zone.
    EXPECT_TRUE(floating.contains("DTSTART:20300315T080500\r\n"));
    EXPECT_FALSE(floating.contains("VTIMEZONE"));
    EXPECT_TRUE(WriteICalendar(kItems, kNow, "Etc/UTC").text.contains("DTSTART:20300315T080500Z\r\n"));
}

TEST(ICalTransfer, AnExportThatCannotBeWrittenSaysSo)
{
    ItemDatabase db;
    Append(db, kItems);
    // The folder in the path does not exist, and the export has to report this instead of creating
    // it.
    const TransferOutcome outcome =
        ExportICalendarFile(db.dir.filePath(QStringLiteral("no such folder/out.ics")), db.Path(), kNow);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(TransferText(outcome).contains(QLatin1String("could not write"))) << TransferText(outcome).toStdString();
    EXPECT_TRUE(TransferText(outcome).endsWith(QLatin1String("Nothing was exported."))) << TransferText(outcome).toStdString();
}
