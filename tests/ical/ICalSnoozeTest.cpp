// Snoozes kept on the event, written here and read from other devices, both ways: RFC 9074's
// snooze alarm and Thunderbird's X-MOZ-SNOOZE-TIME.
#include "ical/ICalAlarms.h"
#include "ical/ICalImport.h"
#include "ical/ICalSnooze.h"
#include "ical/ICalZones.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
// The suite runs in Berlin: 15:00 UTC is 16:00 there, in January.
const QDateTime kNow(QDate(2030, 1, 10), QTime(15, 1), Qt::UTC);

QByteArray Event(const QByteArray& more, const QByteArray& alarms = {}, const QByteArray& rule = {})
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n"
           "BEGIN:VEVENT\r\nUID:e1\r\nDTSTAMP:20300101T000000Z\r\nDTSTART:20300110T150000Z\r\nSUMMARY:Dentist\r\n"
        + rule + more
        + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Go now\r\nTRIGGER:PT0S\r\nEND:VALARM\r\n" + alarms
        + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

const QByteArray kDaily = "RRULE:FREQ=DAILY\r\n";

ICalReading Read(const QByteArray& text, const QDateTime& now = kNow)
{
    return ReadICalendar(text, now.toLocalTime(), BuiltinZone("Europe/Berlin"));
}

QStringList Minutes(const ICalReading& reading)
{
    QStringList minutes;
    for (const Item& item : reading.items)
        minutes << item.date + QLatin1Char(' ') + item.time;
    return minutes;
}

const QDateTime kAt(QDate(2030, 1, 10), QTime(15, 0, 40), Qt::UTC);
const QDateTime kUntil(QDate(2030, 1, 10), QTime(15, 10), Qt::UTC);
const QDateTime kOccurrence(QDate(2030, 1, 10), QTime(15, 0), Qt::UTC);
} // namespace

// A snooze here: the alarm that rang acknowledged and given a UID, a snooze alarm related to
// it at the snooze time, Thunderbird's marks; read again, the event reminds at the snooze time
// only, and a second snooze replaces the first.
TEST(ICalSnooze, ASnoozeIsWrittenBothWaysAndReadBackAtItsTime)
{
    const ICalSnoozing snoozed = SnoozeAlarms(Event("X-PHONE-COLOUR:blue\r\n"), kAt, kUntil, kOccurrence);
    ASSERT_FALSE(snoozed.text.isEmpty());
    const QString text = QString::fromUtf8(snoozed.text);
    EXPECT_TRUE(text.contains(QStringLiteral("ACKNOWLEDGED:20300110T150040Z"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("X-MOZ-LASTACK:20300110T150040Z")));
    EXPECT_TRUE(text.contains(QStringLiteral("X-MOZ-SNOOZE-TIME:20300110T151000Z")));
    EXPECT_TRUE(text.contains(QStringLiteral("TRIGGER;VALUE=DATE-TIME:20300110T151000Z")));
    EXPECT_TRUE(text.contains(QStringLiteral("X-PHONE-COLOUR:blue")));
    EXPECT_EQ(text.count(QStringLiteral("DESCRIPTION:Go now")), 2) << "copied onto the snooze";
    EXPECT_EQ(text.count(QStringLiteral("ACKNOWLEDGED")), 1) << "the snooze itself is not acknowledged";
    // The snooze relates to the UID the original alarm was given.
    const QRegularExpression related(QStringLiteral("RELATED-TO;RELTYPE=SNOOZE:([0-9a-f-]+)"));
    const QRegularExpressionMatch match = related.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("UID:") + match.captured(1)), 1) << "the UID the original alarm was given";
    EXPECT_EQ(text.count(QStringLiteral("UID:")), 3) << "the event, the original alarm, the snooze";
    EXPECT_EQ(Minutes(Read(snoozed.text)), QStringList{QStringLiteral("1-10-2030 16:10")});

    const ICalSnoozing again = SnoozeAlarms(snoozed.text, kUntil.addSecs(30), kUntil.addSecs(600), kOccurrence);
    EXPECT_EQ(again.text.count("RELTYPE=SNOOZE"), 1);
    EXPECT_EQ(again.text.count("X-MOZ-SNOOZE-TIME"), 1);
    EXPECT_EQ(Minutes(Read(again.text, kUntil.addSecs(60))), QStringList{QStringLiteral("1-10-2030 16:20")});

    EXPECT_TRUE(SnoozeAlarms("not a calendar", kAt, kUntil, kOccurrence).text.isEmpty());
}

