/*
 * Takes answered or overdue items out of the store, or moves them to their next occurrence, and
 * keeps a table of what was done while a sync state file stands beside the item file. The retiring
 * functions work out the next occurrence with NextAfter first and then write through CAddRst, in
 * one transaction whenever a fact is recorded. InTransaction also closes the store's open record
 * set, so a caller cannot go on walking one afterwards. RetireFacts reads the recorded rows back,
 * and ClearRetireFacts empties the table.
 */
#include "ItemRetire.h"

#include "core/AlarmCheck.h"
#include "CAddRst.h"
#include "SyncState.h"
#include "core/ItemKeys.h"
#include "core/RepeatRule.h"

#include <QFileInfo>

namespace {
// The table is named with main because other files may be attached to the same connection; this
// way a fact commits or rolls back with the item's row. The last three columns stay null for every
// kind but snoozed.
const QString kFactsTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS main.retired (item INTEGER NOT NULL, kind TEXT NOT NULL, date TEXT, time TEXT, "
    "snoozed TEXT, until TEXT, copy INTEGER)");

// The table, and the snooze's columns where an older version made it without them.
void MakeFactsTable(CAddRst& store)
{
    store.Run(kFactsTable);
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so its columns need their own
    // look. The last one added, copy, stands for all three, and ALTER TABLE adds one column at a
    // time.
    if (store.Run(QStringLiteral("SELECT 1 FROM pragma_table_info('retired', 'main') WHERE name = 'copy'")).empty())
        for (const char* column : {"snoozed TEXT", "until TEXT", "copy INTEGER"})
            store.Run(QStringLiteral("ALTER TABLE main.retired ADD COLUMN %1").arg(QLatin1String(column)));
}

QString KindName(RetireKind kind)
{
    switch (kind) {
    case RetireKind::Dismissed:
        return QStringLiteral("dismissed");
    case RetireKind::Skipped:
        return QStringLiteral("skipped");
    case RetireKind::Snoozed:
        return QStringLiteral("snoozed");
    default:
        return QStringLiteral("shown");
    }
}

// The inverse of KindName, and an unknown name reads as Shown. A new kind needs a case there and a
// place in this list, or it comes back as Shown.
RetireKind KindOf(const QString& name)
{
    for (RetireKind kind : {RetireKind::Dismissed, RetireKind::Skipped, RetireKind::Snoozed})
        if (name == KindName(kind))
            return kind;
    return RetireKind::Shown;
}

// A file no sync follows gathers no facts nobody would read.
bool Followed(const CAddRst& store)
{
    return !store.Path().isEmpty() && QFileInfo::exists(SyncState::PathBeside(store.Path()));
}

// Within the caller's transaction when facts are kept.
bool RetireRecorded(CAddRst& store, const Item& item, const std::optional<Occurrence>& next, RetireKind kind,
                    bool record)
{
    // Leaving here keeps the table to items this call really retired: a row that was changed or
    // removed meanwhile gets no fact.
    if (!store.Retire(item, next))
        return false;
    if (record) {
        MakeFactsTable(store);
        store.Run(QStringLiteral("INSERT INTO main.retired (item, kind, date, time) VALUES (?, ?, ?, ?)"),
                  {item.rowId, KindName(kind), item.date, item.time});
    }
    return true;
}

// The first occurrence after the minute `after`: the series' own where the item is one,
// else by its rule.
std::optional<Occurrence> NextAfter(const Item& item, const QDateTime& after, const SeriesSteps& series)
{
    const QDate day = item.Day();
    // A one-off item asks nothing: most retires cost no look beside the table.
    if (series && !item.prepare.isEmpty()) {
        // A series that is over returns an empty next here and does not fall through to the item's
        // own rule, which could give it further occurrences. Retire then removes the row.
        const SeriesStep step = series(item, after);
        if (step.isSeries)
            return step.next;
    }
    // An item whose date does not parse has no next occurrence, so Retire removes it like a
    // one-off.
    return day.isValid() ? NextOccurrenceAfter(item.prepare, day, item.time, after.date(), TimeKey(after.time()))
                         : std::nullopt;
}
} // namespace

bool RetireItem(CAddRst& store, const Item& item, const QDateTime& now, const SeriesSteps& series)
{
    const std::optional<Occurrence> next = NextAfter(item, now, series);
    // With no fact to record, Retire is a single statement and needs no transaction around it.
    if (!Followed(store))
        return store.Retire(item, next);
    bool retired = false;
    store.InTransaction([&] { retired = RetireRecorded(store, item, next, RetireKind::Shown, true); });
    return retired;
}

