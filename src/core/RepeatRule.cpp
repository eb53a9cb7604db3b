/*
 * Turns the repeat text kept with an item into its next date, and back into stored text or English
 * words. Functions given that text parse it into a RepeatRule, then let Anchored fill in the day
 * the item belongs on from its current date. NextDate steps the anchored rule, and StoredRule
 * writes it against the new date, leaving out what that date already tells. Anchoring must come
 * before the date changes, or a day lost to a short month could not be found again. Calendar RRULE
 * text takes a separate path that ends in words only.
 */
#include "RepeatRule.h"

#include "ItemKeys.h"

#include <QHash>
#include <QPair>
#include <QStringList>

#include <functional>

#include <array>

namespace {
struct Name {
    Repeat repeat;
    const char* stored;
    const char* noun;
};
// None has no row, so Find gives nullptr for it and its texts come out empty. ParseRepeatRule
// compares the stored words exactly: after a change of spelling, values holding the old word would
// read as no rule.
constexpr std::array<Name, 7> kNames{{{Repeat::Daily, "daily", "day"},
                                      {Repeat::Weekly, "weekly", "week"},
                                      {Repeat::Monthly, "monthly", "month"},
                                      {Repeat::Yearly, "yearly", "year"},
                                      {Repeat::Weekdays, "weekdays", "weekday"},
                                      {Repeat::Biweekly, "biweekly", "2 weeks"},
                                      {Repeat::MonthlyWeekday, "monthly-weekday", "month's weekday"}}};

// Which of its weekdays in the month a date is: 1 for the first, up to 5.
int WeekdayOrdinal(const QDate& date)
{
    // Days 1 to 7 give 1 and days 29 to 31 give 5; the 13th gives (13 - 1) / 7 + 1 = 2.
    return (date.day() - 1) / 7 + 1;
}

// The `ordinal`th (-1: the last) `weekday` of a month.
QDate NthWeekday(int year, int month, int weekday, int ordinal)
{
    const QDate first(year, month, 1);
    if (ordinal < 0) {
        const QDate last(year, month, first.daysInMonth());
        // Counts back from the month's end; the + 7 keeps the remainder from going negative. For
        // the last Tuesday (2) of a month whose 31st is a Saturday (6), (6 - 2 + 7) % 7 = 4 days
        // back is the 27th.
        return last.addDays(-((last.dayOfWeek() - weekday + 7) % 7));
    }
    // In a month starting on a Sunday (7), the first Tuesday (2) is (2 - 7 + 7) % 7 = 2 days on,
    // the 3rd, and the 2nd Tuesday is 7 days later, the 10th.
    const QDate firstOf = first.addDays((weekday - first.dayOfWeek() + 7) % 7);
    const QDate nth = firstOf.addDays(7 * (ordinal - 1));
    // An ordinal the month does not reach lands in the next month and gives an invalid date.
    // Ordinals 1 to 4 fit every month, as 4 * 7 = 28.
    return nth.month() == month ? nth : QDate();
}

const Name* Find(Repeat repeat)
{
    for (const Name& name : kNames)
        if (name.repeat == repeat)
            return &name;
    return nullptr;
}

// Gives the month's last day where the wanted day is beyond it: 31 becomes 30 in April, and 29
// becomes 28 in February 2027.
int ClampedDay(int year, int month, int day)
{
    return std::min(day, QDate(year, month, 1).daysInMonth());
}

// The rule with its anchor filled in from `date` where it has none.
RepeatRule Anchored(RepeatRule rule, const QDate& date)
{
    if (rule.repeat == Repeat::MonthlyWeekday) {
        // A 5th weekday is also the month's last, and -1 can be met in every month where 5 cannot.
        // The 29th has ordinal 5 and becomes -1; the 22nd stays 4.
        if (rule.anchorDay == 0)
            rule.anchorDay = WeekdayOrdinal(date) == 5 ? -1 : WeekdayOrdinal(date);
        return rule;
    }
    // 0 means that no anchor was stored, so the current date is the day the item belongs on. A
    // stored one wins: "monthly 31" on 28 February stays at 31.
    if (rule.anchorDay == 0)
        rule.anchorDay = date.day();
    if (rule.repeat == Repeat::Yearly && rule.anchorMonth == 0)
        rule.anchorMonth = date.month();
    return rule;
}

// Strictly later: an occurrence at the very minute of now does not count. Times are compared as
// text, so both keys need a form whose text order is the order of time.
bool After(const QDate& day, const QString& timeKey, const QDate& nowDay, const QString& nowTimeKey)
{
    return day > nowDay || (day == nowDay && timeKey > nowTimeKey);
}
// The next occurrence after `date` of an item under an anchored rule.
QDate NextDate(const RepeatRule& anchored, const QDate& date)
{
    if (!date.isValid())
        return {};
    switch (anchored.repeat) {
    case Repeat::None:
        return {};
    case Repeat::Daily:
        return date.addDays(1);
    case Repeat::Weekly:
        return date.addDays(7);
    case Repeat::Biweekly:
        return date.addDays(14);
    case Repeat::Weekdays: {
        QDate next = date.addDays(1);
        // Saturday is 6 and Sunday 7, so a Friday goes on to Monday.
        while (next.dayOfWeek() > 5)
            next = next.addDays(1);
        return next;
    }
    case Repeat::MonthlyWeekday: {
        // A month without a 5th such weekday would have none: the ordinal is at most 4, or last.
        const QDate month = QDate(date.year(), date.month(), 1).addMonths(1);
        // The rule does not hold the weekday; it is read from `date`, which therefore has to lie
        // on the right one.
        return NthWeekday(month.year(), month.month(), date.dayOfWeek(), anchored.anchorDay);
    }
    case Repeat::Monthly: {
        // Counts months from the 1st and takes the day from the anchor, not from `date`. In a
        // common year, anchor 31 leads from 31 January to 28 February, and from there to 31 March.
        const QDate month = QDate(date.year(), date.month(), 1).addMonths(1);
        return QDate(month.year(), month.month(), ClampedDay(month.year(), month.month(), anchored.anchorDay));
    }
    case Repeat::Yearly: {
        // Under anchor 2-29, 28 February 2027 is followed by 29 February 2028, since the day comes
        // from the anchor.
        const int year = date.year() + 1;
        return QDate(year, anchored.anchorMonth, ClampedDay(year, anchored.anchorMonth, anchored.anchorDay));
    }
    }
    return {};
}

} // namespace

