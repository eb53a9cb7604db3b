#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

struct icalcomponent_impl;

// Snoozes kept on the event itself, so that every device rings at the snooze time and none
// before: RFC 9074's way (the alarm that rang acknowledged, and a snooze VALARM of its own
// related to it by RELATED-TO;RELTYPE=SNOOZE, its trigger the snooze time) and Thunderbird's
// (X-MOZ-LASTACK, and X-MOZ-SNOOZE-TIME on the event, or X-MOZ-SNOOZE-TIME-<start of the
// occurrence in microseconds since the epoch> for an occurrence of a series).

// Whether the VALARM is a snooze of another alarm.
bool IsSnoozeAlarm(icalcomponent_impl* alarm);

// The earliest snooze of the event still waiting (in UTC): a snooze time or an unacknowledged
// snooze alarm later than `acknowledged`, the event's last acknowledgement. A snooze at or
// before it was dealt with; whether it is still ahead of the clock is the caller's to say.
std::optional<QDateTime> PendingSnooze(icalcomponent_impl* item, const std::optional<QDateTime>& acknowledged);

// Whether the VALARM is a snooze alarm that rings after `at`: acknowledging the alarms up to
// `at` leaves it to ring, while one that has rung is acknowledged like any other.
bool SnoozeStillAhead(icalcomponent_impl* alarm, const QDateTime& at);

struct ICalSnoozing {
    QByteArray text;        // the event with the snooze written on it; empty when not written
    bool dismissed = false; // the event's reminder was dismissed after `at` elsewhere: not written
};

// The iCalendar text of one event with its reminder snoozed at `at` until `until`, both ways.
// `occurrence` is the local minute the reminder rang for; in a series it names the
// occurrence. An earlier snooze of the event is replaced. Empty when the text cannot be read.
ICalSnoozing SnoozeAlarms(const QByteArray& text, const QDateTime& at, const QDateTime& until,
                          const QDateTime& occurrence);
