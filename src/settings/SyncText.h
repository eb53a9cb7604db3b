#pragma once

#include "sync/CalendarSync.h"

#include <QString>

// What one sync did, in the user's language: "Calendar sync: 3 received, 0 removed, 1 sent,
// 2 acknowledged." or "Calendar sync: " and its problem.
QString SyncSummaryText(const SyncReport& report);

// Why the sync stopped, without the "Calendar sync: " before it; empty when it ran through.
QString SyncProblemText(const SyncReport& report);
