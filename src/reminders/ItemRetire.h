#pragma once

#include <QDateTime>

#include <vector>

class CAddRst;

// What becomes of an item once it has been shown (or dismissed): a repeating item moves to
// its first occurrence after `now` (its date and rule changed in place), any other item
// leaves the store. Acts on the record set's current row; failures throw StoreError.
void RetireCurrentItem(CAddRst& items, const QDateTime& now);

struct DueItem;
class QDate;

// Every item of the day, in the store's order, read through `records` (left open on that
// day). A store failure throws StoreError.
std::vector<DueItem> ReadDayItems(CAddRst& records, const QDate& day);

// Moves the record set to the item, found by its day and bookmark (opening the set on that
// day when it is not): false when the row there no longer holds the item as it was read.
// Another program may have removed or changed it, or put another file in place, meanwhile;
// the row at the bookmark is then another item's, or none.
bool SeekItem(CAddRst& items, const DueItem& item);

// At a start: a repeating item left on a day before the missed window (the program did not
// run for longer than that) moves on to its first occurrence on or after the window's first
// day, where the missed list shows it when that has passed, or else to its next one. Without
// this it would never come again. One-off items stay as they are. One transaction.
void MoveStaleRepeats(CAddRst& items, const QDateTime& start);

// Retires the listed items (each found by SeekItem; one gone or changed meanwhile is passed
// over) in one transaction: all of them, or on a failure none (StoreError).
void RetireItems(CAddRst& items, const std::vector<DueItem>& listed, const QDateTime& now);
