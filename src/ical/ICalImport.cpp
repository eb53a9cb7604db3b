#include "ICalImport.h"

#include "ICalAlarms.h"
#include "ICalSnooze.h"

#include "ICalRule.h"
#include "ICalText.h"
#include "ICalZones.h"
#include "core/ItemKeys.h"
#include "core/RepeatRule.h"

#include "core/Utf8Text.h"

#include <QMultiHash>
#include <QStringDecoder>
#include <QUrl>

#include <libical/ical.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {
constexpr qsizetype kMaxTitleBytes = 255;   // what the store reads back of a title
constexpr qsizetype kMaxDetailsBytes = 254; // as the Add dialog cuts the details
// Steps through one rule, and through all rules of a file, before a series counts as over:
// rules by the second since long ago must not hold up the import (a step takes a few
// microseconds). Rules without a COUNT start their walk near now and need few. The walks on
// to a series' end have steps of their own: when they run out, an end is dropped (and the
// summary says so), never a reminder.
constexpr int kMaxSteps = 50000;
constexpr int kMaxFileSteps = 500000;
const QTime kAllDayTime(9, 0);
constexpr int kLastUntilYear = 2500;

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;
using Iterator = std::unique_ptr<icalrecur_iterator, decltype(&icalrecur_iterator_free)>;

// A minute of local wall-clock time.
struct Minute {
    QDate date;
    QTime time;
};

bool After(const Minute& a, const Minute& b)
{
    return a.date > b.date || (a.date == b.date && a.time > b.time);
}

// Wall-clock arithmetic: a day's midnight plus some seconds, as a clock on the wall shows
// it, whatever the zone does that day.
Minute WallClock(const QDate& date, qint64 seconds)
{
    const QDateTime t = QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(seconds);
    return {t.date(), QTime(t.time().hour(), t.time().minute())};
}

bool IsFloating(const icaltimetype& t)
{
    return t.zone == nullptr && !icaltime_is_utc(t);
}

// libical keeps a value's fields as the file wrote them and only normalises them later:
// 30 February would become 2 March, hour 25 the next day. Such a value is refused instead.
bool IsRealTime(const icaltimetype& t)
{
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1
        || t.day > icaltime_days_in_month(t.month, t.year))
        return false;
    return t.is_date
        || (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 60);
}

// A duration in seconds, counted wide: libical's own count overflows an int beyond 68 years
// (-P99999999W would land in 2081). nullopt for one beyond that.
std::optional<qint64> Seconds(const icaldurationtype& d)
{
    const qint64 days = static_cast<qint64>(d.weeks) * 7 + d.days;
    const qint64 seconds = ((days * 24 + d.hours) * 60 + d.minutes) * 60 + d.seconds;
    if (seconds > std::numeric_limits<int>::max())
        return std::nullopt;
    return d.is_neg ? -seconds : seconds;
}

// How far an alarm may be from its item's start: about 68 years either way.
bool InAlarmRange(qint64 seconds)
{
    return seconds <= std::numeric_limits<int>::max() && seconds >= -std::numeric_limits<int>::max();
}

// The alarm an item is reminded by, as a moment or as seconds from an occurrence's start:
// for a timed one in elapsed time, for an all-day one on the wall clock from its midnight.
struct Alarm {
    bool present = false;
    bool absolute = false;
    icaltimetype at{};
    qint64 seconds = 0;
};

// The sound of the first audio alarm that plays a local WAV file.
QString SoundOf(icalcomponent* item)
{
    for (icalcomponent* alarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT)) {
        icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
        icalproperty* attach = icalcomponent_get_first_property(alarm, ICAL_ATTACH_PROPERTY);
        if (!action || icalproperty_get_action(action) != ICAL_ACTION_AUDIO || !attach)
            continue;
        icalattach* file = icalproperty_get_attach(attach);
        if (!file || !icalattach_get_is_url(file))
            continue;
        const QString url = QString::fromUtf8(icalattach_get_url(file));
        const QString path = url.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
            ? QUrl(url).toLocalFile()
            : url;
        if (path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//"))
            && path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
            return path;
    }
    return {};
}

// Apple's "no alarm": ACTION:NONE, with a trigger in 1976. It reminds of nothing.
bool IsPlaceholder(icalcomponent* alarm)
{
    icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    if (!action)
        return false;
    if (icalproperty_get_action(action) == ICAL_ACTION_NONE)
        return true;
    const char* x = icalproperty_get_x(action);
    return icalproperty_get_action(action) == ICAL_ACTION_X && x && qstricmp(x, "NONE") == 0;
}

