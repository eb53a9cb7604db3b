#include "CAddRst.h"
#include "StoreLog.h"

#include "core/ItemKeys.h"
#include "Defensive.h"
#include "StoreError.h"

#include "core/Utf8Text.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>

#include <sys/stat.h>

namespace {
constexpr qsizetype kMaxTextBytes = 255;
constexpr int kPageRows = 256;
constexpr int kBusyTimeoutMs = 3000; // another copy of the program may hold a short lock

const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS addtable (date TEXT, time TEXT, title TEXT, matter TEXT, "
    "wave TEXT, delbool BOOLEAN, prepare TEXT)";
// Keeps the day query as cheap with a million items as with ten.
const char* const kCreateIndex = "CREATE INDEX IF NOT EXISTS addtable_date ON addtable (date)";
// Only a table of the program's shape (at least its seven columns, which are read by position)
// gets the index: another tool's table of the same name is left exactly as it is.
const char* const kHasItemColumns = "SELECT count(*) >= 7 FROM pragma_table_info('addtable')";
// Any index that starts with the date serves the day query, whatever its name.
const char* const kHasDateIndex =
    "SELECT 1 FROM sqlite_master AS m, pragma_index_info(m.name) AS i "
    "WHERE m.type = 'index' AND m.tbl_name = 'addtable' AND i.seqno = 0 AND i.name = 'date'";
// The engine's page cache, in KiB (its default is 2 MiB). The day query reads a few pages
// through the index; more cache only keeps pages of the whole file resident.
const char* const kCacheSize = "PRAGMA cache_size = -256";

// The table's first seven columns as a read takes them: by position, whatever another tool
// named them, and only those, so that a column it added (one computed at every read, say) is
// never computed; each text cut in SQL to what a value may hold at all (kMaxValueBytes), so
// that nothing bigger reaches the program. The flag stays whole: it is read as a number.
const char* const kItemColumnNames =
    "SELECT name FROM pragma_table_xinfo('addtable') WHERE hidden IN (0, 2, 3) ORDER BY cid LIMIT 7";

QString ItemColumnList(const QStringList& names)
{
    if (names.size() < 7)
        return QStringLiteral("*"); // not the program's table: read as it is, and fail as it does
    QStringList columns;
    for (int i = 0; i < names.size(); ++i) {
        const QString quoted = QLatin1Char('"') + QString(names[i]).replace(QLatin1Char('"'), QLatin1String("\"\""))
            + QLatin1Char('"');
        columns << (i == 5 ? quoted : QStringLiteral("substr(%1, 1, %2)").arg(quoted).arg(kMaxValueBytes));
    }
    return columns.join(QStringLiteral(", "));
}

// The engine's own message, without the driver's note of which call failed.
QString EngineMessage(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Which file stands at the path: a connection stays with the file it opened, so another
// file put in its place (a sync tool or an editor saves by renaming) needs a new one.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

constexpr StoreConsequence kNotStored = StoreConsequence::NotStored;
constexpr StoreConsequence kUnchanged = StoreConsequence::Unchanged;

// The step's name in the log, which stays in English for whoever reads it.
const char* LogName(StoreAction action)
{
    switch (action) {
    case StoreAction::None:
        break;
    case StoreAction::Open:
        return "open";
    case StoreAction::Use:
        return "use";
    case StoreAction::ReadItems:
    case StoreAction::ReadItemsOfDay:
        return "read items";
    case StoreAction::ReadRepeating:
        return "read repeating items";
    case StoreAction::StoreItem:
        return "store an item";
    case StoreAction::ChangeItem:
        return "change an item";
    case StoreAction::StartChange:
        return "begin a transaction";
    case StoreAction::SaveChanges:
        return "commit";
    case StoreAction::UndoChanges:
        return "roll back";
    case StoreAction::RemoveReminder:
        return "remove a reminder";
    }
    return "";
}

// Runs a step of the store; a failure leaves it saying what was tried, on which file, and
// what follows, with the engine's text kept. `path` is read only on failure, so a step may
// find the file itself.
template <typename Step>
decltype(auto) Told(const StoreStep& action, const QString& path, StoreConsequence consequence, Step&& step)
{
    try {
        return step();
    } catch (const StoreError& error) {
        qCDebug(lcStore) << "could not" << LogName(action.action) << action.day << path << ":" << error.EngineText()
                         << "cause" << int(error.Cause());
        throw StoreError(action, path, error, consequence);
    }
}

// A column's text, whole; null reads as empty.
QString Text(const QVariant& value)
{
    if (value.isNull())
        return {};
    return value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray()) : value.toString();
}

// What a record set's fields show of a text.
QString Cut(const QString& text)
{
    return Utf8Prefix(text, kMaxTextBytes);
}

// The columns after the row id, by position: the table's seven in their order.
Item ItemFrom(const QSqlQuery& query, int rowIdColumn)
{
    Item item;
    item.rowId = query.value(rowIdColumn).toLongLong();
    item.date = Text(query.value(rowIdColumn + 1));
    item.time = Text(query.value(rowIdColumn + 2));
    item.title = Text(query.value(rowIdColumn + 3));
    item.matter = Text(query.value(rowIdColumn + 4));
    item.wave = Text(query.value(rowIdColumn + 5));
    item.prepare = Text(query.value(rowIdColumn + 7));
    return item;
}

// The row as it was read, compared as text so that another tool's numbers or blobs match too;
// both sides null-safe, as a null QString is bound as NULL.
const QString kSameRow = QStringLiteral(
    "rowid = ? AND ifnull(CAST(date AS TEXT), '') = ifnull(?, '') "
    "AND ifnull(CAST(time AS TEXT), '') = ifnull(?, '') AND ifnull(CAST(title AS TEXT), '') = ifnull(?, '') "
    "AND ifnull(CAST(matter AS TEXT), '') = ifnull(?, '') AND ifnull(CAST(wave AS TEXT), '') = ifnull(?, '') "
    "AND ifnull(CAST(prepare AS TEXT), '') = ifnull(?, '')");
QVariantList SameRowValues(const Item& item)
{
    return {item.rowId, item.date, item.time, item.title, item.matter, item.wave, item.prepare};
}
} // namespace

struct CAddRst::Row {
    Item item;
    bool delbool = false;
    bool deleted = false;
};

// One named Qt Sql connection, removed again with the object.
class CAddRst::Connection {
public:
    explicit Connection(const QString& path)
        : m_name(QStringLiteral("tidewell-items-%1").arg(s_next.fetch_add(1)))
    {
        try {
            Open(path);
        } catch (...) {
            Remove();
            throw;
        }
    }
    ~Connection() { Remove(); }

