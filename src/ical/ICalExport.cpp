/*
 * Builds one iCalendar text from the item table. WriteICalendar first adds the zone, cut down to
 * the years the items need, then goes through the items in order: an item with a kept series gets
 * that series back, another gets an event made by NewEvent. Items whose date or time key is
 * unreadable are counted as left out. The set of zone names already written is shared between the
 * calendar's own zone and the kept series, so it has to be filled before the first item. Either
 * limit, on the number of reminders or on the bytes, ends with a problem and no text.
 */
#include "ICalExport.h"

#include "ICalImport.h"
#include "ICalRule.h"
#include "ICalText.h"
#include "ICalZones.h"
#include "core/ItemKeys.h"
#include "core/RepeatRule.h"

#include <QCryptographicHash>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Stable across exports of the same table, so that a calendar importing twice updates its
// events instead of doubling them.
QByteArray Uid(const Item& item, QMap<QByteArray, int>& seen)
{
    // The separator keeps neighbouring fields apart: without it, title "ab" with matter "c" would
    // give the same hash as "a" with "bc".
    const QString joined = QStringList{item.date, item.time, item.title, item.matter, item.wave, item.prepare}
                               .join(QChar(0x1f));
    QByteArray uid = QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Equal items share a hash, so the second gets "-2" and the third "-3", while the first keeps
    // the plain one. The numbers follow the order of the items.
    const int copy = ++seen[uid];
    if (copy > 1)
        uid += '-' + QByteArray::number(copy);
    return uid + "@tidewell";
}

// The end of a series for its UNTIL: the end of its last day, as UTC where times have a zone.
QByteArray UntilOf(const QDate& last, icaltimezone* zone)
{
    icaltimetype end = icaltime_null_time();
    end.year = last.year();
    end.month = last.month();
    end.day = last.day();
    // The last second of the day, so that an occurrence at any time on the last day still belongs
    // to the series.
    end.hour = 23;
    end.minute = 59;
    end.second = 59;
    if (zone) {
        // Setting the zone only labels the time; the conversion then changes its digits. In a zone
        // two hours ahead of UTC, 23:59:59 becomes 21:59:59 UTC. Without a zone the time stays
        // local, like the event's start.
        icaltime_set_timezone(&end, zone);
        end = icaltime_convert_to_zone(end, icaltimezone_get_utc_timezone());
    }
    return icaltime_as_ical_string(end);
}

icalcomponent* NewAlarm(icalproperty_action action)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(action));
    // With the time null, libical writes the trigger as a duration, here zero: the alarm rings
    // when the event starts.
    icaltriggertype atStart{icaltime_null_time(), icaldurationtype_null_duration()};
    icalcomponent_add_property(alarm, icalproperty_new_trigger(atStart));
    return alarm;
}

// The event belongs to the caller until it is added to a calendar. The item's time key must have
// been checked already, as its digits are taken by position below.
icalcomponent* NewEvent(const Item& item, const QDate& date, const QByteArray& uid,
                        const icaltimetype& stamp, icaltimezone* zone, const QByteArray& zoneName)
{
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));

    icaltimetype start = icaltime_null_time();
    start.year = date.year();
    start.month = date.month();
    start.day = date.day();
    // The hour is the first two characters and the minute whatever follows the third, so "09:30"
    // gives 9 and 30.
    start.hour = item.time.left(2).toInt();
    start.minute = item.time.mid(3).toInt();
    const bool utc = zone == icaltimezone_get_utc_timezone();
    // The start takes one of three forms: UTC is marked in the value itself, another zone is named
    // by a TZID parameter, and with no zone the time floats. The TZID must equal the name
    // WriteICalendar gives the zone's component, or readers could not match the two.
    if (utc)
        start.zone = zone;
    icalproperty* dtstart = icalproperty_new_dtstart(start);
    if (zone && !utc)
        icalproperty_add_parameter(dtstart, icalparameter_new_tzid(zoneName.constData()));
    icalcomponent_add_property(event, dtstart);

    if (!item.title.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_summary(item.title.toUtf8().constData()));
    if (!item.matter.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_description(item.matter.toUtf8().constData()));
    // An empty rule means a single event: neither UNTIL nor RRULE is written then, even if the
    // repeat text has an end date.
    QByteArray rule = RecurrenceOf(item.prepare, date);
    const QDate last = ParseRepeatRule(item.prepare).until;
    if (!rule.isEmpty() && last.isValid())
        rule += ";UNTIL=" + UntilOf(last, zone);
    if (!rule.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_rrule(icalrecurrencetype_from_string(rule.constData())));

    // The iCalendar standard requires a description in a display alarm, so an item without a title
    // still gets a text here.
    icalcomponent* display = NewAlarm(ICAL_ACTION_DISPLAY);
    const QString text = item.title.isEmpty() ? QStringLiteral("Reminder") : item.title;
    icalcomponent_add_property(display, icalproperty_new_description(text.toUtf8().constData()));
    icalcomponent_add_component(event, display);
    // The sound is a second alarm beside the display one, so a program that cannot play the file
    // still shows the reminder.
    if (!item.wave.isEmpty()) {
        icalcomponent* audio = NewAlarm(ICAL_ACTION_AUDIO);
        const QByteArray url = QUrl::fromLocalFile(item.wave).toString(QUrl::FullyEncoded).toUtf8();
        icalattach* sound = icalattach_new_from_url(url.constData());
        icalcomponent_add_property(audio, icalproperty_new_attach(sound));
        // The attachment is reference-counted and the property holds its own reference, so the one
        // from its creation is given up here.
        icalattach_unref(sound);
        icalcomponent_add_component(event, audio);
    }
    return event;
}
// The year of the earliest item, which the zone's rules must cover.
int EarliestYear(const std::vector<Item>& items)
{
    // Unreadable dates are passed over. With no readable date at all the result stays 9999, a year
    // that only observances without an end reach in LastYearOf.
    int earliest = 9999;
    for (const Item& item : items)
        if (const std::optional<QDate> date = ParseDateKey(item.date))
            earliest = std::min(earliest, date->year());
    return earliest;
}

