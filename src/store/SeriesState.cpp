/*
 * Keeps the calendar text of imported items and two kinds of mark on items, in three tables of the
 * attached sync schema keyed by row id. Nothing is cached: each call runs its SQL on the shared
 * store. Of also compares the title, while All, Moved and WasLate go by row id alone.
 */
#include "SeriesState.h"

#include "CAddRst.h"
#include "SyncState.h"

// The unnamed SyncState shows that the sync schema is attached; without that, the CREATE
// statements fail.
SeriesState::SeriesState(CAddRst& store, const SyncState&) : m_store(store)
{
    m_store.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS sync.series (item INTEGER PRIMARY KEY, uid TEXT NOT NULL, "
                               "title TEXT, text BLOB NOT NULL)"));
    m_store.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS sync.late (item INTEGER PRIMARY KEY)"));
    m_store.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS sync.moved (item INTEGER PRIMARY KEY, uid TEXT NOT NULL)"));
}

void SeriesState::Put(const Item& item, const QString& uid, const QByteArray& series)
{
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.series (item, uid, title, text) VALUES (?, ?, ?, ?)"),
                {item.rowId, uid, item.title, series});
}

std::optional<QByteArray> SeriesState::Of(const Item& item)
{
    // IS matches a null title stored as NULL, which = never would. If row 7 was kept for "Lunch"
    // and now holds "Dentist", no row comes back.
    const auto rows = m_store.Run(QStringLiteral("SELECT text FROM sync.series WHERE item = ? AND title IS ?"),
                                  {item.rowId, item.title});
    if (rows.empty())
        return std::nullopt;
    return rows.front()[0].toByteArray();
}

QHash<qint64, SeriesState::Kept> SeriesState::All()
{
    QHash<qint64, Kept> all;
    for (const QVariantList& row : m_store.Run(QStringLiteral("SELECT item, uid, text FROM sync.series")))
        all.insert(row[0].toLongLong(), {row[1].toString(), row[2].toByteArray()});
    return all;
}

void SeriesState::MarkMoved(const Item& item, const QString& uid)
{
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.moved (item, uid) VALUES (?, ?)"), {item.rowId, uid});
}

QHash<qint64, QString> SeriesState::Moved()
{
    QHash<qint64, QString> moved;
    for (const QVariantList& row : m_store.Run(QStringLiteral("SELECT item, uid FROM sync.moved")))
        moved.insert(row[0].toLongLong(), row[1].toString());
    return moved;
}

void SeriesState::Forget(qint64 rowId)
{
    m_store.Run(QStringLiteral("DELETE FROM sync.series WHERE item = ?"), {rowId});
}

void SeriesState::ForgetGone()
{
    // Only row ids are compared, so a series whose id a new item has taken stays.
    m_store.Run(QStringLiteral("DELETE FROM sync.series WHERE item NOT IN (SELECT rowid FROM main.addtable)"));
    m_store.Run(QStringLiteral("DELETE FROM sync.moved WHERE item NOT IN (SELECT rowid FROM main.addtable)"));
}

void SeriesState::MarkLate(qint64 rowId)
{
    // The row itself is the mark; OR REPLACE lets an item be marked twice without a key conflict.
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.late (item) VALUES (?)"), {rowId});
}

bool SeriesState::WasLate(qint64 rowId)
{
    return !m_store.Run(QStringLiteral("SELECT item FROM sync.late WHERE item = ?"), {rowId}).empty();
}

void SeriesState::ForgetLate(qint64 rowId)
{
    m_store.Run(QStringLiteral("DELETE FROM sync.late WHERE item = ?"), {rowId});
}
