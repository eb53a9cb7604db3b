/*
 * Writes and reads the marks that tell when an item's alarms were dismissed: ACKNOWLEDGED in each
 * alarm and X-MOZ-LASTACK on the item itself. Both writing functions turn the time into a UTC
 * stamp and hand it to Acknowledge, one for a component already parsed, the other for the events
 * and tasks of a whole text. Reading passes both sorts of mark through Later, which keeps the
 * latest.
 */
#include "ICalAlarms.h"

#include "ICalSnooze.h"
#include "ICalText.h"
#include "ICalZones.h"

#include <libical/ical.h>

#include <memory>
#include <vector>

namespace {
constexpr char kMozLastAck[] = "X-MOZ-LASTACK";

// Folds one more time into the latest so far. A null or invalid time leaves `a` as it was, so one
// unreadable mark does not hide the others. A time without a zone is read as UTC.
std::optional<QDateTime> Later(std::optional<QDateTime> a, const icaltimetype& t)
{
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
        return a;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(
        icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone()), Qt::UTC);
    return !a || at > *a ? at : a;
}

bool IsMozLastAck(icalproperty* property)
{
    const char* name = icalproperty_get_x_name(property);
    return name && qstricmp(name, kMozLastAck) == 0;
}

bool IsMozSnoozeTime(icalproperty* property)
{
    const char* name = icalproperty_get_x_name(property);
    // Compares the first 17 characters only, the length of the name, so names with a suffix after
    // it match as well.
    return name && qstrnicmp(name, "X-MOZ-SNOOZE-TIME", 17) == 0;
}

// Thunderbird's snooze times that have rung by `at` go, as Thunderbird's own dismissal does.
void DropRungSnoozeTimes(icalcomponent* item, const icaltimetype& at)
{
    const time_t upTo = icaltime_as_timet_with_zone(at, icaltimezone_get_utc_timezone());
    // Collected first and removed afterwards, because libical keeps the position of the property
    // loop in the component, and removing inside the loop would disturb it.
    std::vector<icalproperty*> rung;
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_X_PROPERTY)) {
        if (!IsMozSnoozeTime(p))
            continue;
        const char* value = icalproperty_get_x(p);
        const icaltimetype t = value ? icaltime_from_string(value) : icaltime_null_time();
        // A value that cannot be read as a time counts as rung and goes too. A snooze time equal
        // to `at` goes; one a second later stays.
        if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)
            || icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone()) <= upTo)
            rung.push_back(p);
    }
    for (icalproperty* p : rung) {
        // Removing only detaches the property from its component; it then has to be freed here.
        icalcomponent_remove_property(item, p);
        icalproperty_free(p);
    }
}

// Marks are set where they stand rather than removed and added: libical removes a property
// with a scan of the whole component, so removing many marks took time in the square of
// their number. Every mark of a component gets the one new time (a second mark is already
// the other program's doing), and a component without one gets it. A snooze alarm still to
// ring is left to ring.
void Acknowledge(icalcomponent* item, const icaltimetype& at)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(
        icaltime_as_timet_with_zone(at, icaltimezone_get_utc_timezone()), Qt::UTC);
    for (icalcomponent* alarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT)) {
        // An alarm skipped here gets no new mark, and one it already has keeps its old time.
        if (SnoozeStillAhead(alarm, when))
            continue;
        bool marked = false;
        for (icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_ACKNOWLEDGED_PROPERTY); p;
             p = icalcomponent_get_next_property(alarm, ICAL_ACKNOWLEDGED_PROPERTY)) {
            icalproperty_set_acknowledged(p, at);
            marked = true;
        }
        if (!marked)
            icalcomponent_add_property(alarm, icalproperty_new_acknowledged(at));
    }
    const QByteArray stamp(icaltime_as_ical_string(at)); // libical's own copy is a temporary
    bool marked = false;
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_X_PROPERTY))
        if (IsMozLastAck(p)) {
            icalproperty_set_x(p, stamp.constData());
            marked = true;
        }
    if (!marked) {
        // The value and the name of an X property are set separately; IsMozLastAck finds the mark
        // again by this name.
        icalproperty* lastAck = icalproperty_new_x(stamp.constData());
        icalproperty_set_x_name(lastAck, kMozLastAck);
        icalcomponent_add_property(item, lastAck);
    }
    DropRungSnoozeTimes(item, at);
}
} // namespace

void MarkAcknowledged(icalcomponent_impl* item, const QDateTime& at)
{
    // The 0 says that this is a time of day and not a whole date.
    Acknowledge(item, icaltime_from_timet_with_zone(at.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone()));
}

std::optional<QDateTime> AcknowledgedAt(icalcomponent_impl* item)
{
    // Stays empty when no readable mark of either sort is found, which callers can tell from any
    // real time.
    std::optional<QDateTime> latest;
    for (icalcomponent* alarm = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT))
        for (icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_ACKNOWLEDGED_PROPERTY); p;
             p = icalcomponent_get_next_property(alarm, ICAL_ACKNOWLEDGED_PROPERTY))
            latest = Later(latest, icalproperty_get_acknowledged(p));
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_X_PROPERTY))
        if (IsMozLastAck(p))
            if (const char* value = icalproperty_get_x(p))
                latest = Later(latest, icaltime_from_string(value));
    return latest;
}

QByteArray AcknowledgeAlarms(const QByteArray& text, const QDateTime& at)
{
    PrepareLibical();
    // The tree is freed on each way out, including the early return for a text whose root is no
    // calendar.
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> root(ParseICalText(text), &icalcomponent_free);
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        return {};
    const icaltimetype stamp =
        icaltime_from_timet_with_zone(at.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    // Looks only at events and tasks directly under the calendar; the other components are written
    // back with no mark added.
    for (icalcomponent_kind kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT})
        for (icalcomponent* item = icalcomponent_get_first_component(root.get(), kind); item;
             item = icalcomponent_get_next_component(root.get(), kind))
            Acknowledge(item, stamp);
    // The _r form hands over a buffer that the caller owns, so it is copied into the result and
    // then released with libical's own function.
    char* written = icalcomponent_as_ical_string_r(root.get());
    QByteArray result(written);
    icalmemory_free_buffer(written);
    return result;
}
