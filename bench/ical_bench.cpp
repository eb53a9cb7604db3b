// iCalendar import and export of 10,000 events: the file read and mapped, then appended to
// an empty item file in one transaction (the import must stay under 2 s), and imported again
// (every event known by its UID, nothing added); every item of a full table written out. Also the worst files an import still takes: one line of 10 MB (it
// must read well under a second), as many zones of the file's own as it accepts, each
// expanded by an event in 2500 (about a second), and a series that leaves out 200,000 days.
// Local time is Berlin's, as in the tests.
// Run: build-bench/bench/ical_bench
#include "store/CAddRst.h"
#include "ical/ICalImport.h"
#include "ical/ICalModule.h"
#include "ical/ICalModuleLoader.h"
#include "ical/ICalTransfer.h"
#include "ical/ICalZones.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kEvents = 10000;
const QDateTime kNow(QDate(2030, 1, 10), QTime(12, 0));

// Events over two years in three zones, every fourth with an alarm, every tenth repeating.
QByteArray TenThousandEvents()
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
    const char* zones[] = {"Europe/Berlin", "America/New_York", "Asia/Tokyo"};
    const char* rules[] = {"FREQ=DAILY", "FREQ=WEEKLY", "FREQ=MONTHLY;COUNT=12", "FREQ=WEEKLY;INTERVAL=2"};
    for (int i = 0; i < kEvents; ++i) {
        const QDate day = QDate(2030, 2, 1).addDays(i % 700);
        text += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i) + "\r\nDTSTAMP:20300101T000000Z\r\n";
        text += "DTSTART;TZID=" + QByteArray(zones[i % 3]) + ":" + day.toString(QStringLiteral("yyyyMMdd")).toLatin1()
            + QStringLiteral("T%1%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')).toLatin1()
            + "00\r\n";
        text += "SUMMARY:Event number " + QByteArray::number(i) + "\r\nDESCRIPTION:Details of event "
            + QByteArray::number(i) + "\\, with a comma\r\n";
        if (i % 10 == 0)
            text += "RRULE:" + QByteArray(rules[(i / 10) % 4]) + "\r\n";
        if (i % 4 == 0)
            text += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
        text += "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

QByteArray OneLongLine()
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:long\r\n"
           "DTSTART:20300301T100000Z\r\nSUMMARY:long\r\nDESCRIPTION:"
        + QByteArray(10 * 1024 * 1024, 'd') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// 50 zones whose two yearly observances start in 1601 (as Outlook writes them), each used
// by an event in 2500: about as many clock changes as an import accepts.
QByteArray ManyZones()
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
    for (int i = 0; i < 50; ++i)
        text += "BEGIN:VTIMEZONE\r\nTZID:Zone " + QByteArray::number(i)
            + "\r\nBEGIN:STANDARD\r\nDTSTART:16011028T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
              "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
              "DTSTART:16010325T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
              "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    for (int i = 0; i < 50; ++i)
        text += "BEGIN:VEVENT\r\nUID:z" + QByteArray::number(i) + "\r\nDTSTART;TZID=Zone " + QByteArray::number(i)
            + ":25000301T100000\r\nSUMMARY:far\r\nEND:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

// A daily series that leaves out 200,000 days, on one line.
QByteArray ManyExceptions()
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:x\r\n"
                      "DTSTART:20000101T100000Z\r\nRRULE:FREQ=DAILY;COUNT=300000\r\nSUMMARY:x\r\nEXDATE:";
    QDate day(2000, 1, 1);
    for (int i = 0; i < 200000; ++i, day = day.addDays(1))
        text += (i ? "," : "") + day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "T100000Z";
    return text + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

void ReadOnce(benchmark::State& state, const QByteArray& text)
{
    for (auto _ : state) {
        const ICalReading reading = ReadICalendar(text, kNow, BuiltinZone("Europe/Berlin"));
        if (reading.problem)
            state.SkipWithError("the file was refused");
        state.counters["items"] = static_cast<double>(reading.items.size());
    }
}

void BM_ReadOneLineOf10MB(benchmark::State& state)
{
    ReadOnce(state, OneLongLine());
}

void BM_ReadManyZones(benchmark::State& state)
{
    ReadOnce(state, ManyZones());
}

void BM_ReadManyExceptions(benchmark::State& state)
{
    ReadOnce(state, ManyExceptions());
}

struct ItemFile {
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("calendar.dat")); }
};

const QString& EventsFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("events.ics"));
        QFile file(p);
        file.open(QIODevice::WriteOnly);
        file.write(TenThousandEvents());
        return p;
    }();
    return path;
}

void BM_ReadAndMap(benchmark::State& state)
{
    const QByteArray text = TenThousandEvents();
    for (auto _ : state) {
        const ICalReading reading = ReadICalendar(text, kNow, BuiltinZone("Europe/Berlin"));
        benchmark::DoNotOptimize(reading.items.data());
        state.counters["items"] = static_cast<double>(reading.items.size());
    }
}

void BM_ImportIntoEmptyFile(benchmark::State& state)
{
    const QString& path = EventsFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto file = std::make_unique<ItemFile>();
        state.ResumeTiming();
        const TransferOutcome outcome = ImportICalendarFile(path, file->Path(), kNow);
        if (!outcome.ok)
            state.SkipWithError("the import failed");
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
}

// The same file again: every event is known by its UID and unchanged, so nothing is added.
void BM_ReimportUnchanged(benchmark::State& state)
{
    ItemFile file;
    ImportICalendarFile(EventsFile(), file.Path(), kNow);
    for (auto _ : state) {
        const TransferOutcome outcome = ImportICalendarFile(EventsFile(), file.Path(), kNow);
        if (!outcome.ok || !outcome.counts || outcome.counts->imported != 0)
            state.SkipWithError("the import added reminders");
    }
}

void BM_ExportFullTable(benchmark::State& state)
{
    ItemFile file;
    ImportICalendarFile(EventsFile(), file.Path(), kNow);
    const QString out = file.dir.filePath(QStringLiteral("out.ics"));
    for (auto _ : state) {
        const TransferOutcome outcome = ExportICalendarFile(out, file.Path(), kNow);
        if (!outcome.ok)
            state.SkipWithError("the export failed");
    }
}
} // namespace

BENCHMARK(BM_ReadAndMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportIntoEmptyFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReimportUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFullTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOneLineOf10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadManyZones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadManyExceptions)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("TZ", "Europe/Berlin", 1);
    QCoreApplication app(argc, argv);
    static const ICalMapping linked;
    UseLinkedICalModule(&linked);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
