#include "ICalTransfer.h"

#include "store/CAddRst.h"
#include "ICalModule.h"
#include "ICalModuleLoader.h"
#include "store/Item.h"
#include "store/StoreError.h"
#include "store/SyncState.h"
#include "core/ItemKeys.h"
#include "core/RepeatRule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {
QString DuplicateKey(const Item& item)
{
    return QStringList{item.date, item.time, item.title, item.matter}.join(QChar(0x1f));
}

// Every row of the table, in its order.
std::vector<Item> AllRows(CAddRst& items)
{
    std::vector<Item> rows;
    items.Open();
    if (!items.IsEOF())
        for (items.MoveFirst(); !items.IsEOF(); items.MoveNext())
            rows.push_back({items.m_date, items.m_time, items.m_title, items.m_matter, items.m_wave, items.m_prepare});
    return rows;
}

QString CouldNot(const QString& what, const QString& path, const QString& why, const QString& consequence)
{
    return QStringLiteral("%1 could not %2 %3: %4. %5")
        .arg(QCoreApplication::applicationName(), what, path, why, consequence);
}

// Thrown inside the transaction when the import was cancelled meanwhile: it rolls back.
struct Cancelled {};

// Whether two sets of items say the same, in any order.
bool SameItems(std::vector<Item> a, std::vector<Item> b)
{
    const auto byKey = [](const Item& x, const Item& y) {
        return std::tie(x.date, x.time, x.title, x.matter, x.wave, x.prepare)
            < std::tie(y.date, y.time, y.title, y.matter, y.wave, y.prepare);
    };
    std::sort(a.begin(), a.end(), byKey);
    std::sort(b.begin(), b.end(), byKey);
    return a == b;
}

// The items as they come next after `now`: a repeat whose time has passed but that has not been
// shown yet (the calendar was not running) at its next occurrence, as the file gives it.
std::vector<Item> ComingAfter(std::vector<Item> items, const QDateTime& now)
{
    for (Item& item : items)
        if (const auto next = NextOccurrenceAfter(item.prepare, item.Day(), item.time, now.date(), TimeKey(now.time()))) {
            item.date = DateKey(next->date);
            item.prepare = next->prepare;
        }
    return items;
}

// Appends what was read, one event (one UID) at a time, and fills in the counts of what it did.
class Appending {
public:
    Appending(CAddRst& items, SyncState& state, ImportCounts& counts, const QDateTime& now)
        : m_items(items), m_state(state), m_counts(counts), m_now(now)
    {
        for (const Item& row : m_items.AllItems())
            m_stored.insert(DuplicateKey(row), row.rowId);
        m_synced = m_state.EventUids();
    }

    void Add(const QString& uid, const std::vector<Item>& wanted)
    {
        if (uid.isEmpty()) {
            for (const Item& item : wanted)
                AddOne(uid, item);
            return;
        }
        if (m_synced.contains(uid)) {
            // The synced calendar has this event: its reminders come from there.
            m_counts.duplicate += static_cast<int>(wanted.size());
            return;
        }
        const ImportedEvent earlier = m_state.Imported(uid);
        if (SameItems(wanted, ComingAfter(earlier.present, m_now)) || SameItems(wanted, earlier.imported)) {
            // Unchanged since the last import: shown, moved on or still due since, it stays.
            m_counts.duplicate += static_cast<int>(wanted.size());
            return;
        }
        if (RemovePresent(earlier))
            ++m_counts.replaced;
        m_state.ForgetImport(uid);
        for (const Item& item : wanted)
            AddOne(uid, item);
    }

    // An event cancelled or done since it was imported takes its reminders with it.
    void Withdraw(const QString& uid)
    {
        if (uid.isEmpty() || m_synced.contains(uid))
            return;
        if (RemovePresent(m_state.Imported(uid)))
            ++m_counts.withdrawn;
        // Taken up again later, it is new.
        m_state.ForgetImport(uid);
    }

private:
    // Whether any was there to remove.
    bool RemovePresent(const ImportedEvent& earlier)
    {
        bool removed = false;
        for (const Item& item : earlier.present)
            if (m_items.Retire(item)) {
                m_stored.remove(DuplicateKey(item));
                removed = true;
            }
        return removed;
    }

    void AddOne(const QString& uid, Item item)
    {
        const QString key = DuplicateKey(item);
        const auto stored = m_stored.constFind(key);
        if (stored != m_stored.cend()) {
            ++m_counts.duplicate;
            // Imported before the import kept UIDs, or added by hand: the event's from now on.
            // An item of a synced event stays that event's alone.
            if (!uid.isEmpty() && stored.value() > 0 && !m_state.IsLinked(stored.value())) {
                item.rowId = stored.value();
                m_state.RecordImport(uid, item);
            }
            return;
        }
        item.rowId = m_items.Append(item);
        m_stored.insert(key, item.rowId);
        if (!uid.isEmpty())
            m_state.RecordImport(uid, item);
        ++m_counts.imported;
    }

