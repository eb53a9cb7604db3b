#include "ICalTransfer.h"

#include "store/CAddRst.h"
#include "ICalModule.h"
#include "ICalModuleLoader.h"
#include "store/Item.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <vector>

namespace {
QString DuplicateKey(const QString& date, const QString& time, const QString& title, const QString& matter)
{
    return QStringList{date, time, title, matter}.join(QChar(0x1f));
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

// Appends what was read; returns the counts with the imported and duplicate ones filled in.
ImportCounts Append(const ICalReading& reading, const QString& itemsPath, const std::atomic<bool>* cancelled)
{
    ImportCounts counts = reading.counts;
    CAddRst items(itemsPath);
    items.InTransaction([&] {
        QSet<QString> stored;
        for (const Item& row : AllRows(items))
            stored.insert(DuplicateKey(row.date, row.time, row.title, row.matter));
        for (const Item& row : reading.items) {
            const QString key = DuplicateKey(row.date, row.time, row.title, row.matter);
            if (stored.contains(key)) {
                ++counts.duplicate;
                continue;
            }
            stored.insert(key);
            items.Append(row);
            ++counts.imported;
        }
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
        const ImportCounts counts = Append(reading, itemsPath, cancelled);
        QString summary = ical->ImportSummary(counts);
        // Said where: the item file may not be the one the user had in mind (an installed
        // program keeps it in the data folder, not beside itself).
        if (counts.imported > 0)
            summary += QStringLiteral(" They are in %1.").arg(itemsPath);
        return {true, summary};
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
