#pragma once

#include "core/RepeatRule.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

struct icalrecurrencetype;
struct icaltimetype;

// Repeat rules between iCalendar and the item table.

// The rule as Tidewell keeps it, when the RRULE asks for nothing more than that: one of the
// four frequencies, every time, with an end or none (the import keeps an end as the day of
// the last occurrence, which only a walk through the series tells). The forms the
// export writes for items on a month's late days (the last of days 28 to d, or the last
// day) keep their day as the anchor, and a weekly rule that only names its start's weekday
// is the plain weekly one. nullopt for any other rule.
std::optional<RepeatRule> KeptRule(const icalrecurrencetype& rule, const icaltimetype& start);

// The RRULE text of a stored rule for an item on `date`, empty for none, without its end
// (the export adds UNTIL in the zone it writes). Monthly items on day 29 to 31 and yearly
// ones on 29 February come on the last day of shorter months, as they do here, so the rule
// says so.
QByteArray RecurrenceOf(const QString& prepare, const QDate& date);

// A rule made safe to hand to libical's expansion: each BY list without repeated values
// (libical yields nothing for BYMONTHDAY=29,29,30,31;BYSETPOS=-1). nullopt for a rule whose
// BY parts no day of any year can meet (BYMONTH=2;BYMONTHDAY=30): libical would search for
// such a day inside one step, for minutes by the second.
std::optional<icalrecurrencetype> BoundedRule(const icalrecurrencetype& rule);

// Whether the rule repeats more often than daily (by the second, minute or hour).
bool IsSubDaily(const icalrecurrencetype& rule);
