#pragma once

#include "ICalProblem.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct _icaltimezone;
struct icalcomponent_impl;

// The system's time zone for iCalendar: its name as the zone database knows it
// ("Europe/Berlin"), taken from TZ or /etc/localtime; a path form such as
// ":/usr/share/zoneinfo/Europe/Berlin" gives the part after "zoneinfo/". Empty when the
// system names no zone.
QByteArray LocalZoneName();

// The same, for a zone id as the system gives it; pure, for tests.
QByteArray ZoneNameFromId(QByteArray id);

// libical's built-in zone of that name (from the system's zone data), or null for a name
// it does not know, such as a POSIX rule ("CET-1CEST"). Owned by libical.
_icaltimezone* BuiltinZone(const QByteArray& name);

// The zone database's name for a TZID that libical does not know: a Windows zone name
// ("W. Europe Standard Time", as Office 365 writes it without a VTIMEZONE) or a name behind
// a vendor's prefix ("/mozilla.org/20050126_1/Europe/Berlin"). Empty when the TZID is known
// as it is, or is none of these.
QByteArray KnownZoneName(const QByteArray& tzid);

// Makes libical report errors instead of aborting; called before any use.
void PrepareLibical();

// Why the time zones the calendars of a file define themselves (their VTIMEZONEs) cannot be
// used; none when they can. libical works out every clock change of a zone, from its first observance on,
// in memory and at once: an observance that repeats other than yearly (by the minute, say),
// one that changes the clock more than a few times a year, or zones that together change it
// more often than Tidewell should hold would make an import run for minutes and fill memory.
ICalProblem ZoneRulesProblem(const std::vector<icalcomponent_impl*>& calendars);
