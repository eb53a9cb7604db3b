#pragma once

#include "core/StartupPaths.h"

// The item file where `paths` puts it, as every start finds it (the calendar's and a
// command-line import's or export's), so that both reach the same file. An installed
// program's data folder is made on first use; should that fail, the first store call reports
// the error with the file's name.
QString PrepareItemFile(const RunPaths& paths);
