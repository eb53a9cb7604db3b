// The repeat rules of events: an RRULE and its DTSTART walked as the import walks a series,
// and the rule Tidewell keeps of it, written back as the export writes it.
// The input's first line is the DTSTART value, the second the RRULE value; further lines go
// into the event as they are (EXDATE, RDATE, alarms).
#include "FuzzSupport.h"

#include "core/RepeatRule.h"
#include "ical/ICalModule.h"
#include "ical/ICalRule.h"

#include <QList>

#include <libical/ical.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QList<QByteArray> lines = FuzzBytes(data, size).split('\n');
    if (lines.size() < 2)
        return 0;
    const QByteArray start = lines.takeFirst().trimmed();
    const QByteArray rrule = lines.takeFirst().trimmed();
    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//fuzz//EN\r\nBEGIN:VEVENT\r\nUID:fuzz\r\n"
                            "SUMMARY:Series\r\nDTSTART:" + start + "\r\nRRULE:" + rrule + "\r\n"
                            + lines.join("\r\n") + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const ICalMapping mapping;
    const ICalReading reading = mapping.Read(text, FuzzNow());
    FUZZ_CHECK(reading.items.size() == reading.uids.size());
    // A rule kept in plain words reads back as one; any other series is kept whole beside the
    // item (`series`), its next occurrence computed by the occurrence engine.
    for (const Item& item : reading.items)
        if (!item.prepare.isEmpty() && item.prepare != kSeriesRepeat)
            FUZZ_CHECK(ParseRepeatRule(item.prepare).Repeats());

    // A rule kept is written back as one that is kept alike.
    if (rrule.contains('\0') || start.contains('\0'))
        return 0;
    const icalrecurrencetype rule = icalrecurrencetype_from_string(rrule.constData());
    const icaltimetype first = icaltime_from_string(start.constData());
    icalerror_clear_errno();
    if (rule.freq == ICAL_NO_RECURRENCE || icaltime_is_null_time(first) || !icaltime_is_valid_time(first))
        return 0;
    const QDate date(first.year, first.month, first.day);
    const std::optional<RepeatRule> kept = KeptRule(rule, first);
    if (!kept || !date.isValid())
        return 0;
    const QByteArray written = RecurrenceOf(StoredRule(*kept, date), date);
    FUZZ_CHECK(!written.isEmpty());
    const icalrecurrencetype again = icalrecurrencetype_from_string(written.constData());
    const std::optional<RepeatRule> keptAgain = KeptRule(again, first);
    FUZZ_CHECK(keptAgain && keptAgain->repeat == kept->repeat);
    return 0;
}
