/*
 * Writes a snooze into an event's iCalendar text and reads waiting snoozes back out of a parsed
 * one. SnoozeAlarms parses the text, picks one item, drops its old snoozes, acknowledges it and
 * then adds the new marks before writing the whole tree out again. The alarm that rang gives the
 * snooze alarm its texts and its UID, and its offset from the start gives the name of the mark for
 * an occurrence. PendingSnooze and SnoozeStillAhead only read, and share with the writing side the
 * tests for what counts as a snooze. Times are compared and written in UTC.
 */
#include "ICalSnooze.h"

#include "ICalAlarms.h"
#include "ICalText.h"
#include "ICalZones.h"

#include <libical/ical.h>

#include <QUuid>

#include <memory>
#include <vector>

namespace {
constexpr char kSnoozeTime[] = "X-MOZ-SNOOZE-TIME";

// A null or invalid time becomes an invalid QDateTime, which the callers test with isValid. A time
// that carries no zone is read as UTC.
QDateTime Utc(const icaltimetype& t)
{
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
        return {};
    return QDateTime::fromSecsSinceEpoch(
        icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone()), Qt::UTC);
}

icaltimetype IcalUtc(const QDateTime& at)
{
    return icaltime_from_timet_with_zone(at.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
}

bool IsSnoozeTime(icalproperty* property)
{
    const char* name = icalproperty_get_x_name(property);
    // sizeof counts the closing NUL, so one less compares just the prefix. That matches the plain
    // name and the one with an occurrence behind it, such as X-MOZ-SNOOZE-TIME-1700000000000000,
    // in upper or lower case.
    return name && qstrnicmp(name, kSnoozeTime, sizeof kSnoozeTime - 1) == 0;
}

// The moment an absolute trigger names; none for one relative to the event.
QDateTime TriggerTime(icalcomponent* alarm)
{
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    // A relative trigger has a null time beside its duration, so Utc makes it an invalid moment.
    return trigger ? Utc(icalproperty_get_trigger(trigger).time) : QDateTime();
}

// The alarm that rang: the earliest of those set before the start, else the first. Snooze
// alarms and alarms without a trigger are none.
icalcomponent* RangAlarm(icalcomponent* item, qint64* offset)
{
    icalcomponent* first = nullptr;
    icalcomponent* earliest = nullptr;
    for (icalcomponent* alarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger || IsSnoozeAlarm(alarm))
            continue;
        if (!first)
            first = alarm;
        const icaltriggertype value = icalproperty_get_trigger(trigger);
        icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        // An absolute trigger or one counted from the end has no offset from the start to compare.
        // Such an alarm can still be returned as the first.
        if (!icaltime_is_null_time(value.time) || (related && icalparameter_get_related(related) == ICAL_RELATED_END))
            continue;
        // Signed seconds from the start, negative before it: -PT1H gives -3600 and wins over
        // -PT15M with -900. Of equal offsets the first alarm stays.
        const qint64 seconds = icaldurationtype_as_int(value.duration);
        if (!earliest || seconds < *offset) {
            earliest = alarm;
            *offset = seconds;
        }
    }
    // With no alarm to measure from, 0 makes the caller take the occurrence's own minute as the
    // start.
    if (!earliest)
        *offset = 0;
    return earliest ? earliest : first;
}

// The alarm's UID, given one where it has none (RFC 9074 relates a snooze to it by that).
QByteArray UidOf(icalcomponent* alarm)
{
    if (icalproperty* uid = icalcomponent_get_first_property(alarm, ICAL_UID_PROPERTY))
        if (const char* value = icalproperty_get_uid(uid); value && *value)
            return value;
    const QByteArray made = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    // The UID goes onto the alarm in the tree too, so that the text written later holds the UID
    // the snooze refers to.
    icalcomponent_add_property(alarm, icalproperty_new_uid(made.constData()));
    return made;
}

// The event's earlier snoozes go: a new snooze takes their place.
void DropSnoozes(icalcomponent* item)
{
    // Collected first and removed afterwards, because libical keeps the walk's position inside the
    // component and a removal would disturb it.
    std::vector<icalcomponent*> alarms;
    for (icalcomponent* alarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT))
        if (IsSnoozeAlarm(alarm))
            alarms.push_back(alarm);
    for (icalcomponent* alarm : alarms) {
        icalcomponent_remove_component(item, alarm);
        // Removing only detaches the alarm; from then on it is ours to free.
        icalcomponent_free(alarm);
    }
    std::vector<icalproperty*> times;
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_X_PROPERTY))
        if (IsSnoozeTime(p))
            times.push_back(p);
    for (icalproperty* p : times) {
        icalcomponent_remove_property(item, p);
        icalproperty_free(p);
    }
}

