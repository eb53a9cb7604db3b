#include "ICalImport.h"

#include "ICalRule.h"
#include "ICalZones.h"
#include "ItemKeys.h"
#include "RepeatRule.h"

#include "app/Utf8Text.h"

#include <QMultiHash>
#include <QStringDecoder>
#include <QUrl>

#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {
constexpr qsizetype kMaxTitleBytes = 255;   // what the store reads back of a title
constexpr qsizetype kMaxDetailsBytes = 254; // as the Add dialog cuts the details
constexpr int kDaySeconds = 86400;
// Steps through one rule, and through all rules of a file, before a series counts as over:
// rules by the second since long ago must not hold up the import (a step takes a few
// microseconds). Rules without a COUNT start their walk near now and need few.
constexpr int kMaxSteps = 50000;
constexpr int kMaxFileSteps = 500000;
const QTime kAllDayTime(9, 0);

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

bool IsFloating(const icaltimetype& t)
{
    return t.zone == nullptr && !icaltime_is_utc(t);
}

int FloorDiv(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The first alarm, as a moment or as seconds from the item's base: an event's start, a
// task's DUE.
struct Alarm {
    bool absolute = false;
    icaltimetype at{};
    int seconds = 0;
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
// component of the file (same UID, with a RECURRENCE-ID) moves or changes.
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
            return;
        }
        const icaltimetype base = isTask ? icalcomponent_get_due(item) : icalcomponent_get_dtstart(item);
        if (icaltime_is_null_time(base) || !icaltime_is_valid_time(base)) {
            ++counts.noDate;
            return;
        }
        Alarm alarm = FirstAlarm(item, base, isTask);
        ItemRow row;
        Minute minute;
        icalproperty* rrule = icalcomponent_get_first_property(item, ICAL_RRULE_PROPERTY);
        if (!rrule) {
            minute = alarm.absolute ? ToLocal(alarm.at) : ReminderOf(base, alarm);
            if (!After(minute, m_now)) {
                ++counts.past;
                return;
            }
        } else {
            // Every occurrence is reminded of as long before its start as the first.
            if (alarm.absolute)
                alarm = {false, {}, static_cast<int>(Instant(alarm.at) - Instant(base))};
            const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
            const auto next = FirstAfterNow(rule, base, alarm, excluded);
            if (!next) {
                ++counts.past;
                return;
            }
            minute = *next;
            if (const auto kept = KeptRule(rule, base)) {
                row.prepare = StoredRule(*kept, minute.date);
                if (rule.count != 0 || !icaltime_is_null_time(rule.until))
                    ++counts.endDropped;
            } else {
                ++counts.nextOnly;
            }
        }
        if (!minute.date.isValid() || !minute.time.isValid()) {
            ++counts.noDate;
            return;
        }
        row.date = DateKey(minute.date);
        row.time = TimeKey(minute.time);
        row.title = Utf8Prefix(Text(icalcomponent_get_summary(item)), kMaxTitleBytes);
        row.matter = Utf8Prefix(Text(icalcomponent_get_description(item)), kMaxDetailsBytes);
        row.wave = SoundOf(item);
        reading.items.push_back(std::move(row));
    }

