#pragma once

#include "ICalImport.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include "store/ItemRetire.h"
#include "store/StoreError.h"

#include <atomic>
#include <optional>


enum class TransferStep { Import, Export };

// Why an import or export did nothing.
enum class TransferFault {
    None,
    NoSuchFile,      // nothing at the path to import
    NotAFile,        // a folder or the like at the path to import
    NotARegularFile, // a device, pipe or folder at the path to export to
    CannotRead,      // `detail` says why
    CannotWrite,     // `detail` says why
    NoModule,        // `moduleFailures` (LoadICalModule's)
    Refused,         // the file, or the reminders as one, cannot be: `problem`
    Cancelled,
    Store,           // `storeFailure`
};

// What an import or export did, or why it did nothing, for the windows to tell.
struct TransferOutcome {
    bool ok = false;
    TransferStep step = TransferStep::Import;
    TransferFault fault = TransferFault::None;
    QString path;      // the iCalendar file, or kStandardOutput
    QString itemsPath; // the item file imported into
    QString detail = {};  // Qt's own text of a read or write that failed
    ICalProblem problem = {};
    QStringList moduleFailures = {};
    std::optional<StoreError> storeFailure = std::nullopt;
    // The store's failure is that calendar.sync is damaged: moving it aside loses no reminder.
    bool damagedSyncFile = false;
    bool wroteStandardOutput = false; // the export went there: its summary goes elsewhere
    std::optional<ImportCounts> counts = std::nullopt; // what an import that ran did
    int exported = 0; // reminders written by an export
    int leftOut = 0;  // items an export left out (ICalWriting::leftOut)
};

// The export's path that stands for standard output, so that an export can be piped.
inline const QString kStandardOutput = QStringLiteral("-");

// Appends the reminders of an iCalendar file to the item table in one transaction: all of
// them, or none when the file or the store fails. Items already stored (same day, time,
// title and details) are skipped, so a second import of a file adds nothing. `now` is the
// local time before which reminders count as past.
// `cancelled`, when given, is looked at before anything is stored: once it is set, nothing is.
// Safe on any thread: every call has its own connection to the item file.
TransferOutcome ImportICalendarFile(const QString& path, const QString& itemsPath, const QDateTime& now,
                                    const std::atomic<bool>* cancelled = nullptr);

// Writes every stored item to an iCalendar file, which is replaced whole or not at all, or to
// standard output (kStandardOutput). A path that holds something other than a regular file
// (or a link to one) is refused.
TransferOutcome ExportICalendarFile(const QString& path, const QString& itemsPath, const QDateTime& now);

// The occurrence engine for the items of the item file at `itemsPath`: an imported series
// (kept in calendar.sync) moves on as its calendar means it, through the iCalendar plug-in.
// Opens its own connection at each call that asks about a repeating item.
SeriesSteps SeriesStepsOf(const QString& itemsPath);

// The rule of each imported series of the item file, by the item's row id: the RRULE value as
// its calendar wrote it ("FREQ=WEEKLY;INTERVAL=2;BYDAY=TU"). Empty without calendar.sync or
// when it cannot be read: then no rule is shown, and nothing else depends on it.
QHash<qint64, QString> SeriesRecurrences(const QString& itemsPath);