// Gives each TZID that names a zone neither the file nor libical knows (a Windows name, a
// vendor's prefix) the zone database's name of that place, so that its times are read in
// that zone rather than as floating local time.
void MapZoneNames(icalcomponent* component, const std::vector<QByteArray>& defined)
{
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY))
        for (icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER); tzid;
             tzid = icalproperty_get_next_parameter(p, ICAL_TZID_PARAMETER)) {
            const QByteArray name(icalparameter_get_tzid(tzid));
            if (std::find(defined.begin(), defined.end(), name) != defined.end())
                continue;
            const QByteArray known = KnownZoneName(name);
            if (!known.isEmpty())
                icalparameter_set_tzid(tzid, known.constData());
        }
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        if (icalcomponent_isa(c) != ICAL_VTIMEZONE_COMPONENT)
            MapZoneNames(c, defined);
}

// The TZIDs of the zones a calendar defines itself.
std::vector<QByteArray> DefinedZones(icalcomponent* calendar)
{
    std::vector<QByteArray> names;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT))
        if (icalproperty* tzid = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY))
            names.emplace_back(icalproperty_get_tzid(tzid));
    return names;
}

// The value of a DATE-TIME property in its zone: the file's VTIMEZONE of that TZID, else
// libical's own zone of that name; without either it stays floating.
icaltimetype ZonedValue(icalproperty* property, icaltimetype value, icalcomponent* calendar)
{
    icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    if (!tzid || icaltime_is_utc(value) || value.is_date)
        return value;
    const char* name = icalparameter_get_tzid(tzid);
    icaltimezone* zone = calendar ? icalcomponent_get_timezone(calendar, name) : nullptr;
    if (!zone)
        zone = icaltimezone_get_builtin_timezone_from_tzid(name);
    if (!zone)
        zone = icaltimezone_get_builtin_timezone(name);
    return zone ? icaltime_set_timezone(&value, zone) : value;
}

// The occurrences a repeating item leaves out: its EXDATEs, and those that another
// component of the file (same UID, with a RECURRENCE-ID) moves, changes or cancels.
using Exclusions = std::vector<icaltimetype>;

Exclusions ExcludedOf(icalcomponent* item, const QMultiHash<QByteArray, icaltimetype>& replaced)
{
    const QList<icaltimetype> moved = replaced.values(QByteArray(icalcomponent_get_uid(item)));
    Exclusions excluded(moved.begin(), moved.end());
    icalcomponent* calendar = icalcomponent_get_parent(item);
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_EXDATE_PROPERTY))
        excluded.push_back(ZonedValue(p, icalproperty_get_exdate(p), calendar));
    return excluded;
}

QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// What a walk through a series found.
struct SeriesWalk {
    std::optional<Minute> next;  // the reminder of the first occurrence whose reminder is still ahead
    icaltimetype nextStart{};    // that occurrence
    bool late = false;           // an earlier occurrence is still to come, but its reminder has gone
    bool nextIsLast = false;     // the series ends with `next`
    std::optional<Minute> last;  // the reminder of the series' last occurrence, where the walk got there
};

class Reader {
public:
    Reader(const QDateTime& now, icaltimezone* local)
        : m_now{now.date(), QTime(now.time().hour(), now.time().minute())},
          m_nowSeconds(now.toSecsSinceEpoch()),
          m_local(local)
    {
    }

