#include "ICalModule.h"

#include "ICalZones.h"

const ICalModule* TidewellICalModule()
{
    static const ICalModule module{
        ICalModule::kVersion,
        [](const QByteArray& text, const QDateTime& now) {
            return ReadICalendar(text, now, BuiltinZone(LocalZoneName()));
        },
        ImportSummary,
        [](const std::vector<Item>& items, const QDateTime& stamp) {
            return WriteICalendar(items, stamp, LocalZoneName());
        },
        ExportSummary,
    };
    return &module;
}
