#include "core/ItemKeys.h"
#include "core/RepeatRule.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {
QDate Day(const char* key)
{
    return ParseDateKey(QString::fromLatin1(key)).value_or(QDate());
}
} // namespace

TEST(RepeatRule, StoredFormsReadBackAndAnythingElseIsNoRule)
{
    struct Case {
        const char* stored;
        Repeat repeat;
        int anchorMonth, anchorDay;
    };
    for (const Case& c : {Case{"", Repeat::None, 0, 0}, Case{"daily", Repeat::Daily, 0, 0},
                          Case{"weekly", Repeat::Weekly, 0, 0}, Case{"monthly", Repeat::Monthly, 0, 0},
                          Case{"yearly", Repeat::Yearly, 0, 0}, Case{"monthly 31", Repeat::Monthly, 0, 31},
                          Case{"yearly 2-29", Repeat::Yearly, 2, 29},
                          // written by another tool, or damaged: no rule, or no anchor
                          Case{"Daily", Repeat::None, 0, 0}, Case{"prepared", Repeat::None, 0, 0},
                          Case{"monthly 32", Repeat::Monthly, 0, 0}, Case{"yearly 2-30", Repeat::Yearly, 0, 0},
                          Case{"daily 3", Repeat::Daily, 0, 0}}) {
        const RepeatRule rule = ParseRepeatRule(QString::fromLatin1(c.stored));
        EXPECT_EQ(rule.repeat, c.repeat) << c.stored;
        EXPECT_EQ(rule.anchorMonth, c.anchorMonth) << c.stored;
        EXPECT_EQ(rule.anchorDay, c.anchorDay) << c.stored;
    }
    EXPECT_EQ(NextOccurrence(QString(), QDate(2026, 12, 16)), std::nullopt);
    EXPECT_EQ(RepeatNoun(Repeat::Monthly), QStringLiteral("month"));
    EXPECT_EQ(RepeatNoun(Repeat::None), QString());
}

// Each row: the stored rule, the item's day, the days it then moves to (with the rule as
// stored beside each), one step at a time.
TEST(RepeatRule, EachStepKeepsMonthEndsLeapDaysAndYearEnds)
{
    struct Case {
        const char* prepare;
        const char* from;
        std::vector<std::pair<const char*, const char*>> steps;
    };
    const std::vector<Case> cases{
        {"daily", "12-31-2026", {{"1-1-2027", "daily"}, {"1-2-2027", "daily"}}},
        {"weekly", "12-29-2026", {{"1-5-2027", "weekly"}}},
        {"daily", "2-28-2028", {{"2-29-2028", "daily"}, {"3-1-2028", "daily"}}},
        {"monthly", "1-31-2027",
         {{"2-28-2027", "monthly 31"}, {"3-31-2027", "monthly"}, {"4-30-2027", "monthly 31"}, {"5-31-2027", "monthly"}}},
        {"monthly", "1-30-2028", {{"2-29-2028", "monthly 30"}, {"3-30-2028", "monthly"}}},
        {"monthly", "12-15-2026", {{"1-15-2027", "monthly"}}},
        {"yearly", "2-29-2028",
         {{"2-28-2029", "yearly 2-29"}, {"2-28-2030", "yearly 2-29"}, {"2-28-2031", "yearly 2-29"}, {"2-29-2032", "yearly"}}},
        {"yearly", "12-31-2026", {{"12-31-2027", "yearly"}}},
    };
    for (const Case& c : cases) {
        QString prepare = QString::fromLatin1(c.prepare);
        QDate date = Day(c.from);
        for (const auto& [to, stored] : c.steps) {
            const auto next = NextOccurrence(prepare, date);
            ASSERT_TRUE(next) << c.prepare << " from " << c.from;
            EXPECT_EQ(DateKey(next->date), QString::fromLatin1(to)) << c.prepare << " from " << c.from;
            EXPECT_EQ(next->prepare, QString::fromLatin1(stored)) << c.prepare << " to " << to;
            date = next->date;
            prepare = next->prepare;
        }
    }
}

