#pragma once

#include "ical/ICalTransfer.h"

#include <QString>

// "Imported 12 reminders, skipped 3 (past), 2 (already there)." and what else happened, in
// the user's language; `itemsPath` is said when something was imported, since the item file
// may not be the one the user had in mind.
QString ImportSummaryText(const ImportCounts& counts, const QString& itemsPath);

// What to tell of an import or export: an import's summary made from its counts, otherwise
// the outcome's own message.
QString TransferText(const TransferOutcome& outcome, const QString& itemsPath);
