#include "ICalZones.h"

#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {
// A zone's observance changes the clock once a year; a few more allow for odd but harmless
// rules (every Sunday of a month).
constexpr int kMaxChangesPerYear = 6;
// The years looked at to tell how often a rule changes the clock.
constexpr int kSampleYears = 4;
// libical expands a zone up to five years beyond the latest time it converts, at most to
// 2582; the estimate takes the latest, since an event may lie that far ahead.
constexpr int kLastExpandedYear = 2587;
// About 4 MB of changes, expanded in about a second (bench/ical_bench): 50 zones as Outlook
// writes them, from 1601 on, used up to the last year libical expands.
constexpr qint64 kMaxZoneChanges = 100000;

QString ZoneName(icalcomponent* zone)
{
    icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
    const char* name = tzid ? icalproperty_get_tzid(tzid) : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

QString FrequencyName(icalrecurrencetype_frequency frequency)
{
    const char* name = icalrecur_freq_to_string(frequency);
    return name ? QString::fromLatin1(name).toLower() : QString();
}

// How many clock changes one observance's rule makes in a year, from its first few years;
// nullopt when that is more than kMaxChangesPerYear.
std::optional<int> ChangesPerYear(const icalrecurrencetype& rule, const icaltimetype& start)
{
    using Iterator = std::unique_ptr<icalrecur_iterator, decltype(&icalrecur_iterator_free)>;
    Iterator steps(icalrecur_iterator_new(rule, start), &icalrecur_iterator_free);
    if (!steps)
        return 0; // libical expands nothing for a rule it cannot walk
    int changes = 0;
    for (icaltimetype t = icalrecur_iterator_next(steps.get());
         !icaltime_is_null_time(t) && t.year < start.year + kSampleYears; t = icalrecur_iterator_next(steps.get()))
        if (++changes > kMaxChangesPerYear * kSampleYears)
            return std::nullopt;
    return std::max(1, (changes + kSampleYears - 1) / kSampleYears);
}

// Adds the clock changes libical may work out for one observance of a zone; why it cannot
// be used, if it cannot.
ICalProblem CountChanges(icalcomponent* zone, icalcomponent* part, qint64& changes)
{
    const icalcomponent_kind kind = icalcomponent_isa(part);
    if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT)
        return {};
    changes += 1 + icalcomponent_count_properties(part, ICAL_RDATE_PROPERTY);
    icalproperty* dtstart = icalcomponent_get_first_property(part, ICAL_DTSTART_PROPERTY);
    if (!dtstart)
        return {}; // libical leaves out an observance without a start
    const icaltimetype start = icalproperty_get_dtstart(dtstart);
    for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq != ICAL_YEARLY_RECURRENCE)
            return {ICalFault::ZoneNotYearly, {ZoneName(zone), FrequencyName(rule.freq)}};
        const std::optional<int> perYear = ChangesPerYear(rule, start);
        if (!perYear)
            return {ICalFault::ZoneTooOften, {ZoneName(zone), QString::number(kMaxChangesPerYear)}};
        const int lastYear =
            icaltime_is_null_time(rule.until) ? kLastExpandedYear : std::min(kLastExpandedYear, rule.until.year);
        qint64 ruleChanges = static_cast<qint64>(std::max(0, lastYear - start.year + 1)) * *perYear;
        if (rule.count > 0)
            ruleChanges = std::min<qint64>(ruleChanges, rule.count);
        changes += ruleChanges;
    }
    return {};
}
} // namespace

QByteArray ZoneNameFromId(QByteArray id)
{
    id = id.trimmed();
    if (id.startsWith(':'))
        id.remove(0, 1);
    // A path into the zone database names the zone by its place there.
    const qsizetype cut = id.lastIndexOf("zoneinfo/");
    if (cut >= 0)
        id = id.mid(cut + 9);
    if (id.startsWith("posix/") || id.startsWith("right/"))
        id = id.mid(6);
    return id;
}

QByteArray LocalZoneName()
{
    // Qt reads TZ, then the /etc/localtime link, then /etc/timezone; it keeps a path form
    // of TZ as it is.
    const QByteArray tz = qgetenv("TZ");
    if (!tz.isEmpty() && tz != ":/etc/localtime")
        return ZoneNameFromId(tz);
    return ZoneNameFromId(QTimeZone::systemTimeZoneId());
}

icaltimezone* BuiltinZone(const QByteArray& name)
{
    PrepareLibical();
    if (name.isEmpty())
        return nullptr;
    if (name == "UTC" || name == "Etc/UTC" || name == "Etc/GMT" || name == "GMT")
        return icaltimezone_get_utc_timezone();
    return icaltimezone_get_builtin_timezone(name.constData());
}

void PrepareLibical()
{
    static const bool prepared = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    (void)prepared;
}

ICalProblem ZoneRulesProblem(const std::vector<icalcomponent*>& calendars)
{
    qint64 changes = 0;
    for (icalcomponent* calendar : calendars) {
        for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
             zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
            for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part;
                 part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
                const ICalProblem problem = CountChanges(zone, part, changes);
                if (problem)
                    return problem;
            }
            if (changes > kMaxZoneChanges)
                return {ICalFault::ZonesTooMany, {QString::number(kMaxZoneChanges)}};
        }
    }
    return {};
}

QByteArray KnownZoneName(const QByteArray& tzid)
{
    if (tzid.isEmpty() || BuiltinZone(tzid) || icaltimezone_get_builtin_timezone_from_tzid(tzid.constData()))
        return {};
    const QByteArray windows = QTimeZone::windowsIdToDefaultIanaId(tzid);
    if (!windows.isEmpty() && BuiltinZone(windows))
        return windows;
    // The last parts of a path, longest first: "America/Argentina/Buenos_Aires", then
    // "Europe/Berlin"; a single part names no place.
    const QList<QByteArray> parts = tzid.split('/');
    for (qsizetype take = std::min<qsizetype>(3, parts.size() - 1); take >= 2; --take) {
        const QByteArray name = parts.mid(parts.size() - take).join('/');
        if (BuiltinZone(name))
            return name;
    }
    return {};
}
