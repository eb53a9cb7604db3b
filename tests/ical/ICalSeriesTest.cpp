// The occurrence engine of imported series, and a series' way through the store: imported,
// moved on after each popup, exported as its calendar wrote it. The suite runs with
// TZ=Europe/Berlin.
#include "ical/ICalExport.h"
#include "reminders/TransferText.h"
#include "ical/ICalImport.h"
#include "ical/ICalTransfer.h"
#include "ical/ICalZones.h"
#include "store/CAddRst.h"
#include "store/ItemRetire.h"

#include <libical/ical.h>

#include "support/ItemDatabase.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
QDateTime At(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

QByteArray Calendar(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

QByteArray Event(const QByteArray& lines, const QByteArray& uid = "s@x")
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20300101T000000Z\r\nSUMMARY:Series\r\n" + lines + "END:VEVENT\r\n";
}

// The series an import keeps of a calendar of one repeating event.
QByteArray SeriesOf(const QByteArray& calendar, const QDateTime& now)
{
    const ICalReading reading = ReadICalendar(calendar, now, BuiltinZone("Europe/Berlin"));
    for (size_t i = 0; i < reading.items.size(); ++i)
        if (!reading.series[i].isEmpty())
            return reading.series[i];
    return {};
}

std::optional<QDateTime> Next(const QByteArray& series, const QDateTime& after)
{
    const SeriesNext next = NextSeriesReminder(series, after, BuiltinZone("Europe/Berlin"));
    EXPECT_TRUE(next.readable);
    return next.next;
}
} // namespace

// Each occurrence reminds at the minute its calendar means, in the event's own zone and with
// its alarm, its exclusions and moved occurrences, across either zone's clock changes.
TEST(ICalSeries, TheEngineRemindsAtTheMinuteTheCalendarMeans)
{
    const QByteArray early = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
    const struct {
        const char* name;
        QByteArray lines;
        QDateTime after;
        std::optional<QDateTime> next;
    } cases[] = {
        // 15:00 UTC: 16:00 in Berlin in winter, 17:00 from the end of March.
        {"UTC in winter", "DTSTART:20300102T150000Z\r\nRRULE:FREQ=WEEKLY\r\n", At(2030, 1, 2, 16, 0), At(2030, 1, 9, 16, 0)},
        {"UTC in summer", "DTSTART:20300102T150000Z\r\nRRULE:FREQ=WEEKLY\r\n", At(2030, 3, 28, 12, 0), At(2030, 4, 3, 17, 0)},
        // New York changes its clocks three weeks before Berlin does.
        {"New York before its change", "DTSTART;TZID=America/New_York:20300304T090000\r\nRRULE:FREQ=WEEKLY\r\n",
         At(2030, 3, 4, 12, 0), At(2030, 3, 4, 15, 0)},
        {"New York after its change", "DTSTART;TZID=America/New_York:20300304T090000\r\nRRULE:FREQ=WEEKLY\r\n",
         At(2030, 3, 4, 15, 0), At(2030, 3, 11, 14, 0)},
        {"New York after both changes", "DTSTART;TZID=America/New_York:20300304T090000\r\nRRULE:FREQ=WEEKLY\r\n",
         At(2030, 3, 31, 12, 0), At(2030, 4, 1, 15, 0)},
        // RFC 5545: a month without the 31st has no occurrence.
        {"monthly from the 31st", "DTSTART;TZID=Europe/Berlin:20300131T100000\r\nRRULE:FREQ=MONTHLY\r\n",
         At(2030, 1, 31, 10, 0), At(2030, 3, 31, 10, 0)},
        {"yearly from 29 February", "DTSTART;TZID=Europe/Berlin:20280229T100000\r\nRRULE:FREQ=YEARLY\r\n",
         At(2028, 2, 29, 10, 0), At(2032, 2, 29, 10, 0)},
        {"every other week on two days",
         "DTSTART;TZID=Europe/Berlin:20300101T090000\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH\r\n",
         At(2030, 1, 3, 10, 0), At(2030, 1, 15, 9, 0)},
        {"second Monday", "DTSTART;TZID=Europe/Berlin:20300114T090000\r\nRRULE:FREQ=MONTHLY;BYDAY=2MO\r\n",
         At(2030, 1, 14, 9, 0), At(2030, 2, 11, 9, 0)},
        {"last Friday", "DTSTART;TZID=Europe/Berlin:20300125T090000\r\nRRULE:FREQ=MONTHLY;BYDAY=-1FR\r\n",
         At(2030, 1, 25, 9, 0), At(2030, 2, 22, 9, 0)},
        {"a repeated month day", "DTSTART;TZID=Europe/Berlin:20300131T090000\r\n"
                                 "RRULE:FREQ=MONTHLY;BYMONTHDAY=29,29,30,31;BYSETPOS=-1\r\n",
         At(2030, 1, 31, 9, 0), At(2030, 3, 31, 9, 0)},
        {"an exclusion and a moved occurrence",
         "DTSTART;TZID=Europe/Berlin:20300101T080000\r\nRRULE:FREQ=DAILY\r\n"
         "EXDATE;TZID=Europe/Berlin:20300111T080000\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:s@x\r\nSUMMARY:Moved\r\n"
         "RECURRENCE-ID;TZID=Europe/Berlin:20300112T080000\r\nDTSTART;TZID=Europe/Berlin:20300112T120000\r\n",
         At(2030, 1, 10, 9, 0), At(2030, 1, 13, 8, 0)},
        {"an alarm before", "DTSTART;TZID=Europe/Berlin:20300101T080000\r\nRRULE:FREQ=DAILY\r\n" + early,
         At(2030, 1, 1, 7, 45), At(2030, 1, 2, 7, 45)},
        {"dates of its own", "DTSTART;TZID=Europe/Berlin:20300101T080000\r\nRDATE;TZID=Europe/Berlin:20300105T080000,"
                             "20300110T090000\r\n",
         At(2030, 1, 1, 8, 0), At(2030, 1, 5, 8, 0)},
        {"the last of its dates", "DTSTART;TZID=Europe/Berlin:20300101T080000\r\nRDATE;TZID=Europe/Berlin:20300105T080000,"
                                  "20300110T090000\r\n",
         At(2030, 1, 10, 9, 0), std::nullopt},
        {"a rule and a date", "DTSTART:20300101T070000Z\r\nRRULE:FREQ=WEEKLY\r\nRDATE:20300104T070000Z\r\n",
         At(2030, 1, 1, 9, 0), At(2030, 1, 4, 8, 0)},
        {"the end of a COUNT", "DTSTART;TZID=Europe/Berlin:20300101T080000\r\nRRULE:FREQ=DAILY;COUNT=3\r\n",
         At(2030, 1, 3, 8, 0), std::nullopt},
        {"an UNTIL after 2582", "DTSTART;TZID=Europe/Berlin:20300101T080000\r\nRRULE:FREQ=DAILY;UNTIL=30000101T000000Z\r\n",
         At(2030, 1, 3, 8, 0), At(2030, 1, 4, 8, 0)},
    };
    for (const auto& c : cases) {
        const QByteArray series = SeriesOf(Calendar(Event(c.lines)), At(2028, 1, 1, 0, 0));
        ASSERT_FALSE(series.isEmpty()) << c.name;
        EXPECT_EQ(Next(series, c.after), c.next) << c.name;
    }
}