// Reads the rule word, cuts off the end, then looks for an anchor in what is left. That order lets
// one value hold both an anchor and an end.
RepeatRule ParseRepeatRule(const QString& stored)
{
    // split gives at least one part even for an empty value, so front() below is valid.
    QStringList parts = stored.split(QLatin1Char(' '));
    RepeatRule rule;
    for (const Name& name : kNames)
        if (parts.front() == QLatin1String(name.stored))
            rule.repeat = name.repeat;
    if (!rule.Repeats())
        return rule;
    // An end that cannot be read makes no series: repeating for ever is what the end was
    // there to prevent.
    const qsizetype end = parts.indexOf(QLatin1String("until"));
    if (end >= 0) {
        // Exactly one part must follow "until". In "weekly until" the word is at 1 and there are 2
        // parts; 1 + 2 is not 2, so the whole value is no rule.
        const std::optional<QDate> until = end + 2 == parts.size() ? ParseDateKey(parts[end + 1]) : std::nullopt;
        if (!until)
            return {};
        rule.until = *until;
        // With the end gone, the size checks below count only the rule word and its anchor.
        parts = parts.mid(0, end);
    }
    if (rule.repeat == Repeat::MonthlyWeekday && parts.size() == 2 && parts[1] == QLatin1String("last"))
        rule.anchorDay = -1;
    if (parts.size() != 2 || (rule.repeat != Repeat::Monthly && rule.repeat != Repeat::Yearly))
        return rule;
    // A malformed anchor is dropped: the item then keeps to its current day.
    bool ok = false;
    if (rule.repeat == Repeat::Monthly) {
        const int day = parts[1].toInt(&ok);
        if (ok && day >= 1 && day <= 31)
            rule.anchorDay = day;
    } else {
        const QStringList md = parts[1].split(QLatin1Char('-'));
        bool okDay = false;
        // Unless there are exactly two parts, both flags stay false and no anchor is set. Month
        // and day are only ever set together.
        const int month = md.size() == 2 ? md[0].toInt(&ok) : 0;
        const int day = md.size() == 2 ? md[1].toInt(&okDay) : 0;
        // Checked against a leap year, so 29 February is a day an item may belong on.
        if (ok && okDay && QDate::isValid(2000, month, day)) {
            rule.anchorMonth = month;
            rule.anchorDay = day;
        }
    }
    return rule;
}

