#pragma once

#include "store/Item.h"

#include <QByteArray>
#include <QDateTime>

struct _icaltimezone;

// An event changed here, written back onto the event it came from: the calendar of one event
// or task, rewritten so that the import's own mapping reads it as `changed` where it read it
// as `linked`. A new title becomes its SUMMARY, new details its DESCRIPTION (an alarm whose
// text was the old summary or details says the new one); a new minute moves the alarm that
// gave the old minute (and the alarms at the same trigger with it) by as much as the item
// moved, a relative trigger staying relative and keeping what it is related to, or adds a
// display alarm where the event had none. Everything else (the start, the length, the rule,
// the other alarms, properties of other programs) stays as the server holds it; DTSTAMP and
// LAST-MODIFIED become `stamp`.
//
// Empty when the text can't be read, holds more than one event or task (moved occurrences),
// or would not read back at `now` as exactly the changed item: another alarm that now comes
// first, a minute already past, a series whose next occurrence would come elsewhere.
QByteArray UpdateEvent(const QByteArray& text, const Item& linked, const Item& changed, const QDateTime& now,
                       const QDateTime& stamp, _icaltimezone* localZone);