    void Read(icalcomponent* item, bool isTask, const Exclusions& excluded, ICalReading& reading)
    {
        ImportCounts& counts = reading.counts;
        const icalproperty_status status = icalcomponent_get_status(item);
        if (status == ICAL_STATUS_CANCELLED || status == ICAL_STATUS_COMPLETED
            || (isTask && icalcomponent_get_first_property(item, ICAL_COMPLETED_PROPERTY))) {
            ++counts.cancelled;
            // One occurrence cancelled leaves the rest of its series.
            if (!icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY))
                reading.cancelledUids.push_back(Text(icalcomponent_get_uid(item)));
            return;
        }
        const icaltimetype base = isTask ? icalcomponent_get_due(item) : icalcomponent_get_dtstart(item);
        if (icaltime_is_null_time(base)) {
            ++counts.noDate;
            return;
        }
        const std::optional<Alarm> found = IsRealTime(base) ? EarliestAlarm(item, base, isTask) : std::nullopt;
        icalproperty* rrule = icalcomponent_get_first_property(item, ICAL_RRULE_PROPERTY);
        icalrecurrencetype rule = rrule ? icalproperty_get_rrule(rrule) : icalrecurrencetype{};
        const bool realEnd = !rrule || icaltime_is_null_time(rule.until) || IsRealTime(rule.until);
        icalproperty* id = icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY);
        if (!found || !realEnd || (id && !IsRealTime(icalproperty_get_recurrenceid(id)))
            || std::any_of(excluded.begin(), excluded.end(), [](const icaltimetype& t) { return !IsRealTime(t); })) {
            ++counts.invalid;
            return;
        }
        Alarm alarm = *found;
        // Another device (or this one, through the sync) has dismissed its reminders so far.
        const std::optional<QDateTime> acknowledged = AcknowledgedAt(item);
        m_acknowledged.reset();
        if (acknowledged)
            m_acknowledged = ToLocal(icaltime_from_timet_with_zone(acknowledged->toSecsSinceEpoch(), 0,
                                                                   icaltimezone_get_utc_timezone()));
        const auto add = [&](const Minute& minute, const QString& prepare) {
            Item row;
            row.date = DateKey(minute.date);
            row.time = TimeKey(minute.time);
            row.title = Utf8Prefix(Text(icalcomponent_get_summary(item)), kMaxTitleBytes);
            row.matter = Utf8Prefix(Text(icalcomponent_get_description(item)), kMaxDetailsBytes);
            row.wave = SoundOf(item);
            row.prepare = prepare;
            reading.items.push_back(std::move(row));
            reading.uids.push_back(Text(icalcomponent_get_uid(item)));
            reading.series.emplace_back();
            reading.late.push_back(false);
        };
        // An end beyond the years libical converts times in (2582) is no end a reminder
        // will meet: the series runs on.
        if (rrule && !icaltime_is_null_time(rule.until) && rule.until.year > kLastUntilYear)
            rule.until = icaltime_null_time();
        // A rule whose BY parts no day meets has only its start (which counts as its first
        // occurrence); repeated BY values are dropped before libical sees them.
        if (rrule) {
            if (const std::optional<icalrecurrencetype> bounded = BoundedRule(rule))
                rule = *bounded;
            else
                rrule = nullptr;
        }
        if (rrule && IsSubDaily(rule)) {
            // A reminder by the second, minute or hour is no reminder: the next occurrence
            // alone, counted in whole intervals from the start, with its BY parts left aside
            // (libical would search for a match inside one step, for minutes).
            if (alarm.absolute)
                alarm = {true, false, {}, OffsetOf(alarm.at, base)};
            if (const std::optional<Minute> next = SubDailyNext(rule, base, alarm)) {
                add(*next, {});
                ++counts.subDaily;
            } else {
                ++counts.past;
            }
            return;
        }
        const std::vector<icaltimetype> dates = ExtraDates(item, excluded);
        // Snoozed here or on another device, and not yet dealt with: the reminder comes at the
        // snooze time. An event's one reminder is that; a series goes on after it as well.
        if (const std::optional<QDateTime> snoozed = PendingSnooze(item, acknowledged)) {
            const Minute minute = ToLocal(icaltime_from_timet_with_zone(snoozed->toSecsSinceEpoch(), 0,
                                                                        icaltimezone_get_utc_timezone()));
            if (Ahead(minute)) {
                add(minute, {});
                if (!rrule && dates.empty())
                    return;
            }
        }
        if (!dates.empty()) {
            ReadWithDates(item, rrule ? &rule : nullptr, base, alarm, excluded, dates, add, reading);
            return;
        }
        if (!rrule) {
            const Minute minute = ReminderOf(base, alarm);
            if (Ahead(minute)) {
                add(minute, {});
            } else if (After(StartOf(base), m_now) && Unacknowledged(minute)) {
                add(NextMinute(), {});
                reading.late.back() = true;
                ++counts.late;
            } else {
                ++counts.past;
            }
            return;
        }
        // Every occurrence is reminded of as long before its start as the first; an alarm
        // further from it than a relative one may be is refused as that one is.
        if (alarm.absolute) {
            alarm = {true, false, {}, OffsetOf(alarm.at, base)};
            if (!InAlarmRange(alarm.seconds)) {
                ++counts.invalid;
                return;
            }
        }
        const SeriesWalk walk = Walk(rule, base, alarm, excluded);
        if (walk.late && m_lateReminders) {
            // The occurrence about to come would otherwise pass without a word.
            add(NextMinute(), {});
            reading.late.back() = true;
            ++counts.late;
        }
        if (!walk.next) {
            if (!walk.late)
                ++counts.past;
            return;
        }
        const Minute minute = *walk.next;
        if (walk.nextIsLast) {
            add(minute, {});
            return;
        }
        // The item says the rule in the plain words where they fit, for whoever reads the
        // table; the series itself, as its calendar wrote it, goes beside it, and every next
        // occurrence comes from there.
        std::optional<RepeatRule> kept = KeptRule(rule, base);
        QString prepare = kSeriesRepeat;
        if (kept) {
            if (rule.count != 0 || !icaltime_is_null_time(rule.until)) {
                if (walk.last)
                    kept->until = walk.last->date;
                else
                    ++counts.endDropped;
            }
            prepare = StoredRule(*kept, minute.date);
        }
        add(minute, prepare);
        reading.series.back() = SeriesTextOf(item);
    }

    // The occurrences an event's RDATEs add, in their zones, without those left out.
    std::vector<icaltimetype> ExtraDates(icalcomponent* item, const Exclusions& excluded) const
    {
        std::vector<icaltimetype> dates;
        icalcomponent* calendar = icalcomponent_get_parent(item);
        for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(item, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
            const icaltimetype at = icaltime_is_null_time(value.time) ? value.period.start : value.time;
            if (icaltime_is_null_time(at) || !IsRealTime(at))
                continue;
            const icaltimetype zoned = ZonedValue(p, at, calendar);
            if (!IsExcluded(zoned, excluded))
                dates.push_back(zoned);
        }
        return dates;
    }

    bool IsExcluded(const icaltimetype& t, const Exclusions& excluded) const
    {
        const Instant at = InstantOf(t);
        return std::any_of(excluded.begin(), excluded.end(), [&](const icaltimetype& e) { return InstantOf(e) == at; });
    }

    // An event with RDATEs: its start (or its rule's occurrences) and those dates, each
    // reminded of as long before as the first. Kept as a series while more than one is ahead.
    template <typename Add>
    void ReadWithDates(icalcomponent* item, const icalrecurrencetype* rule, const icaltimetype& base, Alarm alarm,
                       const Exclusions& excluded, const std::vector<icaltimetype>& dates, const Add& add,
                       ICalReading& reading)
    {
        if (alarm.absolute)
            alarm = {true, false, {}, OffsetOf(alarm.at, base)};
        std::vector<Minute> ahead;
        bool late = false;
        bool ruleGoesOn = false;
        const auto consider = [&](const icaltimetype& occurrence) {
            const Minute minute = ReminderOf(occurrence, alarm);
            if (Ahead(minute))
                ahead.push_back(minute);
            else
                late = late || (After(StartOf(occurrence), m_now) && Unacknowledged(minute));
        };
        if (!rule && !IsExcluded(base, excluded))
            consider(base);
        for (const icaltimetype& date : dates)
            consider(date);
        if (rule) {
            const SeriesWalk walk = Walk(*rule, base, alarm, excluded);
            if (walk.next) {
                ahead.push_back(*walk.next);
                ruleGoesOn = !walk.nextIsLast;
            }
            late = late || walk.late;
        }
        if (late && m_lateReminders) {
            add(NextMinute(), {});
            reading.late.back() = true;
            ++reading.counts.late;
        }
        if (ahead.empty()) {
            if (!late)
                ++reading.counts.past;
            return;
        }
        std::sort(ahead.begin(), ahead.end(), [](const Minute& a, const Minute& b) { return After(b, a); });
        const bool more = ruleGoesOn || (ahead.size() > 1 && After(ahead.back(), ahead.front()));
        add(ahead.front(), more ? kSeriesRepeat : QString());
        if (more)
            reading.series.back() = SeriesTextOf(item);
    }

    // Whether a late occurrence (its alarm gone, its start ahead) reminds at the next minute;
    // not when the series moves on after a reminder just shown.
    void SetLateReminders(bool late) { m_lateReminders = late; }
    // The moved and changed occurrences of each UID, written with their series.
    void SetOverrides(QMultiHash<QByteArray, icalcomponent*> overrides) { m_overrides = std::move(overrides); }

