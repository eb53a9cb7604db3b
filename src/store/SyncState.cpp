#include "SyncState.h"

#include "CAddRst.h"
#include "StoreError.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS sync.account (key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS sync.events (href TEXT PRIMARY KEY, uid TEXT, etag TEXT, pending BLOB)",
    "CREATE TABLE IF NOT EXISTS sync.links (item INTEGER PRIMARY KEY, href TEXT NOT NULL, date TEXT, "
    "time TEXT, title TEXT, matter TEXT, wave TEXT, prepare TEXT)",
    "CREATE INDEX IF NOT EXISTS sync.links_href ON links (href)",
    "CREATE TABLE IF NOT EXISTS sync.acknowledgements (href TEXT PRIMARY KEY, upto TEXT)",
    "CREATE TABLE IF NOT EXISTS sync.imports (item INTEGER PRIMARY KEY, uid TEXT NOT NULL, date TEXT, "
    "time TEXT, title TEXT, matter TEXT, wave TEXT, prepare TEXT)",
    "CREATE INDEX IF NOT EXISTS sync.imports_uid ON imports (uid)",
};

SyncLink LinkFrom(const QVariantList& row)
{
    SyncLink link;
    link.item.rowId = row[0].toLongLong();
    link.href = row[1].toString();
    link.item.date = row[2].toString();
    link.item.time = row[3].toString();
    link.item.title = row[4].toString();
    link.item.matter = row[5].toString();
    link.item.wave = row[6].toString();
    link.item.prepare = row[7].toString();
    return link;
}

SyncEvent EventFrom(const QVariantList& row)
{
    return {row[0].toString(), row[1].toString(), row[2].toString(), row[3].toByteArray()};
}

const QString kLinkColumns = QStringLiteral("item, href, date, time, title, matter, wave, prepare");

// An item table's text as the store reads it: another tool's numbers or blobs as text, null as empty.
const char kItemColumns[] = "a.rowid, ifnull(CAST(a.date AS TEXT), ''), ifnull(CAST(a.time AS TEXT), ''), "
                            "ifnull(CAST(a.title AS TEXT), ''), ifnull(CAST(a.matter AS TEXT), ''), "
                            "ifnull(CAST(a.wave AS TEXT), ''), ifnull(CAST(a.prepare AS TEXT), '')";

Item ItemAt(const QVariantList& row, int at)
{
    return {row[at + 1].toString(), row[at + 2].toString(), row[at + 3].toString(), row[at + 4].toString(),
            row[at + 5].toString(), row[at + 6].toString(), row[at].toLongLong()};
}
} // namespace

SyncState::SyncState(CAddRst& store, const QString& path) : m_store(store)
{
    m_store.Attach(path, QStringLiteral("sync"));
    // All of the tables or none: a file of another layout that refuses one of them is left
    // as it was.
    m_store.Run(QStringLiteral("SAVEPOINT sync_schema"));
    try {
        for (const char* statement : kSchema)
            m_store.Run(QLatin1String(statement));
    } catch (const StoreError&) {
        try {
            m_store.Run(QStringLiteral("ROLLBACK TO sync_schema"));
            m_store.Run(QStringLiteral("RELEASE sync_schema"));
        } catch (const StoreError&) {
            // The connection is gone, and the savepoint with it.
        }
        throw;
    }
    m_store.Run(QStringLiteral("RELEASE sync_schema"));
}

QString SyncState::PathBeside(const QString& itemsPath)
{
    return QFileInfo(itemsPath).dir().filePath(QStringLiteral("calendar.sync"));
}

QString SyncState::Value(const QString& key)
{
    const auto rows = m_store.Run(QStringLiteral("SELECT value FROM sync.account WHERE key = ?"), {key});
    return rows.empty() ? QString() : rows.front()[0].toString();
}

void SyncState::SetValue(const QString& key, const QString& value)
{
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.account (key, value) VALUES (?, ?)"), {key, value});
}

void SyncState::Reset()
{
    for (const char* table : {"account", "events", "acknowledgements"})
        m_store.Run(QStringLiteral("DELETE FROM sync.%1").arg(QLatin1String(table)));
    // The items of the calendar left stay here, linked to none: they are not sent to the
    // next calendar as items of its own.
    m_store.Run(QStringLiteral("UPDATE sync.links SET href = ''"));
}

QHash<QString, SyncEvent> SyncState::Events()
{
    QHash<QString, SyncEvent> events;
    for (const QVariantList& row : m_store.Run(QStringLiteral("SELECT href, uid, etag, pending FROM sync.events"))) {
        SyncEvent event = EventFrom(row);
        events.insert(event.href, std::move(event));
    }
    return events;
}

std::optional<SyncEvent> SyncState::Event(const QString& href)
{
    const auto rows = m_store.Run(QStringLiteral("SELECT href, uid, etag, pending FROM sync.events WHERE href = ?"), {href});
    if (rows.empty())
        return std::nullopt;
    return EventFrom(rows.front());
}

void SyncState::PutEvent(const SyncEvent& event)
{
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.events (href, uid, etag, pending) VALUES (?, ?, ?, ?)"),
                {event.href, event.uid, event.etag, event.pending.isNull() ? QVariant() : QVariant(event.pending)});
}

void SyncState::RemoveEvent(const QString& href)
{
    DoneAcknowledgement(href);
    m_store.Run(QStringLiteral("DELETE FROM sync.links WHERE href = ?"), {href});
    m_store.Run(QStringLiteral("DELETE FROM sync.events WHERE href = ?"), {href});
}

