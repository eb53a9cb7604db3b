#include "reminders/AlarmCheck.h"
#include "reminders/ItemKeys.h"

#include <gtest/gtest.h>

TEST(ItemKeys, DaysAndTimesTakeTheTableForm)
{
    EXPECT_EQ(DateKey(QDate(2005, 3, 5)), QStringLiteral("3-5-2005"));
    EXPECT_EQ(DateKey(QDate(2005, 12, 25)), QStringLiteral("12-25-2005"));
    EXPECT_EQ(DateKey(QDate(2006, 1, 10)), QStringLiteral("1-10-2006"));
    EXPECT_EQ(DateKey(QDate(2005, 12, 9)), QStringLiteral("12-9-2005"));
    EXPECT_EQ(TimeKey(QTime(17, 7)), QStringLiteral("17:07"));
    EXPECT_EQ(TimeKey(QTime(0, 0, 59)), QStringLiteral("00:00"));
    EXPECT_EQ(TimeKey(QTime(7, 5)), QStringLiteral("07:05"));
}

TEST(ItemKeys, OnlyTwoDigitHoursAndMinutesAreTimeKeys)
{
    for (const char* good : {"00:00", "07:05", "23:59"})
        EXPECT_TRUE(IsTimeKey(QString::fromLatin1(good))) << good;
    for (const char* bad : {"7:05", "24:00", "12:60", "ab:cd", "", "12:5", "12-05", "12:05 ", "+1:05"})
        EXPECT_FALSE(IsTimeKey(QString::fromLatin1(bad))) << bad;
}

TEST(AlarmCheck, TheWindowRunsFromThePreviousChecksMinuteToNow)
{
    const QDate day(2026, 12, 15);
    const struct {
        QDateTime previous;
        QDateTime now;
        const char* from;
        const char* to;
    } cases[] = {
        {{day, QTime(10, 4, 50)}, {day, QTime(10, 5, 10)}, "10:04", "10:05"},
        {{day, QTime(10, 5, 10)}, {day, QTime(10, 5, 30)}, "10:05", "10:05"},
        {{day, QTime(9, 0)}, {day, QTime(10, 30)}, "09:00", "10:30"},           // held up
        {{day.addDays(-1), QTime(23, 59, 50)}, {day, QTime(0, 0, 10)}, "00:00", "00:00"},
        {{day, QTime(11, 0)}, {day, QTime(10, 0)}, "10:00", "10:00"},           // clock set back
        {{day.addDays(1), QTime(1, 0)}, {day, QTime(10, 0)}, "10:00", "10:00"},
    };
    for (const auto& c : cases) {
        const DueWindow window = CheckWindow(c.previous, c.now);
        EXPECT_EQ(window.from, QString::fromLatin1(c.from)) << c.now.toString().toStdString();
        EXPECT_EQ(window.to, QString::fromLatin1(c.to)) << c.now.toString().toStdString();
    }
}

TEST(AlarmCheck, ItemsAreDueInsideTheWindowWhenTheirTimeIsATimeKey)
{
    const DueWindow window{QStringLiteral("10:04"), QStringLiteral("10:06")};
    for (const char* due : {"10:04", "10:05", "10:06"})
        EXPECT_TRUE(IsDue(QString::fromLatin1(due), window)) << due;
    for (const char* not_due : {"10:03", "10:07", "10:5", "10:05x", "", "1:05"})
        EXPECT_FALSE(IsDue(QString::fromLatin1(not_due), window)) << not_due;
}

TEST(AlarmCheck, TheShutDownNeedsTheFlagAtOneAndTheExactMinute)
{
    EXPECT_TRUE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 1));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 2));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 0));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:31"), QStringLiteral("22:30"), 1));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("07:05"), QStringLiteral("7:05"), 1));
}

TEST(AlarmCheck, DueItemsComeOldestFirstKeepingTheStoreOrderWithinAMinute)
{
    std::vector<DueItem> items{{QStringLiteral("10:06"), QStringLiteral("c"), {}, 1},
                               {QStringLiteral("10:05"), QStringLiteral("a"), {}, 2},
                               {QStringLiteral("10:06"), QStringLiteral("d"), {}, 3},
                               {QStringLiteral("10:05"), QStringLiteral("b"), {}, 4}};
    SortOldestFirst(items);
    QString order;
    for (const DueItem& item : items)
        order += item.matter;
    EXPECT_EQ(order, QStringLiteral("abcd"));
    EXPECT_EQ(ReminderText(items[0]), QStringLiteral("10:05--a"));
}