    void Attach(const QString& path, const QString& schema)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema));
        query.addBindValue(path);
        if (!query.exec())
            throw StoreError(EngineMessage(query.lastError()));
    }

    // The columns a read selects after the row id (ItemColumnList).
    const QString& ItemColumns() const { return m_itemColumns; }

    // Whether the file at the path is still the one this connection opened.
    bool StillAt(const QString& path) const { return m_file && IdentityOf(path) == m_file; }

    // Runs a statement, prepared once for the connection's life: a check every 20 seconds
    // then costs no parsing. The caller reads the rows and calls finish(), which releases the
    // statement's hold on the file.
    QSqlQuery& Exec(const QString& sql, const QVariantList& values = {})
    {
        auto it = m_statements.find(sql);
        if (it == m_statements.end()) {
            auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_name, false));
            query->setForwardOnly(true);
            if (!query->prepare(sql))
                throw StoreError(EngineMessage(query->lastError()));
            it = m_statements.emplace(sql, std::move(query)).first;
        }
        QSqlQuery& query = *it->second;
        m_defensive->NextStatement();
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            query.finish();
            throw StoreError(EngineMessage(error));
        }
        return query;
    }

private:
    void Open(const QString& path)
    {
        // A file that is missing or empty is new: it gets its table. An existing one is
        // never recreated or altered.
        const QFileInfo file(path);
        const bool fresh = !file.exists() || (file.isFile() && file.size() == 0);

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        if (!db.isValid())
            throw StoreError(StoreCause::NoDriver);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!db.open())
            throw StoreError(EngineMessage(db.lastError()));
        m_defensive = std::make_unique<DefensiveConnection>(db);
        m_file = IdentityOf(path);
        QSqlQuery(db).exec(QLatin1String(kCacheSize)); // a hint: without it the default holds
        if (fresh) {
            for (const char* statement : {kCreateTable, kCreateIndex}) {
                QSqlQuery query(db);
                if (!query.exec(QLatin1String(statement)))
                    throw StoreError(EngineMessage(query.lastError()));
            }
        } else {
            AddDateIndex(db);
        }
        QSqlQuery names(db);
        QStringList found;
        if (names.exec(QLatin1String(kItemColumnNames)))
            while (names.next())
                found << names.value(0).toString();
        m_itemColumns = ItemColumnList(found);
    }

    // A file made by another tool or an older version may lack the index; without it every
    // check reads the whole table. Only the index is added, never a column. A file that cannot
    // be written (or is busy past the timeout, or has no table yet) stays as it is: it is read
    // as before, only slower, and the next connection tries again.
    static void AddDateIndex(const QSqlDatabase& db)
    {
        QSqlQuery shape(db);
        if (!shape.exec(QLatin1String(kHasItemColumns)) || !shape.next() || !shape.value(0).toBool())
            return;
        shape.finish();
        QSqlQuery has(db);
        if (!has.exec(QLatin1String(kHasDateIndex)) || has.next())
            return;
        has.finish();
        QSqlQuery(db).exec(QLatin1String(kCreateIndex));
    }

    void Remove()
    {
        m_statements.clear(); // before the connection goes
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
        m_defensive.reset(); // after the connection it watches
    }

    static inline std::atomic<int> s_next{0};
    QString m_name;
    std::optional<FileIdentity> m_file;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_statements;
    std::unique_ptr<DefensiveConnection> m_defensive;
    QString m_itemColumns = QStringLiteral("*");
};

