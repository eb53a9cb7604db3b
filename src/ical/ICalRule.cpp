#include "ICalRule.h"

#include <cstdlib>
#include <limits>
#include <libical/ical.h>

#include <QDate>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {
// Values of a BY part of a rule, up to its end mark.
std::vector<short> Values(const short* array, int size)
{
    std::vector<short> values;
    for (int i = 0; i < size && array[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        values.push_back(array[i]);
    return values;
}
// Removes repeated values from a BY list in place, keeping the first of each.
void Deduplicate(short* array, int size)
{
    int kept = 0;
    for (int i = 0; i < size && array[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (std::find(array, array + kept, array[i]) == array + kept)
            array[kept++] = array[i];
    }
    for (int i = kept; i < size && array[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        array[i] = ICAL_RECURRENCE_ARRAY_MAX;
}

bool Meets(const std::vector<short>& values, int value, int count)
{
    if (values.empty())
        return true;
    // A negative value counts from the end, where there is one to count from.
    return std::any_of(values.begin(), values.end(),
                       [&](short v) { return v == value || (count > 0 && v == value - count - 1); });
}

// Whether some day of some year meets the rule's month, month-day, year-day, week and
// weekday lists. 28 years hold every kind of year (leap or not, from each weekday), and
// the day lists of a week or month hold every weekday, so ordinals in BYDAY are left aside.
bool SomeDayMatches(const icalrecurrencetype& r)
{
    const std::vector<short> months = Values(r.by_month, ICAL_BY_MONTH_SIZE);
    const std::vector<short> monthDays = Values(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const std::vector<short> yearDays = Values(r.by_year_day, ICAL_BY_YEARDAY_SIZE);
    const std::vector<short> weeks = Values(r.by_week_no, ICAL_BY_WEEKNO_SIZE);
    std::vector<short> weekdays;
    for (short day : Values(r.by_day, ICAL_BY_DAY_SIZE))
        weekdays.push_back(static_cast<short>(icalrecurrencetype_day_day_of_week(day))); // 1 = Sunday
    if (months.empty() && monthDays.empty() && yearDays.empty() && weeks.empty())
        return true;
    for (QDate day(2020, 1, 1); day.year() < 2048; day = day.addDays(1)) {
        int weekYear = 0;
        const int week = day.weekNumber(&weekYear);
        const int weeksInYear = QDate(weekYear, 12, 28).weekNumber();
        if (Meets(months, day.month(), 0) && Meets(monthDays, day.day(), day.daysInMonth())
            && Meets(yearDays, day.dayOfYear(), day.daysInYear()) && Meets(weeks, week, weeksInYear)
            && (weekdays.empty()
                || std::find(weekdays.begin(), weekdays.end(), day.dayOfWeek() % 7 + 1) != weekdays.end()))
            return true;
    }
    return false;
}
} // namespace

// The repeats added to the four, in the forms the export writes them: every weekday, every
// 2 weeks, the same weekday of each month. nullopt for anything else.
static std::optional<RepeatRule> AddedRepeat(const icalrecurrencetype& r, const icaltimetype& start)
{
    for (const auto& part : {Values(r.by_second, ICAL_BY_SECOND_SIZE), Values(r.by_minute, ICAL_BY_MINUTE_SIZE),
                             Values(r.by_hour, ICAL_BY_HOUR_SIZE), Values(r.by_year_day, ICAL_BY_YEARDAY_SIZE),
                             Values(r.by_week_no, ICAL_BY_WEEKNO_SIZE), Values(r.by_month_day, ICAL_BY_MONTHDAY_SIZE),
                             Values(r.by_month, ICAL_BY_MONTH_SIZE), Values(r.by_set_pos, ICAL_BY_SETPOS_SIZE)})
        if (!part.empty())
            return std::nullopt;
    const std::vector<short> days = Values(r.by_day, ICAL_BY_DAY_SIZE);
    const int weekday = icaltime_day_of_week(start); // 1 = Sunday
    RepeatRule rule;
    if (r.freq == ICAL_WEEKLY_RECURRENCE && r.interval <= 1 && days.size() == 5) {
        std::vector<int> named;
        for (short day : days)
            if (icalrecurrencetype_day_position(day) == 0)
                named.push_back(static_cast<int>(icalrecurrencetype_day_day_of_week(day)));
        std::sort(named.begin(), named.end());
        if (named == std::vector<int>{2, 3, 4, 5, 6} && weekday >= 2 && weekday <= 6) {
            rule.repeat = Repeat::Weekdays;
            return rule;
        }
    }
    if (r.freq == ICAL_WEEKLY_RECURRENCE && r.interval == 2
        && (days.empty()
            || (days.size() == 1 && icalrecurrencetype_day_position(days[0]) == 0
                && static_cast<int>(icalrecurrencetype_day_day_of_week(days[0])) == weekday))) {
        rule.repeat = Repeat::Biweekly;
        return rule;
    }
    if (r.freq == ICAL_MONTHLY_RECURRENCE && r.interval <= 1 && days.size() == 1
        && static_cast<int>(icalrecurrencetype_day_day_of_week(days[0])) == weekday) {
        const int position = icalrecurrencetype_day_position(days[0]);
        const int ordinal = (start.day - 1) / 7 + 1;
        const bool last = start.day + 7 > icaltime_days_in_month(start.month, start.year);
        if ((position == ordinal && ordinal <= 4) || (position == -1 && last)) {
            rule.repeat = Repeat::MonthlyWeekday;
            rule.anchorDay = position == -1 ? -1 : 0;
            return rule;
        }
    }
    return std::nullopt;
}

// The most instances one period of the rule can give before BYSETPOS picks among them: its
// expanding BY parts multiplied, the days bounded by the period's length. A BY part the table
// does not count leaves it unbounded.
static qint64 MostPerPeriod(const icalrecurrencetype& r)
{
    constexpr qint64 kUnbounded = std::numeric_limits<qint64>::max();
    const auto count = [](const std::vector<short>& values) {
        return values.empty() ? qint64(1) : static_cast<qint64>(values.size());
    };
    const qint64 seconds = count(Values(r.by_second, ICAL_BY_SECOND_SIZE));
    const qint64 minutes = count(Values(r.by_minute, ICAL_BY_MINUTE_SIZE));
    const qint64 hours = count(Values(r.by_hour, ICAL_BY_HOUR_SIZE));
    const std::vector<short> days = Values(r.by_day, ICAL_BY_DAY_SIZE);
    const std::vector<short> monthDays = Values(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const std::vector<short> yearDays = Values(r.by_year_day, ICAL_BY_YEARDAY_SIZE);
    const std::vector<short> weeks = Values(r.by_week_no, ICAL_BY_WEEKNO_SIZE);
    const std::vector<short> months = Values(r.by_month, ICAL_BY_MONTH_SIZE);
    // A weekday with an ordinal is one day of the period; a plain one up to `each` days.
    const auto weekdays = [&](qint64 each) {
        qint64 n = 0;
        for (short day : days)
            n += icalrecurrencetype_day_position(day) == 0 ? each : 1;
        return n;
    };
    if (r.freq != ICAL_YEARLY_RECURRENCE && (!yearDays.empty() || !weeks.empty()))
        return kUnbounded;
    const qint64 inADay = seconds * minutes * hours;
    switch (r.freq) {
    case ICAL_SECONDLY_RECURRENCE: return 1;
    case ICAL_MINUTELY_RECURRENCE: return seconds;
    case ICAL_HOURLY_RECURRENCE: return seconds * minutes;
    case ICAL_DAILY_RECURRENCE: return inADay;
    case ICAL_WEEKLY_RECURRENCE: return std::min<qint64>(days.empty() ? 1 : weekdays(1), 7) * inADay;
    case ICAL_MONTHLY_RECURRENCE: {
        const qint64 inMonth = !monthDays.empty() ? count(monthDays) : !days.empty() ? weekdays(5) : 1;
        return std::min<qint64>(inMonth, 31) * inADay;
    }
    case ICAL_YEARLY_RECURRENCE: {
        qint64 inYear = 1;
        if (!yearDays.empty())
            inYear = count(yearDays);
        else if (!weeks.empty())
            inYear = count(weeks) * 7;
        else if (!monthDays.empty())
            inYear = (months.empty() ? 12 : count(months)) * count(monthDays);
        else if (!days.empty())
            inYear = months.empty() ? weekdays(53) : count(months) * weekdays(5);
        else if (!months.empty())
            inYear = count(months);
        return std::min<qint64>(inYear, 366) * inADay;
    }
    default: return kUnbounded;
    }
}

std::optional<icalrecurrencetype> BoundedRule(const icalrecurrencetype& rule)
{
    icalrecurrencetype r = rule;
    Deduplicate(r.by_second, ICAL_BY_SECOND_SIZE);
    Deduplicate(r.by_minute, ICAL_BY_MINUTE_SIZE);
    Deduplicate(r.by_hour, ICAL_BY_HOUR_SIZE);
    Deduplicate(r.by_day, ICAL_BY_DAY_SIZE);
    Deduplicate(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    Deduplicate(r.by_year_day, ICAL_BY_YEARDAY_SIZE);
    Deduplicate(r.by_week_no, ICAL_BY_WEEKNO_SIZE);
    Deduplicate(r.by_month, ICAL_BY_MONTH_SIZE);
    Deduplicate(r.by_set_pos, ICAL_BY_SETPOS_SIZE);
    if (!SomeDayMatches(r))
        return std::nullopt;
    // BYSETPOS picks among the instances one period gives. With no BY part that gives more than
    // one (MONTHLY;BYSETPOS=5 from the 28th), only 1 and -1 can pick the one there is; any other
    // position never matches, and libical searches for it without end.
    const bool manyPerPeriod = !Values(r.by_second, ICAL_BY_SECOND_SIZE).empty()
        || !Values(r.by_minute, ICAL_BY_MINUTE_SIZE).empty() || !Values(r.by_hour, ICAL_BY_HOUR_SIZE).empty()
        || !Values(r.by_day, ICAL_BY_DAY_SIZE).empty() || !Values(r.by_month_day, ICAL_BY_MONTHDAY_SIZE).empty()
        || !Values(r.by_year_day, ICAL_BY_YEARDAY_SIZE).empty() || !Values(r.by_week_no, ICAL_BY_WEEKNO_SIZE).empty()
        || (r.freq == ICAL_YEARLY_RECURRENCE && !Values(r.by_month, ICAL_BY_MONTH_SIZE).empty());
    const std::vector<short> setPos = Values(r.by_set_pos, ICAL_BY_SETPOS_SIZE);
    // No position within what one period can give: none ever matches (found by the fuzzer:
    // MONTHLY;BYMONTHDAY=14,29,30;BYSETPOS=86 took libical 2 s for one event).
    const qint64 most = MostPerPeriod(r);
    if (!setPos.empty() && std::none_of(setPos.begin(), setPos.end(), [&](short p) { return std::abs(p) <= most; }))
        return std::nullopt;
    // One instance a period, and a position that picks it (1 or -1, as the bound above leaves):
    // the pick picks nothing out.
    if (!setPos.empty() && !manyPerPeriod)
        r.by_set_pos[0] = ICAL_RECURRENCE_ARRAY_MAX;
    return r;
}

bool IsSubDaily(const icalrecurrencetype& rule)
{
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE
        || rule.freq == ICAL_HOURLY_RECURRENCE;
}

std::optional<RepeatRule> KeptRule(const icalrecurrencetype& r, const icaltimetype& start)
{
    RepeatRule rule;
    switch (r.freq) {
    case ICAL_DAILY_RECURRENCE: rule.repeat = Repeat::Daily; break;
    case ICAL_WEEKLY_RECURRENCE: rule.repeat = Repeat::Weekly; break;
    case ICAL_MONTHLY_RECURRENCE: rule.repeat = Repeat::Monthly; break;
    case ICAL_YEARLY_RECURRENCE: rule.repeat = Repeat::Yearly; break;
    default: return std::nullopt;
    }
    if (const std::optional<RepeatRule> added = AddedRepeat(r, start))
        return added;
    if (r.interval > 1)
        return std::nullopt;
    for (const auto& part : {Values(r.by_second, ICAL_BY_SECOND_SIZE), Values(r.by_minute, ICAL_BY_MINUTE_SIZE),
                             Values(r.by_hour, ICAL_BY_HOUR_SIZE), Values(r.by_year_day, ICAL_BY_YEARDAY_SIZE),
                             Values(r.by_week_no, ICAL_BY_WEEKNO_SIZE)})
        if (!part.empty())
            return std::nullopt;
    const std::vector<short> days = Values(r.by_day, ICAL_BY_DAY_SIZE);
    const std::vector<short> monthDays = Values(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const std::vector<short> months = Values(r.by_month, ICAL_BY_MONTH_SIZE);
    const std::vector<short> setPos = Values(r.by_set_pos, ICAL_BY_SETPOS_SIZE);
    if (!days.empty()) {
        const bool startsWeekday = rule.repeat == Repeat::Weekly && days.size() == 1
            && icalrecurrencetype_day_position(days[0]) == 0
            && static_cast<int>(icalrecurrencetype_day_day_of_week(days[0])) == icaltime_day_of_week(start);
        if (!startsWeekday || !monthDays.empty() || !months.empty() || !setPos.empty())
            return std::nullopt;
        return rule;
    }
    if (monthDays.empty() && months.empty() && setPos.empty())
        return rule;
    // The last of the days 28 to d: day d, or the month's last day where it is shorter.
    const auto lateDays = [&](int last) {
        std::vector<short> wanted;
        for (short d = 28; d <= last; ++d)
            wanted.push_back(d);
        return wanted;
    };
    const bool lastOfSet = setPos == std::vector<short>{-1};
    if (rule.repeat == Repeat::Monthly && months.empty()) {
        if (monthDays == std::vector<short>{-1} && setPos.empty()) {
            rule.anchorDay = 31;
            return rule;
        }
        for (int anchor = 29; anchor <= 31; ++anchor)
            if (lastOfSet && monthDays == lateDays(anchor)) {
                rule.anchorDay = anchor;
                return rule;
            }
    }
    if (rule.repeat == Repeat::Yearly && months == std::vector<short>{2} && lastOfSet
        && monthDays == lateDays(29)) {
        rule.anchorMonth = 2;
        rule.anchorDay = 29;
        return rule;
    }
    return std::nullopt;
}

QByteArray RecurrenceOf(const QString& prepare, const QDate& date)
{
    const RepeatRule rule = ParseRepeatRule(prepare);
    switch (rule.repeat) {
    case Repeat::None: return {};
    case Repeat::Daily: return "FREQ=DAILY";
    case Repeat::Weekly: return "FREQ=WEEKLY";
    case Repeat::Weekdays: return "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR";
    case Repeat::Biweekly: return "FREQ=WEEKLY;INTERVAL=2";
    case Repeat::MonthlyWeekday: {
        static const char* const codes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
        const int ordinal = rule.anchorDay == -1 || (date.day() - 1) / 7 + 1 == 5 ? -1 : (date.day() - 1) / 7 + 1;
        return "FREQ=MONTHLY;BYDAY=" + QByteArray::number(ordinal) + codes[date.dayOfWeek() - 1];
    }
    case Repeat::Monthly: {
        const int day = rule.anchorDay != 0 ? rule.anchorDay : date.day();
        if (day < 29)
            return "FREQ=MONTHLY";
        QByteArray days = "28";
        for (int d = 29; d <= day; ++d)
            days += ',' + QByteArray::number(d);
        return "FREQ=MONTHLY;BYMONTHDAY=" + days + ";BYSETPOS=-1";
    }
    case Repeat::Yearly: {
        const bool leapDay = rule.anchorDay != 0 ? rule.anchorMonth == 2 && rule.anchorDay == 29
                                                 : date.month() == 2 && date.day() == 29;
        return leapDay ? "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=28,29;BYSETPOS=-1" : "FREQ=YEARLY";
    }
    }
    return {};
}