TEST(RepeatRule, TheNextOccurrenceIsTheFirstAfterTheCurrentMinute)
{
    struct Case {
        const char* prepare;
        const char* date;
        const char* time;
        const char* nowDay;
        const char* nowTime;
        const char* expected; // empty: none
    };
    for (const Case& c : {
             // shown at its minute: the next day, also when the popup closes after midnight
             Case{"daily", "12-16-2026", "09:00", "12-16-2026", "09:00", "12-17-2026"},
             Case{"daily", "12-31-2026", "23:59", "1-1-2027", "00:01", "1-1-2027"},
             // missed long ago: straight to the first one still to come
             Case{"daily", "11-20-2026", "08:00", "12-16-2026", "09:00", "12-17-2026"},
             Case{"daily", "11-20-2026", "10:00", "12-16-2026", "09:00", "12-16-2026"},
             Case{"weekly", "11-18-2026", "10:00", "12-16-2026", "10:00", "12-23-2026"},
             Case{"weekly", "11-18-2026", "10:00", "12-16-2026", "09:59", "12-16-2026"},
             Case{"monthly", "10-31-2026", "08:00", "12-16-2026", "09:00", "12-31-2026"},
             Case{"yearly", "2-29-2024", "08:00", "12-16-2026", "09:00", "2-28-2027"},
             Case{"", "12-16-2026", "09:00", "12-16-2026", "09:00", ""},
             Case{"hourly", "12-16-2026", "09:00", "12-16-2026", "09:00", ""},
         }) {
        const auto next = NextOccurrenceAfter(QString::fromLatin1(c.prepare), Day(c.date),
                                              QString::fromLatin1(c.time), Day(c.nowDay),
                                              QString::fromLatin1(c.nowTime));
        EXPECT_EQ(next ? DateKey(next->date) : QString(), QString::fromLatin1(c.expected))
            << c.prepare << " " << c.date << " " << c.time;
    }
}

// A series with an end keeps it at every step and goes no further: after its last day the
// item is done, as a one-off is. An end that cannot be read makes no series at all.
TEST(RepeatRule, ASeriesStopsAtItsLastDay)
{
    const RepeatRule rule = ParseRepeatRule(QStringLiteral("monthly 31 until 4-30-2027"));
    EXPECT_EQ(rule.repeat, Repeat::Monthly);
    EXPECT_EQ(rule.anchorDay, 31);
    EXPECT_EQ(rule.until, QDate(2027, 4, 30));
    for (const char* broken : {"weekly until", "weekly until 2-30-2027", "weekly until 3-1-2027 9", "daily until soon"})
        EXPECT_FALSE(ParseRepeatRule(QString::fromLatin1(broken)).Repeats()) << broken;

    struct Case {
        const char* prepare;
        const char* from;
        std::vector<std::pair<const char*, const char*>> steps; // then no further step
    };
    const std::vector<Case> cases{
        {"weekly until 3-1-2027", "2-15-2027", {{"2-22-2027", "weekly until 3-1-2027"}, {"3-1-2027", "weekly until 3-1-2027"}}},
        {"monthly until 4-30-2027", "1-31-2027",
         {{"2-28-2027", "monthly 31 until 4-30-2027"}, {"3-31-2027", "monthly until 4-30-2027"},
          {"4-30-2027", "monthly 31 until 4-30-2027"}}},
        {"daily until 12-31-2026", "12-31-2026", {}},
    };
    for (const Case& c : cases) {
        QString prepare = QString::fromLatin1(c.prepare);
        QDate date = Day(c.from);
        for (const auto& [to, stored] : c.steps) {
            const auto next = NextOccurrence(prepare, date);
            ASSERT_TRUE(next) << c.prepare << " from " << DateKey(date).toStdString();
            EXPECT_EQ(DateKey(next->date), QString::fromLatin1(to)) << c.prepare;
            EXPECT_EQ(next->prepare, QString::fromLatin1(stored)) << c.prepare << " to " << to;
            date = next->date;
            prepare = next->prepare;
        }
        EXPECT_EQ(NextOccurrence(prepare, date), std::nullopt) << c.prepare;
    }

    // Missed since long ago: the first occurrence still to come, if the series has one.
    const auto missed = [](const char* nowTime) {
        const auto next = NextOccurrenceAfter(QStringLiteral("daily until 12-20-2026"), Day("11-1-2026"),
                                              QStringLiteral("09:00"), Day("12-20-2026"), QString::fromLatin1(nowTime));
        return next ? DateKey(next->date) : QString();
    };
    EXPECT_EQ(missed("08:59"), QStringLiteral("12-20-2026"));
    EXPECT_EQ(missed("09:00"), QString());
}

