#pragma once

#include <QDateTime>

class CAddRst;

// What becomes of an item once it has been shown (or dismissed): a repeating item moves to
// its first occurrence after `now` (its date and rule changed in place), any other item
// leaves the store. Acts on the record set's current row; failures throw StoreError.
void RetireCurrentItem(CAddRst& items, const QDateTime& now);