CAddRst::CAddRst(QString path) : m_path(std::move(path)) {}

CAddRst::~CAddRst() = default;

CAddRst::Connection& CAddRst::Connect()
{
    if (!m_connection) {
        if (m_path.isEmpty())
            throw StoreError(StoreCause::NoItemFile);
        auto connection = std::make_unique<Connection>(m_path);
        for (const auto& attached : m_attached)
            Told(StoreAction::Open, attached.first, kUnchanged,
                 [&] { connection->Attach(attached.first, attached.second); });
        m_connection = std::move(connection);
    }
    return *m_connection;
}

StoreStep CAddRst::ReadAction() const
{
    if (m_repeatingOnly)
        return StoreAction::ReadRepeating;
    return m_dayKey ? StoreStep(StoreAction::ReadItemsOfDay, *m_dayKey) : StoreStep(StoreAction::ReadItems);
}

void CAddRst::Open(const std::optional<QString>& dayKey)
{
    OpenRows(dayKey, false);
}

void CAddRst::OpenRepeating()
{
    OpenRows(std::nullopt, true);
}

void CAddRst::OpenRows(const std::optional<QString>& dayKey, bool repeatingOnly)
{
    Close();
    m_dayKey = dayKey;
    m_repeatingOnly = repeatingOnly;
    // The whole table is opened only to append.
    const bool reading = dayKey || repeatingOnly;
    const StoreStep action = reading ? ReadAction() : StoreStep(StoreAction::Open);
    try {
        Told(action, m_path, reading ? kUnchanged : kNotStored, [&] {
            // A file that is not there holds no items: reading it makes no file. (An append
            // makes the file with its table.)
            if (!FileThere() && reading) {
                m_open = true;
                return;
            }
            Connect();
            m_open = true;
            LoadPage(std::nullopt);
        });
    } catch (const StoreError&) {
        // A connection that could not open the table is of no further use: the next Open
        // connects afresh, to the file as it is then.
        Close();
        m_connection.reset();
        throw;
    }
}