void SyncState::QueueAcknowledgement(const QString& href, const QDateTime& upTo)
{
    // The latest moment wins: an item that moved on twice before a sync is done twice.
    m_store.Run(QStringLiteral("INSERT INTO sync.acknowledgements (href, upto) VALUES (?, ?) ON CONFLICT (href) "
                               "DO UPDATE SET upto = max(upto, excluded.upto)"),
                {href, upTo.toUTC().toString(Qt::ISODate)});
}

std::vector<std::pair<QString, QDateTime>> SyncState::Acknowledgements()
{
    std::vector<std::pair<QString, QDateTime>> pending;
    for (const QVariantList& row : m_store.Run(QStringLiteral("SELECT href, upto FROM sync.acknowledgements")))
        pending.emplace_back(row[0].toString(), QDateTime::fromString(row[1].toString(), Qt::ISODate));
    return pending;
}

void SyncState::DoneAcknowledgement(const QString& href)
{
    m_store.Run(QStringLiteral("DELETE FROM sync.acknowledgements WHERE href = ?"), {href});
}

std::vector<std::pair<SyncLink, std::optional<Item>>> SyncState::ChangedLinks()
{
    std::vector<std::pair<SyncLink, std::optional<Item>>> changed;
    const QString sql = QStringLiteral(
        "SELECT l.item, l.href, l.date, l.time, l.title, l.matter, l.wave, l.prepare, %1 "
        "FROM sync.links AS l LEFT JOIN main.addtable AS a ON a.rowid = l.item "
        "WHERE a.rowid IS NULL OR ifnull(CAST(a.date AS TEXT), '') <> ifnull(l.date, '') "
        "OR ifnull(CAST(a.time AS TEXT), '') <> ifnull(l.time, '') OR ifnull(CAST(a.title AS TEXT), '') <> ifnull(l.title, '') "
        "OR ifnull(CAST(a.matter AS TEXT), '') <> ifnull(l.matter, '') OR ifnull(CAST(a.wave AS TEXT), '') <> ifnull(l.wave, '') "
        "OR ifnull(CAST(a.prepare AS TEXT), '') <> ifnull(l.prepare, '')").arg(QLatin1String(kItemColumns));
    for (const QVariantList& row : m_store.Run(sql)) {
        std::optional<Item> now;
        if (!row[8].isNull())
            now = ItemAt(row, 8);
        changed.emplace_back(LinkFrom(row), std::move(now));
    }
    return changed;
}

std::vector<Item> SyncState::UnlinkedItems()
{
    std::vector<Item> items;
    const QString sql = QStringLiteral("SELECT %1 FROM main.addtable AS a WHERE a.rowid NOT IN (SELECT item FROM sync.links) "
                                       "ORDER BY a.rowid")
                            .arg(QLatin1String(kItemColumns));
    for (const QVariantList& row : m_store.Run(sql))
        items.push_back(ItemAt(row, 0));
    return items;
}

std::vector<SyncEvent> SyncState::PendingEvents()
{
    std::vector<SyncEvent> events;
    for (const QVariantList& row :
         m_store.Run(QStringLiteral("SELECT href, uid, etag, pending FROM sync.events WHERE pending IS NOT NULL")))
        events.push_back(EventFrom(row));
    return events;
}

std::vector<SyncLink> SyncState::LinksOf(const QString& href)
{
    std::vector<SyncLink> links;
    for (const QVariantList& row :
         m_store.Run(QStringLiteral("SELECT %1 FROM sync.links WHERE href = ?").arg(kLinkColumns), {href}))
        links.push_back(LinkFrom(row));
    return links;
}

void SyncState::Link(const QString& href, const Item& item)
{
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.links (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(kLinkColumns),
                {item.rowId, href, item.date, item.time, item.title, item.matter, item.wave, item.prepare});
}

void SyncState::Unlink(qint64 rowId)
{
    m_store.Run(QStringLiteral("DELETE FROM sync.links WHERE item = ?"), {rowId});
}

bool SyncState::IsLinked(qint64 rowId)
{
    return !m_store.Run(QStringLiteral("SELECT 1 FROM sync.links WHERE item = ? AND href <> ''"), {rowId}).empty();
}

QSet<QString> SyncState::EventUids()
{
    QSet<QString> uids;
    for (const QVariantList& row : m_store.Run(QStringLiteral("SELECT uid FROM sync.events WHERE uid <> ''")))
        uids.insert(row[0].toString());
    return uids;
}

ImportedEvent SyncState::Imported(const QString& uid)
{
    // A row id given to another item since (the table reuses the highest one) is not this
    // event's: the title and details must still be as imported. A repeat moving on keeps them.
    const QString sql = QStringLiteral(
        "SELECT i.item, i.uid, i.date, i.time, i.title, i.matter, i.wave, i.prepare, %1 "
        "FROM sync.imports AS i LEFT JOIN main.addtable AS a ON a.rowid = i.item "
        "AND ifnull(CAST(a.title AS TEXT), '') = ifnull(i.title, '') "
        "AND ifnull(CAST(a.matter AS TEXT), '') = ifnull(i.matter, '') "
        "WHERE i.uid = ? ORDER BY i.item").arg(QLatin1String(kItemColumns));
    ImportedEvent event;
    for (const QVariantList& row : m_store.Run(sql, {uid})) {
        event.imported.push_back(LinkFrom(row).item);
        if (!row[8].isNull())
            event.present.push_back(ItemAt(row, 8));
    }
    return event;
}

void SyncState::RecordImport(const QString& uid, const Item& item)
{
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.imports (item, uid, date, time, title, matter, wave, prepare) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {item.rowId, uid, item.date, item.time, item.title, item.matter, item.wave, item.prepare});
}

void SyncState::ForgetImport(const QString& uid)
{
    m_store.Run(QStringLiteral("DELETE FROM sync.imports WHERE uid = ?"), {uid});
}
