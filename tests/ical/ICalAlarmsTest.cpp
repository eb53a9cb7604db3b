#include "ical/ICalAlarms.h"
#include "ical/ICalImport.h"
#include "ical/ICalZones.h"

#include <gtest/gtest.h>

namespace {
const QByteArray kEvent =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n"
    "BEGIN:VEVENT\r\nUID:e1\r\nDTSTAMP:20300101T000000Z\r\nDTSTART:20300110T150000Z\r\nSUMMARY:Dentist\r\n"
    "X-MOZ-LASTACK:20200101T000000Z\r\nX-PHONE-COLOUR:blue\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:a\r\nTRIGGER:-PT15M\r\nACKNOWLEDGED:20200101T000000Z\r\nEND:VALARM\r\n"
    "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\n"
    "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Written back for the server, every alarm carries the one new mark, the event Thunderbird's,
// and everything else of the event stays as the other program wrote it.
TEST(ICalAlarms, AcknowledgingMarksEveryAlarmOnceAndKeepsTheRest)
{
    const QDateTime at(QDate(2030, 1, 10), QTime(14, 45), Qt::UTC);
    const QByteArray written = AcknowledgeAlarms(kEvent, at);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written.count("ACKNOWLEDGED:20300110T144500Z"), 2);
    EXPECT_EQ(written.count("ACKNOWLEDGED"), 2) << "the earlier marks are replaced";
    EXPECT_EQ(written.count("X-MOZ-LASTACK:20300110T144500Z"), 1);
    EXPECT_EQ(written.count("X-MOZ-LASTACK"), 1);
    for (const char* kept : {"UID:e1", "SUMMARY:Dentist", "X-PHONE-COLOUR:blue", "TRIGGER:-PT15M", "ACTION:AUDIO"})
        EXPECT_TRUE(written.contains(kept)) << kept;

    // Read again, the occurrence is done; an acknowledgement before its alarm leaves it due.
    const QDateTime now(QDate(2030, 1, 10), QTime(12, 0)); // Berlin, as the suite runs
    EXPECT_TRUE(ReadICalendar(written, now, BuiltinZone("Europe/Berlin")).items.empty());
    const QByteArray early = AcknowledgeAlarms(kEvent, QDateTime(QDate(2030, 1, 10), QTime(14, 0), Qt::UTC));
    const ICalReading due = ReadICalendar(early, now, BuiltinZone("Europe/Berlin"));
    ASSERT_EQ(due.items.size(), 1u);
    EXPECT_EQ(due.items[0].time, QStringLiteral("15:45"));

    EXPECT_TRUE(AcknowledgeAlarms("not a calendar", at).isEmpty());
}

// Marks the other program repeated all get the new time, in time linear in their number;
// beyond libical's bounds the text is left as it is.
TEST(ICalAlarms, ManyMarksAreSetInPlaceAndTooManyLeaveTheTextAlone)
{
    const QDateTime at(QDate(2030, 1, 10), QTime(14, 45), Qt::UTC);
    const auto withMarks = [](int marks) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:e1\r\n"
               "DTSTART:20300110T150000Z\r\n"
            + QByteArray("X-MOZ-LASTACK:20200101T000000Z\r\n").repeated(marks)
            + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\n"
            + QByteArray("ACKNOWLEDGED:20200101T000000Z\r\n").repeated(marks) + "END:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    };
    const QByteArray written = AcknowledgeAlarms(withMarks(4000), at);
    EXPECT_EQ(written.count("X-MOZ-LASTACK:20300110T144500Z"), 4000);
    EXPECT_EQ(written.count("ACKNOWLEDGED:20300110T144500Z"), 4000);
    EXPECT_EQ(written.count("20200101T000000Z"), 0);

    // 100,000 marks took 34 s to replace one by one.
    EXPECT_TRUE(AcknowledgeAlarms(withMarks(100000), at).isEmpty());
    const QByteArray deep = "BEGIN:VCALENDAR\r\n" + QByteArray("BEGIN:X-A\r\n").repeated(300000) + "END:VCALENDAR\r\n";
    EXPECT_TRUE(AcknowledgeAlarms(deep, at).isEmpty());
}
