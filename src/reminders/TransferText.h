#pragma once

#include "ical/ICalTransfer.h"

#include <QString>

// "Imported 12 reminders, skipped 3 (past), 2 (already there)." and what else happened, in
// the user's language; `itemsPath` is said when something was imported, since the item file
// may not be the one the user had in mind.
QString ImportSummaryText(const ImportCounts& counts, const QString& itemsPath);

// Why a file cannot be imported, or the reminders cannot be written as one: "The file is empty."
// Empty for no problem.
QString ICalProblemText(const ICalProblem& problem);

// What to tell of an import or export: its summary, or why nothing was done.
QString TransferText(const TransferOutcome& outcome);
