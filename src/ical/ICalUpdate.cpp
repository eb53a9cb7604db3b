#include "ICalUpdate.h"

#include "ICalImport.h"
#include "ICalText.h"
#include "ICalZones.h"
#include "core/ItemKeys.h"

#include <libical/ical.h>

#include <QTime>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {
using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Reminds at this hour of its day, an all-day event without an alarm (as the import reads it).
constexpr qint64 kAllDaySeconds = 9 * 3600;
// How far an alarm may be from its item's start, as the import takes it: about 68 years.
constexpr qint64 kMaxOffset = std::numeric_limits<int>::max();

std::optional<QDateTime> MinuteOf(const Item& item)
{
    const std::optional<QDate> day = ParseDateKey(item.date);
    const QTime time = QTime::fromString(item.time, QStringLiteral("HH:mm"));
    if (!day || !time.isValid())
        return std::nullopt;
    return QDateTime(*day, time);
}

std::optional<qint64> Seconds(const icaldurationtype& d)
{
    const qint64 days = static_cast<qint64>(d.weeks) * 7 + d.days;
    const qint64 seconds = ((days * 24 + d.hours) * 60 + d.minutes) * 60 + d.seconds;
    if (seconds > kMaxOffset)
        return std::nullopt;
    return d.is_neg ? -seconds : seconds;
}

// Seconds as a duration: in hours and less for a timed event (exact time, as the import
// counts it), with days for an all-day one (whose alarms count on the wall clock).
icaldurationtype DurationOf(qint64 seconds, bool withDays)
{
    icaldurationtype d = icaldurationtype_null_duration();
    d.is_neg = seconds < 0;
    quint64 left = seconds < 0 ? 0 - static_cast<quint64>(seconds) : static_cast<quint64>(seconds);
    if (withDays) {
        d.days = static_cast<unsigned int>(left / 86400);
        left %= 86400;
    }
    d.hours = static_cast<unsigned int>(left / 3600);
    d.minutes = static_cast<unsigned int>(left % 3600 / 60);
    d.seconds = static_cast<unsigned int>(left % 60);
    return d;
}

bool IsPlaceholder(icalcomponent* alarm)
{
    icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    if (!action)
        return false;
    const char* x = icalproperty_get_x(action);
    return icalproperty_get_action(action) == ICAL_ACTION_NONE
        || (icalproperty_get_action(action) == ICAL_ACTION_X && x && qstricmp(x, "NONE") == 0);
}

QByteArray TextOf(icalcomponent* component)
{
    char* text = icalcomponent_as_ical_string_r(component);
    QByteArray written(text);
    icalmemory_free_buffer(text);
    return written;
}

// The one event or task of the calendar; null when there is none or more.
icalcomponent* OnlyItem(icalcomponent* root)
{
    icalcomponent* only = nullptr;
    for (icalcomponent_kind kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT})
        for (icalcomponent* item = icalcomponent_get_first_component(root, kind); item;
             item = icalcomponent_get_next_component(root, kind)) {
            if (only)
                return nullptr;
            only = item;
        }
    return only;
}

std::vector<icalcomponent*> AlarmsOf(icalcomponent* item)
{
    std::vector<icalcomponent*> alarms;
    for (icalcomponent* alarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT))
        alarms.push_back(alarm);
    return alarms;
}

// Sets the text property of the kind to `value`, or removes it for an empty one; an alarm
// that said what the property said says the new text too.
void SetText(icalcomponent* item, icalproperty_kind kind, const QString& value)
{
    icalproperty* property = icalcomponent_get_first_property(item, kind);
    const QByteArray old = property ? QByteArray(icalproperty_get_value_as_string(property)) : QByteArray();
    const QByteArray text = value.toUtf8();
    if (value.isEmpty()) {
        if (property) {
            icalcomponent_remove_property(item, property);
            icalproperty_free(property);
        }
    } else if (property) {
        icalproperty_set_value(property, icalvalue_new_text(text.constData()));
    } else {
        icalproperty* added = icalproperty_new(kind);
        icalproperty_set_value(added, icalvalue_new_text(text.constData()));
        icalcomponent_add_property(item, added);
    }
    if (old.isEmpty() || value.isEmpty())
        return;
    for (icalcomponent* alarm : AlarmsOf(item))
        if (icalproperty* said = icalcomponent_get_first_property(alarm, ICAL_DESCRIPTION_PROPERTY))
            if (old == icalproperty_get_value_as_string(said))
                icalproperty_set_description(said, text.constData());
}

void SetStamp(icalcomponent* item, const icaltimetype& stamp)
{
    if (icalproperty* p = icalcomponent_get_first_property(item, ICAL_DTSTAMP_PROPERTY))
        icalproperty_set_dtstamp(p, stamp);
    else
        icalcomponent_add_property(item, icalproperty_new_dtstamp(stamp));
    if (icalproperty* p = icalcomponent_get_first_property(item, ICAL_LASTMODIFIED_PROPERTY))
        icalproperty_set_lastmodified(p, stamp);
    else
        icalcomponent_add_property(item, icalproperty_new_lastmodified(stamp));
}

