// The iCalendar reading as an import and a sync use it, and the acknowledging a sync sends back.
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
    }
    return 0;
}