void CAddRst::LoadPage(std::optional<qint64> afterRowId)
{
    // One statement per page. The snapshot ends at the highest row id when the first page is
    // read (appended rows get higher ones); that page, and so any day of up to a page of
    // items, is read whole at Open. Row ids of 0 and below, which other programs may give,
    // are read too: every reader of the table takes every row.
    const bool first = !afterRowId;
    if (!m_connection)
        return; // opened on a file that is not there: nothing to read
    QString sql = QStringLiteral("SELECT (SELECT max(rowid) FROM addtable), rowid, %1 FROM addtable WHERE rowid <= ?")
                      .arg(m_connection->ItemColumns());
    QVariantList values{first ? std::numeric_limits<qint64>::max() : m_lastRowId};
    if (!first) {
        sql += QStringLiteral(" AND rowid > ?");
        values << *afterRowId;
    }
    if (m_dayKey) {
        sql += QStringLiteral(" AND date = ?");
        values << *m_dayKey;
    }
    if (m_repeatingOnly)
        sql += QStringLiteral(" AND prepare IS NOT NULL AND prepare <> ''");
    sql += QStringLiteral(" ORDER BY rowid LIMIT %1").arg(kPageRows);
    QSqlQuery& query = Told(ReadAction(), m_path, kUnchanged,
                            [&]() -> QSqlQuery& { return m_connection->Exec(sql, values); });

    // Columns are taken by position: the table's seven, in their order, after the row id.
    m_rows.clear();
    while (query.next()) {
        if (first && m_rows.empty())
            m_lastRowId = query.value(0).toLongLong();
        m_rows.push_back({ItemFrom(query, 1), query.value(7).toBool(), false});
    }
    query.finish();
    m_firstPage = first;
    m_lastPage = m_rows.size() < static_cast<size_t>(kPageRows);
    m_current = 0;
    LoadCurrent();
}

bool CAddRst::IsEOF() const
{
    return !m_open || m_current >= m_rows.size();
}

void CAddRst::MoveFirst()
{
    if (!m_open)
        return;
    if (!m_firstPage)
        LoadPage(std::nullopt);
    m_current = 0;
    LoadCurrent();
}

void CAddRst::MoveNext()
{
    if (IsEOF())
        return;
    ++m_current;
    if (m_current >= m_rows.size() && !m_lastPage)
        LoadPage(m_rows.back().item.rowId);
    LoadCurrent();
}

void CAddRst::LoadCurrent()
{
    m_editing = false; // a change is of the row it began on
    if (IsEOF())
        return;
    const Row& row = m_rows[m_current];
    m_date = Cut(row.item.date);
    m_time = Cut(row.item.time);
    m_title = Cut(row.item.title);
    m_matter = Cut(row.item.matter);
    m_wave = Cut(row.item.wave);
    m_delbool = row.delbool;
    m_prepare = Cut(row.item.prepare);
}

void CAddRst::AddNew()
{
    if (!m_open)
        throw StoreError(StoreAction::StoreItem, m_path, StoreError(StoreCause::TableNotOpen), kNotStored);
    m_adding = true;
    m_editing = false;
    m_date.clear();
    m_time.clear();
    m_title.clear();
    m_matter.clear();
    m_wave.clear();
    m_delbool = false;
    m_prepare.clear();
}

void CAddRst::Edit()
{
    if (IsEOF() || m_rows[m_current].deleted)
        throw StoreError(StoreAction::ChangeItem, m_path, StoreError(StoreCause::NoCurrentItem), kUnchanged);
    m_adding = false;
    m_editing = true;
}

void CAddRst::Update()
{
    if (m_editing) {
        UpdateEdited();
        return;
    }
    if (!m_adding)
        return;
    m_adding = false;
    Append({m_date, m_time, m_title, m_matter, m_wave, m_prepare});
    LoadCurrent();
}

void CAddRst::UpdateEdited()
{
    m_editing = false;
    Row& row = m_rows[m_current];
    // Only the fields that changed are written: the others may hold more than the 255
    // bytes a read gives, and must stay whole.
    QStringList columns;
    QVariantList values;
    std::vector<std::pair<QString*, const QString*>> written;
    const auto changed = [&](const char* column, const QString& field, QString& was) {
        if (field == Cut(was))
            return;
        columns << QStringLiteral("%1 = ?").arg(QLatin1String(column));
        values << field;
        written.emplace_back(&was, &field);
    };
    changed("date", m_date, row.item.date);
    changed("time", m_time, row.item.time);
    changed("title", m_title, row.item.title);
    changed("matter", m_matter, row.item.matter);
    changed("wave", m_wave, row.item.wave);
    changed("prepare", m_prepare, row.item.prepare);
    if (columns.isEmpty())
        return;
    values << row.item.rowId;
    // The row id tells the row apart even from another row with equal values.
    Told(StoreAction::ChangeItem, m_path, kUnchanged, [&] {
        Connect()
            .Exec(QStringLiteral("UPDATE addtable SET %1 WHERE rowid = ?").arg(columns.join(QStringLiteral(", "))),
                  values)
            .finish();
    });
    for (const auto& [was, now] : written)
        *was = *now;
}