// The last year an observance changes the clock in; 9999 for a rule without end.
int LastYearOf(icalcomponent* observance)
{
    if (icalproperty* rrule = icalcomponent_get_first_property(observance, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
        return icaltime_is_null_time(rule.until) ? 9999 : rule.until.year;
    }
    // Without a rule the clock changes at the start and at each listed date: a start in 1980 with
    // dates up to 1995 gives 1995.
    int last = icalcomponent_get_dtstart(observance).year;
    for (icalproperty* p = icalcomponent_get_first_property(observance, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(observance, ICAL_RDATE_PROPERTY))
        last = std::max(last, icalproperty_get_rdate(p).time.year);
    return last;
}

// Leaves in a zone only the observances in force from `fromYear` on: those that change the
// clock then or later, and of each kind the last one before where none of those began
// earlier, which sets the clock as the year begins. The zone's history since 1893 is no use to a reminder and made most of each file.
void KeepObservancesFrom(icalcomponent* vtimezone, int fromYear)
{
    // The components are gathered before any is dropped, so the loop never runs over a list that
    // is changing.
    std::vector<icalcomponent*> observances;
    for (icalcomponent* c = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT))
        observances.push_back(c);
    std::vector<icalcomponent*> drop;
    // Standard and daylight time are judged separately, since each kind sets an offset of its own.
    for (const icalcomponent_kind kind : {ICAL_XSTANDARD_COMPONENT, ICAL_XDAYLIGHT_COMPONENT}) {
        // A rule kept that began before the year sets the clock as the year begins itself.
        const bool covered = std::any_of(observances.begin(), observances.end(), [&](icalcomponent* c) {
            return icalcomponent_isa(c) == kind && LastYearOf(c) >= fromYear
                && icalcomponent_get_dtstart(c).year < fromYear;
        });
        icalcomponent* inForce = nullptr;
        for (icalcomponent* c : observances) {
            // With `fromYear` 2020 and a rule running from 1996 without end, an observance that
            // ended in 1995 is not needed and goes.
            if (covered && icalcomponent_isa(c) == kind && LastYearOf(c) < fromYear) {
                drop.push_back(c);
                continue;
            }
            if (icalcomponent_isa(c) != kind || LastYearOf(c) >= fromYear)
                continue;
            // Where nothing covers the start of the year, the one that ended last survives: of
            // 1980 and 1995, 1995 stays. On a tie the later one in the list replaces the earlier.
            if (inForce && LastYearOf(inForce) > LastYearOf(c)) {
                drop.push_back(c);
                continue;
            }
            if (inForce)
                drop.push_back(inForce);
            inForce = c;
        }
    }
    for (icalcomponent* c : drop) {
        icalcomponent_remove_component(vtimezone, c);
        icalcomponent_free(c);
    }
}

// Writes a kept series back as its calendar wrote it: its events and the zones they name
// (each zone once in the file). False for a text that holds no series.
bool AddSeries(icalcomponent* calendar, const QByteArray& series, QSet<QByteArray>& zonesWritten)
{
    if (series.isEmpty())
        return false;
    Component kept(ParseICalText(series), &icalcomponent_free);
    // A text with nothing but zones has no real component and gives false as well, so the caller
    // builds an event from the item instead.
    if (!kept || icalcomponent_isa(kept.get()) != ICAL_VCALENDAR_COMPONENT
        || !icalcomponent_get_first_real_component(kept.get()))
        return false;
    for (icalcomponent* c = icalcomponent_get_first_component(kept.get(), ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(kept.get(), ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) == ICAL_VTIMEZONE_COMPONENT) {
            icalproperty* tzid = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY);
            const QByteArray name = tzid ? QByteArray(icalproperty_get_tzid(tzid)) : QByteArray();
            // A zone without a name is left out, as no event could refer to it; a name already
            // written is not repeated.
            if (name.isEmpty() || zonesWritten.contains(name))
                continue;
            zonesWritten.insert(name);
        }
        // Cloned because a component has one parent only, and `kept` frees its whole tree on
        // return.
        icalcomponent_add_component(calendar, icalcomponent_new_clone(c));
    }
    return true;
}
} // namespace