private:
    // A moment as local wall-clock time; a floating time is local already.
    Minute ToLocal(icaltimetype t) const
    {
        if (!IsFloating(t)) {
            if (m_local) {
                t = icaltime_convert_to_zone(t, m_local);
            } else {
                const QDateTime local = QDateTime::fromSecsSinceEpoch(Instant(t));
                return {local.date(), QTime(local.time().hour(), local.time().minute())};
            }
        }
        return {QDate(t.year, t.month, t.day), QTime(t.hour, t.minute)};
    }

    // Seconds since the epoch; a floating time or a date is taken as local time.
    time_t Instant(const icaltimetype& t) const
    {
        if (!IsFloating(t))
            return icaltime_as_timet_with_zone(t, t.zone);
        if (m_local)
            return icaltime_as_timet_with_zone(t, m_local);
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)).toSecsSinceEpoch();
    }

    Alarm FirstAlarm(icalcomponent* item, const icaltimetype& base, bool isTask) const
    {
        Alarm alarm;
        icalcomponent* valarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT);
        icalproperty* trigger = valarm ? icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY) : nullptr;
        if (!trigger)
            return alarm;
        const icaltriggertype value = icalproperty_get_trigger(trigger);
        if (!icaltime_is_null_time(value.time)) {
            alarm.absolute = true;
            alarm.at = value.time;
            return alarm;
        }
        alarm.seconds = icaldurationtype_as_int(value.duration);
        icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
        // A task's base is its end; an event's is its start.
        if (isTask && !fromEnd) {
            const icaltimetype start = icalcomponent_get_dtstart(item);
            if (!icaltime_is_null_time(start))
                alarm.seconds += static_cast<int>(Instant(start) - Instant(base));
        } else if (!isTask && fromEnd) {
            const icaltimetype end = icalcomponent_get_dtend(item);
            if (!icaltime_is_null_time(end))
                alarm.seconds += static_cast<int>(Instant(end) - Instant(base));
            else if (base.is_date)
                alarm.seconds += kDaySeconds; // an all-day event without an end lasts its day
        }
        return alarm;
    }

    // The reminder of one occurrence: an all-day one at 09:00 on the day its alarm falls on.
    Minute ReminderOf(const icaltimetype& occurrence, const Alarm& alarm) const
    {
        if (occurrence.is_date)
            return {QDate(occurrence.year, occurrence.month, occurrence.day)
                        .addDays(FloorDiv(alarm.seconds, kDaySeconds)),
                    kAllDayTime};
        return ToLocal(icaltime_add(occurrence, icaldurationtype_from_int(alarm.seconds)));
    }

    std::optional<Minute> FirstAfterNow(const icalrecurrencetype& rule, const icaltimetype& start,
                                        const Alarm& alarm, const Exclusions& excluded)
    {
        Iterator steps(icalrecur_iterator_new(rule, start), &icalrecur_iterator_free);
        if (!steps)
            return std::nullopt;
        // Without a COUNT the walk may begin near now rather than at the start: a day and the
        // alarm's delay earlier, so that no occurrence still to be reminded of is passed.
        if (rule.count == 0) {
            const time_t from = m_nowSeconds - kDaySeconds - std::max(0, alarm.seconds);
            icaltimetype begin = icaltime_from_timet_with_zone(from, start.is_date, const_cast<icaltimezone*>(start.zone));
            if (IsFloating(start))
                begin.zone = nullptr;
            if (icaltime_compare(begin, start) > 0)
                icalrecur_iterator_set_start(steps.get(), begin);
        }
        for (int step = 0; step < kMaxSteps && m_stepsLeft > 0; ++step, --m_stepsLeft) {
            const icaltimetype next = icalrecur_iterator_next(steps.get());
            if (icaltime_is_null_time(next))
                return std::nullopt;
            if (std::any_of(excluded.begin(), excluded.end(),
                            [&](const icaltimetype& t) { return icaltime_compare(t, next) == 0; }))
                continue;
            const Minute minute = ReminderOf(next, alarm);
            if (After(minute, m_now))
                return minute;
        }
        return std::nullopt;
    }

    Minute m_now;
    qint64 m_nowSeconds;
    icaltimezone* m_local;
    int m_stepsLeft = kMaxFileSteps;
};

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
    const auto refuse = [&reading](const QString& why) {
        reading.error = why;
        return reading;
    };
    if (text.isEmpty())
        return refuse(QStringLiteral("The file is empty."));
    if (text.size() > kMaxImportBytes)
        return refuse(QStringLiteral("The file is larger than %1 MB; Tidewell imports at most %2 events at a time.")
                          .arg(kMaxImportBytes / (1024 * 1024))
                          .arg(kMaxImportEvents));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text); // only whether it decodes matters
    Q_UNUSED(decoded)
    if (utf8.hasError())
        return refuse(QStringLiteral("The file is not valid UTF-8 text, which an iCalendar file must be."));
    // libical reads up to the first NUL; what follows would be lost without a word.
    if (text.contains('\0'))
        return refuse(QStringLiteral("The file holds binary data, not iCalendar text."));
    if (!StartsAsCalendar(text))
        return refuse(QStringLiteral("The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR."));
    const auto tooMany = [&](qsizetype events) {
        return refuse(QStringLiteral("The file holds %1 events; Tidewell imports at most %2 at a time.")
                          .arg(events)
                          .arg(kMaxImportEvents));
    };
    // A quick count first, so that a huge file is not parsed to be refused.
    const qsizetype marked = text.count("BEGIN:VEVENT") + text.count("BEGIN:VTODO");
    if (marked > kMaxImportEvents)
        return tooMany(marked);

    const QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    Component root(icalparser_parse_string(body.constData()), &icalcomponent_free);
    std::vector<icalcomponent*> calendars;
    if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.push_back(root.get());
    else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT)
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    if (calendars.empty())
        return refuse(QStringLiteral("The file is not a complete iCalendar file: it may have been cut short."));

    std::vector<std::pair<icalcomponent*, bool>> items; // with whether each is a task
    for (icalcomponent* calendar : calendars)
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT)
                items.emplace_back(c, kind == ICAL_VTODO_COMPONENT);
        }
    if (items.size() > static_cast<size_t>(kMaxImportEvents))
        return tooMany(static_cast<qsizetype>(items.size()));

    QMultiHash<QByteArray, icaltimetype> replaced; // by UID, the occurrences given a component of their own
    for (const auto& [item, isTask] : items)
        if (icalproperty* id = icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY))
            replaced.insert(QByteArray(icalcomponent_get_uid(item)),
                            ZonedValue(id, icalproperty_get_recurrenceid(id), icalcomponent_get_parent(item)));
    Reader reader(now, localZone);
    for (const auto& [item, isTask] : items)
        reader.Read(item, isTask,
                    icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY) ? Exclusions{}
                                                                                      : ExcludedOf(item, replaced),
                    reading);
    return reading;
}

