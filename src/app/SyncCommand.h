#pragma once

#include "core/CommandLine.h"
#include "core/StartupPaths.h"

#include <QDateTime>
#include <QString>

class SecretStore;

// Runs --sync: one sync of the account that the profile at `profilePath` sets, on the item
// file where `paths` puts it, with no display. The answer is what to print (the summary to
// stdout, or the reason to stderr) and the exit code, 0 or 1.
CommandLine RunSyncCommand(const QString& profilePath, const RunPaths& paths, SecretStore* keyring,
                           const QDateTime& now);
