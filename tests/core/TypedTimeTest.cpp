/*
 * Checks how an hour field and a minute field are read together as one time, or refused with the
 * kind of error and the text to blame. The first table pins the accepted spellings, the second the
 * refused ones. The hour field may hold a whole time by itself, and then the minute field has to
 * be empty or zero: "7:30" with "00" is taken, "7:30" with "15" is not.
 */
#include "core/TypedTime.h"

#include <gtest/gtest.h>

TEST(TypedTime, ATimeThatReadsOneWayIsTaken)
{
    const struct {
        const char* hour;
        // An empty minute counts as zero, and a "pm" typed here still moves the hour: "7" and "30
        // pm" give 19:30.
        const char* minute;
        QTime meant;
    } cases[] = {
        {"07", "05", QTime(7, 5)},       {"7", "05", QTime(7, 5)},        {"7", "5", QTime(7, 5)},
        {"00", "00", QTime(0, 0)},       {"23", "59", QTime(23, 59)},     {" 19 ", " 30 ", QTime(19, 30)},
        {"7:30", "00", QTime(7, 30)},    {"19:30", "", QTime(19, 30)},    {"19.30", "00", QTime(19, 30)},
        {"7:30 pm", "00", QTime(19, 30)}, {"7:30PM", "00", QTime(19, 30)}, {"7", "30 pm", QTime(19, 30)},
        {"7 am", "15", QTime(7, 15)},    {"12 am", "00", QTime(0, 0)},    {"12 pm", "00", QTime(12, 0)},
        {"12:05 a.m.", "0", QTime(0, 5)}, {"9", "", QTime(9, 0)},
    };
    for (const auto& c : cases) {
        const TypedTime typed = ParseTypedTime(QString::fromLatin1(c.hour), QString::fromLatin1(c.minute));
        EXPECT_EQ(typed.error, TypedTimeError::None) << c.hour << "|" << c.minute;
        EXPECT_EQ(typed.time, c.meant) << c.hour << "|" << c.minute;
    }
}

TEST(TypedTime, AnImpossibleOrUnclearTimeIsRefusedWithTheTextAtFault)
{
    using E = TypedTimeError;
    const struct {
        const char* hour;
        const char* minute;
        TypedTimeError error;
        // With a colon in the hour field, only the part after the first colon is blamed for a bad
        // minute, so "7:30:00" gives "30:00". TwoMinutes quotes both fields joined by a blank.
        const char* refused;
    } cases[] = {
        {"25", "00", E::Hour, "25"},        {"24", "00", E::Hour, "24"},        {"", "00", E::Hour, ""},
        {"x", "00", E::Hour, "x"},          {"-1", "00", E::Hour, "-1"},        {"007", "00", E::Hour, "007"},
        {"13 pm", "00", E::Hour, "13 pm"},  {"0 am", "00", E::Hour, "0 am"},    {"\u0667", "00", E::Hour, "\u0667"},
        {"20", "99", E::Minute, "99"},      {"20", "60", E::Minute, "60"},      {"20", "5x", E::Minute, "5x"},
        {"20:99", "00", E::Minute, "99"},   {"7:", "00", E::Minute, ""},        {"7:30:00", "00", E::Minute, "30:00"},
        {"7:30", "15", E::TwoMinutes, "7:30 15"}, {"7 pm", "30 pm", E::TwoMinutes, "7 pm 30 pm"},
    };
    for (const auto& c : cases) {
        // The hour is decoded as UTF-8 because one row holds a non-ASCII digit, which must be
        // refused and quoted back unchanged.
        const TypedTime typed = ParseTypedTime(QString::fromUtf8(c.hour), QString::fromLatin1(c.minute));
        EXPECT_EQ(typed.error, c.error) << c.hour << "|" << c.minute;
        EXPECT_EQ(typed.refused, QString::fromUtf8(c.refused)) << c.hour << "|" << c.minute;
        // No time may be left behind even where one field was good, as with "20" and "99".
        EXPECT_FALSE(typed.time.isValid()) << c.hour << "|" << c.minute;
    }
}
