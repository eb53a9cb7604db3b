// An item changed here written back onto its event: what the import reads of the result is the
// changed item, and what the item does not say stays as the event had it.
#include "ical/ICalImport.h"
#include "ical/ICalUpdate.h"
#include "ical/ICalZones.h"

#include <gtest/gtest.h>

namespace {
// Three hours before the 10:00 start that the timed events share, so their alarms still lie ahead,
// while 06:30 on the same day counts as a minute already gone.
const QDateTime kNow(QDate(2030, 1, 10), QTime(7, 0));

// The body is joined straight to END:VCALENDAR, so it has to end with its own line break.
QByteArray Calendar(const QByteArray& body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// There is no DTSTART here: each caller gives one in more, whose lines must each end in CRLF. The
// location, the X- property and the old DTSTAMP are there so that a test can see which of them
// survive an update.
QByteArray Event(const QByteArray& more)
{
    return Calendar("BEGIN:VEVENT\r\nUID:u1\r\nDTSTAMP:20300101T000000Z\r\nSUMMARY:Dentist\r\nDESCRIPTION:Bring the card\r\n"
                    "LOCATION:Main Street 4\r\nX-OTHER-APP:kept\r\n" + more + "END:VEVENT\r\n");
}

// The trigger brings its own leading colon or semicolon, so that parameters fit in:
// ";RELATED=END:-PT1H15M" becomes "TRIGGER;RELATED=END:-PT1H15M".
QByteArray Alarm(const QByteArray& trigger, const QByteArray& action = "DISPLAY", const QByteArray& said = "Dentist")
{
    return "BEGIN:VALARM\r\nACTION:" + action + "\r\nDESCRIPTION:" + said + "\r\nTRIGGER" + trigger + "\r\nEND:VALARM\r\n";
}

// Reading and updating get the same zone. The expected texts need it to be one hour ahead of UTC
// in January, as Europe/Berlin is: 08:00 on the wall clock is written as 070000Z.
_icaltimezone* Zone()
{
    return BuiltinZone(LocalZoneName());
}

// A wrong count fails the test but does not stop it, so an empty reading gives a blank item
// instead of calling front() on nothing.
Item Only(const QByteArray& text)
{
    const ICalReading reading = ReadICalendar(text, kNow, Zone());
    EXPECT_EQ(reading.items.size(), 1u) << text.toStdString();
    return reading.items.empty() ? Item{} : reading.items.front();
}

// Works on a copy, so the linked item stays as it was read. Dates are month first: 1-12-2030 is
// 20300112.
Item At(Item item, const char* date, const char* time)
{
    item.date = QString::fromUtf8(date);
    item.time = QString::fromUtf8(time);
    return item;
}
} // namespace

TEST(UpdateEvent, TitleDetailsAndMinuteAsTheImportReadsThem)
{
    // The event runs from 10:00 to 11:00, and each expected trigger is counted from there. An
    // alarm of -PT15M rings at 09:45; moved to 09:15 it is -PT45M. Related to the end, 09:30 is
    // -PT1H30M.
    const QByteArray timed = "DTSTART;TZID=Europe/Berlin:20300110T100000\r\nDURATION:PT1H\r\n";
    // The fragments in has must appear in the updated text and those in hasNot must be gone.
    // "TRIGGER:-PT1H\r\n" carries its line end because "TRIGGER:-PT1H" alone would also match the
    // expected "TRIGGER:-PT1H30M".
    const struct {
        const char* name;
        QByteArray text;
        const char* date;
        const char* time;
        std::vector<const char*> has;
        std::vector<const char*> hasNot;
    } cases[] = {
        {"a relative alarm moves by as much as the item", Event(timed + Alarm(":-PT15M")), "1-10-2030", "09:15",
         {"TRIGGER:-PT45M"}, {"TRIGGER:-PT15M"}},
        {"to after the start: still relative", Event(timed + Alarm(":-PT15M")), "1-11-2030", "10:30",
         {"TRIGGER:PT24H30M"}, {}},
        {"one related to the end stays so", Event(timed + Alarm(";RELATED=END:-PT1H15M")), "1-10-2030", "09:30",
         {"TRIGGER;RELATED=END:-PT1H30M"}, {}},
        {"a moment stays a moment", Event(timed + Alarm(";VALUE=DATE-TIME:20300110T084500Z")), "1-10-2030", "08:00",
         {"TRIGGER;VALUE=DATE-TIME:20300110T070000Z"}, {}},
        {"no alarm: one is added", Event(timed), "1-10-2030", "10:30", {"TRIGGER:PT30M", "ACTION:DISPLAY"}, {}},
        {"an all-day event without one: from nine", Event("DTSTART;VALUE=DATE:20300112\r\n"), "1-12-2030", "08:00",
         {"TRIGGER:PT8H"}, {}},
        {"an all-day event's alarm on the wall clock", Event("DTSTART;VALUE=DATE:20300112\r\n" + Alarm(":-PT6H")), "1-10-2030",
         "18:00", {"TRIGGER:-P1DT6H"}, {}},
        {"display and sound at one trigger move together",
         Event(timed + Alarm(":PT0S") + Alarm(":PT0S", "AUDIO")), "1-10-2030", "10:20", {"TRIGGER:PT20M"}, {"TRIGGER:PT0S"}},
        {"the alarm that comes first is the one moved", Event(timed + Alarm(":-PT5M") + Alarm(":-PT1H")), "1-10-2030",
         "08:30", {"TRIGGER:-PT5M", "TRIGGER:-PT1H30M"}, {"TRIGGER:-PT1H\r\n"}},
        {"a series: each occurrence's alarm", Event(timed + "RRULE:FREQ=DAILY\r\n" + Alarm(":PT0S")), "1-10-2030", "10:45",
         {"TRIGGER:PT45M", "RRULE:FREQ=DAILY"}, {}},
    };
    // A failed ASSERT in here ends the whole test, so the cases after it do not run; the trace
    // names the one that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Item linked = Only(c.text);
        Item changed = At(linked, c.date, c.time);
        changed.title = QStringLiteral("Dentist, moved");
        changed.matter = QStringLiteral("Bring the new card");
        const QByteArray updated = UpdateEvent(c.text, linked, changed, kNow, kNow, Zone());
        ASSERT_FALSE(updated.isEmpty());
        // The result goes through the import again, so the new trigger is checked by the minute it
        // gives as well as by its text.
        const ICalReading reading = ReadICalendar(updated, kNow, Zone());
        ASSERT_EQ(reading.items.size(), 1u);
        EXPECT_EQ(reading.items.front().date, changed.date);
        EXPECT_EQ(reading.items.front().time, changed.time);
        EXPECT_EQ(reading.items.front().title, changed.title);
        EXPECT_EQ(reading.items.front().matter, changed.matter);
        EXPECT_EQ(reading.items.front().prepare, linked.prepare);
        const QString text = QString::fromUtf8(updated);
        for (const char* kept : {"UID:u1", "LOCATION:Main Street 4", "X-OTHER-APP:kept"})
            EXPECT_TRUE(text.contains(QLatin1String(kept))) << kept;
        // The line end makes this match only the old title in full, not a longer one that begins
        // with it.
        EXPECT_FALSE(text.contains(QLatin1String("DESCRIPTION:Dentist\r\n"))) << "the alarm says the new title";
        EXPECT_FALSE(text.contains(QLatin1String("DTSTAMP:20300101T000000Z")));
        for (const char* wanted : c.has)
            EXPECT_TRUE(text.contains(QLatin1String(wanted))) << wanted << "\n" << updated.toStdString();
        for (const char* unwanted : c.hasNot)
            EXPECT_FALSE(text.contains(QLatin1String(unwanted))) << unwanted << "\n" << updated.toStdString();
    }
}