// Rules whose BY parts no day meets are not handed to libical's expansion, which would search
// inside one step for minutes: such a rule has its start alone. Repeated BY values are
// dropped, so that the series still yields.
TEST(ICalSeries, RulesThatNeverMatchEndAtOnceAndRepeatedValuesStillYield)
{
    for (const char* freq : {"SECONDLY", "MINUTELY", "HOURLY", "DAILY", "WEEKLY", "MONTHLY", "YEARLY"}) {
        const QByteArray event = Event(QByteArray("DTSTART;TZID=Europe/Berlin:20300101T080000\r\nRRULE:FREQ=") + freq
                                       + ";BYMONTH=2;BYMONTHDAY=30\r\n");
        const ICalReading reading = ReadICalendar(Calendar(event), At(2029, 12, 31, 12, 0), BuiltinZone("Europe/Berlin"));
        ASSERT_EQ(reading.items.size(), 1u) << freq;
        EXPECT_EQ(reading.items[0].date, QStringLiteral("1-1-2030")) << freq;
        EXPECT_EQ(reading.items[0].prepare, QString()) << freq;
        const ICalReading after = ReadICalendar(Calendar(event), At(2030, 1, 2, 12, 0), BuiltinZone("Europe/Berlin"));
        EXPECT_TRUE(after.items.empty()) << freq;
        EXPECT_EQ(after.counts.past, 1) << freq;
    }
    // A position past the one instance a month gives (found by the fuzzer: 14 s in libical).
    const ICalReading pastTheSet = ReadICalendar(
        Calendar(Event("DTSTART;TZID=Europe/Berlin:20300228T090000\r\nRRULE:FREQ=MONTHLY;BYSETPOS=5\r\n")),
        At(2030, 2, 1, 12, 0), BuiltinZone("Europe/Berlin"));
    ASSERT_EQ(pastTheSet.items.size(), 1u);
    EXPECT_EQ(pastTheSet.items[0].date, QStringLiteral("2-28-2030"));
    EXPECT_EQ(pastTheSet.items[0].prepare, QString());
    // Positions past the most instances one period can give (the first found by the fuzzer:
    // 2 s in libical for one event); a position within them still picks.
    struct PositionCase {
        const char* rule;
        const char* date; // the first reminder from 2 Jan 2030; empty: the start alone, gone by then
    };
    for (const PositionCase& c : std::initializer_list<PositionCase>{
             {"FREQ=MONTHLY;BYMONTHDAY=14,29,30;BYSETPOS=86", ""},
             {"FREQ=MONTHLY;BYMONTHDAY=14,29,30;BYSETPOS=-4", ""},
             {"FREQ=WEEKLY;BYDAY=MO,TU;BYSETPOS=3", ""},
             {"FREQ=DAILY;BYHOUR=8,9;BYSETPOS=-3", ""},
             {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=28,29;BYSETPOS=3", ""},
             {"FREQ=MONTHLY;BYMONTHDAY=14,29,30;BYSETPOS=3", "1-30-2030"},
             {"FREQ=DAILY;BYHOUR=8,9;BYSETPOS=2", "1-3-2030"},
             {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=28,29;BYSETPOS=2", "2-29-2032"},
         }) {
        const ICalReading reading = ReadICalendar(
            Calendar(Event(QByteArray("DTSTART;TZID=Europe/Berlin:20300101T080000\r\nRRULE:") + c.rule + "\r\n")),
            At(2030, 1, 2, 12, 0), BuiltinZone("Europe/Berlin"));
        if (*c.date == 0) {
            EXPECT_TRUE(reading.items.empty()) << c.rule;
            EXPECT_EQ(reading.counts.past, 1) << c.rule;
        } else {
            ASSERT_EQ(reading.items.size(), 1u) << c.rule;
            EXPECT_EQ(reading.items[0].date, QLatin1String(c.date)) << c.rule;
        }
    }
    const ICalReading onlyOne = ReadICalendar(
        Calendar(Event("DTSTART;TZID=Europe/Berlin:20300228T090000\r\nRRULE:FREQ=MONTHLY;BYSETPOS=-1\r\n")),
        At(2030, 3, 1, 12, 0), BuiltinZone("Europe/Berlin"));
    ASSERT_EQ(onlyOne.items.size(), 1u);
    EXPECT_EQ(onlyOne.items[0].date, QStringLiteral("3-28-2030"));
    const ICalReading repeated = ReadICalendar(
        Calendar(Event("DTSTART;TZID=Europe/Berlin:20300131T090000\r\n"
                       "RRULE:FREQ=MONTHLY;BYMONTHDAY=29,29,30,31;BYSETPOS=-1\r\n")),
        At(2030, 2, 1, 12, 0), BuiltinZone("Europe/Berlin"));
    ASSERT_EQ(repeated.items.size(), 1u);
    EXPECT_EQ(repeated.items[0].date, QStringLiteral("3-31-2030"));
    EXPECT_EQ(repeated.items[0].prepare, QStringLiteral("series"));
}

// Through the store: a series imported moves on by its own rule after each popup (the
// reminder engine's retire), an import of the unchanged file then changes nothing, and the
// export writes the series back as its calendar wrote it.
TEST(ICalSeries, ASeriesMovesOnAfterEachPopupAndIsExportedAsWritten)
{
    ItemDatabase db;
    const QByteArray rule = "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH";
    const QByteArray file = Calendar(Event("DTSTART:20300101T150000Z\r\n" + rule + "\r\nEXDATE:20300115T150000Z\r\n"));
    const QString path = db.dir.filePath(QStringLiteral("series.ics"));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const QDateTime now = At(2030, 1, 1, 12, 0);
    ASSERT_TRUE(ImportICalendarFile(path, db.Path(), now).ok);
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT date || ' ' || time || ' ' || prepare FROM addtable")),
              QStringList{QStringLiteral("1-1-2030 16:00 series")});

    CAddRst store(db.Path());
    const auto popup = [&](const QDateTime& at) {
        std::vector<Item> items = store.AllItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(RetireItem(store, items[0], at, SeriesStepsOf(db.Path())));
    };
    const auto shown = [&] { return db.Sql(QStringLiteral("SELECT date || ' ' || time FROM addtable")); };
    popup(At(2030, 1, 1, 16, 0));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1-3-2030 16:00")});
    popup(At(2030, 1, 3, 16, 1));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1-17-2030 16:00")}); // the 15th is left out

    const TransferOutcome again = ImportICalendarFile(path, db.Path(), At(2030, 1, 4, 12, 0));
    EXPECT_TRUE(TransferText(again).startsWith(QLatin1String("Imported 0 reminders"))) << TransferText(again).toStdString();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1-17-2030 16:00")});

    const QString exported = db.dir.filePath(QStringLiteral("out.ics"));
    ASSERT_TRUE(ExportICalendarFile(exported, db.Path(), now).ok);
    QFile in(exported);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    EXPECT_TRUE(text.contains(rule)) << text.toStdString();
    EXPECT_TRUE(text.contains("DTSTART:20300101T150000Z")) << text.toStdString();
    EXPECT_TRUE(text.contains("EXDATE:20300115T150000Z")) << text.toStdString();
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 1);
}

