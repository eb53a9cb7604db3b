#pragma once

#include "Item.h"
#include "core/AlarmCheck.h"
#include "core/RepeatRule.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

class CAddRst;

// What the engine did when it retired an item, recorded in the transaction that retires it, for
// the calendar sync to read instead of guessing from a missing row. Kept in the item file's
// table `retired` (the item table keeps its shape), and only while a calendar sync follows
// the file (calendar.sync beside it): the sync reads and clears them.
enum class RetireKind { Shown, Dismissed, Skipped, Snoozed };
struct RetireFact {
    qint64 rowId = 0;
    RetireKind kind = RetireKind::Shown;
    QDateTime occurrence; // the item's date and time when it was retired (local time)
    // Snoozed only: when (UTC), until which minute (local time), and the row of the copy that
    // rings then.
    QDateTime snoozedAt{};
    QDateTime until{};
    qint64 copyRowId = 0;
};

// Where an imported series goes after a moment, as its calendar means it (the occurrence
// engine of the iCalendar plug-in, over the series kept beside the item). `isSeries` false:
// the item is no such series, and its own rule applies; else `next` is empty when the series
// is over.
struct SeriesStep {
    bool isSeries = false;
    std::optional<Occurrence> next;
};
using SeriesSteps = std::function<SeriesStep(const Item& item, const QDateTime& after)>;

// What becomes of an item once it has been shown (or dismissed): a repeating item moves to
// its first occurrence after `now` (its date and rule changed in place), any other item
// leaves the store; recorded as shown. One statement, which acts only while the item's row still holds it as it
// was read: false when another program removed or changed it meanwhile. Failures throw
// StoreError.
// `series`, when given, moves an imported series on.
bool RetireItem(CAddRst& store, const Item& item, const QDateTime& now, const SeriesSteps& series = {});

// "Snooze": a one-off copy of the item at `until` and the item itself retired as after any
// answer (`now` is the moment of the snooze), in one transaction; both or neither. Recorded as
// snoozed, with the copy, so that a sync writes the snooze on the item's event instead of
// sending the copy as an event of its own. Returns whether the item itself was retired (false
// when another program removed or changed it meanwhile: the copy is made all the same).
// Failures throw StoreError.
bool SnoozeItem(CAddRst& store, const Item& item, const QDateTime& now, const ItemMinute& until,
                const SeriesSteps& series = {});

// At a start: a repeating item left on a day before the missed window (the program did not
// run for longer than that) moves on to its first occurrence on or after the window's first
// day, where the missed list shows it when that has passed, or else to its next one. Without
// this it would never come again. One-off items stay as they are. One transaction; each move
// recorded as skipped.
void MoveStaleRepeats(CAddRst& store, const QDateTime& start, const SeriesSteps& series = {});

// Retires the listed items (one gone or changed meanwhile is passed over) in one
// transaction: all of them, or on a failure none (StoreError). Each recorded as dismissed.
void RetireItems(CAddRst& store, const std::vector<Item>& listed, const QDateTime& now,
                 const SeriesSteps& series = {});

// The facts recorded since they were last cleared, oldest first; and clearing them (within the
// caller's transaction, with what it made of them). Both make the table where it is missing.
std::vector<RetireFact> RetireFacts(CAddRst& store);
void ClearRetireFacts(CAddRst& store);