TEST(UpdateEvent, OnlyWhatChangedIsWritten)
{
    // Far longer than what an item keeps of the details, so writing the item's own matter back
    // would cut the event's description.
    const QString longDetails(400, QLatin1Char('d'));
    const QByteArray text = Event("DTSTART:20300110T100000\r\n" + Alarm(":-PT15M")).replace("Bring the card", longDetails.toUtf8());
    const Item linked = Only(text);
    // Only the title will differ from linked; the equal minute and matter must leave the trigger
    // and the description alone.
    Item changed = linked;
    changed.title = QStringLiteral("Dentist at ten");
    const QByteArray updated = UpdateEvent(text, linked, changed, kNow, kNow, Zone());
    ASSERT_FALSE(updated.isEmpty());
    EXPECT_TRUE(updated.contains("TRIGGER:-PT15M"));
    // iCalendar folds long lines with a CRLF and a space, so these are taken out before looking
    // for the 400 letters in one run.
    EXPECT_TRUE(QString::fromUtf8(updated).remove(QLatin1String("\r\n ")).contains(longDetails))
        << "details the item holds only a part of stay whole";
}

// What no rewrite of the trigger, the summary and the description can say: empty, and the
// caller sends the change another way.
TEST(UpdateEvent, WhatTheEventCannotSayIsRefused)
{
    const QByteArray timed = "DTSTART:20300110T100000\r\n";
    // The alarms ring at 09:45 and 09:00, and the item stands for the earlier one. Moving it to
    // 09:50 would leave 09:45 as the first, so the import would not read back the minute asked
    // for.
    const QByteArray twoAlarms = Event(timed + Alarm(":-PT15M") + Alarm(":-PT1H"));
    const Item atNine = Only(twoAlarms);
    // The cases below rest on this minute, so the test stops here if it is another.
    ASSERT_EQ(atNine.time, QStringLiteral("09:00"));
    // The second event replaces the occurrence of January 11 under the same UID and moves it from
    // 10:00 to 12:00. The linked item for this text is built by hand from atNine, as Only()
    // expects exactly one item.
    const QByteArray moved = Calendar("BEGIN:VEVENT\r\nUID:u1\r\nDTSTART:20300110T100000\r\nRRULE:FREQ=DAILY\r\nSUMMARY:Dentist\r\n"
                                      "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:u1\r\nRECURRENCE-ID:20300111T100000\r\n"
                                      "DTSTART:20300111T120000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n");
    const struct {
        const char* name;
        QByteArray text;
        Item linked;
        Item changed;
    } cases[] = {
        {"another alarm would come first", twoAlarms, atNine, At(atNine, "1-10-2030", "09:50")},
        {"a minute already gone", twoAlarms, atNine, At(atNine, "1-10-2030", "06:30")},
        {"a repeat rule given here", twoAlarms, atNine, [&] { Item i = atNine; i.prepare = QStringLiteral("1,0,0"); return i; }()},
        {"moved occurrences beside the series", moved, At(atNine, "1-10-2030", "10:00"), At(atNine, "1-10-2030", "10:30")},
        {"not iCalendar", "BEGIN:VCARD\r\nEND:VCARD\r\n", atNine, At(atNine, "1-10-2030", "09:30")},
    };
    // An empty result is the whole answer checked here; the name tells which case was written when
    // it should have been refused.
    for (const auto& c : cases)
        EXPECT_TRUE(UpdateEvent(c.text, c.linked, c.changed, kNow, kNow, Zone()).isEmpty()) << c.name;
}