// A moved occurrence comes as an item of its own, but goes out inside its series, once.
TEST(ICalSeries, AMovedOccurrenceIsExportedWithItsSeriesOnly)
{
    ItemDatabase db;
    const QByteArray file = Calendar(
        Event("DTSTART;TZID=Europe/Berlin:20300107T110000\r\nRRULE:FREQ=WEEKLY\r\n")
        + Event("RECURRENCE-ID;TZID=Europe/Berlin:20300114T110000\r\nDTSTART;TZID=Europe/Berlin:20300115T140000\r\n"));
    const QString path = db.dir.filePath(QStringLiteral("moved.ics"));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    ASSERT_TRUE(ImportICalendarFile(path, db.Path(), At(2030, 1, 1, 12, 0)).ok);
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT date || ' ' || time FROM addtable ORDER BY rowid")),
              (QStringList{QStringLiteral("1-7-2030 11:00"), QStringLiteral("1-15-2030 14:00")}));
    const QString exported = db.dir.filePath(QStringLiteral("out.ics"));
    const TransferOutcome outcome = ExportICalendarFile(exported, db.Path(), At(2030, 1, 1, 12, 0));
    ASSERT_TRUE(outcome.ok) << TransferText(outcome).toStdString();
    QFile in(exported);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 2) << text.toStdString();
    EXPECT_EQ(text.count("RECURRENCE-ID"), 1) << text.toStdString();
}