// How the item's minute moves: in elapsed seconds, and on the wall clock (an all-day event's
// alarms count from its midnight on the wall clock); and the new minute itself.
struct Move {
    qint64 elapsed = 0;
    qint64 wall = 0;
    QDateTime to;
};

// Moves every alarm whose trigger is written as `trigger` (its text) by the move; false
// when one would land beyond what an alarm may say.
bool MoveAlarms(icalcomponent* item, const QByteArray& trigger, const Move& move, bool allDay)
{
    for (icalcomponent* alarm : AlarmsOf(item)) {
        icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!p || IsPlaceholder(alarm) || trigger != icalproperty_as_ical_string(p))
            continue;
        icaltriggertype value = icalproperty_get_trigger(p);
        if (!icaltime_is_null_time(value.time)) {
            // A moment stays a moment: the new minute, in UTC.
            value.time = icaltime_from_timet_with_zone(move.to.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
        } else {
            const std::optional<qint64> seconds = Seconds(value.duration);
            const qint64 moved = seconds ? *seconds + (allDay ? move.wall : move.elapsed) : 0;
            if (!seconds || moved > kMaxOffset || moved < -kMaxOffset)
                return false;
            value.duration = DurationOf(moved, allDay);
        }
        icalproperty_set_trigger(p, value);
    }
    return true;
}

// A display alarm for an event that had none: it reminded at its start (an all-day one at
// nine), and now by as much later or sooner as the item moved.
bool AddAlarm(icalcomponent* item, const Move& move, bool allDay, const QString& title)
{
    const qint64 offset = allDay ? kAllDaySeconds + move.wall : move.elapsed;
    if (offset > kMaxOffset || offset < -kMaxOffset)
        return false;
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger{icaltime_null_time(), DurationOf(offset, allDay)};
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    const QByteArray text = (title.isEmpty() ? QStringLiteral("Reminder") : title).toUtf8();
    icalcomponent_add_property(alarm, icalproperty_new_description(text.constData()));
    icalcomponent_add_component(item, alarm);
    return true;
}

auto Texts(const Item& item)
{
    return std::tie(item.date, item.time, item.title, item.matter, item.prepare);
}

// Whether the import reads the text as the changed item and nothing else.
bool ReadsAs(const QByteArray& text, const Item& changed, const QDateTime& now, icaltimezone* localZone)
{
    const ICalReading reading = ReadICalendar(text, now, localZone);
    return !reading.problem && reading.items.size() == 1 && Texts(reading.items.front()) == Texts(changed);
}
} // namespace

QByteArray UpdateEvent(const QByteArray& text, const Item& linked, const Item& changed, const QDateTime& now,
                       const QDateTime& stamp, icaltimezone* localZone)
{
    PrepareLibical();
    Component root(ParseICalText(text), &icalcomponent_free);
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        return {};
    icalcomponent* item = OnlyItem(root.get());
    if (!item)
        return {};
    if (changed.title != linked.title)
        SetText(item, ICAL_SUMMARY_PROPERTY, changed.title);
    if (changed.matter != linked.matter)
        SetText(item, ICAL_DESCRIPTION_PROPERTY, changed.matter);
    SetStamp(item, icaltime_from_timet_with_zone(stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone()));

    if (changed.date == linked.date && changed.time == linked.time) {
        const QByteArray written = TextOf(root.get());
        return ReadsAs(written, changed, now, localZone) ? written : QByteArray();
    }
    const std::optional<QDateTime> from = MinuteOf(linked);
    const std::optional<QDateTime> to = MinuteOf(changed);
    if (!from || !to)
        return {};
    const Move move{from->secsTo(*to),
                    QDateTime(from->date(), from->time(), Qt::UTC).secsTo(QDateTime(to->date(), to->time(), Qt::UTC)), *to};
    const bool isTask = icalcomponent_isa(item) == ICAL_VTODO_COMPONENT;
    const icaltimetype base = isTask ? icalcomponent_get_due(item) : icalcomponent_get_dtstart(item);
    const bool allDay = base.is_date != 0;

    // Each trigger in turn (alarms at one trigger move together: ours come as a display and a
    // sound alarm at the same minute); the first whose move reads back as the item is kept.
    std::vector<QByteArray> triggers;
    for (icalcomponent* alarm : AlarmsOf(item))
        if (icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY))
            if (!IsPlaceholder(alarm)) {
                const QByteArray trigger(icalproperty_as_ical_string(p));
                if (std::find(triggers.begin(), triggers.end(), trigger) == triggers.end())
                    triggers.push_back(trigger);
            }
    for (const QByteArray& trigger : triggers) {
        Component copy(icalcomponent_new_clone(root.get()), &icalcomponent_free);
        if (!MoveAlarms(OnlyItem(copy.get()), trigger, move, allDay))
            continue;
        const QByteArray written = TextOf(copy.get());
        if (ReadsAs(written, changed, now, localZone))
            return written;
    }
    if (!triggers.empty() || !AddAlarm(item, move, allDay, changed.title))
        return {};
    const QByteArray written = TextOf(root.get());
    return ReadsAs(written, changed, now, localZone) ? written : QByteArray();
}
