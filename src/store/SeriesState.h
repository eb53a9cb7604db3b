#pragma once

#include "store/Item.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class CAddRst;
class SyncState;

// The series an imported item stands for, as its calendar wrote it (the event with its rule,
// exclusions, moved occurrences and zones), kept in calendar.sync beside the item: the item
// table keeps its seven columns for every program that reads it. Keyed by the item's row id,
// with the item's title, so that a row id another program has since given to another item
// is told apart. The text changes only with an import; the item moves on in place.
class SeriesState {
public:
    // On the store's connection, to which `attached` has attached calendar.sync.
    SeriesState(CAddRst& store, const SyncState& attached);

    void Put(const Item& item, const QString& uid, const QByteArray& series);
    // The series of the item, if it is still the item the series was kept for.
    std::optional<QByteArray> Of(const Item& item);
    // Every kept series by row id, for the export (titles not compared).
    QHash<qint64, QByteArray> All();
    void Forget(qint64 rowId);
    // Drops the series of items no longer in the table.
    void ForgetGone();

private:
    CAddRst& m_store;
};