// Found in real calendars: Apple's "no alarm" placeholder reminds of nothing; a Windows zone
// name or a vendor's prefix without a VTIMEZONE is read in its zone, not as floating time; an
// UNTIL beyond 2582 is no end; events after END:VCALENDAR or in a nested VCALENDAR count.
TEST(ICalSeries, WhatRealCalendarsWriteIsReadAsTheyMeanIt)
{
    icaltimezone* berlin = BuiltinZone("Europe/Berlin");
    const QDateTime now = At(2030, 1, 1, 0, 0);
    const auto only = [&](const QByteArray& text) {
        const ICalReading reading = ReadICalendar(text, now, berlin);
        EXPECT_EQ(ICalProblemText(reading.problem), QString());
        EXPECT_EQ(reading.items.size(), 1u);
        return reading.items.empty() ? Item{} : reading.items.front();
    };
    const Item placeholder = only(Calendar(Event(
        "DTSTART;TZID=Europe/Berlin:20300110T080000\r\nBEGIN:VALARM\r\nACTION:NONE\r\n"
        "TRIGGER;VALUE=DATE-TIME:19760401T005545Z\r\nEND:VALARM\r\n")));
    EXPECT_EQ(placeholder.date + ' ' + placeholder.time, QStringLiteral("1-10-2030 08:00"));

    // Read in New York, 08:00 in Berlin is 02:00; as floating time it would stay 08:00.
    for (const char* tzid : {"W. Europe Standard Time", "/mozilla.org/20050126_1/Europe/Berlin",
                             "/softwarestudio.org/Olson_20011030_5/Europe/Berlin"}) {
        const ICalReading zoned = ReadICalendar(
            Calendar(Event(QByteArray("DTSTART;TZID=\"") + tzid + "\":20300110T080000\r\n")), now,
            BuiltinZone("America/New_York"));
        ASSERT_EQ(zoned.items.size(), 1u) << tzid;
        EXPECT_EQ(zoned.items[0].time, QStringLiteral("02:00")) << tzid;
    }
    const Item eastern = only(Calendar(Event("DTSTART;TZID=Eastern Standard Time:20300110T080000\r\n")));
    EXPECT_EQ(eastern.time, QStringLiteral("14:00"));

    const Item far = only(Calendar(Event("DTSTART;TZID=Europe/Berlin:20300110T080000\r\n"
                                         "RRULE:FREQ=DAILY;UNTIL=30000101T000000Z\r\n")));
    EXPECT_EQ(far.prepare, QStringLiteral("daily"));

    const QByteArray after = Calendar(Event("DTSTART:20300110T080000\r\n", "a@x"))
        + Event("DTSTART:20300111T080000\r\n", "b@x");
    const ICalReading both = ReadICalendar(after, now, berlin);
    EXPECT_EQ(both.items.size(), 2u);
    const QByteArray nested = Calendar(Event("DTSTART:20300110T080000\r\n", "a@x")
                                       + Calendar(Event("DTSTART:20300111T080000\r\n", "b@x")));
    EXPECT_EQ(ReadICalendar(nested, now, berlin).items.size(), 2u);
}

