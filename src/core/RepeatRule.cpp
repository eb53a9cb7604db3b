#include "RepeatRule.h"

#include "ItemKeys.h"

#include <QStringList>

#include <array>

namespace {
struct Name {
    Repeat repeat;
    const char* stored;
    const char* noun;
};
constexpr std::array<Name, 4> kNames{{{Repeat::Daily, "daily", "day"},
                                      {Repeat::Weekly, "weekly", "week"},
                                      {Repeat::Monthly, "monthly", "month"},
                                      {Repeat::Yearly, "yearly", "year"}}};

const Name* Find(Repeat repeat)
{
    for (const Name& name : kNames)
        if (name.repeat == repeat)
            return &name;
    return nullptr;
}

int ClampedDay(int year, int month, int day)
{
    return std::min(day, QDate(year, month, 1).daysInMonth());
}

// The rule with its anchor filled in from `date` where it has none.
RepeatRule Anchored(RepeatRule rule, const QDate& date)
{
    if (rule.anchorDay == 0)
        rule.anchorDay = date.day();
    if (rule.repeat == Repeat::Yearly && rule.anchorMonth == 0)
        rule.anchorMonth = date.month();
    return rule;
}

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
    case Repeat::Monthly: {
        const QDate month = QDate(date.year(), date.month(), 1).addMonths(1);
        return QDate(month.year(), month.month(), ClampedDay(month.year(), month.month(), anchored.anchorDay));
    }
    case Repeat::Yearly: {
        const int year = date.year() + 1;
        return QDate(year, anchored.anchorMonth, ClampedDay(year, anchored.anchorMonth, anchored.anchorDay));
    }
    }
    return {};
}

} // namespace

RepeatRule ParseRepeatRule(const QString& stored)
{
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
        const std::optional<QDate> until = end + 2 == parts.size() ? ParseDateKey(parts[end + 1]) : std::nullopt;
        if (!until)
            return {};
        rule.until = *until;
        parts = parts.mid(0, end);
    }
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

QString StoredRule(const RepeatRule& rule, const QDate& date)
{
    QString stored = StoredRepeat(rule.repeat);
    if (rule.repeat == Repeat::Monthly && rule.anchorDay != 0 && rule.anchorDay != date.day())
        stored += QStringLiteral(" %1").arg(rule.anchorDay);
    if (rule.repeat == Repeat::Yearly && rule.anchorDay != 0
        && (rule.anchorMonth != date.month() || rule.anchorDay != date.day()))
        stored += QStringLiteral(" %1-%2").arg(rule.anchorMonth).arg(rule.anchorDay);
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
    if (rule.until.isValid() && next > rule.until)
        return std::nullopt;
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
    const int step = rule.repeat == Repeat::Daily ? 1 : rule.repeat == Repeat::Weekly ? 7 : 0;
    if (step != 0 && next < nowDay)
        next = next.addDays((next.daysTo(nowDay) - 1) / step * step);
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
    return StoredRule(Anchored(parsed, from), to);
}
