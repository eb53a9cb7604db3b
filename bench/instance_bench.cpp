// What the one-instance check adds to a start: the lock, and the socket that answers later
// starts; and what a later start costs before it ends. It works in the runtime folder, as the
// program does: $XDG_RUNTIME_DIR, a tmpfs on desktops (the lock's fdatasync costs milliseconds
// on a disk).
// Run: build-bench/bench/instance_bench
#include "app/SingleInstance.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
QString RuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

const QString kKey = InstanceKey(QStringLiteral("/home/u/.config/Tidewell.INI"), QStringLiteral(":0|"));

// The first start: the key, the lock and the listening socket, then their release.
void FirstStart(benchmark::State& state)
{
    QTemporaryDir runtime(QDir(RuntimeFolder()).filePath(QStringLiteral("bench-XXXXXX")));
    for (auto _ : state) {
        SingleInstance instance(runtime.path(),
                                InstanceKey(QStringLiteral("/home/u/.config/Tidewell.INI"), QStringLiteral(":0|")));
        benchmark::DoNotOptimize(instance.Claim());
        instance.Listen();
    }
}
BENCHMARK(FirstStart)->Unit(benchmark::kMicrosecond);

// A later start: finds the lock held and asks the running one to show itself.
void LaterStart(benchmark::State& state)
{
    QTemporaryDir runtime(QDir(RuntimeFolder()).filePath(QStringLiteral("bench-XXXXXX")));
    SingleInstance running(runtime.path(), kKey);
    running.Claim();
    running.Listen();
    for (auto _ : state) {
        SingleInstance later(runtime.path(), kKey);
        benchmark::DoNotOptimize(later.Claim());
        benchmark::DoNotOptimize(later.AskRunningToShow());
        QCoreApplication::processEvents(); // the running one takes the request
    }
}
BENCHMARK(LaterStart)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
