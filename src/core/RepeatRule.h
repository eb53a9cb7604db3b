#pragma once

#include <QDate>
#include <QString>

#include <optional>

// How an item repeats. The rule lives in the item's `prepare` column, which nothing else
// writes: empty for a one-off item, else "daily", "weekly", "monthly" or "yearly", or one of
// the repeats added since: "weekdays" (Monday to Friday), "biweekly" (every 2 weeks),
// "monthly-weekday" (the same weekday of each month as the date's: the 2nd Tuesday; "last"
// after a space for the last one). A monthly
// or yearly item moved to a shorter month's last day keeps the day it belongs on after a
// space ("monthly 31", "yearly 2-29"), so that it comes back there. A series with an end
// (an import's UNTIL or COUNT) keeps its last day last: "weekly until 3-1-2027".
enum class Repeat { None, Daily, Weekly, Monthly, Yearly, Weekdays, Biweekly, MonthlyWeekday };

struct RepeatRule {
    Repeat repeat = Repeat::None;
    // The day of month (monthly) or month and day (yearly) the item belongs on, when its
    // current date had to give way to a shorter month; else the current date's own. For
    // monthly-weekday, -1 in anchorDay stands for the month's last such weekday.
    int anchorMonth = 0;
    int anchorDay = 0;
    // The last day an occurrence may fall on; invalid for a series without end.
    QDate until;

    bool Repeats() const { return repeat != Repeat::None; }
};

// Reads a `prepare` value; anything this program did not write reads as no rule, so a file
// made by another tool behaves as before.
RepeatRule ParseRepeatRule(const QString& stored);

// A plain rule ("daily", ...), as the Add dialog and imports give it.
QString StoredRepeat(Repeat repeat);

// The `prepare` value of a rule for an item on `date`: the anchor is written only where the
// date had to give way to it (an import's rule for the 31st, on the 30th: "monthly 31").
QString StoredRule(const RepeatRule& rule, const QDate& date);

// What Check Items shows: "day", "week", "month", "year", "weekday", "2 weeks", "month's
// weekday", or nothing.
QString RepeatNoun(Repeat repeat);

// The rule of an item on `date` in words for Check Items: "every 2 weeks", "every month on
// the 2nd Tuesday", "every month on the last day", with "until 3-1-2027" where it ends;
// empty for none.
QString RuleInWords(const QString& prepare, const QDate& date);

// An iCalendar RRULE value ("FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH") in words, for a series
// kept as its calendar wrote it: "every 2 weeks on Tuesday, Thursday".
QString RecurrenceInWords(const QString& rrule);

// Where a repeating item goes next, and its rule as stored with that date.
struct Occurrence {
    QDate date;
    QString prepare;
    QString time; // a TimeKey where the time changes too (a series in another zone); else empty
};

// One step on from `date`: a monthly item on the 31st comes on the last day of shorter
// months, a yearly item of 29 February on the 28th in other years, and each comes back on
// its own day where there is one. nullopt for no rule, an invalid date, or a step beyond
// the series' end (the item is then done, as a one-off is).
std::optional<Occurrence> NextOccurrence(const QString& prepare, const QDate& date);

// The first occurrence of an item (on `date` at `timeKey`) that lies after the minute
// `nowDay` `nowTimeKey`; nullopt for no rule or an invalid date. Works on calendar days and
// wall-clock minutes, so a daylight-saving change moves nothing. nullopt too when the series
// ends before then.
std::optional<Occurrence> NextOccurrenceAfter(const QString& prepare, const QDate& date,
                                              const QString& timeKey, const QDate& nowDay,
                                              const QString& nowTimeKey);

// The `prepare` value of an item that moved from `from` to `to` by another's count (an
// imported series' own): its anchor kept, as NextOccurrence would write it; a value that
// is no rule of these stays as it is.
QString RuleMovedTo(const QString& prepare, const QDate& from, const QDate& to);