QString ImportSummary(const ImportCounts& counts)
{
    QStringList skipped;
    const auto skip = [&](int count, const char* why) {
        if (count > 0)
            skipped << QStringLiteral("%1 (%2)").arg(count).arg(QLatin1String(why));
    };
    skip(counts.past, "past");
    skip(counts.duplicate, "already there");
    skip(counts.cancelled, "cancelled or done");
    skip(counts.noDate, "no date");
    QString text = counts.imported == 1 ? QStringLiteral("Imported 1 reminder")
                                        : QStringLiteral("Imported %1 reminders").arg(counts.imported);
    if (!skipped.isEmpty())
        text += QStringLiteral(", skipped ") + skipped.join(QStringLiteral(", "));
    text += QLatin1Char('.');
    if (counts.endDropped == 1)
        text += QStringLiteral(" 1 repeating reminder lost the end of its series (UNTIL or COUNT): "
                               "it repeats until deleted.");
    else if (counts.endDropped > 1)
        text += QStringLiteral(" %1 repeating reminders lost the end of their series (UNTIL or COUNT): "
                               "they repeat until deleted.")
                    .arg(counts.endDropped);
    if (counts.nextOnly == 1)
        text += QStringLiteral(" 1 event repeats in a way Tidewell can't keep: only its next occurrence "
                               "was imported.");
    else if (counts.nextOnly > 1)
        text += QStringLiteral(" %1 events repeat in a way Tidewell can't keep: only their next "
                               "occurrences were imported.")
                    .arg(counts.nextOnly);
    return text;
}