    CAddRst& m_items;
    SyncState& m_state;
    ImportCounts& m_counts;
    QDateTime m_now;
    QHash<QString, qint64> m_stored; // key -> row id
    QSet<QString> m_synced;
};

ImportCounts Append(const ICalReading& reading, const QString& itemsPath, const QDateTime& now,
                    const std::atomic<bool>* cancelled)
{
    ImportCounts counts = reading.counts;
    // The items of each UID (a repeating event's moved occurrences share it), in the order the
    // file first names it; an item without a UID stands alone.
    std::vector<std::pair<QString, std::vector<Item>>> events;
    QHash<QString, size_t> eventOf;
    for (size_t at = 0; at < reading.items.size(); ++at) {
        const QString uid = at < reading.uids.size() ? reading.uids[at] : QString();
        const auto known = uid.isEmpty() ? eventOf.cend() : eventOf.constFind(uid);
        if (known != eventOf.cend()) {
            events[*known].second.push_back(reading.items[at]);
            continue;
        }
        if (!uid.isEmpty())
            eventOf.insert(uid, events.size());
        events.push_back({uid, {reading.items[at]}});
    }
    CAddRst items(itemsPath);
    SyncState state(items, SyncState::PathBeside(itemsPath));
    items.InTransaction([&] {
        Appending appending(items, state, counts, now);
        for (const auto& [uid, wanted] : events)
            appending.Add(uid, wanted);
        for (const QString& uid : reading.cancelledUids)
            if (!eventOf.contains(uid)) // a series cancelled but for a moved occurrence keeps that one
                appending.Withdraw(uid);
        if (cancelled && *cancelled)
            throw Cancelled{};
    });
    return counts;
}
} // namespace

TransferOutcome ImportICalendarFile(const QString& path, const QString& itemsPath, const QDateTime& now,
                                    const std::atomic<bool>* cancelled)
{
    const QString nothing = QStringLiteral("Nothing was imported.");
    const QFileInfo info(path);
    if (!info.isFile())
        return {false, CouldNot(QStringLiteral("import"), path,
                                info.exists() ? QStringLiteral("it is not a file") : QStringLiteral("there is no such file"),
                                nothing)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, CouldNot(QStringLiteral("read"), path, file.errorString(), nothing)};
    // One byte beyond the limit is enough to tell that a file is too large.
    const QByteArray text = file.read(kMaxImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {false, CouldNot(QStringLiteral("read"), path, file.errorString(), nothing)};
    QString why;
    const ICalModule* ical = LoadICalModule(why);
    if (!ical)
        return {false, CouldNot(QStringLiteral("import"), path, why, nothing)};
    const ICalReading reading = ical->Read(text, now);
    if (!reading.error.isEmpty())
        return {false, QStringLiteral("%1 Nothing was imported from %2.").arg(reading.error, path)};
    const TransferOutcome wasCancelled{false, QStringLiteral("The import of %1 was cancelled. %2").arg(path, nothing)};
    if (cancelled && *cancelled)
        return wasCancelled;
    try {
        const ImportCounts counts = Append(reading, itemsPath, now, cancelled);
        QString summary = ical->ImportSummary(counts);
        // Said where: the item file may not be the one the user had in mind (an installed
        // program keeps it in the data folder, not beside itself).
        if (counts.imported > 0)
            summary += QStringLiteral(" They are in %1.").arg(itemsPath);
        return {true, summary, false, counts};
    } catch (const StoreError& error) {
        return {false, error.WithConsequence(nothing).Message()};
    } catch (const Cancelled&) {
        return wasCancelled;
    }
}

TransferOutcome ExportICalendarFile(const QString& path, const QString& itemsPath, const QDateTime& now)
{
    const QString nothing = QStringLiteral("Nothing was exported.");
    QString why;
    const ICalModule* ical = LoadICalModule(why);
    if (!ical)
        return {false, CouldNot(QStringLiteral("export to"), path, why, nothing)};
    std::vector<Item> rows;
    try {
        CAddRst items(itemsPath);
        rows = AllRows(items);
    } catch (const StoreError& error) {
        return {false, error.WithConsequence(nothing).Message()};
    }
    const ICalWriting writing = ical->Write(rows, now);
    if (!writing.error.isEmpty())
        return {false, QStringLiteral("%1 Nothing was exported to %2.").arg(writing.error, path)};
    if (path == kStandardOutput) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(writing.text) != writing.text.size() || !out.flush())
            return {false, CouldNot(QStringLiteral("write"), QStringLiteral("standard output"), out.errorString(),
                                    nothing)};
        return {true, ical->ExportSummary(writing, QStringLiteral("standard output")), true};
    }
    // Only a file is replaced: a device, a pipe or a folder at the path is someone else's.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return {false, CouldNot(QStringLiteral("export to"), path, QStringLiteral("it is not a regular file"), nothing)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writing.text) != writing.text.size() || !file.commit())
        return {false, CouldNot(QStringLiteral("write"), path, file.errorString(), nothing)};
    return {true, ical->ExportSummary(writing, path)};
}
