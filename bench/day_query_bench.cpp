// The alarm check's day query, with 1,000 / 100,000 / 1,000,000 items in the table spread over
// three years, ten of them on the checked day: the record set's walk, as the dialogs read,
// and the set the reminder engine reads at each check.
// Run: build-bench/bench/day_query_bench
#include "core/ItemKeys.h"
#include "store/CAddRst.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {
const QString kDay = QStringLiteral("6-15-2026");

struct Fixture {
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("calendar.dat")); }
};

// One database per size, made once.
Fixture& DatabaseWith(int items)
{
    static std::map<int, std::unique_ptr<Fixture>> made;
    auto& slot = made[items];
    if (slot)
        return *slot;
    slot = std::make_unique<Fixture>();
    const QString path = slot->Path();
    { // the program makes the file with its table and index
        CAddRst rs(path);
        rs.Open();
    }
    const QString name = QStringLiteral("fill-%1").arg(items);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        // Days over three years (2025-2027), never the checked day; then ten on it.
        q.exec(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "INSERT INTO addtable (date, time, title, matter, wave) "
                   "SELECT (i % 12 + 1) || '-' || (i % 28 + 1) || '-' || (2025 + i % 3), "
                   "printf('%02d:%02d', i % 24, i % 60), 'title ' || i, 'details of item ' || i, '' "
                   "FROM n WHERE NOT (i % 12 = 5 AND i % 28 = 14 AND i % 3 = 1)")
                   .arg(items - 11));
        for (int i = 0; i < 10; ++i)
            q.exec(QStringLiteral("INSERT INTO addtable (date, time, title, matter, wave) "
                                  "VALUES ('%1', '10:0%2', 'due', 'details', '')").arg(kDay).arg(i));
        q.exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(name);
    return *slot;
}

void BM_DayQueryAndWalk(benchmark::State& state)
{
    Fixture& fixture = DatabaseWith(static_cast<int>(state.range(0)));
    CAddRst rs(fixture.Path()); // one connection for the run, as a dialog's
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        rs.Open(kDay);
        if (!rs.IsEOF()) {
            rs.MoveFirst();
            for (; !rs.IsEOF(); rs.MoveNext()) {
                benchmark::DoNotOptimize(rs.m_time);
                ++rows;
            }
        }
        rs.Close();
    }
    state.counters["rows"] = rows;
}

// The reminder engine's read at each check: the day's items as a set, on the connection it
// keeps open (with the look at the path that finds a replaced file).
void BM_ItemsOn(benchmark::State& state)
{
    Fixture& fixture = DatabaseWith(static_cast<int>(state.range(0)));
    CAddRst rs(fixture.Path());
    const QDate day = ParseDateKey(kDay).value();
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<Item> items = rs.ItemsOn(day);
        rows = items.size();
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
} // namespace

BENCHMARK(BM_DayQueryAndWalk)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemsOn)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
