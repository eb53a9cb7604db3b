#pragma once

#include "sync/SyncStatus.h"

#include <QString>

// The tray tip's line in the user's language: "Calendar sync: last synced 14:05, server not
// reachable"; empty for none.
QString SyncTipText(const SyncTipFacts& tip);
