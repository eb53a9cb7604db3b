#pragma once

#include "StartupPaths.h"

class DataSources;

inline constexpr char kItemDataSourceName[] = "calendar";
inline constexpr char kItemDriverName[] = "Microsoft Access Driver (*.mdb)";

// Registers the data source "calendar" for the item file where `paths` puts it, as every
// start does (the calendar's and a command-line import's or export's), so that both reach
// the same file. An installed program's data folder is made on first use; should that fail,
// the first store call reports the error with the file's name. False when the registration
// is refused.
bool RegisterItemDataSource(DataSources& dataSources, const RunPaths& paths);
