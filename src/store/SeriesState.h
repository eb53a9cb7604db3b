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
    // Every kept series by row id, for the export (titles not compared), with its UID.
    struct Kept {
        QString uid;
        QByteArray text;
    };
    QHash<qint64, Kept> All();
    // An item of a moved or changed occurrence of a kept series (a RECURRENCE-ID of the same
    // UID): the series, written back as it was, holds it already. By row id, with the UID.
    void MarkMoved(const Item& item, const QString& uid);
    QHash<qint64, QString> Moved();
    void Forget(qint64 rowId);
    // Drops the series (and late marks) of items no longer in the table.
    void ForgetGone();

    // An item an import made to remind at once of an event whose alarm had passed; kept
    // after the item is shown, so that the next import of the event does not add it again.
    void MarkLate(qint64 rowId);
    bool WasLate(qint64 rowId);
    void ForgetLate(qint64 rowId);

private:
    CAddRst& m_store;
};
