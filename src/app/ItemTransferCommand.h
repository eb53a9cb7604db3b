#pragma once

#include "core/CommandLine.h"
#include "core/StartupPaths.h"

#include <QDateTime>

// Runs --import or --export on the item file that the calendar uses where `paths` puts it,
// with no display and no application window: the answer is what to print (the summary to
// stdout, or the reason to stderr) and the exit code, 0 or 1.
CommandLine RunItemTransfer(const CommandLine& command, const RunPaths& paths, const QDateTime& now);
