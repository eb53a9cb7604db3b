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
    const QString joined = QStringList{item.date, item.time, item.title, item.matter, item.wave, item.prepare}
                               .join(QChar(0x1f));
    QByteArray uid = QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha1).toHex();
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
    end.hour = 23;
    end.minute = 59;
    end.second = 59;
    if (zone) {
        icaltime_set_timezone(&end, zone);
        end = icaltime_convert_to_zone(end, icaltimezone_get_utc_timezone());
    }
    return icaltime_as_ical_string(end);
}

icalcomponent* NewAlarm(icalproperty_action action)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(action));
    icaltriggertype atStart{icaltime_null_time(), icaldurationtype_null_duration()};
    icalcomponent_add_property(alarm, icalproperty_new_trigger(atStart));
    return alarm;
}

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
    start.hour = item.time.left(2).toInt();
    start.minute = item.time.mid(3).toInt();
    const bool utc = zone == icaltimezone_get_utc_timezone();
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
    QByteArray rule = RecurrenceOf(item.prepare, date);
    const QDate last = ParseRepeatRule(item.prepare).until;
    if (!rule.isEmpty() && last.isValid())
        rule += ";UNTIL=" + UntilOf(last, zone);
    if (!rule.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_rrule(icalrecurrencetype_from_string(rule.constData())));

    icalcomponent* display = NewAlarm(ICAL_ACTION_DISPLAY);
    const QString text = item.title.isEmpty() ? QStringLiteral("Reminder") : item.title;
    icalcomponent_add_property(display, icalproperty_new_description(text.toUtf8().constData()));
    icalcomponent_add_component(event, display);
    if (!item.wave.isEmpty()) {
        icalcomponent* audio = NewAlarm(ICAL_ACTION_AUDIO);
        const QByteArray url = QUrl::fromLocalFile(item.wave).toString(QUrl::FullyEncoded).toUtf8();
        icalattach* sound = icalattach_new_from_url(url.constData());
        icalcomponent_add_property(audio, icalproperty_new_attach(sound));
        icalattach_unref(sound);
        icalcomponent_add_component(event, audio);
    }
    return event;
}
// Writes a kept series back as its calendar wrote it: its events and the zones they name
// (each zone once in the file). False for a text that holds no series.
bool AddSeries(icalcomponent* calendar, const QByteArray& series, QSet<QByteArray>& zonesWritten)
{
    if (series.isEmpty())
        return false;
    Component kept(ParseICalText(series), &icalcomponent_free);
    if (!kept || icalcomponent_isa(kept.get()) != ICAL_VCALENDAR_COMPONENT
        || !icalcomponent_get_first_real_component(kept.get()))
        return false;
    for (icalcomponent* c = icalcomponent_get_first_component(kept.get(), ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(kept.get(), ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) == ICAL_VTIMEZONE_COMPONENT) {
            icalproperty* tzid = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY);
            const QByteArray name = tzid ? QByteArray(icalproperty_get_tzid(tzid)) : QByteArray();
            if (name.isEmpty() || zonesWritten.contains(name))
                continue;
            zonesWritten.insert(name);
        }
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

    icaltimezone* zone = BuiltinZone(zoneName);
    if (zone && zone != icaltimezone_get_utc_timezone()) {
        // libical names its zones with a prefix of its own; other programs know the plain name.
        icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(zone));
        icalproperty_set_tzid(icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY),
                              zoneName.constData());
        icalcomponent_add_component(calendar.get(), vtimezone);
    }

    const auto exportable = std::count_if(items.begin(), items.end(), [](const Item& item) {
        return ParseDateKey(item.date) && IsTimeKey(item.time);
    });
    if (exportable > kMaxImportEvents) {
        writing.error = QStringLiteral("There are %1 reminders; Tidewell writes at most %2 to one file, as many as an "
                                       "import reads.")
                            .arg(exportable)
                            .arg(kMaxImportEvents);
        return writing;
    }
    const icaltimetype now =
        icaltime_from_timet_with_zone(stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    QMap<QByteArray, int> seen;
    QSet<QByteArray> zonesWritten;
    if (zone && zone != icaltimezone_get_utc_timezone())
        zonesWritten.insert(zoneName);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const std::optional<QDate> date = ParseDateKey(item.date);
        if (!date || !IsTimeKey(item.time)) {
            ++writing.leftOut;
            continue;
        }
        if (i < series.size() && AddSeries(calendar.get(), series[i], zonesWritten)) {
            ++writing.exported;
            continue;
        }
        icalcomponent_add_component(calendar.get(), NewEvent(item, *date, i < uids.size() ? uids[i] : Uid(item, seen), now, zone, zoneName));
        ++writing.exported;
    }
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    writing.text = QByteArray(text);
    icalmemory_free_buffer(text);
    if (writing.text.size() > kMaxImportBytes) {
        writing.error = QStringLiteral("The reminders would make a file larger than %1 MB, more than an import reads.")
                            .arg(kMaxImportBytes / (1024 * 1024));
        writing.text.clear();
    }
    return writing;
}

QString ExportSummary(const ICalWriting& writing, const QString& path)
{
    QString text = writing.exported == 1
        ? QStringLiteral("Exported 1 reminder to %1.").arg(path)
        : QStringLiteral("Exported %1 reminders to %2.").arg(writing.exported).arg(path);
    if (writing.leftOut > 0)
        text += writing.leftOut == 1
            ? QStringLiteral(" Left out 1 item whose day or time is not valid.")
            : QStringLiteral(" Left out %1 items whose day or time is not valid.").arg(writing.leftOut);
    return text;
}