QString StoredRepeat(Repeat repeat)
{
    const Name* name = Find(repeat);
    return name ? QLatin1String(name->stored) : QString();
}

QString RepeatNoun(Repeat repeat)
{
    const Name* name = Find(repeat);
    return name ? QLatin1String(name->noun) : QString();
}

// Writes in the order ParseRepeatRule reads: rule word, anchor, end. An anchor equal to the date
// is left out, as Anchored finds it there again: anchor 31 gives "monthly 31" on 28 February but
// plain "monthly" on 31 March.
QString StoredRule(const RepeatRule& rule, const QDate& date)
{
    QString stored = StoredRepeat(rule.repeat);
    if (rule.repeat == Repeat::Monthly && rule.anchorDay != 0 && rule.anchorDay != date.day())
        stored += QStringLiteral(" %1").arg(rule.anchorDay);
    if (rule.repeat == Repeat::Yearly && rule.anchorDay != 0
        && (rule.anchorMonth != date.month() || rule.anchorDay != date.day()))
        stored += QStringLiteral(" %1-%2").arg(rule.anchorMonth).arg(rule.anchorDay);
    // Written whatever the date: 24 February 2026 is both the 4th and the last Tuesday, and
    // without "last" the next date would be 24 March instead of the 31st.
    if (rule.repeat == Repeat::MonthlyWeekday && rule.anchorDay == -1)
        stored += QStringLiteral(" last");
    if (rule.Repeats() && rule.until.isValid())
        stored += QStringLiteral(" until ") + DateKey(rule.until);
    return stored;
}

std::optional<Occurrence> NextOccurrence(const QString& prepare, const QDate& date)
{
    const RepeatRule parsed = ParseRepeatRule(prepare);
    if (!parsed.Repeats() || !date.isValid())
        return std::nullopt;
    const RepeatRule rule = Anchored(parsed, date);
    const QDate next = NextDate(rule, date);
    // An occurrence on the last day itself still counts.
    if (rule.until.isValid() && next > rule.until)
        return std::nullopt;
    // Stored against the new date, so that a day cut short takes its anchor along. The time stays
    // empty, as a step here changes only the date.
    return Occurrence{next, StoredRule(rule, next), {}};
}

std::optional<Occurrence> NextOccurrenceAfter(const QString& prepare, const QDate& date,
                                              const QString& timeKey, const QDate& nowDay,
                                              const QString& nowTimeKey)
{
    const RepeatRule parsed = ParseRepeatRule(prepare);
    if (!parsed.Repeats() || !date.isValid() || !nowDay.isValid())
        return std::nullopt;
    const RepeatRule rule = Anchored(parsed, date);
    QDate next = date;
    // Days and weeks jump straight to the last occurrence before today; months and years
    // step, at most twelve a year.
    const int step = rule.repeat == Repeat::Daily || rule.repeat == Repeat::Weekdays ? 1
        : rule.repeat == Repeat::Weekly                                          ? 7
        : rule.repeat == Repeat::Biweekly                                        ? 14
                                                                                 : 0;
    // Stops short of today, so that today's own occurrence is still tested against the time.
    // Weekly from 1 June with today the 15th: (14 - 1) / 7 * 7 = 7 gives the 8th, and the loop
    // then tries the 15th.
    if (step != 0 && next < nowDay)
        next = next.addDays((next.daysTo(nowDay) - 1) / step * step);
    // Steps at least once, so the result lies after `date` even when the item itself is still to
    // come. Passing the series' end also stops the loop.
    do {
        next = NextDate(rule, next);
    } while (next.isValid() && !After(next, timeKey, nowDay, nowTimeKey)
             && !(rule.until.isValid() && next > rule.until));
    if (!next.isValid() || (rule.until.isValid() && next > rule.until))
        return std::nullopt;
    return Occurrence{next, StoredRule(rule, next), {}};
}

