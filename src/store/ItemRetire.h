#pragma once

#include "Item.h"

#include <QDateTime>

#include <vector>

class CAddRst;

// What becomes of an item once it has been shown (or dismissed): a repeating item moves to
// its first occurrence after `now` (its date and rule changed in place), any other item
// leaves the store. One statement, which acts only while the item's row still holds it as it
// was read: false when another program removed or changed it meanwhile. Failures throw
// StoreError.
bool RetireItem(CAddRst& store, const Item& item, const QDateTime& now);

// At a start: a repeating item left on a day before the missed window (the program did not
// run for longer than that) moves on to its first occurrence on or after the window's first
// day, where the missed list shows it when that has passed, or else to its next one. Without
// this it would never come again. One-off items stay as they are. One transaction.
void MoveStaleRepeats(CAddRst& store, const QDateTime& start);

// Retires the listed items (one gone or changed meanwhile is passed over) in one
// transaction: all of them, or on a failure none (StoreError).
void RetireItems(CAddRst& store, const std::vector<Item>& listed, const QDateTime& now);
