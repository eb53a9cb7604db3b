/*
 * Pins the text form of day and time keys, days without padding and times with two digits each,
 * and checks that near misses are refused.
 */
#include "core/ItemKeys.h"

#include <gtest/gtest.h>

TEST(ItemKeys, DaysAndTimesTakeTheTableForm)
{
    EXPECT_EQ(DateKey(QDate(2005, 3, 5)), QStringLiteral("3-5-2005"));
    EXPECT_EQ(DateKey(QDate(2005, 12, 25)), QStringLiteral("12-25-2005"));
    EXPECT_EQ(DateKey(QDate(2006, 1, 10)), QStringLiteral("1-10-2006"));
    EXPECT_EQ(DateKey(QDate(2005, 12, 9)), QStringLiteral("12-9-2005"));
    EXPECT_EQ(TimeKey(QTime(17, 7)), QStringLiteral("17:07"));
    // Seconds are dropped, not rounded: 59 seconds past midnight is still "00:00".
    EXPECT_EQ(TimeKey(QTime(0, 0, 59)), QStringLiteral("00:00"));
    EXPECT_EQ(TimeKey(QTime(7, 5)), QStringLiteral("07:05"));
}

TEST(ItemKeys, OnlyTwoDigitHoursAndMinutesAreTimeKeys)
{
    for (const char* good : {"00:00", "07:05", "23:59"})
        EXPECT_TRUE(IsTimeKey(QString::fromLatin1(good))) << good;
    // "+1:05" has the right length and colon position, and a plain number conversion would accept
    // its sign.
    for (const char* bad : {"7:05", "24:00", "12:60", "ab:cd", "", "12:5", "12-05", "12:05 ", "+1:05"})
        EXPECT_FALSE(IsTimeKey(QString::fromLatin1(bad))) << bad;
}

TEST(ItemKeys, OnlyTheTableFormOfADayIsReadBack)
{
    EXPECT_EQ(ParseDateKey(QStringLiteral("3-5-2005")), QDate(2005, 3, 5));
    EXPECT_EQ(ParseDateKey(QStringLiteral("12-31-2026")), QDate(2026, 12, 31));
    // 2-30 has the right form but names no day.
    for (const char* bad : {"03-5-2005", "3-05-2005", "2-30-2026", "3-5-05", "", "2026-3-5", "3-5-2005 "})
        EXPECT_EQ(ParseDateKey(QString::fromLatin1(bad)), std::nullopt) << bad;
}
