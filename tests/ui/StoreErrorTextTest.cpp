/*
 * Checks, string for string, the English sentence that StoreErrorText builds from a StoreError. An
 * error may hold bare engine text or a cause alone, or wrap such an error as the reason under a
 * step, a file and a consequence. Both tests walk a table of independent rows: the first varies
 * step and consequence over one fixed file and reason, the second varies the reason and the way
 * the error is put together.
 */
#include "ui/StoreErrorText.h"

#include <gtest/gtest.h>

namespace {
// The expected texts spell this path out, so changing it means changing those literals too.
const QString kFile = QStringLiteral("/home/ann/calendar.dat");
// Has no closing full stop: the full sentences add one after it, while the text shown alone stays
// without.
const QString kEngine = QStringLiteral("attempt to write a readonly database");
} // namespace

// Each step and consequence reads as the store has always told it, in English.
TEST(StoreErrorText, EachStepAndConsequenceInEnglish)
{
    const struct {
        // A plain StoreAction converts to a step; the row for one day builds StoreStep itself
        // because it also carries the day's text, which lands before the file name.
        StoreStep step;
        // None ends the message after the reason's full stop; the other values append one more
        // sentence.
        StoreConsequence consequence;
        const char* text;
    } cases[] = {
        {StoreAction::Open, StoreConsequence::NotStored,
         "Tidewell could not open /home/ann/calendar.dat: attempt to write a readonly database. The item was not stored."},
        {StoreAction::Use, StoreConsequence::Unchanged,
         "Tidewell could not use /home/ann/calendar.dat: attempt to write a readonly database. The file was not changed."},
        {StoreAction::ReadItems, StoreConsequence::None,
         "Tidewell could not read the items of /home/ann/calendar.dat: attempt to write a readonly database."},
        {StoreStep(StoreAction::ReadItemsOfDay, QStringLiteral("1-1-2026")), StoreConsequence::Unchanged,
         "Tidewell could not read the items of 1-1-2026 from /home/ann/calendar.dat: attempt to write a readonly "
         "database. The file was not changed."},
        {StoreAction::ReadRepeating, StoreConsequence::None,
         "Tidewell could not read the repeating items of /home/ann/calendar.dat: attempt to write a readonly database."},
        {StoreAction::StoreItem, StoreConsequence::NotStored,
         "Tidewell could not store the item in /home/ann/calendar.dat: attempt to write a readonly database. The item "
         "was not stored."},
        {StoreAction::ChangeItem, StoreConsequence::None,
         "Tidewell could not change the item in /home/ann/calendar.dat: attempt to write a readonly database."},
        {StoreAction::StartChange, StoreConsequence::None,
         "Tidewell could not start a change of /home/ann/calendar.dat: attempt to write a readonly database."},
        {StoreAction::SaveChanges, StoreConsequence::None,
         "Tidewell could not save the changes to /home/ann/calendar.dat: attempt to write a readonly database."},
        {StoreAction::UndoChanges, StoreConsequence::None,
         "Tidewell could not undo the changes to /home/ann/calendar.dat: attempt to write a readonly database."},
        {StoreAction::RemoveReminder, StoreConsequence::StaysInFile,
         "Tidewell could not remove the reminder from /home/ann/calendar.dat: attempt to write a readonly database. "
         "It stays in the file."},
    };
    // The engine error is nested as the reason of the outer one. EXPECT_EQ lets later rows run
    // after a mismatch, and the streamed text tells which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(StoreErrorText(StoreError(c.step, kFile, StoreError(kEngine), c.consequence)), QString::fromUtf8(c.text))
            << c.text;
}

// Covers the edges of the wording: {} for the file reads as "the item store", and "disk I/O
// error.. " loses its trailing dots and space before a single full stop is added. The row with %1,
// %2 and %3 guards against filling a template by chained QString::arg calls, where a later call
// would replace markers inside text already inserted.
TEST(StoreErrorText, TheStoresOwnReasonsTheItemStoreAndAToldConsequence)
{
    const struct {
        // Holds a finished error, since the rows differ in nesting and one goes through
        // WithConsequence.
        StoreError error;
        const char* text;
    } cases[] = {
        // The engine's text alone, before the store names the step.
        {StoreError(kEngine), "attempt to write a readonly database"},
        {StoreError(StoreCause::NoDriver), "Qt's SQLite driver is not available (libqt6sql6-sqlite)"},
        {StoreError(StoreAction::Open, {}, StoreError(StoreCause::NoItemFile), StoreConsequence::NotStored),
         "Tidewell could not open the item store: no item file is set. The item was not stored."},
        {StoreError(StoreAction::Open, kFile, StoreError(StoreCause::NoHandle), StoreConsequence::None),
         "Tidewell could not open /home/ann/calendar.dat: Qt's SQLite driver gives no SQLite handle."},
        {StoreError(StoreAction::StoreItem, kFile, StoreError(StoreCause::TableNotOpen), StoreConsequence::NotStored),
         "Tidewell could not store the item in /home/ann/calendar.dat: the item table is not open. The item was not "
         "stored."},
        {StoreError(StoreAction::ChangeItem, kFile, StoreError(StoreCause::NoCurrentItem), StoreConsequence::Unchanged),
         "Tidewell could not change the item in /home/ann/calendar.dat: there is no current item. The file was not "
         "changed."},
        // The engine's own full stops go; a window's consequence replaces the store's.
        {StoreError(StoreAction::Use, kFile, StoreError(QStringLiteral("disk I/O error.. ")), StoreConsequence::Unchanged)
             .WithConsequence(QStringLiteral("Nothing was imported.")),
         "Tidewell could not use /home/ann/calendar.dat: disk I/O error. Nothing was imported."},
        // A text with place markers of its own stays as it is.
        {StoreError(StoreAction::Open, QStringLiteral("/tmp/%1%2.dat"), StoreError(QStringLiteral("no %3")),
                    StoreConsequence::None),
         "Tidewell could not open /tmp/%1%2.dat: no %3."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreErrorText(c.error), QString::fromUtf8(c.text)) << c.text;
}
