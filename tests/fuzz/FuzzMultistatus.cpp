// A server's multistatus answer, and the calendar data inside it as the sync reads it.
#include "FuzzSupport.h"

#include "ical/ICalModule.h"
#include "sync/Multistatus.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SyncProblem error;
    const std::optional<Multistatus> answer = ParseMultistatus(FuzzBytes(data, size), &error);
    // A failed parse has to report a problem; no answer and no error together would leave the
    // caller without a reason.
    FUZZ_CHECK(answer || error);
    if (!answer)
        return 0;
    const ICalMapping mapping;
    for (const DavResource& resource : answer->resources)
        if (!resource.calendarData.isEmpty()) {
            // StartFuzzing sets TZ to the zone FuzzNow uses, so the conversion to local time keeps
            // both the moment and the clock reading.
            const ICalReading reading = mapping.Read(resource.calendarData.toUtf8(), FuzzNow().toLocalTime());
            FUZZ_CHECK(reading.items.size() == reading.uids.size());
        }
    return 0;
}
