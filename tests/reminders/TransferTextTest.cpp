#include "reminders/TransferText.h"

#include <gtest/gtest.h>

namespace {
ImportCounts Counts(std::initializer_list<std::pair<int ImportCounts::*, int>> values)
{
    ImportCounts counts;
    for (const auto& [field, value] : values)
        counts.*field = value;
    return counts;
}

TransferOutcome Outcome(TransferStep step, TransferFault fault, const QString& path = QStringLiteral("/in/cal.ics"))
{
    return TransferOutcome{fault == TransferFault::None, step, fault, path, QStringLiteral("/data/calendar.dat")};
}
} // namespace

// The summary tells every count the import keeps, in the order the import has always told them.
TEST(TransferText, TheImportSummaryInEnglish)
{
    using C = ImportCounts;
    const struct {
        ImportCounts counts;
        const char* text;
    } cases[] = {
        {Counts({}), "Imported 0 reminders."},
        {Counts({{&C::imported, 1}}), "Imported 1 reminder. They are in /data/calendar.dat."},
        {Counts({{&C::imported, 12}, {&C::past, 3}, {&C::duplicate, 2}}),
         "Imported 12 reminders, skipped 3 (past), 2 (already there). They are in /data/calendar.dat."},
        {Counts({{&C::cancelled, 1}, {&C::noDate, 2}, {&C::invalid, 3}, {&C::endDropped, 1}, {&C::nextOnly, 2}}),
         "Imported 0 reminders, skipped 1 (cancelled or done), 2 (no date), 3 (invalid). 1 repeating reminder lost "
         "the end of its series (UNTIL or COUNT): it repeats until deleted. 2 events repeat in a way Tidewell can't "
         "keep: only their next occurrences were imported."},
        {Counts({{&C::imported, 1}, {&C::late, 1}, {&C::replaced, 2}, {&C::withdrawn, 1}}),
         "Imported 1 reminder. 1 event is still to come but its alarm time has passed: it reminds at the next minute. "
         "2 events imported before had changed: their earlier reminders were replaced. 1 event imported before is "
         "cancelled or done now: its reminder was removed. They are in /data/calendar.dat."},
        // A rule more often than daily is told too, before the rules that can't be kept.
        {Counts({{&C::imported, 2}, {&C::subDaily, 1}, {&C::nextOnly, 1}}),
         "Imported 2 reminders. 1 event repeats more often than daily: only its next occurrence was imported. 1 event "
         "repeats in a way Tidewell can't keep: only its next occurrence was imported. They are in /data/calendar.dat."},
        {Counts({{&C::subDaily, 3}}),
         "Imported 0 reminders. 3 events repeat more often than daily: only their next occurrences were imported."},
    };
    for (const auto& c : cases) {
        TransferOutcome outcome = Outcome(TransferStep::Import, TransferFault::None);
        outcome.counts = c.counts;
        EXPECT_EQ(TransferText(outcome), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST(TransferText, EachOutcomeInEnglish)
{
    using S = TransferStep;
    using F = TransferFault;
    const auto with = [](TransferOutcome outcome, auto change) {
        change(outcome);
        return outcome;
    };
    const struct {
        TransferOutcome outcome;
        const char* text;
    } cases[] = {
        {Outcome(S::Import, F::NoSuchFile),
         "Tidewell could not import /in/cal.ics: there is no such file. Nothing was imported."},
        {Outcome(S::Import, F::NotAFile), "Tidewell could not import /in/cal.ics: it is not a file. Nothing was imported."},
        {with(Outcome(S::Import, F::CannotRead), [](auto& o) { o.detail = QStringLiteral("Permission denied"); }),
         "Tidewell could not read /in/cal.ics: Permission denied. Nothing was imported."},
        {with(Outcome(S::Import, F::NoModule),
              [](auto& o) {
                  o.moduleFailures = QStringList{QStringLiteral("/a.so"), QStringLiteral("Cannot load library /a.so"),
                                                 QStringLiteral("/b.so"), QString()};
              }),
         "Tidewell could not import /in/cal.ics: its iCalendar module could not be loaded (Cannot load library /a.so; "
         "/b.so is of another version). Nothing was imported."},
        {with(Outcome(S::Import, F::Refused), [](auto& o) { o.problem = {ICalFault::Empty}; }),
         "The file is empty. Nothing was imported from /in/cal.ics."},
        {Outcome(S::Import, F::Cancelled), "The import of /in/cal.ics was cancelled. Nothing was imported."},
        {with(Outcome(S::Export, F::None, QStringLiteral("/out.ics")), [](auto& o) { o.exported = 1; }),
         "Exported 1 reminder to /out.ics."},
        {with(Outcome(S::Export, F::None, kStandardOutput),
              [](auto& o) {
                  o.exported = 12;
                  o.leftOut = 2;
                  o.wroteStandardOutput = true;
              }),
         "Exported 12 reminders to standard output. Left out 2 items whose day or time is not valid."},
        {with(Outcome(S::Export, F::None, QStringLiteral("/out.ics")), [](auto& o) { o.leftOut = 1; }),
         "Exported 0 reminders to /out.ics. Left out 1 item whose day or time is not valid."},
        {Outcome(S::Export, F::NotARegularFile, QStringLiteral("/dev/null")),
         "Tidewell could not export to /dev/null: it is not a regular file. Nothing was exported."},
        {with(Outcome(S::Export, F::CannotWrite, kStandardOutput), [](auto& o) { o.detail = QStringLiteral("Broken pipe"); }),
         "Tidewell could not write standard output: Broken pipe. Nothing was exported."},
        {with(Outcome(S::Export, F::NoModule, QStringLiteral("/out.ics")), [](auto& o) { o.moduleFailures.clear(); }),
         "Tidewell could not export to /out.ics: its iCalendar module could not be loaded (). Nothing was exported."},
        {with(Outcome(S::Export, F::Refused, QStringLiteral("/out.ics")),
              [](auto& o) { o.problem = {ICalFault::FileTooLarge, {QStringLiteral("32")}}; }),
         "The reminders would make a file larger than 32 MB, more than an import reads. Nothing was exported to /out.ics."},
        {with(Outcome(S::Export, F::Store, QStringLiteral("/out.ics")),
              [](auto& o) {
                  o.storeFailure = StoreError(StoreAction::ReadItems, QStringLiteral("/data/calendar.dat"),
                                              StoreError(QStringLiteral("disk I/O error")), StoreConsequence::Unchanged);
              }),
         "Tidewell could not read the items of /data/calendar.dat: disk I/O error. Nothing was exported."},
        {with(Outcome(S::Import, F::Store),
              [](auto& o) {
                  o.storeFailure = StoreError(StoreAction::Open, QStringLiteral("/data/calendar.sync"),
                                              StoreError(QStringLiteral("file is not a database")), StoreConsequence::Unchanged);
                  o.damagedSyncFile = true;
              }),
         "Tidewell could not open /data/calendar.sync: file is not a database. /data/calendar.sync is damaged. It only "
         "records where imported and synced reminders came from: move it aside (a new one is made) and import again. "
         "Nothing was imported."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransferText(c.outcome), QString::fromUtf8(c.text)) << c.text;
}

TEST(TransferText, EachProblemOfAFileInEnglish)
{
    const auto n = [](int value) { return QString::number(value); };
    const struct {
        ICalProblem problem;
        const char* text;
    } cases[] = {
        {{ICalFault::None}, ""},
        {{ICalFault::TooLarge, {n(32), n(20000)}},
         "The file is larger than 32 MB; Tidewell imports at most 20000 events at a time."},
        {{ICalFault::NotUtf8}, "The file is not valid UTF-8 text, which an iCalendar file must be."},
        {{ICalFault::Binary}, "The file holds binary data, not iCalendar text."},
        {{ICalFault::NotICalendar}, "The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR."},
        {{ICalFault::TooManyEvents, {n(20001), n(20000)}},
         "The file holds 20001 events; Tidewell imports at most 20000 at a time."},
        {{ICalFault::CutShort}, "The file is not a complete iCalendar file: it may have been cut short."},
        {{ICalFault::TooDeep, {n(64)}}, "The file nests components more than 64 deep, which no calendar does."},
        {{ICalFault::TooManyProperties, {n(1000)}},
         "An event or other part of the file has more than 1000 properties; Tidewell reads at most 1000."},
        {{ICalFault::ZoneNotYearly, {QStringLiteral("Mars/Base"), QStringLiteral("hourly")}},
         "The file's time zone \"Mars/Base\" changes its clock by a rule that repeats hourly, not yearly; Tidewell "
         "cannot use such a zone."},
        {{ICalFault::ZoneNotYearly, {QString(), QString()}},
         "The file's time zone \"(without a name)\" changes its clock by a rule that repeats at no set frequency, not "
         "yearly; Tidewell cannot use such a zone."},
        {{ICalFault::ZoneTooOften, {QStringLiteral("Mars/Base"), n(12)}},
         "The file's time zone \"Mars/Base\" changes its clock more than 12 times a year; Tidewell cannot use such a "
         "zone."},
        {{ICalFault::ZonesTooMany, {n(100000)}},
         "The file's time zones change their clocks more than 100000 times in all; Tidewell cannot use so many."},
        {{ICalFault::TooManyReminders, {n(20001), n(20000)}},
         "There are 20001 reminders; Tidewell writes at most 20000 to one file, as many as an import reads."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ICalProblemText(c.problem), QString::fromUtf8(c.text)) << c.text;
}