private:
    using Instant = qint64;

    // A moment as a local minute.
    Minute LocalMinuteAt(Instant at) const
    {
        if (!m_local) {
            const QDateTime local = QDateTime::fromSecsSinceEpoch(at);
            return {local.date(), QTime(local.time().hour(), local.time().minute())};
        }
        const icaltimetype t = icaltime_from_timet_with_zone(at, 0, m_local);
        return {QDate(t.year, t.month, t.day), QTime(t.hour, t.minute)};
    }

    // The first reminder still ahead of a rule by the second, minute or hour: its start plus
    // whole intervals, within its COUNT and UNTIL.
    std::optional<Minute> SubDailyNext(const icalrecurrencetype& rule, const icaltimetype& start,
                                       const Alarm& alarm) const
    {
        const qint64 unit = rule.freq == ICAL_SECONDLY_RECURRENCE ? 1 : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60 : 3600;
        const qint64 period = unit * std::max<qint64>(1, rule.interval);
        const Instant first = InstantOf(start) + alarm.seconds;
        // The first minute after now's.
        const Instant wanted = m_nowSeconds - m_nowSeconds % 60 + 60;
        const qint64 steps = first >= wanted ? 0 : (wanted - first + period - 1) / period;
        if (rule.count != 0 && steps >= rule.count)
            return std::nullopt;
        if (!icaltime_is_null_time(rule.until) && InstantOf(start) + steps * period > InstantOf(rule.until))
            return std::nullopt;
        return LocalMinuteAt(first + steps * period);
    }

    // The series as its calendar wrote it: a calendar of the event, its moved occurrences and
    // the zones they name, for the next occurrences to come from.
    QByteArray SeriesTextOf(icalcomponent* item) const
    {
        Component calendar(icalcomponent_new_vcalendar(), &icalcomponent_free);
        icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Tidewell//Tidewell series//EN"));
        std::vector<icalcomponent*> parts{item};
        const QList<icalcomponent*> moved = m_overrides.values(QByteArray(icalcomponent_get_uid(item)));
        parts.insert(parts.end(), moved.rbegin(), moved.rend());
        std::vector<QByteArray> zones;
        for (icalcomponent* part : parts)
            ZonesNamed(part, zones);
        icalcomponent* source = icalcomponent_get_parent(item);
        for (const QByteArray& name : zones) {
            icaltimezone* zone = source ? icalcomponent_get_timezone(source, name.constData()) : nullptr;
            if (zone && icaltimezone_get_component(zone))
                icalcomponent_add_component(calendar.get(), icalcomponent_new_clone(icaltimezone_get_component(zone)));
        }
        for (icalcomponent* part : parts)
            icalcomponent_add_component(calendar.get(), icalcomponent_new_clone(part));
        char* text = icalcomponent_as_ical_string_r(calendar.get());
        QByteArray written(text);
        icalmemory_free_buffer(text);
        return written;
    }

    static void ZonesNamed(icalcomponent* component, std::vector<QByteArray>& zones)
    {
        for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY))
            if (icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER)) {
                const QByteArray name(icalparameter_get_tzid(tzid));
                if (std::find(zones.begin(), zones.end(), name) == zones.end())
                    zones.push_back(name);
            }
        for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
            ZonesNamed(c, zones);
    }

    // A moment as local wall-clock time; a floating time, or one in the local zone itself, is
    // local already. Kept as written, a local time in the hour the clock skips in spring
    // comes back as the item it was exported from.
    Minute ToLocal(icaltimetype t) const
    {
        if (!IsFloating(t) && !IsLocalZone(t.zone)) {
            if (m_local) {
                t = icaltime_convert_to_zone(t, m_local);
            } else {
                const QDateTime local = QDateTime::fromSecsSinceEpoch(InstantOf(t));
                return {local.date(), QTime(local.time().hour(), local.time().minute())};
            }
        }
        return {QDate(t.year, t.month, t.day), QTime(t.hour, t.minute)};
    }

    bool IsLocalZone(const icaltimezone* zone) const
    {
        if (!zone || !m_local || zone == icaltimezone_get_utc_timezone())
            return false;
        if (zone == m_local)
            return true;
        // The export names its zone as the system does ("Europe/Berlin"), libical its own
        // zone with a prefix; the zone's place is the same.
        auto* z = const_cast<icaltimezone*>(zone);
        const char* location = icaltimezone_get_location(m_local);
        const char* tzid = icaltimezone_get_tzid(z);
        const char* place = icaltimezone_get_location(z);
        return location && ((tzid && qstrcmp(tzid, location) == 0) || (place && qstrcmp(place, location) == 0));
    }

    // Seconds since the epoch; a floating time or a date is taken as local time.
    Instant InstantOf(const icaltimetype& t) const
    {
        if (!IsFloating(t))
            return icaltime_as_timet_with_zone(t, t.zone);
        if (m_local)
            return icaltime_as_timet_with_zone(t, m_local);
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)).toSecsSinceEpoch();
    }

    // Where an occurrence begins: an all-day one at its local midnight.
    Minute StartOf(const icaltimetype& occurrence) const
    {
        if (occurrence.is_date)
            return {QDate(occurrence.year, occurrence.month, occurrence.day), QTime(0, 0)};
        return ToLocal(occurrence);
    }

    // A reminder still to come: after now, and after the last acknowledgement.
    bool Ahead(const Minute& minute) const { return After(minute, m_now) && Unacknowledged(minute); }
    bool Unacknowledged(const Minute& minute) const { return !m_acknowledged || After(minute, *m_acknowledged); }

    // The soonest minute a reminder can still come at. The event's own start would be the
    // other choice, but an alarm set ahead of an event is there to warn ahead of it.
    Minute NextMinute() const
    {
        return m_now.time == QTime(23, 59) ? Minute{m_now.date.addDays(1), QTime(0, 0)}
                                           : Minute{m_now.date, m_now.time.addSecs(60)};
    }

    // An absolute alarm as seconds before or after the item's base.
    qint64 OffsetOf(const icaltimetype& at, const icaltimetype& base) const
    {
        if (!base.is_date)
            return InstantOf(at) - InstantOf(base);
        const Minute local = ToLocal(at);
        return QDateTime(QDate(base.year, base.month, base.day), QTime(0, 0), Qt::UTC)
            .secsTo(QDateTime(local.date, local.time, Qt::UTC));
    }

    // The alarm that comes first (not the one listed first: Thunderbird lists them in the
    // order they were added). nullopt when one of them holds a time or length no calendar
    // has.
    std::optional<Alarm> EarliestAlarm(icalcomponent* item, const icaltimetype& base, bool isTask) const
    {
        Alarm earliest;
        std::optional<Minute> earliestMinute;
        for (icalcomponent* valarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); valarm;
             valarm = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT)) {
            icalproperty* trigger = icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY);
            // A snooze rings once, at its own time: it is no alarm of the event's occurrences.
            if (!trigger || IsPlaceholder(valarm) || IsSnoozeAlarm(valarm))
                continue;
            const std::optional<Alarm> alarm = AlarmOf(trigger, item, base, isTask);
            if (!alarm)
                return std::nullopt;
            const Minute minute = ReminderOf(base, *alarm);
            if (!earliestMinute || After(*earliestMinute, minute)) {
                earliest = *alarm;
                earliestMinute = minute;
            }
        }
        return earliest;
    }

    std::optional<Alarm> AlarmOf(icalproperty* trigger, icalcomponent* item, const icaltimetype& base,
                                 bool isTask) const
    {
        Alarm alarm;
        alarm.present = true;
        const icaltriggertype value = icalproperty_get_trigger(trigger);
        if (!icaltime_is_null_time(value.time)) {
            if (!IsRealTime(value.time))
                return std::nullopt;
            alarm.absolute = true;
            alarm.at = value.time;
            return alarm;
        }
        const std::optional<qint64> seconds = Seconds(value.duration);
        if (!seconds)
            return std::nullopt;
        alarm.seconds = *seconds;
        icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
        // A task's base is its end; an event's is its start.
        icaltimetype other = icaltime_null_time();
        if (isTask && !fromEnd) {
            other = icalcomponent_get_dtstart(item);
        } else if (!isTask && fromEnd) {
            if (icalproperty* duration = icalcomponent_get_first_property(item, ICAL_DURATION_PROPERTY)) {
                const std::optional<qint64> length = Seconds(icalproperty_get_duration(duration));
                if (!length)
                    return std::nullopt;
                alarm.seconds += *length;
            } else if (icalcomponent_get_first_property(item, ICAL_DTEND_PROPERTY)) {
                other = icalcomponent_get_dtend(item);
            } else if (base.is_date) {
                alarm.seconds += 86400; // an all-day event without an end lasts its day
            }
        }
        if (!icaltime_is_null_time(other)) {
            if (!IsRealTime(other))
                return std::nullopt;
            alarm.seconds += base.is_date ? OffsetOf(other, base) : InstantOf(other) - InstantOf(base);
        }
        if (!InAlarmRange(alarm.seconds))
            return std::nullopt;
        return alarm;
    }

    // The reminder of one occurrence. An all-day one's alarm counts on the wall clock from
    // the day's local midnight (PT17H: 17:00 that day; -PT30M: 23:30 the evening before);
    // without an alarm it reminds at 09:00.
    Minute ReminderOf(const icaltimetype& occurrence, const Alarm& alarm) const
    {
        if (alarm.absolute)
            return ToLocal(alarm.at);
        if (occurrence.is_date) {
            const QDate day(occurrence.year, occurrence.month, occurrence.day);
            return alarm.present ? WallClock(day, alarm.seconds) : Minute{day, kAllDayTime};
        }
        return ToLocal(icaltime_add(occurrence, DurationOf(alarm.seconds)));
    }

    // Seconds as a libical duration, in days and seconds: libical's own from an int would
    // narrow them, and negate the smallest int.
    static icaldurationtype DurationOf(qint64 seconds)
    {
        icaldurationtype d = icaldurationtype_null_duration();
        d.is_neg = seconds < 0;
        const quint64 magnitude = seconds < 0 ? 0 - static_cast<quint64>(seconds) : static_cast<quint64>(seconds);
        d.days = static_cast<unsigned int>(magnitude / 86400);
        d.seconds = static_cast<unsigned int>(magnitude % 86400);
        return d;
    }

    // A time near `at`, of the kind of the series' start, to begin a walk at.
    icaltimetype Near(Instant at, const icaltimetype& start) const
    {
        icaltimetype begin = icaltime_from_timet_with_zone(at, start.is_date, const_cast<icaltimezone*>(start.zone));
        if (IsFloating(start))
            begin.zone = nullptr;
        return begin;
    }

    // Steps through a series, passing over the occurrences left out, within the steps one
    // rule and the whole file may take.
    class Steps {
    public:
        Steps(Reader& reader, int& fileSteps, const Exclusions& excluded, const icalrecurrencetype& rule,
              const icaltimetype& start)
            : m_reader(reader), m_fileSteps(&fileSteps), m_rule(rule), m_start(start)
        {
            // Sorted, so that a series with many exceptions is not walked in their square.
            m_excluded.reserve(excluded.size());
            for (const icaltimetype& t : excluded)
                m_excluded.push_back(reader.InstantOf(t));
            std::sort(m_excluded.begin(), m_excluded.end());
        }

        // Goes on with the steps of another budget.
        void Budget(int& fileSteps)
        {
            m_fileSteps = &fileSteps;
            m_left = kMaxSteps;
            m_ranOut = false;
        }

        // The next occurrence; a null time at the series' end or when the steps ran out.
        icaltimetype Next(icalrecur_iterator* iterator)
        {
            while (m_left > 0 && *m_fileSteps > 0) {
                --m_left;
                --*m_fileSteps;
                const icaltimetype next = AtStartTime(icalrecur_iterator_next(iterator));
                if (icaltime_is_null_time(next)
                    || !std::binary_search(m_excluded.begin(), m_excluded.end(), m_reader.InstantOf(next)))
                    return next;
            }
            m_ranOut = true;
            return icaltime_null_time();
        }
        bool RanOut() const { return m_ranOut; }

    private:
        // libical moves an occurrence that falls in the hour the clock skips in spring an hour
        // on. In the local zone, a rule by the day or longer that names no hour, minute or
        // second keeps its start's time on every day, as an item does: the clock shows it then.
        icaltimetype AtStartTime(icaltimetype t) const
        {
            if (icaltime_is_null_time(t) || t.is_date || !m_reader.IsLocalZone(m_start.zone)
                || m_rule.freq < ICAL_DAILY_RECURRENCE || m_rule.freq > ICAL_YEARLY_RECURRENCE
                || m_rule.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX || m_rule.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX
                || m_rule.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX)
                return t;
            t.hour = m_start.hour;
            t.minute = m_start.minute;
            t.second = m_start.second;
            return t;
        }

        Reader& m_reader;
        int* m_fileSteps;
        std::vector<Instant> m_excluded;
        const icalrecurrencetype& m_rule;
        const icaltimetype& m_start;
        int m_left = kMaxSteps;
        bool m_ranOut = false;
    };

    SeriesWalk Walk(const icalrecurrencetype& rule, const icaltimetype& start, const Alarm& alarm,
                    const Exclusions& excluded)
    {
        SeriesWalk walk;
        Iterator iterator(icalrecur_iterator_new(rule, start), &icalrecur_iterator_free);
        if (!iterator)
            return walk;
        // Without a COUNT the walk may begin near now rather than at the start: a day and the
        // alarm's delay earlier, so that no occurrence still to be reminded of is passed.
        if (rule.count == 0) {
            const icaltimetype begin = Near(m_nowSeconds - 86400 - std::max<qint64>(0, alarm.seconds), start);
            if (icaltime_compare(begin, start) > 0)
                icalrecur_iterator_set_start(iterator.get(), begin);
        }
        Steps steps(*this, m_stepsLeft, excluded, rule, start);
        for (;;) {
            const icaltimetype next = steps.Next(iterator.get());
            if (icaltime_is_null_time(next))
                return walk;
            const Minute minute = ReminderOf(next, alarm);
            if (Ahead(minute)) {
                walk.next = minute;
                walk.nextStart = next;
                break;
            }
            walk.late = walk.late || (After(StartOf(next), m_now) && Unacknowledged(minute));
        }
        if (rule.count == 0 && icaltime_is_null_time(rule.until))
            return walk;
        steps.Budget(m_endStepsLeft);
        icaltimetype last = steps.Next(iterator.get());
        if (icaltime_is_null_time(last)) {
            walk.nextIsLast = !steps.RanOut();
            return walk;
        }
        // A series up to a day need not be walked day by day: its last stretch is enough,
        // long enough to hold an occurrence of any rule Tidewell keeps (a yearly one on
        // 29 February comes 8 years apart across 2100).
        if (rule.count == 0) {
            const icaltimetype stretch = Near(InstantOf(rule.until) - (8 * 366 + 2) * qint64(86400), start);
            if (icaltime_compare(stretch, last) > 0) {
                iterator.reset(icalrecur_iterator_new(rule, start));
                if (!iterator)
                    return walk;
                icalrecur_iterator_set_start(iterator.get(), stretch);
            }
        }
        for (icaltimetype t = last; !icaltime_is_null_time(t); t = steps.Next(iterator.get()))
            last = t;
        if (!steps.RanOut())
            walk.last = ReminderOf(last, alarm);
        return walk;
    }

    Minute m_now;
    bool m_lateReminders = true;
    QMultiHash<QByteArray, icalcomponent*> m_overrides;
    std::optional<Minute> m_acknowledged; // of the item being read
    qint64 m_nowSeconds;
    icaltimezone* m_local;
    int m_stepsLeft = kMaxFileSteps;
    int m_endStepsLeft = kMaxFileSteps;
};

