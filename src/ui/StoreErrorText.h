#pragma once

#include "store/StoreError.h"

#include <QString>

// A store failure in the user's language: what was tried, on which file, the engine's own
// text (as the engine gives it) and what follows: "Tidewell could not remove the reminder from
// /home/ann/calendar.dat: attempt to write a readonly database. It stays in the file."
QString StoreErrorText(const StoreError& error);

// What follows from a store failure: "The item was not stored."; empty for none.
QString StoreConsequenceText(StoreConsequence consequence);

// Why the store failed: the engine's text, or the store's own reason.
QString StoreCauseText(const StoreError& error);