void CAddRst::BeginTrans()
{
    Told(StoreAction::StartChange, m_path, kUnchanged,
         [&] { Connect().Exec(QStringLiteral("BEGIN IMMEDIATE")).finish(); });
    m_inTransaction = true;
}

void CAddRst::CommitTrans()
{
    Told(StoreAction::SaveChanges, m_path, kUnchanged,
         [&] { Connect().Exec(QStringLiteral("COMMIT")).finish(); });
    m_inTransaction = false;
}

void CAddRst::Rollback()
{
    m_inTransaction = false;
    if (m_connection)
        Told(StoreAction::UndoChanges, m_path, kUnchanged,
             [&] { m_connection->Exec(QStringLiteral("ROLLBACK")).finish(); });
}

void CAddRst::Delete()
{
    if (IsEOF() || m_rows[m_current].deleted)
        return;
    // The row id tells the row apart even from another row with equal values.
    Told(StoreAction::RemoveReminder, m_path, StoreConsequence::StaysInFile, [&] {
             Connect()
                 .Exec(QStringLiteral("DELETE FROM addtable WHERE rowid = ?"),
                       {m_rows[m_current].item.rowId})
                 .finish();
         });
    m_rows[m_current].deleted = true;
}

CAddRst::Bookmark CAddRst::GetBookmark() const
{
    return IsEOF() ? 0 : m_rows[m_current].item.rowId;
}

void CAddRst::SetBookmark(Bookmark bookmark)
{
    if (!m_open)
        return;
    const auto here = std::find_if(m_rows.begin(), m_rows.end(),
                                   [bookmark](const Row& row) { return row.item.rowId == bookmark; });
    if (here == m_rows.end()) {
        LoadPage(bookmark == std::numeric_limits<qint64>::min() ? std::nullopt : std::optional<qint64>(bookmark - 1));
        if (m_rows.empty() || m_rows.front().item.rowId != bookmark) {
            m_rows.clear();
            m_lastPage = true;
        }
        m_current = 0;
    } else {
        m_current = static_cast<size_t>(here - m_rows.begin());
    }
    LoadCurrent();
}

void CAddRst::Close()
{
    m_open = false;
    m_adding = false;
    m_editing = false;
    m_rows.clear();
    m_firstPage = m_lastPage = true;
    m_current = 0;
}

std::vector<Item> CAddRst::Select(const StoreStep& action, const QString& where, const QVariantList& values)
{
    std::vector<Item> items;
    try {
        Told(action, m_path, kUnchanged, [&] {
            if (!FileThere())
                return; // a file that is not there holds no items: reading it makes no file
            Connection& connection = Connect();
            QSqlQuery& query = connection.Exec(
                QStringLiteral("SELECT rowid, %1 FROM addtable WHERE %2 ORDER BY rowid").arg(connection.ItemColumns(), where),
                values);
            while (query.next())
                items.push_back(ItemFrom(query, 0));
            query.finish();
        });
    } catch (const StoreError&) {
        if (!m_inTransaction)
            m_connection.reset(); // the next read connects afresh, to the file as it is then
        throw;
    }
    return items;
}

std::vector<Item> CAddRst::ItemsOn(const QDate& day)
{
    const QString key = DateKey(day);
    return Select(StoreStep(StoreAction::ReadItemsOfDay, key), QStringLiteral("date = ?"), {key});
}

std::vector<Item> CAddRst::ItemsOn(const QDate& day, const QString& from, const QString& to)
{
    const QString key = DateKey(day);
    return Select(StoreStep(StoreAction::ReadItemsOfDay, key), QStringLiteral("date = ? AND time BETWEEN ? AND ?"),
                  {key, from, to});
}

