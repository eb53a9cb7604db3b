#pragma once

#include "ICalProblem.h"
#include "store/Item.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

struct ICalWriting {
    ICalProblem problem; // why nothing can be exported; none when `text` holds the file
    QByteArray text;
    int exported = 0;
    int leftOut = 0; // items whose day or time is not a DateKey or TimeKey
};

// iCalendar text for the items: one VEVENT each with a UID made from the row's values (rows
// with equal values are told apart by their order), DTSTART in the zone `zoneName` with its
// VTIMEZONE (a floating local time when libical doesn't know the zone), SUMMARY,
// DESCRIPTION, a display alarm at the start, an audio alarm with the sound file, and the
// RRULE of the repeat rule (with UNTIL at the end of its last day where the series ends).
// `stamp` is the DTSTAMP of every event. A file an import would refuse (more events, or more
// bytes, than it reads) is not made: `problem` says why.
// `uids`, when given, holds each item's UID in place of the made one (a synced event keeps its own).
// `series`, when given, holds beside an item of an imported series that series as its calendar
// wrote it (ICalReading::series): it is written back as it was, with its own zones.
ICalWriting WriteICalendar(const std::vector<Item>& items, const QDateTime& stamp,
                           const QByteArray& zoneName, const std::vector<QByteArray>& uids = {},
                           const std::vector<QByteArray>& series = {});

