#include "SyncState.h"

#include "CAddRst.h"
#include "StoreError.h"

#include <QDir>

#include <algorithm>
#include <iterator>
#include <QFileInfo>

namespace {
// The file's schema, one step per version: each takes a file of the version before it to its
// own, in one transaction with the new `user_version`. A file of no version is either new or
// from before versions were kept; the first step suits both. A later table (or column) is a
// step of its own at the end of kSteps.
void ToVersion1(CAddRst& store)
{
    for (const char* statement : {
             "CREATE TABLE IF NOT EXISTS sync.account (key TEXT PRIMARY KEY, value TEXT)",
             "CREATE TABLE IF NOT EXISTS sync.events (href TEXT PRIMARY KEY, uid TEXT, etag TEXT, pending BLOB)",
             "CREATE TABLE IF NOT EXISTS sync.links (item INTEGER PRIMARY KEY, href TEXT NOT NULL, date TEXT, "
             "time TEXT, title TEXT, matter TEXT, wave TEXT, prepare TEXT)",
             "CREATE INDEX IF NOT EXISTS sync.links_href ON links (href)",
             "CREATE TABLE IF NOT EXISTS sync.acknowledgements (href TEXT PRIMARY KEY, upto TEXT)",
             "CREATE TABLE IF NOT EXISTS sync.imports (item INTEGER PRIMARY KEY, uid TEXT NOT NULL, date TEXT, "
             "time TEXT, title TEXT, matter TEXT, wave TEXT, prepare TEXT)",
             "CREATE INDEX IF NOT EXISTS sync.imports_uid ON imports (uid)",
         })
        store.Run(QLatin1String(statement));
}

// Which account and calendar each event, link and acknowledgement belongs to, and events by UID: the calendars by
// number, the records by that number. What an older file held belongs to the calendar it
// named (0 where it named none).
void ToVersion2(CAddRst& store)
{
    // A UID's href is looked up for every event read.
    store.Run(QStringLiteral("CREATE INDEX sync.events_uid ON events (uid)"));
    store.Run(QStringLiteral("CREATE TABLE sync.calendars (id INTEGER PRIMARY KEY, account TEXT NOT NULL DEFAULT '', "
                             "url TEXT NOT NULL UNIQUE)"));
    store.Run(QStringLiteral("INSERT INTO sync.calendars (id, url) SELECT 1, value FROM sync.account "
                             "WHERE key = 'calendar' AND ifnull(value, '') <> ''"));
    for (const char* table : {"events", "links", "acknowledgements"}) {
        store.Run(QStringLiteral("ALTER TABLE sync.%1 ADD COLUMN calendar INTEGER NOT NULL DEFAULT 0").arg(QLatin1String(table)));
        store.Run(QStringLiteral("UPDATE sync.%1 SET calendar = ifnull((SELECT max(id) FROM sync.calendars), 0)")
                      .arg(QLatin1String(table)));
    }
}

// Several calendars: each keeps its own sync token and listing facts, its values keyed by its
// number ("1/token"). An older file's belong to the calendar it named.
void ToVersion3(CAddRst& store)
{
    store.Run(QStringLiteral("UPDATE sync.account SET key = ifnull((SELECT max(id) FROM sync.calendars), 0) || '/' || key "
                             "WHERE key <> 'calendar'"));
}

// Snoozes of an event's reminder made here, to be written on the event, kept until the server
// has them.
void ToVersion4(CAddRst& store)
{
    store.Run(QStringLiteral("CREATE TABLE sync.snoozes (href TEXT PRIMARY KEY, snoozed TEXT, until TEXT, "
                             "occurrence TEXT, calendar INTEGER NOT NULL DEFAULT 0)"));
}

using Step = void (*)(CAddRst&);
const Step kSteps[] = {ToVersion1, ToVersion2, ToVersion3, ToVersion4};
constexpr int kVersion = static_cast<int>(std::size(kSteps));

int VersionOf(CAddRst& store)
{
    const auto rows = store.Run(QStringLiteral("PRAGMA sync.user_version"));
    // Another tool may have set any number: below zero is no version of ours, and taken as none,
    // so that a step is never looked up outside kSteps.
    return rows.empty() ? 0 : std::max(0, rows.front()[0].toInt());
}

void Migrate(CAddRst& store)
{
    if (VersionOf(store) >= kVersion)
        return; // most syncs: nothing to write
    store.InTransaction([&] {
        // Read again under the write lock: another sync may have just done it.
        for (int version = VersionOf(store); version < kVersion; ++version) {
            kSteps[version](store);
            store.Run(QStringLiteral("PRAGMA sync.user_version = %1").arg(version + 1));
        }
    });
}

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

QString SyncState::Scope(const char* alias) const
{
    // A state bound to no calendar (an import) sees every calendar's records.
    if (!m_calendar)
        return QStringLiteral("1");
    return QStringLiteral("%1calendar = %2").arg(QLatin1String(alias)).arg(m_calendar);
}

QString SyncState::Key(const QString& key) const
{
    return QStringLiteral("%1/%2").arg(m_calendar).arg(key);
}

SyncState::SyncState(CAddRst& store, const QString& path) : m_store(store)
{
    m_store.Attach(path, QStringLiteral("sync"));
    // All of the tables or none (the steps run in one transaction): a file of another layout
    // that refuses one of them is left as it was.
    Migrate(m_store);
}

int SyncState::SchemaVersion()
{
    return kVersion;
}

void SyncState::UseCalendar(const QString& accountName, const QString& url)
{
    const QString account = accountName.isNull() ? QStringLiteral("") : accountName; // a null text is SQL's NULL
    const auto known = m_store.Run(QStringLiteral("SELECT id FROM sync.calendars WHERE url = ?"), {url});
    if (!known.empty()) {
        m_calendar = known.front()[0].toLongLong();
        m_store.Run(QStringLiteral("UPDATE sync.calendars SET account = ? WHERE id = ? AND account <> ?"),
                    {account, m_calendar, account});
        return;
    }
    m_store.Run(QStringLiteral("INSERT INTO sync.calendars (account, url) VALUES (?, ?)"), {account, url});
    m_calendar = m_store.Run(QStringLiteral("SELECT id FROM sync.calendars WHERE url = ?"), {url}).front()[0].toLongLong();
}

QStringList SyncState::CalendarsOf(const QString& account)
{
    QStringList urls;
    for (const QVariantList& row :
         m_store.Run(QStringLiteral("SELECT url FROM sync.calendars WHERE account = ? ORDER BY id"), {account}))
        urls << row[0].toString();
    return urls;
}

int SyncState::Leave(const QString& url)
{
    const auto known = m_store.Run(QStringLiteral("SELECT id FROM sync.calendars WHERE url = ?"), {url});
    if (known.empty())
        return 0;
    const qint64 id = known.front()[0].toLongLong();
    int gone = 0;
    m_store.InTransaction([&] {
        // Only items still exactly as the calendar gave them: one changed here is the user's now.
        const QString same = QStringLiteral(
            "SELECT l.item FROM sync.links AS l JOIN main.addtable AS a ON a.rowid = l.item "
            "WHERE l.calendar = ? AND l.href <> '' AND ifnull(CAST(a.date AS TEXT), '') = ifnull(l.date, '') "
            "AND ifnull(CAST(a.time AS TEXT), '') = ifnull(l.time, '') AND ifnull(CAST(a.title AS TEXT), '') = ifnull(l.title, '') "
            "AND ifnull(CAST(a.matter AS TEXT), '') = ifnull(l.matter, '') AND ifnull(CAST(a.wave AS TEXT), '') = ifnull(l.wave, '') "
            "AND ifnull(CAST(a.prepare AS TEXT), '') = ifnull(l.prepare, '')");
        gone = static_cast<int>(m_store.Run(same, {id}).size());
        m_store.Run(QStringLiteral("DELETE FROM main.addtable WHERE rowid IN (%1)").arg(same), {id});
        m_store.Run(QStringLiteral("DELETE FROM sync.links WHERE calendar = ? AND item NOT IN (SELECT rowid FROM main.addtable)"), {id});
        m_store.Run(QStringLiteral("UPDATE sync.links SET href = '' WHERE calendar = ?"), {id});
        m_store.Run(QStringLiteral("DELETE FROM sync.events WHERE calendar = ?"), {id});
        m_store.Run(QStringLiteral("DELETE FROM sync.acknowledgements WHERE calendar = ?"), {id});
        m_store.Run(QStringLiteral("DELETE FROM sync.snoozes WHERE calendar = ?"), {id});
        m_store.Run(QStringLiteral("DELETE FROM sync.account WHERE key LIKE ?"), {QStringLiteral("%1/%").arg(id)});
        m_store.Run(QStringLiteral("DELETE FROM sync.calendars WHERE id = ?"), {id});
    });
    return gone;
}

std::optional<QString> SyncState::HrefOfUid(const QString& uid)
{
    const auto rows =
        m_store.Run(QStringLiteral("SELECT href FROM sync.events WHERE uid = ? AND uid <> '' AND %1 ORDER BY href LIMIT 1").arg(Scope()), {uid});
    if (rows.empty())
        return std::nullopt;
    return rows.front()[0].toString();
}

QString SyncState::PathBeside(const QString& itemsPath)
{
    return QFileInfo(itemsPath).dir().filePath(QStringLiteral("calendar.sync"));
}

QString SyncState::Value(const QString& key)
{
    const auto rows = m_store.Run(QStringLiteral("SELECT value FROM sync.account WHERE key = ?"), {Key(key)});
    return rows.empty() ? QString() : rows.front()[0].toString();
}

void SyncState::SetValue(const QString& key, const QString& value)
{
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.account (key, value) VALUES (?, ?)"), {Key(key), value});
}

void SyncState::Reset()
{
    for (const char* table : {"account", "events", "acknowledgements", "snoozes"})
        m_store.Run(QStringLiteral("DELETE FROM sync.%1").arg(QLatin1String(table)));
    // The items of the calendar left stay here, linked to none: they are not sent to the
    // next calendar as items of its own.
    m_store.Run(QStringLiteral("UPDATE sync.links SET href = ''"));
}

QHash<QString, SyncEvent> SyncState::Events()
{
    QHash<QString, SyncEvent> events;
    for (const QVariantList& row : m_store.Run(QStringLiteral("SELECT href, uid, etag, pending FROM sync.events WHERE %1").arg(Scope()))) {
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
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.events (href, uid, etag, pending, calendar) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {event.href, event.uid, event.etag, event.pending.isNull() ? QVariant() : QVariant(event.pending),
                 m_calendar});
}

void SyncState::RemoveEvent(const QString& href)
{
    DoneAcknowledgement(href);
    DoneSnooze(href);
    m_store.Run(QStringLiteral("DELETE FROM sync.links WHERE href = ?"), {href});
    m_store.Run(QStringLiteral("DELETE FROM sync.events WHERE href = ?"), {href});
}

void SyncState::QueueAcknowledgement(const QString& href, const QDateTime& upTo)
{
    // The latest moment wins: an item that moved on twice before a sync is done twice.
    m_store.Run(QStringLiteral("INSERT INTO sync.acknowledgements (href, upto, calendar) VALUES (?, ?, ?) "
                               "ON CONFLICT (href) DO UPDATE SET upto = max(upto, excluded.upto)"),
                {href, upTo.toUTC().toString(Qt::ISODate), m_calendar});
}

std::vector<std::pair<QString, QDateTime>> SyncState::Acknowledgements()
{
    std::vector<std::pair<QString, QDateTime>> pending;
    for (const QVariantList& row : m_store.Run(QStringLiteral("SELECT href, upto FROM sync.acknowledgements WHERE %1").arg(Scope())))
        pending.emplace_back(row[0].toString(), QDateTime::fromString(row[1].toString(), Qt::ISODate));
    return pending;
}

void SyncState::DoneAcknowledgement(const QString& href)
{
    m_store.Run(QStringLiteral("DELETE FROM sync.acknowledgements WHERE href = ?"), {href});
}

void SyncState::QueueSnooze(const QString& href, const SyncSnooze& snooze)
{
    // The latest snooze of an event is the one that counts.
    m_store.Run(QStringLiteral("INSERT INTO sync.snoozes (href, snoozed, until, occurrence, calendar) VALUES (?, ?, ?, ?, ?) "
                               "ON CONFLICT (href) DO UPDATE SET snoozed = excluded.snoozed, until = excluded.until, "
                               "occurrence = excluded.occurrence WHERE excluded.snoozed >= snoozed"),
                {href, snooze.at.toUTC().toString(Qt::ISODate), snooze.until.toUTC().toString(Qt::ISODate),
                 snooze.occurrence.toUTC().toString(Qt::ISODate), m_calendar});
}

std::vector<std::pair<QString, SyncSnooze>> SyncState::Snoozes()
{
    std::vector<std::pair<QString, SyncSnooze>> pending;
    for (const QVariantList& row :
         m_store.Run(QStringLiteral("SELECT href, snoozed, until, occurrence FROM sync.snoozes WHERE %1").arg(Scope()))) {
        SyncSnooze snooze;
        snooze.at = QDateTime::fromString(row[1].toString(), Qt::ISODate);
        snooze.until = QDateTime::fromString(row[2].toString(), Qt::ISODate);
        snooze.occurrence = QDateTime::fromString(row[3].toString(), Qt::ISODate);
        pending.emplace_back(row[0].toString(), snooze);
    }
    return pending;
}

void SyncState::DoneSnooze(const QString& href)
{
    m_store.Run(QStringLiteral("DELETE FROM sync.snoozes WHERE href = ?"), {href});
}

bool SyncState::LinkRow(const QString& href, qint64 rowId)
{
    const auto rows = m_store.Run(QStringLiteral("SELECT %1 FROM main.addtable AS a WHERE a.rowid = ?").arg(QLatin1String(kItemColumns)),
                                  {rowId});
    if (rows.empty())
        return false;
    Link(href, ItemAt(rows.front(), 0));
    return true;
}

std::vector<std::pair<SyncLink, std::optional<Item>>> SyncState::ChangedLinks()
{
    std::vector<std::pair<SyncLink, std::optional<Item>>> changed;
    const QString sql = QStringLiteral(
        "SELECT l.item, l.href, l.date, l.time, l.title, l.matter, l.wave, l.prepare, %1 "
        "FROM sync.links AS l LEFT JOIN main.addtable AS a ON a.rowid = l.item "
        "WHERE %2 AND (a.rowid IS NULL OR ifnull(CAST(a.date AS TEXT), '') <> ifnull(l.date, '') "
        "OR ifnull(CAST(a.time AS TEXT), '') <> ifnull(l.time, '') OR ifnull(CAST(a.title AS TEXT), '') <> ifnull(l.title, '') "
        "OR ifnull(CAST(a.matter AS TEXT), '') <> ifnull(l.matter, '') OR ifnull(CAST(a.wave AS TEXT), '') <> ifnull(l.wave, '') "
        "OR ifnull(CAST(a.prepare AS TEXT), '') <> ifnull(l.prepare, ''))").arg(QLatin1String(kItemColumns), Scope("l."));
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
         m_store.Run(QStringLiteral("SELECT href, uid, etag, pending FROM sync.events WHERE pending IS NOT NULL AND %1").arg(Scope())))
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
    m_store.Run(QStringLiteral("INSERT OR REPLACE INTO sync.links (%1, calendar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(kLinkColumns),
                {item.rowId, href, item.date, item.time, item.title, item.matter, item.wave, item.prepare, m_calendar});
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
    for (const QVariantList& row : m_store.Run(QStringLiteral("SELECT uid FROM sync.events WHERE uid <> '' AND %1").arg(Scope())))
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