bool SnoozeItem(CAddRst& store, const Item& item, const QDateTime& now, const ItemMinute& until,
                const SeriesSteps& series)
{
    const std::optional<Occurrence> next = NextAfter(item, now, series);
    const bool record = Followed(store);
    // The empty last field is the repeat rule: the copy rings once, while the series goes on from
    // the original row.
    const Item copy{until.date, until.time, item.title, item.matter, item.wave, {}};
    bool retired = false;
    store.InTransaction([&] {
        const qint64 copyRowId = store.Append(copy);
        retired = store.Retire(item, next);
        // Unlike RetireRecorded, this does not depend on whether the item was retired: the copy
        // exists either way, and the fact is what ties its row id to the item.
        if (record) {
            MakeFactsTable(store);
            store.Run(QStringLiteral("INSERT INTO main.retired (item, kind, date, time, snoozed, until, copy) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {item.rowId, KindName(RetireKind::Snoozed), item.date, item.time,
                       now.toUTC().toString(Qt::ISODate), copy.date + QLatin1Char(' ') + copy.time, copyRowId});
        }
    });
    return retired;
}

void MoveStaleRepeats(CAddRst& store, const QDateTime& start, const SeriesSteps& series)
{
    const QDate windowStart = start.date().addDays(-kMissedDays);
    // Read first: most starts find nothing to move, and then take no write lock.
    std::vector<std::pair<Item, Occurrence>> stale;
    for (Item& item : store.RepeatingItems()) {
        const QDate day = item.Day();
        if (!day.isValid() || day >= windowStart)
            continue;
        // The first occurrence after the day before the window: on its first day or later.
        if (auto next = NextAfter(item, QDateTime(windowStart.addDays(-1), QTime(23, 59)), series))
            stale.emplace_back(std::move(item), std::move(*next));
    }
    if (stale.empty())
        return;
    const bool record = Followed(store);
    store.InTransaction([&] {
        for (const auto& [item, next] : stale)
            RetireRecorded(store, item, next, RetireKind::Skipped, record);
    });
}

void RetireItems(CAddRst& store, const std::vector<Item>& listed, const QDateTime& now, const SeriesSteps& series)
{
    const bool record = Followed(store);
    // The series' steps first: they read beside the table, which the transaction holds.
    std::vector<std::optional<Occurrence>> nexts;
    // An item without a next occurrence still adds an empty entry, so that nexts and listed keep
    // the same index in the loop below.
    for (const Item& item : listed)
        nexts.push_back(NextAfter(item, now, series));
    store.InTransaction([&] {
        for (size_t i = 0; i < listed.size(); ++i)
            RetireRecorded(store, listed[i], nexts[i], RetireKind::Dismissed, record);
    });
}

namespace {
// Gives local time, or an invalid QDateTime when either text does not parse.
QDateTime MinuteOfKeys(const QString& date, const QString& time)
{
    const std::optional<QDate> day = ParseDateKey(date);
    const QTime minute = QTime::fromString(time, QStringLiteral("HH:mm"));
    return day && minute.isValid() ? QDateTime(*day, minute) : QDateTime();
}
} // namespace

std::vector<RetireFact> RetireFacts(CAddRst& store)
{
    // Without this the SELECT would fail on a file that has no table yet, or one without the
    // snooze columns.
    MakeFactsTable(store);
    std::vector<RetireFact> facts;
    // The indexes below follow the column order of this SELECT, so the two must change together.
    for (const QVariantList& row : store.Run(
             QStringLiteral("SELECT item, kind, date, time, snoozed, until, copy FROM main.retired ORDER BY rowid"))) {
        RetireFact fact;
        fact.rowId = row[0].toLongLong();
        fact.kind = KindOf(row[1].toString());
        fact.occurrence = MinuteOfKeys(row[2].toString(), row[3].toString());
        if (fact.kind == RetireKind::Snoozed) {
            // SnoozeItem wrote this in UTC with a trailing Z, which the ISO format reads back as
            // UTC.
            fact.snoozedAt = QDateTime::fromString(row[4].toString(), Qt::ISODate);
            const QStringList until = row[5].toString().split(QLatin1Char(' '));
            // The text is a date and a time with one space between, as in "12-31-2026 23:59"; in
            // any other shape, until stays invalid.
            if (until.size() == 2)
                fact.until = MinuteOfKeys(until[0], until[1]);
            fact.copyRowId = row[6].toLongLong();
        }
        facts.push_back(fact);
    }
    return facts;
}

// Deletes every fact, not just those already read, so reading and clearing belong in one
// transaction: a fact recorded between the two would be lost.
void ClearRetireFacts(CAddRst& store)
{
    MakeFactsTable(store);
    store.Run(QStringLiteral("DELETE FROM main.retired"));
}
