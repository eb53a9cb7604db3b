#pragma once

#include "CalendarSync.h"
#include "SyncSettings.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

class ICalModule;
class SecretStore;

// The account's password: printed by its password command when one is set (run without a
// shell), else from the keyring under CalendarSyncKey. None, with `why`, when neither gives
// one; `*noKeyring` then tells that no keyring answered, so only the user can give it. An
// account without a user needs none (an empty password).
std::optional<QString> FetchSyncPassword(const SyncSettings& settings, SecretStore* keyring, SyncProblem* why,
                                         bool* noKeyring = nullptr);

// One sync of the account: the transport checked, the calendars discovered when only a server
// is set (then every one is synced), a calendar no longer chosen left, and the two-way sync run
// with each chosen calendar in turn, one failing stopping none of the others.
SyncReport SyncAccount(const SyncSettings& settings, const QString& password, const QString& itemsPath,
                       const ICalModule& ical, const QDateTime& now,
                       std::chrono::milliseconds timeout = std::chrono::seconds(120));
