// The mapping of iCalendar text to items, without a store. The suite runs with
// TZ=Europe/Berlin, so local time is Berlin time.
#include "ical/ICalImport.h"
#include "reminders/TransferText.h"
#include "ical/ICalText.h"
#include "ical/ICalZones.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

#include <libical/ical.h>

#include <memory>

#include <tuple>

namespace {
const QDateTime kNow(QDate(2030, 1, 10), QTime(12, 0));

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(TIDEWELL_ICS_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

ICalReading Read(const QByteArray& text, const QDateTime& now = kNow, const char* zone = "Europe/Berlin")
{
    return ReadICalendar(text, now, BuiltinZone(zone));
}

// The items read, by title.
QMap<QString, Item> ByTitle(const ICalReading& reading)
{
    EXPECT_EQ(ICalProblemText(reading.problem), QString());
    QMap<QString, Item> items;
    for (const Item& item : reading.items)
        items.insert(item.title, item);
    return items;
}

QByteArray Calendar(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\n" + events + "END:VCALENDAR\r\n";
}

struct Expected {
    const char* title;
    const char* date;
    const char* time;
    const char* prepare = "";
};

void ExpectItems(const QMap<QString, Item>& items, std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected) {
        const auto it = items.constFind(QString::fromUtf8(e.title));
        ASSERT_NE(it, items.constEnd()) << e.title;
        EXPECT_EQ(it->date, QLatin1String(e.date)) << e.title;
        EXPECT_EQ(it->time, QLatin1String(e.time)) << e.title;
        EXPECT_EQ(it->prepare, QLatin1String(e.prepare)) << e.title;
    }
    EXPECT_EQ(items.size(), static_cast<qsizetype>(expected.size()));
}
} // namespace

// Zones named in the file, libical's own zones, UTC and floating times all become Berlin
// time, on both sides of the American and European clock changes; the same through the
// system's local time where libical doesn't know the system's zone.
TEST(ICalImport, TimesInZonesAndUtcBecomeLocalTime)
{
    const std::initializer_list<Expected> berlin{{"Berlin", "3-10-2030", "09:30"},
                                                 {"New York in summer time", "3-10-2030", "14:00"},
                                                 {"New York in winter time", "3-1-2030", "15:00"},
                                                 {"UTC in summer", "7-1-2030", "12:00"},
                                                 {"UTC before midnight", "2-1-2030", "00:30"},
                                                 {"Floating", "3-10-2030", "07:45"},
                                                 {"Zone of the file", "6-15-2030", "08:00"}};
    ExpectItems(ByTitle(Read(Fixture("zones.ics"))), berlin);
    ExpectItems(ByTitle(ReadICalendar(Fixture("zones.ics"), kNow, nullptr)), berlin);
    // The same file where local time is New York's: a floating time stays as it is.
    ExpectItems(ByTitle(Read(Fixture("zones.ics"), kNow, "America/New_York")),
                {{"Berlin", "3-10-2030", "04:30"},
                 {"New York in summer time", "3-10-2030", "09:00"},
                 {"New York in winter time", "3-1-2030", "09:00"},
                 {"UTC in summer", "7-1-2030", "06:00"},
                 {"UTC before midnight", "1-31-2030", "18:30"},
                 {"Floating", "3-10-2030", "07:45"},
                 {"Zone of the file", "6-15-2030", "02:00"}});
}

TEST(ICalImport, TheEarliestAlarmGivesTheMinute)
{
    const ICalReading reading = Read(Fixture("alarms.ics"));
    const auto items = ByTitle(reading);
    ExpectItems(items, {{"Half an hour before", "3-13-2030", "09:30"},
                        {"Before the end", "3-13-2030", "10:50"},
                        {"At a set moment", "3-13-2030", "08:00"},
                        {"All day", "3-12-2030", "09:00"},
                        {"All day, the evening before", "3-11-2030", "18:00"},
                        {"Earliest alarm counts", "3-13-2030", "09:00"}, // listed after one 5 minutes before
                        {"Bell", "3-13-2030", "09:45"},
                        {"Not a wave", "3-13-2030", "10:00"},
                        {"Task", "3-14-2030", "17:00"}});
    EXPECT_EQ(items[QStringLiteral("Bell")].wave, QStringLiteral("/home/ann/My Bell.wav"));
    EXPECT_EQ(items[QStringLiteral("Bell")].matter, QStringLiteral("Ring, then go"));
    EXPECT_EQ(items[QStringLiteral("Not a wave")].wave, QString());
    EXPECT_EQ(reading.counts.past, 1);      // last summer
    EXPECT_EQ(reading.counts.cancelled, 2); // a cancelled event, a completed task
    EXPECT_EQ(reading.counts.noDate, 2);    // a task without DUE, a start that can't be read
    EXPECT_EQ(reading.counts.endDropped + reading.counts.nextOnly, 0);
}

