#pragma once

#include "sync/CalendarSync.h"
#include "sync/Discovery.h"

#include <QString>

#include <chrono>

// What one sync did, in the user's language: "Calendar sync: 3 received, 0 removed, 1 sent,
// 2 acknowledged." or "Calendar sync: " and its problem.
QString SyncSummaryText(const SyncReport& report);

// Why the sync stopped, without "Calendar sync: " before it (the calendar named, with several);
// empty when it ran through.
QString SyncProblemText(const SyncReport& report);

// A problem of a sync, a request or a discovery: "Wrong user name or password (dav.example.org
// answered 401)."
QString SyncProblemText(const SyncProblem& problem);

// What the "Test" button says: "Connected: found 3 calendars." or the problem.
QString DiscoveryText(const Discovery& discovery);

// "2 minutes", "30 seconds", "250 ms"; "32 MB", "4096 bytes".
QString SpanText(std::chrono::milliseconds span);
QString SizeText(qint64 bytes);
