#pragma once

#include <QString>
#include <QStringList>

// Why a file cannot be imported, or the reminders cannot be written as one; the windows word
// it ("The file is empty."). The arguments are the numbers and names the wording takes, in
// the order noted.
enum class ICalFault {
    None,
    Empty,
    TooLarge,          // megabytes, events
    NotUtf8,
    Binary,
    NotICalendar,
    TooManyEvents,     // events, the most
    CutShort,
    TooDeep,           // the most
    TooManyProperties, // the most
    ZoneNotYearly,     // zone (empty: without a name), libical's frequency (empty: none set)
    ZoneTooOften,      // zone (empty: without a name), the most
    ZonesTooMany,      // the most
    TooManyReminders,  // reminders, the most
    FileTooLarge,      // megabytes
};

struct ICalProblem {
    ICalFault fault = ICalFault::None;
    QStringList args = {};

    explicit operator bool() const { return fault != ICalFault::None; }
};