// Days are calendar days and times wall-clock minutes: the days on which Berlin's clocks go
// forward and back an hour move an item by one day, at its own time.
TEST(RepeatRule, DaylightSavingDaysMoveNothing)
{
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    for (const auto& [from, to] : {std::pair{"3-28-2027", "3-29-2027"}, std::pair{"10-30-2027", "10-31-2027"},
                                   std::pair{"10-31-2027", "11-1-2027"}}) {
        const auto next = NextOccurrenceAfter(QStringLiteral("daily"), Day(from), QStringLiteral("02:30"),
                                              Day(from), QStringLiteral("02:30"));
        ASSERT_TRUE(next);
        EXPECT_EQ(DateKey(next->date), QString::fromLatin1(to));
    }
    const auto weekly = NextOccurrenceAfter(QStringLiteral("weekly"), Day("3-21-2027"), QStringLiteral("02:30"),
                                            Day("3-21-2027"), QStringLiteral("03:00"));
    ASSERT_TRUE(weekly);
    EXPECT_EQ(DateKey(weekly->date), QStringLiteral("3-28-2027")); // the day 02:30 does not exist
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

// The repeats added to the four: every weekday, every 2 weeks, the same weekday of each
// month (the last one where the date is its month's 5th), each step by step and after a gap.
TEST(RepeatRule, WeekdaysFortnightsAndTheSameWeekdayOfEachMonth)
{
    const struct {
        const char* prepare;
        const char* from;
        const char* next;
        const char* nextPrepare;
    } steps[] = {
        {"weekdays", "1-10-2030", "1-11-2030", "weekdays"},        // Thursday, Friday
        {"weekdays", "1-11-2030", "1-14-2030", "weekdays"},        // Friday, Monday
        {"biweekly", "1-1-2030", "1-15-2030", "biweekly"},
        {"monthly-weekday", "1-14-2030", "2-11-2030", "monthly-weekday"}, // 2nd Monday
        {"monthly-weekday", "1-29-2030", "2-26-2030", "monthly-weekday last"}, // 5th Tuesday: the last
        {"monthly-weekday last", "2-26-2030", "3-26-2030", "monthly-weekday last"},
        {"monthly-weekday last", "3-26-2030", "4-30-2030", "monthly-weekday last"},
        {"monthly-weekday until 2-1-2030", "1-14-2030", nullptr, nullptr},
    };
    for (const auto& c : steps) {
        const auto next = NextOccurrence(QLatin1String(c.prepare), Day(c.from));
        if (!c.next) {
            EXPECT_FALSE(next) << c.prepare;
            continue;
        }
        ASSERT_TRUE(next) << c.prepare << ' ' << c.from;
        EXPECT_EQ(next->date, Day(c.next)) << c.prepare << ' ' << c.from;
        EXPECT_EQ(next->prepare, QLatin1String(c.nextPrepare)) << c.prepare << ' ' << c.from;
    }
    // After days away: the first occurrence after the minute, Saturday's gap passed over.
    const auto weekday = NextOccurrenceAfter(QStringLiteral("weekdays"), Day("1-1-2030"), QStringLiteral("09:00"),
                                             Day("1-12-2030"), QStringLiteral("10:00"));
    ASSERT_TRUE(weekday);
    EXPECT_EQ(weekday->date, Day("1-14-2030"));
    const auto fortnight = NextOccurrenceAfter(QStringLiteral("biweekly"), Day("1-1-2030"), QStringLiteral("09:00"),
                                               Day("1-29-2030"), QStringLiteral("10:00"));
    ASSERT_TRUE(fortnight);
    EXPECT_EQ(fortnight->date, Day("2-12-2030"));
}

// Check Items says each rule in words, and an imported series by the rule its calendar wrote.
TEST(RepeatRule, RulesInWords)
{
    EXPECT_EQ(RuleInWords(QStringLiteral("biweekly"), Day("1-1-2030")), QStringLiteral("every 2 weeks on Tuesday"));
    EXPECT_EQ(RuleInWords(QStringLiteral("monthly-weekday"), Day("1-14-2030")),
              QStringLiteral("every month on the 2nd Monday"));
    EXPECT_EQ(RuleInWords(QStringLiteral("monthly 31"), Day("4-30-2030")), QStringLiteral("every month on the last day"));
    EXPECT_EQ(RuleInWords(QStringLiteral("weekdays until 3-1-2030"), Day("1-14-2030")),
              QStringLiteral("every weekday, until 3-1-2030"));
    EXPECT_EQ(RuleInWords(QString(), Day("1-14-2030")), QString());
    const struct {
        const char* rrule;
        const char* words;
    } rules[] = {
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH", "every 2 weeks on Tuesday, Thursday"},
        {"FREQ=MONTHLY;BYDAY=-1FR", "every month on last Friday"},
        {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
         "every month on Monday, Tuesday, Wednesday, Thursday, Friday the last of them"},
        {"FREQ=YEARLY;BYMONTH=5", "every year in May"},
        {"FREQ=MONTHLY;BYMONTHDAY=1,15,-1;COUNT=10", "every month on day 1, 15, last 10 times"},
        {"FREQ=WEEKLY;UNTIL=20310301T170000Z;BYDAY=TH", "every week on Thursday until 3-1-2031"},
        {"FREQ=FORTNIGHTLY", ""},
    };
    for (const auto& r : rules)
        EXPECT_EQ(RecurrenceInWords(QLatin1String(r.rrule)), QLatin1String(r.words)) << r.rrule;
}