void CollectOverrides(const std::vector<std::pair<icalcomponent*, bool>>& items,
                      QMultiHash<QByteArray, icaltimetype>& replaced, QMultiHash<QByteArray, icalcomponent*>& overrides)
{
    for (const auto& [item, isTask] : items) {
        icalproperty* id = icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY);
        const icaltimetype moved = id ? icalproperty_get_recurrenceid(id) : icaltime_null_time();
        if (id && IsRealTime(moved)) { // one that is not is refused on its own
            replaced.insert(QByteArray(icalcomponent_get_uid(item)),
                            ZonedValue(id, moved, icalcomponent_get_parent(item)));
            overrides.insert(QByteArray(icalcomponent_get_uid(item)), item);
        }
    }
}

// The events and tasks of the calendars, with whether each is a task; also those of a
// calendar nested in another (some exports wrap each event in one).
void AddItemsOf(icalcomponent* calendar, std::vector<std::pair<icalcomponent*, bool>>& items, int depth)
{
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT)
            items.emplace_back(c, kind == ICAL_VTODO_COMPONENT);
        else if (kind == ICAL_VCALENDAR_COMPONENT && depth < 8)
            AddItemsOf(c, items, depth + 1);
    }
}

std::vector<std::pair<icalcomponent*, bool>> ItemsOf(const std::vector<icalcomponent*>& calendars)
{
    std::vector<std::pair<icalcomponent*, bool>> items;
    for (icalcomponent* calendar : calendars)
        AddItemsOf(calendar, items, 0);
    return items;
}