// An all-day event's alarm counts on the wall clock from the day's midnight, as it does in
// the calendar that set it, wherever local time is; a moment stays a moment. 09:00 is only
// for an all-day event without an alarm.
TEST(ICalImport, AllDayAlarmsCountFromTheDaysMidnight)
{
    const auto expect = [](const char* zone, Expected setMoment) {
        ExpectItems(ByTitle(Read(Fixture("allday.ics"), kNow, zone)),
                    {{"At five that day", "3-12-2030", "17:00"},
                     {"Half an hour before", "3-11-2030", "23:30"},
                     {"Birthday at eight", "1-15-2030", "08:00", "yearly"},
                     {"Without an alarm", "3-12-2030", "09:00"},
                     setMoment});
    };
    expect("Europe/Berlin", {"At a set moment", "3-12-2030", "00:00"});
    expect("America/New_York", {"At a set moment", "3-11-2030", "19:00"});
}

// An event still to come whose alarm's minute has gone is reminded of at the next minute
// (its start would leave no time to get ready), and the summary says so; an event that has
// begun is past. A series whose alarm has gone for its coming occurrence keeps its rule for
// the ones after.
TEST(ICalImport, AnEventStillToComeWhoseAlarmHasGoneRemindsAtTheNextMinute)
{
    const QByteArray alarm2DaysBefore =
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-P2D\r\nEND:VALARM\r\n";
    const ICalReading reading = Read(Calendar(
        "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;TZID=Europe/Berlin:20300111T100000\r\nSUMMARY:Meeting tomorrow\r\n"
        + alarm2DaysBefore + "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20300111\r\nSUMMARY:Trip tomorrow\r\n" + alarm2DaysBefore
        + "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;TZID=Europe/Berlin:20300111T100000\r\nRRULE:FREQ=WEEKLY\r\n"
        "SUMMARY:Weekly from tomorrow\r\n" + alarm2DaysBefore + "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:4\r\nDTSTART;TZID=Europe/Berlin:20300110T113000\r\nSUMMARY:Begun\r\n"
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT1H\r\nEND:VALARM\r\nEND:VEVENT\r\n"));
    EXPECT_EQ(ICalProblemText(reading.problem), QString());
    std::vector<std::tuple<QString, QString, QString, QString>> items;
    for (const Item& item : reading.items)
        items.emplace_back(item.title, item.date, item.time, item.prepare);
    const auto row = [](const char* title, const char* date, const char* time, const char* prepare = "") {
        return std::tuple{QString::fromUtf8(title), QString::fromUtf8(date), QString::fromUtf8(time),
                          QString::fromUtf8(prepare)};
    };
    EXPECT_EQ(items, (std::vector{row("Meeting tomorrow", "1-10-2030", "12:01"), row("Trip tomorrow", "1-10-2030", "12:01"),
                                  row("Weekly from tomorrow", "1-10-2030", "12:01"),
                                  row("Weekly from tomorrow", "1-16-2030", "10:00", "weekly")}));
    EXPECT_EQ(reading.counts.late, 3);
    EXPECT_EQ(reading.counts.past, 1);

    // At the day's last minute, the next one is tomorrow's first.
    const ICalReading lastMinute = Read(Calendar("BEGIN:VEVENT\r\nUID:1\r\nDTSTART;TZID=Europe/Berlin:20300111T100000\r\n"
                                                 "SUMMARY:Meeting\r\n" + alarm2DaysBefore + "END:VEVENT\r\n"),
                                        QDateTime(QDate(2030, 1, 10), QTime(23, 59, 30)));
    ASSERT_EQ(lastMinute.items.size(), 1u);
    EXPECT_EQ(lastMinute.items[0].date, QStringLiteral("1-11-2030"));
    EXPECT_EQ(lastMinute.items[0].time, QStringLiteral("00:00"));
}

// A date, time or length that no calendar has is refused, never moved to a day that exists.
TEST(ICalImport, InvalidDatesTimesAndAlarmsAreRefused)
{
    const QByteArray start = "DTSTART;TZID=Europe/Berlin:20300301T100000\r\n";
    const struct {
        const char* name;
        QByteArray lines;
    } cases[] = {
        {"30 February", "DTSTART;TZID=Europe/Berlin:20300230T100000\r\n"},
        {"month 13", "DTSTART:20301301T100000Z\r\n"},
        {"hour 25", "DTSTART:20300301T250000\r\n"},
        {"minute 60", "DTSTART:20300301T106000\r\n"},
        {"an all-day 31 April", "DTSTART;VALUE=DATE:20300431\r\n"},
        {"a due 30 February", "DUE:20300230T100000Z\r\n"},
        {"an alarm 99999999 weeks before", start + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P99999999W\r\nEND:VALARM\r\n"},
        {"an alarm on 30 February",
         start + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20300230T100000Z\r\nEND:VALARM\r\n"},
        {"an end in month 13",
         start + "DTEND:20301301T100000Z\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=END:-PT5M\r\nEND:VALARM\r\n"},
        {"a length of 99999999 weeks",
         start + "DURATION:P99999999W\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=END:-PT5M\r\nEND:VALARM\r\n"},
        {"a series until 30 February", start + "RRULE:FREQ=DAILY;UNTIL=20300230T000000Z\r\n"},
        {"an exception on 30 February", start + "RRULE:FREQ=DAILY\r\nEXDATE;TZID=Europe/Berlin:20300230T100000\r\n"},
        {"a moved occurrence of 31 April", "RECURRENCE-ID:20300431T100000Z\r\n" + start},
        // Taken as an offset for every occurrence of a series: 80 years wrapped round an int
        // to a reminder decades ahead, and exactly -2^31 seconds is beyond what libical takes.
        {"a series' alarm 80 years before it",
         start + "RRULE:FREQ=DAILY\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:19500301T090000Z\r\n"
                 "END:VALARM\r\n"},
        {"a series' alarm 2^31 seconds before it",
         start + "RRULE:FREQ=DAILY\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:19620211T054552Z\r\n"
                 "END:VALARM\r\n"},
    };
    for (const auto& c : cases) {
        const bool task = QByteArray(c.lines).startsWith("DUE");
        const QByteArray kind = task ? "VTODO" : "VEVENT";
        const ICalReading reading =
            Read(Calendar("BEGIN:" + kind + "\r\nUID:1\r\nSUMMARY:x\r\n" + c.lines + "END:" + kind + "\r\n"));
        EXPECT_EQ(ICalProblemText(reading.problem), QString()) << c.name;
        EXPECT_TRUE(reading.items.empty()) << c.name << ": " << (reading.items.empty() ? "" : reading.items[0].date.toStdString());
        EXPECT_EQ(reading.counts.invalid, 1) << c.name;
    }
}

// Each kept rule becomes the item's repeat rule at its first occurrence after now (one the
// file leaves out or moves is passed over), with the day of its last occurrence where the
// series ends; a series whose next occurrence is its last is a one-off. A series that leaves
// out an occurrence still to come, and other rules, give their next occurrence only.
TEST(ICalImport, RepeatRulesAreKeptOrGiveTheNextOccurrence)
{
    const ICalReading reading = Read(Fixture("rules.ics"));
    ExpectItems(ByTitle(reading), {{"Daily", "1-11-2030", "08:00", "daily"},
                                   {"Weekly ten times", "1-14-2030", "09:00", "weekly until 3-11-2030"},
                                   // the months with a 31st, as libical counts them
                                   {"Monthly until December", "1-31-2030", "10:00", "monthly until 10-31-2030"},
                                   {"Weekly until 1 March", "1-14-2030", "09:00", "weekly until 2-25-2030"},
                                   {"Daily once", "1-15-2030", "08:00"},
                                   {"Last of three ahead", "1-11-2030", "08:00"},
                                   {"Yearly on a leap day", "2-29-2032", "10:00", "yearly"},
                                   {"Weekly on its own weekday", "1-15-2030", "09:00", "weekly"},
                                   {"Last day of the month", "1-31-2030", "10:00", "monthly"},
                                   {"Month end from February", "2-28-2030", "09:00", "monthly 31"},
                                   {"Leap day or the 28th", "2-28-2030", "09:00", "yearly 2-29"},
                                   {"Birthday all day", "1-15-2030", "09:00", "yearly"},
                                   // an EXDATE, and an occurrence moved by a component of its own
                                   {"Weekly but not next week", "1-21-2030", "09:00", "weekly"},
                                   {"Standup", "1-22-2030", "10:00", "weekly"},
                                   {"Standup moved a day", "1-16-2030", "11:00"},
                                   {"Weekly but not in two weeks", "1-14-2030", "09:00", "weekly"},
                                   {"Review", "1-15-2030", "10:00", "weekly"},
                                   {"Every other week", "1-15-2030", "09:00", "biweekly"},
                                   {"Second Monday", "1-14-2030", "09:00", "monthly-weekday"},
                                   {"Hourly", "1-10-2030", "13:00"}});
    EXPECT_EQ(reading.counts.endDropped, 0);
    EXPECT_EQ(reading.counts.nextOnly, 0);
    EXPECT_EQ(reading.counts.subDaily, 1);
    // Every repeating item but the hourly one has its series beside it.
    for (size_t i = 0; i < reading.items.size(); ++i)
        EXPECT_EQ(reading.series[i].isEmpty(), reading.items[i].prepare.isEmpty()) << reading.items[i].title.toStdString();
    EXPECT_EQ(reading.counts.past, 2);      // both series ended before now
    EXPECT_EQ(reading.counts.cancelled, 1); // the review left out
}

TEST(ICalImport, TheCurrentMinuteIsPastAndDetailsAreCutOnACharacterBoundary)
{
    const QByteArray longDetails = QString(200, QChar(0x00e9)).toUtf8(); // 400 bytes
    const ICalReading reading = Read(Calendar(
        "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20300110T120000\r\nSUMMARY:now\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20300110T120100\r\nSUMMARY:next minute\r\nDESCRIPTION:"
        + longDetails + "\r\nEND:VEVENT\r\n"));
    ASSERT_EQ(reading.items.size(), 1u);
    EXPECT_EQ(reading.items[0].title, QStringLiteral("next minute"));
    EXPECT_EQ(reading.items[0].matter, QString(127, QChar(0x00e9))); // 254 bytes
    EXPECT_EQ(reading.counts.past, 1);
}

// A rule by the second, minute or hour is no reminder series: its next occurrence alone,
// counted in whole intervals from its start, at once however long ago it began; one whose
// COUNT ran out long ago is past.
TEST(ICalImport, ARuleMoreOftenThanDailyGivesItsNextOccurrenceOnly)
{
    const ICalReading reading = Read(Calendar("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:19900101T000000Z\r\n"
                                              "RRULE:FREQ=SECONDLY;COUNT=2000000000\r\nSUMMARY:tick\r\n"
                                              "END:VEVENT\r\n"
                                              "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:19900101T000000Z\r\n"
                                              "RRULE:FREQ=MINUTELY;COUNT=1000\r\nSUMMARY:gone\r\n"
                                              "END:VEVENT\r\n"));
    ASSERT_EQ(reading.items.size(), 1u);
    EXPECT_EQ(reading.items[0].title, QStringLiteral("tick"));
    EXPECT_EQ(reading.items[0].date, QStringLiteral("1-10-2030"));
    EXPECT_EQ(reading.items[0].time, QStringLiteral("12:01"));
    EXPECT_EQ(reading.items[0].prepare, QString());
    EXPECT_EQ(reading.counts.subDaily, 1);
    EXPECT_EQ(reading.counts.past, 1);
}

// Following series to their ends takes steps of its own: when those run out, the series
// that follow keep their rules without an end (the summary says so), and none is lost.
TEST(ICalImport, SeriesTooLongToFollowToTheirEndKeepTheirRulesWithoutIt)
{
    QByteArray events;
    for (int i = 0; i < 12; ++i)
        events += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i)
            + "\r\nDTSTART;TZID=Europe/Berlin:20300101T080000\r\nRRULE:FREQ=DAILY;COUNT=1000000\r\nSUMMARY:Daily "
            + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    const ICalReading reading = Read(Calendar(events));
    ASSERT_EQ(reading.items.size(), 12u);
    for (const Item& item : reading.items) {
        EXPECT_EQ(item.date, QStringLiteral("1-11-2030")) << item.title.toStdString();
        EXPECT_EQ(item.prepare, QStringLiteral("daily")) << item.title.toStdString();
    }
    EXPECT_EQ(reading.counts.endDropped, 12);
    EXPECT_EQ(reading.counts.past, 0);
}

TEST(ICalImport, BadFilesAreRefusedWithTheirReason)
{
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "\r\nDTSTART:20300101T100000Z\r\nEND:VEVENT\r\n";
    const QByteArray good = Fixture("zones.ics");
    const struct {
        const char* name;
        QByteArray text;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "The file is empty."},
        {"plain text", "Shopping list: milk, bread\n", "it does not begin with BEGIN:VCALENDAR"},
        {"a vCard", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEND:VCARD\r\n", "it does not begin with BEGIN:VCALENDAR"},
        {"cut short", good.left(good.size() / 2), "it may have been cut short"},
        {"cut before its end", good.left(good.lastIndexOf("END:VCALENDAR")), "it may have been cut short"},
        {"invalid UTF-8", Calendar("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20300101T100000Z\r\nSUMMARY:caf\xe9\r\nEND:VEVENT\r\n"),
         "not valid UTF-8"},
        {"binary", Calendar(QByteArray("BEGIN:VEVENT\r\nUID:1\0\r\nEND:VEVENT\r\n", 32)), "binary data"},
        {"100,000 events", Calendar(many), "holds 100000 events; Tidewell imports at most 20000 at a time"},
        {"too large", QByteArray(kMaxImportBytes + 1, 'x'), "larger than 32 MB"},
        // 6 MB that overflowed the stack when libical freed it.
        {"300,000 nested components", Calendar(QByteArray("BEGIN:X-A\r\n").repeated(300000) + QByteArray("END:X-A\r\n").repeated(300000)),
         "nests components more than 64 deep"},
        // Each dropped by libical with a scan of all before it: 55 s.
        {"100,000 empty properties", Calendar("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20300101T100000Z\r\n"
                                              + QByteArray("X-A:\r\n").repeated(100000) + "END:VEVENT\r\n"),
         "has more than 5000 properties"},
    };
    for (const auto& c : cases) {
        const ICalReading reading = Read(c.text);
        EXPECT_TRUE(ICalProblemText(reading.problem).contains(QLatin1String(c.reason))) << c.name << ": " << ICalProblemText(reading.problem).toStdString();
        EXPECT_TRUE(reading.items.empty()) << c.name;
    }
}

// A zone of the file's own whose clock changes libical would work out without end (its
// changes are expanded from the first observance on, all at once) is refused with its
// reason; a zone that changes once a year is used.
TEST(ICalImport, ZonesThatChangeTheClockTooOftenAreRefused)
{
    const auto zone = [](const QByteArray& name, const QByteArray& rule) {
        return "BEGIN:VTIMEZONE\r\nTZID:" + name
            + "\r\nBEGIN:STANDARD\r\nDTSTART:16011028T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
              "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
              "BEGIN:DAYLIGHT\r\nDTSTART:16010325T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nRRULE:"
            + rule + "\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    };
    const QByteArray event = "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;TZID=Odd:20300301T100000\r\nSUMMARY:x\r\nEND:VEVENT\r\n";
    const QByteArray yearly = "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU";
    // 30 zones as Outlook writes them, from 1601: about 59,000 clock changes up to 2587.
    const auto manyZones = [&](const QByteArray& prefix) {
        QByteArray zones;
        for (int i = 0; i < 30; ++i)
            zones += zone(prefix + QByteArray::number(i), yearly);
        return zones;
    };
    QByteArray everyMinute = "FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=1;BYHOUR=0,1,2,3;BYMINUTE=0";
    for (int minute = 1; minute < 60; ++minute)
        everyMinute += ',' + QByteArray::number(minute);
    const struct {
        const char* name;
        QByteArray zones;
        const char* reason;
    } cases[] = {
        {"by the hour", zone("Odd", "FREQ=HOURLY"), "\"Odd\" changes its clock by a rule that repeats hourly, not yearly"},
        {"by the minute", zone("Odd", "FREQ=MINUTELY"), "repeats minutely, not yearly"},
        {"by the second until 2030", zone("Odd", "FREQ=SECONDLY;UNTIL=20300101T000000Z"), "repeats secondly"},
        {"yearly, but every minute of a morning", zone("Odd", everyMinute), "\"Odd\" changes its clock more than 6 times a year"},
        {"many zones", manyZones("A") + manyZones("B") + zone("Odd", yearly), "more than 100000 times in all"},
    };
    for (const auto& c : cases) {
        const ICalReading reading = Read(Calendar(c.zones + event));
        EXPECT_TRUE(ICalProblemText(reading.problem).contains(QLatin1String(c.reason))) << c.name << ": " << ICalProblemText(reading.problem).toStdString();
        EXPECT_TRUE(reading.items.empty()) << c.name;
    }
    // Zones count together, also those of several calendars in one file.
    {
        const ICalReading reading = Read(Calendar(manyZones("A")) + Calendar(manyZones("B") + zone("Odd", yearly) + event));
        EXPECT_TRUE(ICalProblemText(reading.problem).contains(QLatin1String("more than 100000 times in all"))) << ICalProblemText(reading.problem).toStdString();
        EXPECT_TRUE(reading.items.empty());
    }
    ExpectItems(ByTitle(Read(Calendar(zone("Odd", yearly) + event))), {{"x", "3-1-2030", "10:00"}});
}

// libical's parser takes the text in pieces of its buffer's size: each piece ends with its
// line or fills the buffer; in a text without any LF, a CR ends a line.
// Nesting and properties are counted as libical will read the lines: folded, in any case,
// with parameters; the bounds themselves are taken.
TEST(ICalText, DeepNestingAndCrowdedComponentsAreFoundBeforeParsing)
{
    const auto nested = [](int depth, const QByteArray& begin = "BEGIN:X-A\r\n") {
        return "BEGIN:VCALENDAR\r\n" + begin.repeated(depth - 1) + QByteArray("END:X-A\r\n").repeated(depth - 1) + "END:VCALENDAR\r\n";
    };
    const auto crowded = [](int properties) {
        return "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n" + QByteArray("X-A:1\r\n").repeated(properties) + "END:VEVENT\r\n"
            + QByteArray("X-B:1\r\n").repeated(properties) + "END:VCALENDAR\r\n";
    };
    const struct {
        const char* name;
        QByteArray text;
        bool refused;
    } cases[] = {
        {"64 deep", nested(64), false},
        {"65 deep", nested(65), true},
        {"65 deep, folded", nested(65, "BEG\r\n IN:X-A\r\n"), true},
        {"65 deep, lower case, with a parameter", nested(65, "begin;x=1:X-A\r\n"), true},
        {"65 deep, lone CRs", nested(65).replace("\r\n", "\r"), true},
        {"values that say BEGIN", "BEGIN:VCALENDAR\r\n" + QByteArray("X-B:BEGIN\r\n").repeated(65) + "END:VCALENDAR\r\n",
         false},
        {"5000 properties in each of two components", crowded(5000), false},
        {"5001 in one", crowded(5001), true},
        {"5001 as folded parts of one line", "BEGIN:VCALENDAR\r\nX-A:1" + QByteArray("\r\n 2").repeated(5001) + "\r\nEND:VCALENDAR\r\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bool(ICalTextProblem(c.text)), c.refused) << c.name;
        const std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> root(ParseICalText(c.text),
                                                                                 &icalcomponent_free);
        EXPECT_EQ(root == nullptr, c.refused) << c.name;
    }
}

TEST(ICalText, TheParserIsFedPieceByPiece)
{
    const struct {
        QByteArray text;
        size_t size;
        QList<QByteArray> pieces;
    } cases[] = {
        {"A:1\r\nB:2\n", 80, {"A:1\r\n", "B:2\n"}},
        {"ABCDEFG\nH", 4, {"ABC", "DEF", "G\n", "H"}},
        {"A:1\rB:2\r", 80, {"A:1\n", "B:2\n"}},
        {"A:1\rB\n", 80, {"A:1\rB\n"}}, // with LFs about, a CR is the text's own
    };
    for (const auto& c : cases) {
        ICalTextFeed feed{c.text.constData(), c.text.constData() + c.text.size(), !c.text.contains('\n')};
        QList<QByteArray> pieces;
        std::vector<char> buffer(c.size);
        while (const char* piece = NextICalPiece(buffer.data(), buffer.size(), &feed))
            pieces << QByteArray(piece);
        EXPECT_EQ(pieces, c.pieces) << c.text.toStdString();
    }

    // A line of 10 MB is read whole (bench/ical_bench measures how fast).
    const QByteArray details(10 * 1024 * 1024, 'd');
    const ICalReading reading = Read(Calendar("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20300301T100000Z\r\nDESCRIPTION:" + details
                                              + "\r\nSUMMARY:long\r\nEND:VEVENT\r\n"));
    ASSERT_EQ(reading.items.size(), 1u) << ICalProblemText(reading.problem).toStdString();
    EXPECT_EQ(reading.items[0].title, QStringLiteral("long"));
    EXPECT_EQ(reading.items[0].matter, QString(254, QLatin1Char('d')));
}

TEST(ICalZones, TheSystemZoneIsNamedAsTheZoneDatabaseNamesIt)
{
    for (const auto& [id, name] : {std::pair{"Europe/Berlin", "Europe/Berlin"},
                                   {":Europe/Berlin", "Europe/Berlin"},
                                   {":/usr/share/zoneinfo/America/New_York", "America/New_York"},
                                   {"/usr/share/zoneinfo/posix/Asia/Tokyo", "Asia/Tokyo"},
                                   {"CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3"}})
        EXPECT_EQ(ZoneNameFromId(id), QByteArray(name)) << id;
    EXPECT_EQ(LocalZoneName(), QByteArray("Europe/Berlin")); // the suite's TZ
    EXPECT_NE(BuiltinZone("America/New_York"), nullptr);
    EXPECT_EQ(BuiltinZone("CET-1CEST,M3.5.0,M10.5.0/3"), nullptr);
}

// An alarm dismissed on another device (RFC 9074's ACKNOWLEDGED on the alarm, or Thunderbird's
// X-MOZ-LASTACK on the event) is not reminded of again: not its occurrence, nor the "late"
// reminder of an event still to come; a repeating one comes at its first occurrence after it.
TEST(ICalImport, AcknowledgedAlarmsAreNotRemindedOfAgain)
{
    const auto event = [](const char* title, const char* start, const QByteArray& eventLines,
                          const QByteArray& alarmLines, const char* rule = nullptr) {
        return QByteArray("BEGIN:VEVENT\r\nUID:") + title + "\r\nDTSTART;TZID=Europe/Berlin:" + start +
               "\r\nSUMMARY:" + title + "\r\n" + (rule ? QByteArray("RRULE:") + rule + "\r\n" : QByteArray()) +
               eventLines + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT30M\r\n" + alarmLines +
               "END:VALARM\r\nEND:VEVENT\r\n";
    };
    // Now is 12:00 on 10 January 2030 in Berlin (11:00 UTC).
    const ICalReading reading = Read(Calendar(
        // Its 13:30 alarm was dismissed on a device whose clock runs ahead: done.
        event("Dismissed ahead", "20300110T140000", {}, "ACKNOWLEDGED:20300110T124500Z\r\n") +
        // Still to come at 12:10, its 11:40 alarm dismissed at 11:41: no late reminder either.
        event("Begun, seen", "20300110T121000", {}, "ACKNOWLEDGED:20300110T104100Z\r\n") +
        // Thunderbird's mark counts alike.
        event("Seen in Thunderbird", "20300110T150000", "X-MOZ-LASTACK:20300110T140000Z\r\n", {}) +
        // Dismissed before an earlier occurrence: the next one reminds as always.
        event("Acknowledged long ago", "20300110T150000", {}, "ACKNOWLEDGED:20300101T000000Z\r\n") +
        // A daily one dismissed through tomorrow's 09:30 comes the day after.
        event("Daily", "20300101T100000", {}, "ACKNOWLEDGED:20300111T083000Z\r\n", "FREQ=DAILY")));
    ExpectItems(ByTitle(reading), {{"Acknowledged long ago", "1-10-2030", "14:30"},
                                   {"Daily", "1-12-2030", "09:30", "daily"}});
    EXPECT_EQ(reading.counts.late, 0);
}
