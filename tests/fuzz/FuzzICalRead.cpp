// The iCalendar reading as an import and a sync use it, and the acknowledging, snoozing and
// changing in place a sync sends back.
#include "FuzzSupport.h"

#include "ical/ICalModule.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = FuzzBytes(data, size);
    const ICalMapping mapping;
    const ICalReading reading = mapping.Read(text, FuzzNow());
    FUZZ_CHECK(reading.items.size() == reading.uids.size());
    FUZZ_CHECK(!reading.problem || reading.items.empty());
    if (!reading.problem) {
        const QByteArray acknowledged = mapping.Acknowledge(text, FuzzNow());
        // What was marked is read again as the next sync reads it.
        if (!acknowledged.isEmpty())
            (void)mapping.Read(acknowledged, FuzzNow());
        const ICalSnoozing snoozed = mapping.Snooze(text, FuzzNow(), FuzzNow().addSecs(600), FuzzNow());
        FUZZ_CHECK(snoozed.text.isEmpty() || !snoozed.dismissed);
        if (!snoozed.text.isEmpty())
            (void)mapping.Read(snoozed.text, FuzzNow());
    }
    // A change made here to what was read, written back onto the event as a sync does it.
    if (!reading.items.empty()) {
        const Item& linked = reading.items.front();
        Item changed = linked;
        changed.title += QStringLiteral(" (moved)");
        changed.matter += QStringLiteral("\nRoom 4");
        changed.time = QStringLiteral("10:30");
        const QByteArray updated = mapping.Update(text, linked, changed, FuzzNow());
        if (!updated.isEmpty())
            (void)mapping.Read(updated, FuzzNow());
    }
    return 0;
}