ICalWriting WriteICalendar(const std::vector<Item>& items, const QDateTime& stamp,
                           const QByteArray& zoneName, const std::vector<QByteArray>& uids,
                           const std::vector<QByteArray>& series)
{
    PrepareLibical();
    ICalWriting writing;
    Component calendar(icalcomponent_new_vcalendar(), &icalcomponent_free);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Tidewell//Tidewell reminders//EN"));

    // Without a zone here the times are written as floating local times. UTC needs no zone
    // component either, hence the test below.
    icaltimezone* zone = BuiltinZone(zoneName);
    if (zone && zone != icaltimezone_get_utc_timezone()) {
        // libical names its zones with a prefix of its own; other programs know the plain name.
        icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(zone));
        // Works on the clone, since the original component belongs to libical's own zone and is
        // shared by its other users.
        KeepObservancesFrom(vtimezone, EarliestYear(items));
        icalproperty_set_tzid(icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY),
                              zoneName.constData());
        icalcomponent_add_component(calendar.get(), vtimezone);
    }

    // Counts with the same test the loop below uses, before any event is built, so a table over
    // the limit is turned away early.
    const auto exportable = std::count_if(items.begin(), items.end(), [](const Item& item) {
        return ParseDateKey(item.date) && IsTimeKey(item.time);
    });
    if (exportable > kMaxImportEvents) {
        writing.problem = {ICalFault::TooManyReminders, {QString::number(exportable), QString::number(kMaxImportEvents)}};
        return writing;
    }
    const icaltimetype now =
        icaltime_from_timet_with_zone(stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    // Starts empty on each call, so the same items in the same order get the same UIDs again.
    QMap<QByteArray, int> seen;
    QSet<QByteArray> zonesWritten;
    // A kept series naming this zone then does not bring a second definition of it into the file.
    if (zone && zone != icaltimezone_get_utc_timezone())
        zonesWritten.insert(zoneName);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const std::optional<QDate> date = ParseDateKey(item.date);
        if (!date || !IsTimeKey(item.time)) {
            ++writing.leftOut;
            continue;
        }
        // `series` and `uids` run parallel to `items` by index and may be shorter. A series
        // written back counts as one exported item, however many events it holds.
        if (i < series.size() && AddSeries(calendar.get(), series[i], zonesWritten)) {
            ++writing.exported;
            continue;
        }
        // A UID handed in wins over a computed one, so an item known under another identity keeps
        // it.
        icalcomponent_add_component(calendar.get(), NewEvent(item, *date, i < uids.size() ? uids[i] : Uid(item, seen), now, zone, zoneName));
        ++writing.exported;
    }
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    writing.text = QByteArray(text);
    icalmemory_free_buffer(text);
    // The size is known only once the text is written. The text is emptied, but the counts of
    // exported and left-out items stay, so a caller must look at `problem` first.
    if (writing.text.size() > kMaxImportBytes) {
        writing.problem = {ICalFault::FileTooLarge, {QString::number(kMaxImportBytes / (1024 * 1024))}};
        writing.text.clear();
    }
    return writing;
}