std::vector<Item> CAddRst::RepeatingItems()
{
    return Select(StoreAction::ReadRepeating,
                  QStringLiteral("prepare IS NOT NULL AND prepare <> ''"), {});
}

std::vector<Item> CAddRst::AllItems()
{
    return Select(StoreAction::ReadItems, QStringLiteral("1"), {});
}

qint64 CAddRst::Append(const Item& item)
{
    qint64 rowId = 0;
    // delbool gets no value, nor does prepare for a one-off item: the table's defaults apply,
    // as they always have.
    Told(StoreAction::StoreItem, m_path, kNotStored, [&] {
        if (item.prepare.isEmpty())
            Connect().Exec(QStringLiteral("INSERT INTO addtable (date, time, title, matter, wave) VALUES (?, ?, ?, ?, ?)"),
                      {item.date, item.time, item.title, item.matter, item.wave});
        else
            Connect().Exec(QStringLiteral("INSERT INTO addtable (date, time, title, matter, wave, prepare) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {item.date, item.time, item.title, item.matter, item.wave, item.prepare});
        QSqlQuery& last = Connect().Exec(QStringLiteral("SELECT last_insert_rowid()"));
        if (last.next())
            rowId = last.value(0).toLongLong();
        last.finish();
    });
    return rowId;
}

void CAddRst::Attach(const QString& path, const QString& schema)
{
    m_attached.emplace_back(path, schema);
    if (m_connection)
        Told(StoreAction::Open, path, kUnchanged, [&] { m_connection->Attach(path, schema); });
}

std::vector<QVariantList> CAddRst::Run(const QString& sql, const QVariantList& values)
{
    std::vector<QVariantList> rows;
    const QString where = m_attached.empty() ? m_path : m_attached.front().first;
    Told(StoreAction::Use, where, kUnchanged, [&] {
        QSqlQuery& query = Connect().Exec(sql, values);
        const int columns = query.record().count();
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < columns; ++i)
                row.push_back(query.value(i));
            rows.push_back(std::move(row));
        }
        query.finish();
    });
    return rows;
}

bool CAddRst::FileThere()
{
    // A connection to a file that another has replaced, or that has gone, would go on
    // reading what was there.
    if (m_connection && !m_inTransaction && !m_connection->StillAt(m_path))
        m_connection.reset();
    return m_connection || m_path.isEmpty() || QFileInfo::exists(m_path);
}

bool CAddRst::Change(const Item& item, const Item& changed)
{
    if (!FileThere())
        return false;
    int count = 0;
    Told(StoreAction::ChangeItem, m_path, kUnchanged, [&] {
        QSqlQuery& query = Connect().Exec(
            QStringLiteral("UPDATE addtable SET date = ?, time = ?, title = ?, matter = ?, wave = ?, prepare = ? WHERE ")
                + kSameRow,
            QVariantList{changed.date, changed.time, changed.title, changed.matter, changed.wave, changed.prepare}
                + SameRowValues(item));
        count = query.numRowsAffected();
        query.finish();
    });
    return count > 0;
}

bool CAddRst::Retire(const Item& item, const std::optional<Occurrence>& next)
{
    if (!FileThere())
        return false;
    int changed = 0;
    if (next) {
        Told(StoreAction::ChangeItem, m_path, kUnchanged, [&] {
            const QString time = next->time.isEmpty() ? item.time : next->time;
            QSqlQuery& query = Connect().Exec(QStringLiteral("UPDATE addtable SET date = ?, time = ?, prepare = ? WHERE ")
                                                  + kSameRow,
                                              QVariantList{DateKey(next->date), time, next->prepare} + SameRowValues(item));
            changed = query.numRowsAffected();
            query.finish();
        });
    } else {
        Told(StoreAction::RemoveReminder, m_path, StoreConsequence::StaysInFile, [&] {
            QSqlQuery& query = Connect().Exec(QStringLiteral("DELETE FROM addtable WHERE ") + kSameRow, SameRowValues(item));
            changed = query.numRowsAffected();
            query.finish();
        });
    }
    return changed > 0;
}
