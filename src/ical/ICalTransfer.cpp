#include "ICalTransfer.h"
#include "ImportLog.h"

#include "store/CAddRst.h"
#include "ICalModule.h"
#include "ICalModuleLoader.h"
#include "store/Item.h"
#include "store/StoreError.h"
#include "store/SeriesState.h"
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
// A text without the blanks it ends in: iCalendar readers drop them, so the store's cut of
// a text that ends in a space must still match what comes back.
QString Unpadded(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString DuplicateKey(const Item& item)
{
    return QStringList{item.date, item.time, Unpadded(item.title), Unpadded(item.matter)}.join(QChar(0x1f));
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

QString RowKey(const Item& item)
{
    return QStringList{item.date, item.time, item.title, item.matter, item.wave, item.prepare}.join(QChar(0x1f));
}

// Beside each row, the series it stands for as its calendar wrote it (empty for none); and
// the rows left out, the moved occurrences of a series written with it. Rows are matched by
// their texts, as the record set gives no row ids.
void SeriesOfRows(CAddRst& items, const QString& itemsPath, std::vector<Item>& rows, std::vector<QByteArray>& series)
{
    series.assign(rows.size(), QByteArray());
    if (!QFileInfo::exists(SyncState::PathBeside(itemsPath)))
        return;
    SyncState state(items, SyncState::PathBeside(itemsPath));
    SeriesState kept(items, state);
    const QHash<qint64, SeriesState::Kept> all = kept.All();
    if (all.isEmpty())
        return;
    const QHash<qint64, QString> moved = kept.Moved();
    QHash<QString, SeriesState::Kept> byKey;
    QHash<QString, QString> movedByKey;
    for (const Item& item : items.AllItems()) {
        if (const auto it = all.constFind(item.rowId); it != all.cend())
            byKey.insert(RowKey(item), *it);
        else if (const auto of = moved.constFind(item.rowId); of != moved.cend())
            movedByKey.insert(RowKey(item), *of);
    }
    QSet<QString> written;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SeriesState::Kept found = byKey.value(RowKey(rows[i]));
        series[i] = found.text;
        if (!found.text.isEmpty())
            written.insert(found.uid);
    }
    std::vector<Item> keptRows;
    std::vector<QByteArray> keptSeries;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto of = movedByKey.constFind(RowKey(rows[i]));
        if (of != movedByKey.cend() && written.contains(*of))
            continue;
        keptRows.push_back(rows[i]);
        keptSeries.push_back(series[i]);
    }
    rows = std::move(keptRows);
    series = std::move(keptSeries);
}

// Whether a failure is calendar.sync being damaged: it only says where items came from, so
// moving it aside loses no reminder.
bool DamagedSyncFile(const StoreError& error)
{
    const QString engine = error.EngineText();
    return QFileInfo(error.Path()).fileName() == QLatin1String("calendar.sync")
        && (engine.contains(QLatin1String("not a database")) || engine.contains(QLatin1String("malformed")));
}

