#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "SyncProblem.h"

#include <optional>

class Profile;

// The calendar account, as the profile's [Calendar Sync] section holds it; a profile written
// by hand with these keys works without the dialog. The password is never here: it comes
// from the desktop's Secret Service, or from `passwordCommand` (a program and its arguments,
// run without a shell).
struct SyncSettings {
    bool enabled = false;
    QUrl serverUrl;   // where the calendars are discovered
    QString user;
    QUrl calendarUrl; // the first chosen calendar's collection; used as it is when set
    QList<QUrl> calendarUrls; // every chosen one ("Calendar URL", separated by spaces)
    QUrl newItemsCalendar;    // where items of no calendar go ("New Items Calendar")
    QStringList passwordCommand;

    // The calendar to sync with, or the server to discover it on.
    QUrl Target() const { return calendarUrl.isEmpty() ? serverUrl : calendarUrl; }
};

inline constexpr char kSyncSection[] = "Calendar Sync";

SyncSettings ReadSyncSettings(const Profile& profile);

// The key of the account's password in the keyring: "user@host", with ":port" when the
// address names one (two test servers on one machine are two accounts). Empty without a host.
QString CalendarSyncKey(const SyncSettings& settings);

// Splits "Password Command" on spaces: the program, then its arguments. Runs of spaces count
// as one; there is no quoting, as no shell reads it.
QStringList SplitCommand(const QString& text);

// Why the program will not talk to `url`, or none when it may: HTTPS anywhere, plain HTTP only
// to the machine itself (a password sent in the clear over a network is anyone's).
std::optional<SyncProblem> TransportProblem(const QUrl& url);
