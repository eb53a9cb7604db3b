// The item file and the sync state as another program may leave them: the input is written
// as calendar.dat and, alike, as calendar.sync, then read, appended to and retired from as the
// program does, and read again through the sync state.
#include "FuzzSupport.h"

#include "core/ItemKeys.h"
#include "store/CAddRst.h"
#include "store/StoreError.h"
#include "store/SyncState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A folder of the run's own in memory where there is one, removed at a normal end and kept
// beside a finding.
QTemporaryDir& Folder()
{
    static QTemporaryDir shm(QStringLiteral("/dev/shm/tidewell-fuzz-store-XXXXXX"));
    static QTemporaryDir tmp;
    return shm.isValid() ? shm : tmp;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

// Whether SQLite finds the file sound. In a damaged one a row written may land where no
// read finds it, which SQLite does not promise against.
bool Sound(CAddRst& store)
{
    try {
        const std::vector<QVariantList> rows = store.Run(QStringLiteral("PRAGMA quick_check"));
        return rows.size() == 1 && rows.front().value(0).toString() == QLatin1String("ok");
    } catch (const StoreError&) {
        return false;
    }
}

// Every way the program reads the table agrees on how many rows it holds.
void ReadAll(CAddRst& store)
{
    std::optional<size_t> walked;
    try {
        store.Open();
        size_t rows = 0;
        for (store.MoveFirst(); !store.IsEOF() && rows < 100000; store.MoveNext())
            ++rows;
        walked = rows;
        store.Close();
    } catch (const StoreError&) {
    }
    try {
        const std::vector<Item> all = store.AllItems();
        if (walked && *walked < 100000)
            FUZZ_CHECK(all.size() == *walked || !Sound(store));
        (void)store.RepeatingItems();
        (void)store.ItemsOn(QDate(2026, 3, 14));
        store.Open(DateKey(QDate(2026, 3, 14)));
        for (int i = 0; !store.IsEOF() && i < 1000; ++i)
            store.MoveNext();
        store.Close();
    } catch (const StoreError&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    QDir dir(Folder().path());
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
    const QString items = dir.filePath(QStringLiteral("calendar.dat"));
    Write(items, bytes);
    Write(SyncState::PathBeside(items), bytes);

    CAddRst store(items);
    ReadAll(store);
    Item added{DateKey(QDate(2026, 3, 14)), QStringLiteral("10:00"), QStringLiteral("Fuzz"), {}, {},
               QStringLiteral("weekly")};
    try {
        added.rowId = store.Append(added);
        bool found = false;
        for (const Item& item : store.AllItems())
            found = found || item.rowId == added.rowId;
        FUZZ_CHECK(found || !Sound(store));
        (void)store.Retire(added, Occurrence{QDate(2026, 3, 21), QStringLiteral("weekly"), QString()});
    } catch (const StoreError&) {
    }
    try {
        SyncState state(store, SyncState::PathBeside(items));
        (void)state.Value(QStringLiteral("calendar"));
        (void)state.Events();
        (void)state.Acknowledgements();
        (void)state.ChangedLinks();
        (void)state.UnlinkedItems();
        (void)state.PendingEvents();
        (void)state.EventUids();
        (void)state.Imported(QStringLiteral("fuzz"));
        state.PutEvent({QStringLiteral("/cal/fuzz.ics"), QStringLiteral("fuzz"), QStringLiteral("\"1\""), {}});
        (void)state.LinksOf(QStringLiteral("/cal/fuzz.ics"));
    } catch (const StoreError&) {
    }
    ReadAll(store);
    return 0;
}
