#pragma once

#include "ICalExport.h"
#include "ICalImport.h"

#include <QString>

// iCalendar reading and writing as the module libtidewell-ical.so offers them. libical is
// linked into that module alone, which the program loads at its first import or export:
// the calendar, which seldom imports anything, then never maps libical at all.
struct ICalModule {
    // Bumped whenever this table changes, so that a module left from another version is refused.
    static constexpr int kVersion = 2;
    int version = kVersion;
    // ReadICalendar in the system's time zone.
    ICalReading (*read)(const QByteArray& text, const QDateTime& now) = nullptr;
    QString (*importSummary)(const ImportCounts& counts) = nullptr;
    // WriteICalendar in the system's time zone.
    ICalWriting (*write)(const std::vector<Item>& items, const QDateTime& stamp) = nullptr;
    QString (*exportSummary)(const ICalWriting& writing, const QString& path) = nullptr;
};

// The module's entry point, looked up by this name.
extern "C" Q_DECL_EXPORT const ICalModule* TidewellICalModule();