QString RuleMovedTo(const QString& prepare, const QDate& from, const QDate& to)
{
    const RepeatRule parsed = ParseRepeatRule(prepare);
    if (!parsed.Repeats() || !from.isValid() || !to.isValid())
        return prepare;
    // Anchors with the old date and writes against the new one: "monthly" moved from 31 January to
    // 28 February becomes "monthly 31".
    return StoredRule(Anchored(parsed, from), to);
}

namespace {
const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};

// Counts as QDate does, from 1 for Monday to 7 for Sunday. Other numbers give an empty name, by
// which DayInWords notices an unknown code.
QString WeekdayName(int weekday)
{
    static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return weekday >= 1 && weekday <= 7 ? QLatin1String(names[weekday - 1]) : QString();
}

// "MO" as a weekday number, 1 for Monday; 0 for none.
int WeekdayOf(const QString& code)
{
    static const char* const codes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    for (int i = 0; i < 7; ++i)
        if (code == QLatin1String(codes[i]))
            return i + 1;
    return 0;
}

// Negative numbers count from the end: -2 calls this again with 2 and gives "2nd from last". The
// table covers 1 to 5; 10 gives "10th".
QString OrdinalName(int n)
{
    if (n == -1)
        return QStringLiteral("last");
    if (n < 0)
        return QStringLiteral("%1 from last").arg(OrdinalName(-n));
    return n >= 1 && n <= 5 ? QLatin1String(kOrdinals[n - 1]) : QStringLiteral("%1th").arg(n);
}

// "2TU" in words: "2nd Tuesday"; "TU": "Tuesday".
QString DayInWords(const QString& value)
{
    const QString code = value.right(2);
    const QString ordinal = value.left(value.size() - 2);
    const QString name = WeekdayName(WeekdayOf(code));
    // A value without a known weekday code is shown as it was written.
    if (name.isEmpty())
        return value;
    bool ok = false;
    const int n = ordinal.toInt(&ok);
    // A prefix that is missing or no number leaves the weekday alone; "-1FR" gives "last Friday".
    return ordinal.isEmpty() || !ok ? name : OrdinalName(n) + QLatin1Char(' ') + name;
}

// Splits at commas and lets `word` translate each trimmed value, keeping order and repeats.
QString ListInWords(const QString& list, const std::function<QString(const QString&)>& word)
{
    QStringList words;
    for (const QString& value : list.split(QLatin1Char(',')))
        words << word(value.trimmed());
    return words.join(QStringLiteral(", "));
}
} // namespace

QString RuleInWords(const QString& prepare, const QDate& date)
{
    const RepeatRule parsed = ParseRepeatRule(prepare);
    if (!parsed.Repeats() || !date.isValid())
        return {};
    // Anchoring makes the words name the day the item belongs on: "monthly 31" on 28 February
    // still reads as the last day.
    const RepeatRule rule = Anchored(parsed, date);
    QString words;
    switch (rule.repeat) {
    case Repeat::None: return {};
    case Repeat::Daily: words = QStringLiteral("every day"); break;
    case Repeat::Weekly: words = QStringLiteral("every week on %1").arg(WeekdayName(date.dayOfWeek())); break;
    case Repeat::Biweekly: words = QStringLiteral("every 2 weeks on %1").arg(WeekdayName(date.dayOfWeek())); break;
    case Repeat::Weekdays: words = QStringLiteral("every weekday"); break;
    case Repeat::Monthly:
        // Day 31 is cut to the length of each month, so it falls on every month's last day; day 30
        // does not.
        words = rule.anchorDay == 31 ? QStringLiteral("every month on the last day")
                                     : QStringLiteral("every month on day %1").arg(rule.anchorDay);
        break;
    case Repeat::MonthlyWeekday:
        words = QStringLiteral("every month on the %1 %2").arg(OrdinalName(rule.anchorDay), WeekdayName(date.dayOfWeek()));
        break;
    case Repeat::Yearly: words = QStringLiteral("every year on %1-%2").arg(rule.anchorMonth).arg(rule.anchorDay); break;
    }
    if (rule.until.isValid())
        words += QStringLiteral(", until ") + DateKey(rule.until);
    return words;
}