TransferOutcome Failed(TransferStep step, TransferFault fault, const QString& path, const QString& itemsPath,
                       const QString& detail = {})
{
    TransferOutcome outcome{false, step, fault, path, itemsPath};
    outcome.detail = detail;
    return outcome;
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
std::vector<Item> ComingAfter(std::vector<Item> items, const QDateTime& now, const SeriesSteps& series)
{
    for (Item& item : items) {
        const SeriesStep step = series(item, now);
        const auto next = step.isSeries
            ? step.next
            : NextOccurrenceAfter(item.prepare, item.Day(), item.time, now.date(), TimeKey(now.time()));
        if (next) {
            item.date = DateKey(next->date);
            item.prepare = next->prepare;
            if (!next->time.isEmpty())
                item.time = next->time;
        }
    }
    return items;
}

// The next occurrence of a series by the occurrence engine.
SeriesStep StepOf(const ICalModule& ical, const Item& item, const QByteArray& series, const QDateTime& after)
{
    const SeriesNext next = ical.NextReminder(series, after);
    if (!next.readable)
        return {};
    if (!next.next)
        return {true, std::nullopt};
    return {true, Occurrence{next.next->date(), RuleMovedTo(item.prepare, item.Day(), next.next->date()),
                             TimeKey(next.next->time())}};
}

// Appends what was read, one event (one UID) at a time, and fills in the counts of what it did.
class Appending {
public:
    Appending(CAddRst& items, SyncState& state, const ICalModule& ical, ImportCounts& counts, const QDateTime& now)
        : m_items(items), m_state(state), m_series(items, state), m_ical(ical), m_counts(counts), m_now(now)
    {
        m_series.ForgetGone();
        for (const Item& row : m_items.AllItems())
            m_stored.insert(DuplicateKey(row), row.rowId);
        m_synced = m_state.EventUids();
    }

    void Add(const QString& uid, const std::vector<Item>& wanted, const std::vector<QByteArray>& series,
             const std::vector<bool>& late)
    {
        if (uid.isEmpty()) {
            for (size_t i = 0; i < wanted.size(); ++i)
                AddOne(uid, wanted[i], series[i], late[i]);
            return;
        }
        if (m_synced.contains(uid)) {
            // The synced calendar has this event: its reminders come from there.
            m_counts.duplicate += static_cast<int>(wanted.size());
            return;
        }
        const ImportedEvent earlier = m_state.Imported(uid);
        // A reminder given at an import's minute for an alarm gone by (shown since, or still
        // due) is not given again for the same event.
        std::vector<Item> earlierLate;
        std::vector<Item> earlierRest;
        for (const Item& item : earlier.imported)
            (m_series.WasLate(item.rowId) ? earlierLate : earlierRest).push_back(item);
        std::vector<Item> presentRest;
        for (const Item& item : earlier.present)
            if (std::none_of(earlierLate.begin(), earlierLate.end(), [&](const Item& l) { return l.rowId == item.rowId; }))
                presentRest.push_back(item);
        std::vector<bool> dropped(wanted.size(), false); // late ones given before
        std::vector<Item> keptLateFrom;
        std::vector<Item> keptItems; // one UID may give the same item twice, which counts once
        for (size_t i = 0; i < wanted.size(); ++i) {
            const Item& item = wanted[i];
            const auto given = std::find_if(earlierLate.begin(), earlierLate.end(),
                                            [&](const Item& l) { return SameTexts(l, item); });
            if (late[i] && given != earlierLate.end()) {
                dropped[i] = true;
                keptLateFrom.push_back(*given);
            } else if (std::find(keptItems.begin(), keptItems.end(), item) == keptItems.end()) {
                keptItems.push_back(item);
            }
        }
        const SeriesSteps steps = [this](const Item& item, const QDateTime& after) {
            const std::optional<QByteArray> text = m_series.Of(item);
            return text ? StepOf(m_ical, item, *text, after) : SeriesStep{};
        };
        if (SameItems(keptItems, ComingAfter(presentRest, m_now, steps)) || SameItems(keptItems, earlierRest)) {
            // Unchanged since the last import: shown, moved on or still due since, it stays.
            m_counts.duplicate += static_cast<int>(wanted.size());
            return;
        }
        // The one item of the event's earlier version, sent by the calendar sync since, takes
        // the new version in place: the sync then writes the change onto the event it went to,
        // rather than adding another event beside it.
        if (earlier.present.size() == 1 && earlierLate.empty() && m_state.IsLinked(earlier.present.front().rowId)
            && std::count(dropped.begin(), dropped.end(), false) == 1) {
            const size_t i = static_cast<size_t>(std::find(dropped.begin(), dropped.end(), false) - dropped.begin());
            if (ChangeInPlace(uid, earlier.present.front(), wanted[i], series[i], late[i])) {
                ++m_counts.replaced;
                return;
            }
        }
        if (RemovePresent(earlier))
            ++m_counts.replaced;
        m_state.ForgetImport(uid);
        for (const Item& item : earlierLate) {
            if (std::find(keptLateFrom.begin(), keptLateFrom.end(), item) != keptLateFrom.end())
                m_state.RecordImport(uid, item); // still given, for the event as it is now
            else
                m_series.ForgetLate(item.rowId);
        }
        m_counts.duplicate += static_cast<int>(keptLateFrom.size());
        // The other items of a series' UID are its moved occurrences (or a late reminder of one).
        const bool ofSeries = std::any_of(series.begin(), series.end(), [](const QByteArray& s) { return !s.isEmpty(); });
        for (size_t i = 0; i < wanted.size(); ++i)
            if (!dropped[i])
                AddOne(uid, wanted[i], series[i], late[i], ofSeries && series[i].isEmpty());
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
                m_series.Forget(item.rowId);
                removed = true;
            }
        return removed;
    }

    bool ChangeInPlace(const QString& uid, const Item& present, Item item, const QByteArray& series, bool late)
    {
        if (!m_items.Change(present, item))
            return false;
        item.rowId = present.rowId;
        m_stored.remove(DuplicateKey(present));
        m_stored.insert(DuplicateKey(item), item.rowId);
        m_series.Forget(item.rowId);
        m_state.ForgetImport(uid);
        m_state.RecordImport(uid, item);
        if (!series.isEmpty())
            m_series.Put(item, uid, series);
        if (late)
            m_series.MarkLate(item.rowId);
        ++m_counts.imported;
        return true;
    }

    static bool SameTexts(const Item& a, const Item& b)
    {
        return a.title == b.title && a.matter == b.matter && a.wave == b.wave;
    }

    void AddOne(const QString& uid, Item item, const QByteArray& series, bool late, bool moved = false)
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
                if (!series.isEmpty())
                    m_series.Put(item, uid, series);
            }
            return;
        }
        item.rowId = m_items.Append(item);
        m_stored.insert(key, item.rowId);
        if (!uid.isEmpty())
            m_state.RecordImport(uid, item);
        if (!series.isEmpty())
            m_series.Put(item, uid, series);
        if (late && !uid.isEmpty())
            m_series.MarkLate(item.rowId);
        if (moved)
            m_series.MarkMoved(item, uid);
        ++m_counts.imported;
    }

    CAddRst& m_items;
    SyncState& m_state;
    SeriesState m_series;
    const ICalModule& m_ical;
    ImportCounts& m_counts;
    QDateTime m_now;
    QHash<QString, qint64> m_stored; // key -> row id
    QSet<QString> m_synced;
};

