/*
 * Forwards each call of the module interface to the free function that does the work, adding the
 * system's time zone where that function needs one: as a libtidewell zone object for reading,
 * updating and finding the next reminder, as a name for writing. The class holds no state, so the
 * calls need no order.
 */
#include "ICalModule.h"

#include "ICalAlarms.h"
#include "ICalUpdate.h"
#include "ICalZones.h"

ICalReading ICalMapping::Read(const QByteArray& text, const QDateTime& now) const
{
    return ReadICalendar(text, now, BuiltinZone(LocalZoneName()));
}

ICalWriting ICalMapping::Write(const std::vector<Item>& items, const QDateTime& stamp,
                               const std::vector<QByteArray>& series) const
{
    // The empty fourth argument is the UID list that WriteEvent fills; it keeps `series` in fifth
    // place.
    return WriteICalendar(items, stamp, LocalZoneName(), {}, series);
}

ICalWriting ICalMapping::WriteEvent(const Item& item, const QByteArray& uid, const QDateTime& stamp) const
{
    return WriteICalendar({item}, stamp, LocalZoneName(), {uid});
}

QByteArray ICalMapping::Acknowledge(const QByteArray& text, const QDateTime& at) const
{
    return AcknowledgeAlarms(text, at);
}

QByteArray ICalMapping::Update(const QByteArray& text, const Item& linked, const Item& changed,
                               const QDateTime& now) const
{
    // `now` is passed twice, because UpdateEvent takes the stamp and the current time separately.
    return UpdateEvent(text, linked, changed, now, now, BuiltinZone(LocalZoneName()));
}

SeriesNext ICalMapping::NextReminder(const QByteArray& series, const QDateTime& after) const
{
    return NextSeriesReminder(series, after, BuiltinZone(LocalZoneName()));
}

ICalSnoozing ICalMapping::Snooze(const QByteArray& text, const QDateTime& at, const QDateTime& until,
                                 const QDateTime& occurrence) const
{
    // Like Acknowledge, this passes no zone on.
    return SnoozeAlarms(text, at, until, occurrence);
}
