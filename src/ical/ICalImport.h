#pragma once

#include "ICalProblem.h"
#include "store/Item.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

struct _icaltimezone;

// What an import did, told in its summary.
struct ImportCounts {
    int imported = 0;
    int past = 0;        // the reminder's minute, or the series' last one, has gone
    int duplicate = 0;   // the same day, time, title and details are stored already
    int cancelled = 0;   // cancelled events, completed tasks
    int noDate = 0;      // no usable start (a task without DUE, a date that can't be read)
    int endDropped = 0;  // imported with their repeat rule but without its UNTIL or COUNT
    int nextOnly = 0;    // a rule Tidewell can't keep: only the next occurrence imported
    int subDaily = 0;    // a rule more often than daily: only the next occurrence imported
    int invalid = 0;     // a date, time or alarm that no calendar has (30 February, hour 25)
    int late = 0;        // still to come, but its alarm's minute has gone: reminds at the next minute
    int replaced = 0;    // events imported before, changed since: their earlier items replaced
    int withdrawn = 0;   // events imported before, cancelled or done since: their items removed
};

// At most this many events and tasks are taken from one file.
constexpr int kMaxImportEvents = 20000;
// Files beyond this size are refused before they are read.
constexpr qint64 kMaxImportBytes = 32 * 1024 * 1024;

struct ICalReading {
    ICalProblem problem;        // why nothing can be imported; none when the file was read
    std::vector<Item> items; // what the file asks for, in its order (duplicates not yet removed)
    std::vector<QString> uids;  // each item's event UID (empty when it has none), beside `items`
    // Beside `items`: for the item of a repeating event, the series as its calendar wrote it
    // (a calendar of the event, its moved occurrences and the zones they name), which
    // NextSeriesReminder reads; empty for any other item.
    std::vector<QByteArray> series;
    // Beside `items`: whether the item reminds at the next minute because its alarm had
    // passed while the event was still to come (once is enough: a later import of the same
    // event does not add it again).
    std::vector<bool> late;
    std::vector<QString> cancelledUids; // events and tasks cancelled or done as a whole
    ImportCounts counts;        // all but `imported` and `duplicate`
};

// Reads iCalendar text into items. Each VEVENT, and each VTODO with a DUE, is one item at
// the minute of its earliest alarm (else its start); an all-day one's alarm counts from the
// day's local midnight, and without an alarm it reminds at 09:00. Times in a zone, or in
// UTC, become local times of `localZone` (libical's built-in zone; null: the system's local
// time through Qt); a time in the local zone itself is kept as written. Items whose minute
// is not after `now`'s are counted as past, unless the event itself is still to come: then
// it reminds at the minute after `now`. A repeating one comes at its first occurrence after
// `now`, with its rule and the day of its last occurrence where the rule ends.
ICalReading ReadICalendar(const QByteArray& text, const QDateTime& now, _icaltimezone* localZone);

// The prepare value of an imported series whose rule none of the plain repeat words says.
inline const QString kSeriesRepeat = QStringLiteral("series");

// What the series (as ICalReading::series holds it) reminds of next after the minute of
// `after`, in the local zone: libical's expansion in the event's own zone, with its
// exclusions, moved occurrences and alarm offset. `readable` is false for a text that holds
// no series; `next` is empty when the series is over.
struct SeriesNext {
    bool readable = false;
    std::optional<QDateTime> next;
};
SeriesNext NextSeriesReminder(const QByteArray& series, const QDateTime& after, _icaltimezone* localZone);

