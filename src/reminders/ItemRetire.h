#pragma once

#include <QDateTime>

#include <vector>

class CAddRst;

// What becomes of an item once it has been shown (or dismissed): a repeating item moves to
// its first occurrence after `now` (its date and rule changed in place), any other item
// leaves the store. Acts on the record set's current row; failures throw StoreError.
void RetireCurrentItem(CAddRst& items, const QDateTime& now);

struct DueItem;

// Retires the listed items (each found by its day and bookmark; one gone meanwhile is passed
// over) in one transaction: all of them, or on a failure none (StoreError).
void RetireItems(CAddRst& items, const std::vector<DueItem>& listed, const QDateTime& now);
