#pragma once

#include <QString>

class CAddRst;

// The five texts of an item as the table holds them, with its repeat rule: what an import
// appends and an export writes out.
struct ItemRow {
    QString date;    // DateKey
    QString time;    // TimeKey
    QString title;
    QString matter;  // details
    QString wave;    // sound file, or empty
    QString prepare; // repeat rule, or empty

    bool operator==(const ItemRow&) const = default;
};

// Appends the row to the open record set (committed at once unless a transaction holds it).
void AppendItem(CAddRst& items, const ItemRow& row);
