#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

struct icalcomponent_impl;

// When an event's or task's alarms were last acknowledged (dismissed) in a calendar program:
// the latest ACKNOWLEDGED of its alarms (RFC 9074), or Thunderbird's X-MOZ-LASTACK. An
// occurrence whose reminder comes at or before it has been dealt with.
std::optional<QDateTime> AcknowledgedAt(icalcomponent_impl* item);

// Marks the event's or task's alarms acknowledged at `at`, both ways (a snooze alarm still to
// ring after `at` is left to ring, a Thunderbird snooze time that has rung goes).
void MarkAcknowledged(icalcomponent_impl* item, const QDateTime& at);

// The iCalendar text with every event's and task's alarms marked acknowledged at `at`, both
// ways, so that other devices stop ringing for it; empty when the text cannot be read.
QByteArray AcknowledgeAlarms(const QByteArray& text, const QDateTime& at);
