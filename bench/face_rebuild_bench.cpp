// The calendar face rebuild step by step: load, layout, draw, scan, region (and the bitmap
// mask that X11 gets), next to the floor of just decoding the BMP.
// Run: build/bench/face_rebuild_bench   (QT_QPA_PLATFORM=offscreen is set by the program)
#include "calendar/FacePainter.h"
#include "core/MonthFace.h"
#include "core/SkinBitmap.h"
#include "core/SkinRuns.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
// Borrowed pointer to the temporary folder that main() owns on its stack. It is null until main()
// sets it, so SkinPath() may only be called after that.
QTemporaryDir* g_dir = nullptr;

// The index is the benchmark argument: 0, 1 or 2, so 1 gives scaled.bmp. There is no bounds check.
QString SkinPath(int which)
{
    static const char* names[] = {"shipped.bmp", "scaled.bmp", "noise.bmp"};
    return g_dir->filePath(QString::fromLatin1(names[which]));
}

// The shipped skin is copied first because the scaled one is made from that copy. The noise skin
// is generated pixel by pixel.
void WriteSkins()
{
    QFile::copy(QStringLiteral(TIDEWELL_SKIN), SkinPath(0));
    const QImage shipped = *LoadSkinFile(SkinPath(0));
    // Nearest-neighbour scaling keeps the key colour exact.
    shipped.scaled(3840, 2160, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB888)
        .save(SkinPath(1), "BMP");
    QImage noise(3840, 2160, QImage::Format_RGB32);
    // A fixed seed gives the same noise at every run, so timings and the run count stay
    // comparable.
    QRandomGenerator rng(5);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        // About one pixel in ten gets the key colour, some 384 in a row of 3840, which breaks
        // every row into many short stretches. The others are random with alpha forced to opaque.
        for (int x = 0; x < noise.width(); ++x)
            line[x] = rng.bounded(10) == 0 ? kSkinKeyColor : (rng.generate() | 0xFF000000u);
    }
    noise.convertToFormat(QImage::Format_RGB888).save(SkinPath(2), "BMP");
}

// A fixed date keeps the texts laid out and drawn the same whatever day the bench runs.
const FaceDate kDate = FaceDateFrom(QDate(2026, 12, 15));

// Reads the benchmark's first argument, so BM_Layout, registered without one, must not call it.
void SetLabel(benchmark::State& state)
{
    static const char* labels[] = {"shipped 310x226", "scaled 3840x2160", "noise 3840x2160"};
    state.SetLabel(labels[state.range(0)]);
}

// The file is read before the loop, so only decoding from memory is timed.
void BM_DecodeFloor(benchmark::State& state)
{
    QFile file(SkinPath(static_cast<int>(state.range(0))));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage::fromData(bytes, "BMP"));
    SetLabel(state);
}

void BM_Load(benchmark::State& state)
{
    const QString path = SkinPath(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadSkinFile(path));
    SetLabel(state);
}

// Building the font and its metrics is inside the timed loop and counts towards the figure.
void BM_Layout(benchmark::State& state)
{
    for (auto _ : state) {
        const QFont font = FaceFont(QStringLiteral("Arial"), 20);
        benchmark::DoNotOptimize(LayoutMonthFace(kDate, MetricsOf(font)));
    }
}

void BM_Draw(benchmark::State& state)
{
    const QImage skin = *LoadSkinFile(SkinPath(static_cast<int>(state.range(0))));
    const QFont font = FaceFont(QStringLiteral("Arial"), 20);
    const auto texts = LayoutMonthFace(kDate, MetricsOf(font));
    for (auto _ : state) {
        state.PauseTiming();
        // Drawing changes the image, so each pass needs an unpainted one. copy() is deep; a plain
        // assignment would share the pixels and move their copying into the timed drawing.
        QImage copy = skin.copy();
        state.ResumeTiming();
        DrawFaceTexts(copy, font, qRgb(0, 255, 0), qRgb(255, 0, 0), texts);
    }
    SetLabel(state);
}

void BM_Scan(benchmark::State& state)
{
    const QImage skin = *LoadSkinFile(SkinPath(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanSkinRuns(skin));
    // One more scan after the loop, outside the timing, just to report the number of runs.
    state.counters["runs"] = static_cast<double>(ScanSkinRuns(skin).size());
    SetLabel(state);
}

void BM_Region(benchmark::State& state)
{
    const auto runs = ScanSkinRuns(*LoadSkinFile(SkinPath(static_cast<int>(state.range(0)))));
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionFromRuns(runs));
    SetLabel(state);
}

void BM_Mask(benchmark::State& state)
{
    const QImage skin = *LoadSkinFile(SkinPath(static_cast<int>(state.range(0))));
    const auto runs = ScanSkinRuns(skin);
    for (auto _ : state)
        benchmark::DoNotOptimize(MaskFromRuns(runs, skin.size(), QImage::Format_MonoLSB));
    SetLabel(state);
}

// Everything the rebuild computes before handing the shape to the window system.
void BM_WholeRebuild(benchmark::State& state)
{
    const QString path = SkinPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Loaded anew each pass, so texts never pile up on an already painted skin.
        QImage skin = *LoadSkinFile(path);
        const QFont font = FaceFont(QStringLiteral("Arial"), 20);
        DrawFaceTexts(skin, font, qRgb(0, 255, 0), qRgb(255, 0, 0),
                      LayoutMonthFace(kDate, MetricsOf(font)));
        // Scanned after drawing, so the runs come from the painted pixels.
        const auto runs = ScanSkinRuns(skin);
        benchmark::DoNotOptimize(MaskFromRuns(runs, skin.size(), QImage::Format_MonoLSB));
    }
    SetLabel(state);
}
} // namespace

// DenseRange includes both ends: arguments 0, 1 and 2, one per skin.
BENCHMARK(BM_DecodeFloor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scan)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Region)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mask)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRebuild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before QGuiApplication, whose constructor picks the platform plugin. It replaces
    // any value set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    WriteSkins();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