// The zone the export writes holds the rules in force for its items, not the zone's history
// since 1893, and its times still read back as they were.
TEST(ICalSeries, TheExportedZoneHoldsOnlyTheRulesInUse)
{
    const std::vector<Item> items{{QStringLiteral("7-1-2030"), QStringLiteral("09:00"), QStringLiteral("Summer"), {}, {}, {}},
                                  {QStringLiteral("1-10-2031"), QStringLiteral("09:00"), QStringLiteral("Winter"), {}, {}, {}}};
    const ICalWriting writing = WriteICalendar(items, At(2030, 1, 1, 0, 0), "Europe/Berlin");
    const qsizetype begin = writing.text.indexOf("BEGIN:VTIMEZONE");
    const qsizetype end = writing.text.indexOf("END:VTIMEZONE");
    ASSERT_GE(begin, 0);
    EXPECT_LT(end - begin, 700) << writing.text.mid(begin, end - begin).toStdString();
    EXPECT_FALSE(writing.text.contains("DTSTART:1893")) << writing.text.toStdString();
    const ICalReading back = ReadICalendar(writing.text, At(2030, 1, 1, 0, 0), nullptr);
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[0].time, QStringLiteral("09:00"));
    EXPECT_EQ(back.items[1].time, QStringLiteral("09:00"));
    const ICalReading elsewhere = ReadICalendar(writing.text, At(2030, 1, 1, 0, 0), BuiltinZone("America/New_York"));
    ASSERT_EQ(elsewhere.items.size(), 2u);
    EXPECT_EQ(elsewhere.items[0].time, QStringLiteral("03:00"));
    EXPECT_EQ(elsewhere.items[1].time, QStringLiteral("03:00"));
}

// The repeats added in Add New Item go out as the RRULE other calendars know and come back
// as they were typed.
TEST(ICalSeries, TheAddedRepeatsMakeARoundTrip)
{
    const std::vector<Item> items{
        {QStringLiteral("1-14-2030"), QStringLiteral("09:00"), QStringLiteral("Weekdays"), {}, {}, QStringLiteral("weekdays")},
        {QStringLiteral("1-15-2030"), QStringLiteral("09:00"), QStringLiteral("Fortnight"), {}, {}, QStringLiteral("biweekly")},
        {QStringLiteral("1-14-2030"), QStringLiteral("09:00"), QStringLiteral("2nd Monday"), {}, {},
         QStringLiteral("monthly-weekday")},
        {QStringLiteral("1-29-2030"), QStringLiteral("09:00"), QStringLiteral("Last Tuesday"), {}, {},
         QStringLiteral("monthly-weekday last")},
        {QStringLiteral("4-30-2030"), QStringLiteral("09:00"), QStringLiteral("Month end"), {}, {},
         QStringLiteral("monthly 31")}};
    const ICalWriting writing = WriteICalendar(items, At(2030, 1, 1, 0, 0), "Europe/Berlin");
    EXPECT_TRUE(writing.text.contains("RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR")) << writing.text.toStdString();
    EXPECT_TRUE(writing.text.contains("RRULE:FREQ=WEEKLY;INTERVAL=2")) << writing.text.toStdString();
    EXPECT_TRUE(writing.text.contains("RRULE:FREQ=MONTHLY;BYDAY=2MO")) << writing.text.toStdString();
    EXPECT_TRUE(writing.text.contains("RRULE:FREQ=MONTHLY;BYDAY=-1TU")) << writing.text.toStdString();
    const ICalReading back = ReadICalendar(writing.text, At(2030, 1, 1, 0, 0), BuiltinZone("Europe/Berlin"));
    ASSERT_EQ(back.items.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(back.items[i].date, items[i].date) << items[i].title.toStdString();
        EXPECT_EQ(back.items[i].prepare, items[i].prepare) << items[i].title.toStdString();
    }
}