// The items of one UID, with the series beside each.
struct EventItems {
    QString uid;
    std::vector<Item> items;
    std::vector<QByteArray> series;
    std::vector<bool> late;
};

ImportCounts Append(const ICalReading& reading, const ICalModule& ical, const QString& itemsPath,
                    const QDateTime& now, const std::atomic<bool>* cancelled)
{
    ImportCounts counts = reading.counts;
    // The items of each UID (a repeating event's moved occurrences share it), in the order the
    // file first names it; an item without a UID stands alone.
    std::vector<EventItems> events;
    QHash<QString, size_t> eventOf;
    for (size_t at = 0; at < reading.items.size(); ++at) {
        const QString uid = at < reading.uids.size() ? reading.uids[at] : QString();
        const QByteArray series = at < reading.series.size() ? reading.series[at] : QByteArray();
        const bool late = at < reading.late.size() && reading.late[at];
        const auto known = uid.isEmpty() ? eventOf.cend() : eventOf.constFind(uid);
        if (known != eventOf.cend()) {
            events[*known].items.push_back(reading.items[at]);
            events[*known].series.push_back(series);
            events[*known].late.push_back(late);
            continue;
        }
        if (!uid.isEmpty())
            eventOf.insert(uid, events.size());
        events.push_back({uid, {reading.items[at]}, {series}, {late}});
    }
    CAddRst items(itemsPath);
    SyncState state(items, SyncState::PathBeside(itemsPath));
    items.InTransaction([&] {
        Appending appending(items, state, ical, counts, now);
        for (const EventItems& event : events)
            appending.Add(event.uid, event.items, event.series, event.late);
        for (const QString& uid : reading.cancelledUids)
            if (!eventOf.contains(uid)) // a series cancelled but for a moved occurrence keeps that one
                appending.Withdraw(uid);
        if (cancelled && *cancelled)
            throw Cancelled{};
    });
    qCDebug(lcImport).nospace() << "import: " << counts.imported << " added, " << counts.replaced << " replaced, "
                                << counts.withdrawn << " withdrawn, " << counts.duplicate << " already there, "
                                << counts.past << " past, " << counts.cancelled << " cancelled, " << counts.nextOnly
                                << " next occurrence only, " << counts.invalid << " invalid";
    return counts;
}
} // namespace

