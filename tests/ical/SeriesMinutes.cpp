// Lists the minutes at which Tidewell reminds of the events of an iCalendar file between two
// local moments, as the running program does: the file imported at the first moment, then
// each reminder shown at its minute and closed (the retire moves a series on by its
// occurrence engine). With --export, the items go through Tidewell's export first and are
// imported from there. One "yyyy-MM-dd HH:mm" line a reminder, in order.
// Usage: series_minutes [--export] FILE FROM TO   (FROM and TO as yyyy-MM-ddTHH:mm)
#include "ical/ICalModule.h"
#include "reminders/TransferText.h"
#include "ical/ICalModuleLoader.h"
#include "ical/ICalTransfer.h"
#include "store/CAddRst.h"
#include "store/ItemRetire.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {
QDateTime MinuteOf(const Item& item)
{
    return QDateTime(item.Day(), QTime::fromString(item.time, QStringLiteral("HH:mm")));
}

bool Fail(const QString& why)
{
    QTextStream(stderr) << why << '\n';
    return false;
}

bool Import(const QString& file, const QString& items, const QDateTime& at)
{
    const TransferOutcome outcome = ImportICalendarFile(file, items, at);
    return outcome.ok || Fail(TransferText(outcome));
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The plug-in's own code, linked in: the tool runs from the test folder.
    static const ICalMapping mapping;
    UseLinkedICalModule(&mapping);
    QStringList args = app.arguments().mid(1);
    const bool throughExport = args.removeAll(QStringLiteral("--export")) > 0;
    if (args.size() != 3)
        return Fail(QStringLiteral("usage: series_minutes [--export] FILE FROM TO")), 2;
    const QDateTime from = QDateTime::fromString(args[1], Qt::ISODate);
    const QDateTime to = QDateTime::fromString(args[2], Qt::ISODate);
    QTemporaryDir dir;
    QString items = dir.filePath(QStringLiteral("first/calendar.dat"));
    QDir().mkpath(dir.filePath(QStringLiteral("first")));
    if (!Import(args[0], items, from))
        return 1;
    if (throughExport) {
        const QString exported = dir.filePath(QStringLiteral("exported.ics"));
        const TransferOutcome outcome = ExportICalendarFile(exported, items, from);
        if (!outcome.ok)
            return Fail(TransferText(outcome)), 1;
        QDir().mkpath(dir.filePath(QStringLiteral("second")));
        items = dir.filePath(QStringLiteral("second/calendar.dat"));
        if (!Import(exported, items, from))
            return 1;
    }
    CAddRst store(items);
    const SeriesSteps series = SeriesStepsOf(items);
    QTextStream out(stdout);
    // Bounded: two years of a daily series with a few moved occurrences is far less.
    for (int shown = 0; shown < 5000; ++shown) {
        const std::vector<Item> all = store.AllItems();
        if (all.empty())
            break;
        const Item next = *std::min_element(all.begin(), all.end(),
                                            [](const Item& a, const Item& b) { return MinuteOf(a) < MinuteOf(b); });
        const QDateTime at = MinuteOf(next);
        if (!at.isValid())
            return Fail(QStringLiteral("an item without a valid minute: %1 %2").arg(next.date, next.time)), 1;
        if (at > to)
            break;
        out << at.toString(QStringLiteral("yyyy-MM-dd HH:mm")) << ' ' << next.title << '\n';
        if (!RetireItem(store, next, at, series))
            return Fail(QStringLiteral("the item of %1 could not be retired").arg(next.title)), 1;
    }
    return 0;
}