bool StartsAsCalendar(const QByteArray& text)
{
    qsizetype at = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < text.size() && QByteArrayView(" \t\r\n").contains(text[at]))
        ++at;
    return text.mid(at, 15).toUpper() == "BEGIN:VCALENDAR";
}

} // namespace

ICalReading ReadICalendar(const QByteArray& text, const QDateTime& now, icaltimezone* localZone)
{
    PrepareLibical();
    ICalReading reading;
    const auto refuse = [&reading](const ICalProblem& why) {
        reading.problem = why;
        return reading;
    };
    if (text.isEmpty())
        return refuse({ICalFault::Empty});
    if (text.size() > kMaxImportBytes)
        return refuse({ICalFault::TooLarge, {QString::number(kMaxImportBytes / (1024 * 1024)),
                                                QString::number(kMaxImportEvents)}});
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text); // only whether it decodes matters
    Q_UNUSED(decoded)
    if (utf8.hasError())
        return refuse({ICalFault::NotUtf8});
    // libical reads up to the first NUL; what follows would be lost without a word.
    if (text.contains('\0'))
        return refuse({ICalFault::Binary});
    if (!StartsAsCalendar(text))
        return refuse({ICalFault::NotICalendar});
    const auto tooMany = [&](qsizetype events) {
        return refuse({ICalFault::TooManyEvents, {QString::number(events), QString::number(kMaxImportEvents)}});
    };
    // A quick count first, so that a huge file is not parsed to be refused.
    const qsizetype marked = text.count("BEGIN:VEVENT") + text.count("BEGIN:VTODO");
    if (marked > kMaxImportEvents)
        return tooMany(marked);

    const ICalProblem beyond = ICalTextProblem(text);
    if (beyond)
        return refuse(beyond);
    Component root(ParseICalText(text), &icalcomponent_free);
    std::vector<icalcomponent*> calendars;
    if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.push_back(root.get());
    else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT)
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    if (calendars.empty())
        return refuse({ICalFault::CutShort});
    for (icalcomponent* calendar : calendars)
        MapZoneNames(calendar, DefinedZones(calendar));
    const ICalProblem zones = ZoneRulesProblem(calendars);
    if (zones)
        return refuse(zones);

    std::vector<std::pair<icalcomponent*, bool>> items = ItemsOf(calendars);
    // Events written after END:VCALENDAR stand beside the calendars: they are read too.
    if (icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_ANY_COMPONENT))
            if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT || icalcomponent_isa(c) == ICAL_VTODO_COMPONENT) {
                MapZoneNames(c, {});
                items.emplace_back(c, icalcomponent_isa(c) == ICAL_VTODO_COMPONENT);
            }
    }
    if (items.size() > static_cast<size_t>(kMaxImportEvents))
        return tooMany(static_cast<qsizetype>(items.size()));

    QMultiHash<QByteArray, icaltimetype> replaced; // by UID, the occurrences given a component of their own
    QMultiHash<QByteArray, icalcomponent*> overrides;
    CollectOverrides(items, replaced, overrides);
    Reader reader(now, localZone);
    reader.SetOverrides(std::move(overrides));
    for (const auto& [item, isTask] : items)
        reader.Read(item, isTask,
                    icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY) ? Exclusions{}
                                                                                      : ExcludedOf(item, replaced),
                    reading);
    return reading;
}

SeriesNext NextSeriesReminder(const QByteArray& series, const QDateTime& after, icaltimezone* localZone)
{
    PrepareLibical();
    SeriesNext answer;
    Component root(series.isEmpty() ? nullptr : ParseICalText(series), &icalcomponent_free);
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        return answer;
    const std::vector<std::pair<icalcomponent*, bool>> items = ItemsOf({root.get()});
    const auto master = std::find_if(items.begin(), items.end(), [](const auto& item) {
        return !icalcomponent_get_first_property(item.first, ICAL_RECURRENCEID_PROPERTY);
    });
    if (master == items.end())
        return answer;
    QMultiHash<QByteArray, icaltimetype> replaced;
    QMultiHash<QByteArray, icalcomponent*> overrides;
    CollectOverrides(items, replaced, overrides);
    Reader reader(after, localZone);
    reader.SetLateReminders(false);
    ICalReading reading;
    reader.Read(master->first, master->second, ExcludedOf(master->first, replaced), reading);
    answer.readable = true;
    if (!reading.items.empty()) {
        const Item& next = reading.items.front();
        answer.next = QDateTime(*ParseDateKey(next.date), QTime::fromString(next.time, QStringLiteral("HH:mm")));
    }
    return answer;
}