TransferOutcome ImportICalendarFile(const QString& path, const QString& itemsPath, const QDateTime& now,
                                    const std::atomic<bool>* cancelled)
{
    constexpr TransferStep kImport = TransferStep::Import;
    const QFileInfo info(path);
    if (!info.isFile())
        return Failed(kImport, info.exists() ? TransferFault::NotAFile : TransferFault::NoSuchFile, path, itemsPath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(kImport, TransferFault::CannotRead, path, itemsPath, file.errorString());
    // One byte beyond the limit is enough to tell that a file is too large.
    const QByteArray text = file.read(kMaxImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Failed(kImport, TransferFault::CannotRead, path, itemsPath, file.errorString());
    QStringList failures;
    const ICalModule* ical = LoadICalModule(failures);
    if (!ical) {
        TransferOutcome outcome = Failed(kImport, TransferFault::NoModule, path, itemsPath);
        outcome.moduleFailures = failures;
        return outcome;
    }
    const ICalReading reading = ical->Read(text, now);
    if (reading.problem) {
        TransferOutcome outcome = Failed(kImport, TransferFault::Refused, path, itemsPath);
        outcome.problem = reading.problem;
        return outcome;
    }
    const TransferOutcome wasCancelled = Failed(kImport, TransferFault::Cancelled, path, itemsPath);
    if (cancelled && *cancelled)
        return wasCancelled;
    try {
        TransferOutcome outcome{true, kImport, TransferFault::None, path, itemsPath};
        outcome.counts = Append(reading, *ical, itemsPath, now, cancelled);
        return outcome;
    } catch (const StoreError& error) {
        TransferOutcome outcome = Failed(kImport, TransferFault::Store, path, itemsPath);
        outcome.storeFailure = error;
        outcome.damagedSyncFile = DamagedSyncFile(error);
        return outcome;
    } catch (const Cancelled&) {
        return wasCancelled;
    }
}

TransferOutcome ExportICalendarFile(const QString& path, const QString& itemsPath, const QDateTime& now)
{
    constexpr TransferStep kExport = TransferStep::Export;
    QStringList failures;
    const ICalModule* ical = LoadICalModule(failures);
    if (!ical) {
        TransferOutcome outcome = Failed(kExport, TransferFault::NoModule, path, itemsPath);
        outcome.moduleFailures = failures;
        return outcome;
    }
    std::vector<Item> rows;
    std::vector<QByteArray> series;
    try {
        CAddRst items(itemsPath);
        rows = AllRows(items);
        SeriesOfRows(items, itemsPath, rows, series);
    } catch (const StoreError& error) {
        TransferOutcome outcome = Failed(kExport, TransferFault::Store, path, itemsPath);
        outcome.storeFailure = error;
        return outcome;
    }
    const ICalWriting writing = ical->Write(rows, now, series);
    if (writing.problem) {
        TransferOutcome outcome = Failed(kExport, TransferFault::Refused, path, itemsPath);
        outcome.problem = writing.problem;
        return outcome;
    }
    TransferOutcome written{true, kExport, TransferFault::None, path, itemsPath};
    written.exported = writing.exported;
    written.leftOut = writing.leftOut;
    if (path == kStandardOutput) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(writing.text) != writing.text.size() || !out.flush())
            return Failed(kExport, TransferFault::CannotWrite, path, itemsPath, out.errorString());
        written.wroteStandardOutput = true;
        return written;
    }
    // Only a file is replaced: a device, a pipe or a folder at the path is someone else's.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return Failed(kExport, TransferFault::NotARegularFile, path, itemsPath);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writing.text) != writing.text.size() || !file.commit())
        return Failed(kExport, TransferFault::CannotWrite, path, itemsPath, file.errorString());
    return written;
}

SeriesSteps SeriesStepsOf(const QString& itemsPath)
{
    return [itemsPath](const Item& item, const QDateTime& after) -> SeriesStep {
        const QString syncPath = SyncState::PathBeside(itemsPath);
        // Without calendar.sync nothing was imported as a series; it is not made here.
        if (!QFileInfo::exists(syncPath))
            return {};
        try {
            CAddRst items(itemsPath);
            SyncState state(items, syncPath);
            const std::optional<QByteArray> text = SeriesState(items, state).Of(item);
            if (!text)
                return {};
            QStringList failures;
            const ICalModule* ical = LoadICalModule(failures);
            return ical ? StepOf(*ical, item, *text, after) : SeriesStep{};
        } catch (const StoreError&) {
            // Its own rule moves it on, as before series were kept.
            return {};
        }
    };
}

QHash<qint64, QString> SeriesRecurrences(const QString& itemsPath)
{
    QHash<qint64, QString> rules;
    const QString syncPath = SyncState::PathBeside(itemsPath);
    if (!QFileInfo::exists(syncPath))
        return rules;
    try {
        CAddRst items(itemsPath);
        SyncState state(items, syncPath);
        const QHash<qint64, SeriesState::Kept> kept = SeriesState(items, state).All();
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            // The master's RRULE comes first: the moved occurrences follow it.
            const QByteArray unfolded = QByteArray(it.value().text).replace("\r\n ", "").replace("\r\n\t", "");
            const qsizetype at = unfolded.indexOf("\nRRULE:");
            if (at < 0)
                continue;
            const qsizetype end = unfolded.indexOf('\n', at + 1);
            rules.insert(it.key(), QString::fromUtf8(unfolded.mid(at + 7, end < 0 ? -1 : end - at - 7)).trimmed());
        }
    } catch (const StoreError&) {
        return {};
    }
    return rules;
}
