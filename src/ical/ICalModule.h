#pragma once

#include "ICalExport.h"
#include "ICalImport.h"
#include "ICalSnooze.h"

#include <QString>
#include <QtPlugin>

// iCalendar reading and writing as the plug-in libtidewell-ical.so offers them. libical is
// linked into that plug-in alone, which the program loads at its first import or export:
// the calendar, which seldom imports anything, then never maps libical at all.
class ICalModule {
public:
    virtual ~ICalModule() = default;
    // ReadICalendar in the system's time zone.
    virtual ICalReading Read(const QByteArray& text, const QDateTime& now) const = 0;
    // WriteICalendar in the system's time zone; `series` beside `items` as ICalReading has it.
    virtual ICalWriting Write(const std::vector<Item>& items, const QDateTime& stamp,
                              const std::vector<QByteArray>& series = {}) const = 0;
    // One item as a calendar of one event with the given UID, for a calendar server.
    virtual ICalWriting WriteEvent(const Item& item, const QByteArray& uid, const QDateTime& stamp) const = 0;
    // AcknowledgeAlarms.
    virtual QByteArray Acknowledge(const QByteArray& text, const QDateTime& at) const = 0;
    // UpdateEvent in the system's time zone, stamped `now`: the event's text saying what the
    // item changed here says, or empty when it can't say it.
    virtual QByteArray Update(const QByteArray& text, const Item& linked, const Item& changed,
                              const QDateTime& now) const = 0;
    // NextSeriesReminder in the system's time zone: the one occurrence engine of a series,
    // for the import, the sync and the reminders.
    virtual SeriesNext NextReminder(const QByteArray& series, const QDateTime& after) const = 0;
    // SnoozeAlarms.
    virtual ICalSnoozing Snooze(const QByteArray& text, const QDateTime& at, const QDateTime& until,
                                const QDateTime& occurrence) const = 0;
};

// The interface's name changes whenever the interface does, so that a plug-in left from
// another version is refused.
#define TidewellICalModule_iid "org.tidewell.ICalModule/8"
Q_DECLARE_INTERFACE(ICalModule, TidewellICalModule_iid)

// The mapping itself, as the plug-in and the code linked into tests and benchmarks offer it.
class ICalMapping : public ICalModule {
public:
    ICalReading Read(const QByteArray& text, const QDateTime& now) const override;
    ICalWriting Write(const std::vector<Item>& items, const QDateTime& stamp,
                      const std::vector<QByteArray>& series = {}) const override;
    ICalWriting WriteEvent(const Item& item, const QByteArray& uid, const QDateTime& stamp) const override;
    QByteArray Acknowledge(const QByteArray& text, const QDateTime& at) const override;
    QByteArray Update(const QByteArray& text, const Item& linked, const Item& changed,
                      const QDateTime& now) const override;
    SeriesNext NextReminder(const QByteArray& series, const QDateTime& after) const override;
    ICalSnoozing Snooze(const QByteArray& text, const QDateTime& at, const QDateTime& until,
                        const QDateTime& occurrence) const override;
};