// Builds the snooze alarm unattached; the caller owns it until it is added to the item.
icalcomponent* SnoozeAlarmFor(icalcomponent* item, icalcomponent* rang, const QByteArray& rangUid,
                              const QDateTime& until)
{
    icalcomponent* snooze = icalcomponent_new_valarm();
    const QByteArray uid = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    icalcomponent_add_property(snooze, icalproperty_new_uid(uid.constData()));
    icalproperty* related = icalproperty_new_relatedto(rangUid.constData());
    icalproperty_add_parameter(related, icalparameter_new_from_string("RELTYPE=SNOOZE"));
    icalcomponent_add_property(snooze, related);
    icaltriggertype trigger = icaltriggertype_from_int(0);
    // Setting the time turns the empty trigger into an absolute one.
    trigger.time = IcalUtc(until);
    icalproperty* triggerProperty = icalproperty_new_trigger(trigger);
    // TRIGGER is a duration unless its VALUE says otherwise, so a date-time has to be declared.
    icalproperty_add_parameter(triggerProperty, icalparameter_new_value(ICAL_VALUE_DATETIME));
    icalcomponent_add_property(snooze, triggerProperty);
    // Only the first property of each kind is taken over, as a clone, since a property belongs to
    // one component.
    for (icalproperty_kind kind : {ICAL_ACTION_PROPERTY, ICAL_DESCRIPTION_PROPERTY, ICAL_ATTACH_PROPERTY})
        if (icalproperty* p = icalcomponent_get_first_property(rang, kind))
            icalcomponent_add_property(snooze, icalproperty_new_clone(p));
    if (!icalcomponent_get_first_property(snooze, ICAL_ACTION_PROPERTY))
        icalcomponent_add_property(snooze, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // A display alarm must say something.
    if (!icalcomponent_get_first_property(snooze, ICAL_DESCRIPTION_PROPERTY)) {
        const char* summary = icalcomponent_get_summary(item);
        icalcomponent_add_property(snooze, icalproperty_new_description(summary && *summary ? summary : "Reminder"));
    }
    return snooze;
}

// Any item without a RECURRENCE-ID comes before a changed occurrence, even a to-do after an event.
// With only changed occurrences the first is taken, and null means there is no event or to-do.
icalcomponent* SnoozedItemOf(icalcomponent* root)
{
    icalcomponent* first = nullptr;
    for (icalcomponent_kind kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT})
        for (icalcomponent* item = icalcomponent_get_first_component(root, kind); item;
             item = icalcomponent_get_next_component(root, kind)) {
            if (!icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY))
                return item; // the series itself, or the one event
            if (!first)
                first = item;
        }
    return first;
}
} // namespace

bool IsSnoozeAlarm(icalcomponent_impl* alarm)
{
    for (icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_RELATEDTO_PROPERTY); p;
         p = icalcomponent_get_next_property(alarm, ICAL_RELATEDTO_PROPERTY))
        if (icalparameter* type = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER))
            if (const char* written = icalparameter_as_ical_string(type))
                if (qstricmp(written, "RELTYPE=SNOOZE") == 0 || qstricmp(written, "RELTYPE=\"SNOOZE\"") == 0)
                    return true;
    return false;
}

bool SnoozeStillAhead(icalcomponent_impl* alarm, const QDateTime& at)
{
    if (!IsSnoozeAlarm(alarm))
        return false;
    // A snooze alarm with a relative or missing trigger has no valid moment here and so counts as
    // not ahead.
    const QDateTime rings = TriggerTime(alarm);
    return rings.isValid() && rings > at;
}

std::optional<QDateTime> PendingSnooze(icalcomponent_impl* item, const std::optional<QDateTime>& acknowledged)
{
    std::optional<QDateTime> earliest;
    // Both bounds are strict: with an acknowledgement at 10:00 and snoozes at 10:00, 10:10 and
    // 10:30, the result is 10:10.
    const auto consider = [&](const QDateTime& at) {
        if (at.isValid() && (!acknowledged || at > *acknowledged) && (!earliest || at < *earliest))
            earliest = at;
    };
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_X_PROPERTY))
        if (IsSnoozeTime(p))
            if (const char* value = icalproperty_get_x(p))
                consider(Utc(icaltime_from_string(value)));
    // A snooze alarm with its own ACKNOWLEDGED is passed over whatever its time.
    for (icalcomponent* alarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT))
        if (IsSnoozeAlarm(alarm) && !icalcomponent_get_first_property(alarm, ICAL_ACKNOWLEDGED_PROPERTY))
            consider(TriggerTime(alarm));
    return earliest;
}

ICalSnoozing SnoozeAlarms(const QByteArray& text, const QDateTime& at, const QDateTime& until,
                          const QDateTime& occurrence)
{
    PrepareLibical();
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> root(ParseICalText(text), &icalcomponent_free);
    // Text whose outermost component is not a VCALENDAR counts as unreadable.
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        return {};
    icalcomponent* item = SnoozedItemOf(root.get());
    if (!item)
        return {};
    // Dismissed on another device after the snooze here: that word is the later one.
    if (const std::optional<QDateTime> acknowledged = AcknowledgedAt(item); acknowledged && *acknowledged > at)
        return {{}, true};
    // The old snoozes must go before the new ones are added, or they would be dropped along with
    // them.
    DropSnoozes(item);
    MarkAcknowledged(item, at);
    qint64 offset = 0;
    if (icalcomponent* rang = RangAlarm(item, &offset))
        icalcomponent_add_component(item, SnoozeAlarmFor(item, rang, UidOf(rang), until));
    // An event without an alarm reminds at its start: Thunderbird's mark alone says the snooze.
    QByteArray name(kSnoozeTime);
    const bool series = icalcomponent_get_first_property(item, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(item, ICAL_RDATE_PROPERTY);
    // Taking the offset away leads from the minute of ringing back to the start: a ring at
    // 1699999100 with offset -900 gives 1700000000, written in microseconds as 1700000000000000.
    if (series && occurrence.isValid())
        name += '-' + QByteArray::number((occurrence.toSecsSinceEpoch() - offset) * 1000000);
    const QByteArray stamp(icaltime_as_ical_string(IcalUtc(until)));
    icalproperty* mark = icalproperty_new_x(stamp.constData());
    icalproperty_set_x_name(mark, name.constData());
    icalcomponent_add_property(item, mark);
    // The _r form returns a buffer the caller owns; the text is copied out of it before it is
    // freed.
    char* written = icalcomponent_as_ical_string_r(root.get());
    ICalSnoozing snoozing;
    snoozing.text = written;
    icalmemory_free_buffer(written);
    return snoozing;
}