// The order of the words is set here, not by the rule:
// "COUNT=3;BYSETPOS=-1;BYDAY=MO,TU;FREQ=MONTHLY" gives "every month on Monday, Tuesday the last of
// them 3 times". Parts that are not looked up below add nothing.
QString RecurrenceInWords(const QString& rrule)
{
    QHash<QString, QString> parts;
    for (const QString& part : rrule.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        // Upper case makes the lookups below ignore case. A name given twice keeps its last value.
        if (eq > 0)
            parts.insert(part.left(eq).trimmed().toUpper(), part.mid(eq + 1).trimmed().toUpper());
    }
    static const QHash<QString, QPair<QString, QString>> units{
        {QStringLiteral("SECONDLY"), {QStringLiteral("second"), QStringLiteral("seconds")}},
        {QStringLiteral("MINUTELY"), {QStringLiteral("minute"), QStringLiteral("minutes")}},
        {QStringLiteral("HOURLY"), {QStringLiteral("hour"), QStringLiteral("hours")}},
        {QStringLiteral("DAILY"), {QStringLiteral("day"), QStringLiteral("days")}},
        {QStringLiteral("WEEKLY"), {QStringLiteral("week"), QStringLiteral("weeks")}},
        {QStringLiteral("MONTHLY"), {QStringLiteral("month"), QStringLiteral("months")}},
        {QStringLiteral("YEARLY"), {QStringLiteral("year"), QStringLiteral("years")}}};
    const auto unit = units.constFind(parts.value(QStringLiteral("FREQ")));
    // Without a known FREQ there is no unit to speak of, so the result is empty.
    if (unit == units.cend())
        return {};
    // A missing or unreadable INTERVAL reads as 0 and is raised to 1.
    const int interval = std::max(1, parts.value(QStringLiteral("INTERVAL")).toInt());
    QStringList words{interval == 1 ? QStringLiteral("every ") + unit->first
                                    : QStringLiteral("every %1 %2").arg(interval).arg(unit->second)};
    if (parts.contains(QStringLiteral("BYMONTH"))) {
        // Static, so that the lambda can use it without a capture. A value outside 1 to 12 is
        // shown as written.
        static const char* const months[] = {"January", "February", "March", "April", "May", "June", "July",
                                             "August", "September", "October", "November", "December"};
        words << QStringLiteral("in ") + ListInWords(parts.value(QStringLiteral("BYMONTH")), [](const QString& m) {
                     const int n = m.toInt();
                     return n >= 1 && n <= 12 ? QString(QLatin1String(months[n - 1])) : m;
                 });
    }
    if (parts.contains(QStringLiteral("BYMONTHDAY")))
        words << QStringLiteral("on day ") + ListInWords(parts.value(QStringLiteral("BYMONTHDAY")), [](const QString& d) {
                     return d == QLatin1String("-1") ? QStringLiteral("last") : d;
                 });
    if (parts.contains(QStringLiteral("BYDAY")))
        words << QStringLiteral("on ") + ListInWords(parts.value(QStringLiteral("BYDAY")), DayInWords);
    if (parts.contains(QStringLiteral("BYSETPOS")))
        words << QStringLiteral("the %1 of them").arg(ListInWords(parts.value(QStringLiteral("BYSETPOS")), [](const QString& p) {
                     return OrdinalName(p.toInt());
                 }));
    if (parts.contains(QStringLiteral("COUNT")))
        words << QStringLiteral("%1 times").arg(parts.value(QStringLiteral("COUNT")));
    const QString until = parts.value(QStringLiteral("UNTIL"));
    if (until.size() >= 8) {
        // Only the day is used: "20270301T120000Z" is cut to "20270301". An unreadable date adds
        // no words.
        const QDate end = QDate::fromString(until.left(8), QStringLiteral("yyyyMMdd"));
        if (end.isValid())
            words << QStringLiteral("until ") + DateKey(end);
    }
    return words.join(QLatin1Char(' '));
}
