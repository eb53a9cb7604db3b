// A stored repeat rule (the `prepare` column, which other tools may write) and its next steps.
#include "FuzzSupport.h"

#include "core/ItemKeys.h"
#include "core/RepeatRule.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // The first four bytes pick the item's day, over the whole range a date key can hold.
    const QDate date = QDate(1, 1, 1).addDays((data[0] | data[1] << 8 | data[2] << 16) % 3652059);
    const QString time = TimeKey(QTime(data[3] % 24, data[3] % 60));
    const QString prepare = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(size - 4));

    const RepeatRule rule = ParseRepeatRule(prepare);
    (void)RepeatNoun(rule.repeat);
    if (rule.Repeats()) {
        // What the program writes back reads as the same rule.
        const RepeatRule again = ParseRepeatRule(StoredRule(rule, date));
        FUZZ_CHECK(again.repeat == rule.repeat);
    }
    if (const std::optional<Occurrence> next = NextOccurrence(prepare, date)) {
        FUZZ_CHECK(next->date > date);
        FUZZ_CHECK(ParseRepeatRule(next->prepare).repeat == rule.repeat);
    }
    if (const std::optional<Occurrence> after =
            NextOccurrenceAfter(prepare, date, time, QDate(2026, 3, 14), QStringLiteral("09:26")))
        FUZZ_CHECK(after->date >= QDate(2026, 3, 14));
    return 0;
}
