#include "ICalModule.h"

#include "ICalAlarms.h"
#include "ICalZones.h"

ICalReading ICalMapping::Read(const QByteArray& text, const QDateTime& now) const
{
    return ReadICalendar(text, now, BuiltinZone(LocalZoneName()));
}

ICalWriting ICalMapping::Write(const std::vector<Item>& items, const QDateTime& stamp,
                               const std::vector<QByteArray>& series) const
{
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

SeriesNext ICalMapping::NextReminder(const QByteArray& series, const QDateTime& after) const
{
    return NextSeriesReminder(series, after, BuiltinZone(LocalZoneName()));
}