// An occurrence of a series: Thunderbird's mark names the occurrence's start in microseconds,
// and the series goes on after the snooze.
TEST(ICalSnooze, AnOccurrenceOfASeriesIsSnoozedAloneAndTheSeriesGoesOn)
{
    const ICalSnoozing snoozed = SnoozeAlarms(Event({}, {}, kDaily), kAt, kUntil, kOccurrence);
    const QByteArray name = "X-MOZ-SNOOZE-TIME-" + QByteArray::number(kOccurrence.toSecsSinceEpoch() * 1000000);
    EXPECT_TRUE(snoozed.text.contains(name + ":20300110T151000Z")) << snoozed.text.toStdString();
    EXPECT_EQ(Minutes(Read(snoozed.text)),
              (QStringList{QStringLiteral("1-10-2030 16:10"), QStringLiteral("1-11-2030 16:00")}));
}

// Dismissed on another device after the snooze here: the later word stands, nothing is written.
TEST(ICalSnooze, AReminderDismissedElsewhereSinceIsNotSnoozed)
{
    const ICalSnoozing snoozing = SnoozeAlarms(Event("X-MOZ-LASTACK:20300110T150200Z\r\n"), kAt, kUntil, kOccurrence);
    EXPECT_TRUE(snoozing.dismissed);
    EXPECT_TRUE(snoozing.text.isEmpty());
}

// What another device wrote moves the reminder to the snooze time; a snooze dealt with or gone
// by counts for nothing.
TEST(ICalSnooze, AnotherDevicesSnoozeIsReadUnlessDealtWithOrPast)
{
    const QByteArray rfcSnooze = "BEGIN:VALARM\r\nUID:s1\r\nRELATED-TO;RELTYPE=SNOOZE:a1\r\nACTION:DISPLAY\r\n"
                                 "DESCRIPTION:Go now\r\nTRIGGER;VALUE=DATE-TIME:20300110T152000Z\r\n";
    const QByteArray series = "X-MOZ-LASTACK:20300110T150030Z\r\nX-MOZ-SNOOZE-TIME-"
        + QByteArray::number(kOccurrence.toSecsSinceEpoch() * 1000000) + ":20300110T151500Z\r\n";
    const struct {
        const char* name;
        QByteArray text;
        QStringList minutes;
    } cases[] = {
        {"Thunderbird's snooze after its acknowledgement",
         Event("X-MOZ-LASTACK:20300110T150030Z\r\nX-MOZ-SNOOZE-TIME:20300110T151500Z\r\n"), {"1-10-2030 16:15"}},
        {"Thunderbird's snooze without an acknowledgement", Event("X-MOZ-SNOOZE-TIME:20300110T151500Z\r\n"),
         {"1-10-2030 16:15"}},
        {"a snooze dismissed since", Event("X-MOZ-LASTACK:20300110T151600Z\r\nX-MOZ-SNOOZE-TIME:20300110T151500Z\r\n"), {}},
        {"a snooze whose time has gone", Event("X-MOZ-SNOOZE-TIME:20300110T150000Z\r\n"), {}},
        {"an RFC 9074 snooze alarm", Event({}, rfcSnooze + "END:VALARM\r\n"), {"1-10-2030 16:20"}},
        {"an RFC 9074 snooze alarm acknowledged",
         Event({}, rfcSnooze + "ACKNOWLEDGED:20300110T152030Z\r\nEND:VALARM\r\n"), {}},
        {"an occurrence of a series snoozed", Event(series, {}, kDaily), {"1-10-2030 16:15", "1-11-2030 16:00"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Minutes(Read(c.text)), c.minutes) << c.name;
}

// Once the snooze has rung here and is acknowledged, it is done on every device; an
// acknowledgement of something earlier leaves it to ring.
TEST(ICalSnooze, AnAcknowledgementEndsASnoozeThatHasRungOnly)
{
    const QByteArray snoozed = SnoozeAlarms(Event({}), kAt, kUntil, kOccurrence).text;
    const QByteArray early = AcknowledgeAlarms(snoozed, kAt.addSecs(60));
    EXPECT_EQ(early.count("ACKNOWLEDGED"), 1);
    EXPECT_TRUE(early.contains("X-MOZ-SNOOZE-TIME:20300110T151000Z"));
    EXPECT_EQ(Minutes(Read(early)), QStringList{QStringLiteral("1-10-2030 16:10")});

    const QByteArray rung = AcknowledgeAlarms(snoozed, kUntil);
    EXPECT_EQ(rung.count("ACKNOWLEDGED:20300110T151000Z"), 2) << rung.toStdString();
    EXPECT_FALSE(rung.contains("X-MOZ-SNOOZE-TIME"));
    EXPECT_TRUE(rung.contains("RELTYPE=SNOOZE")) << "kept, acknowledged";
    EXPECT_TRUE(Read(rung).items.empty());
}
