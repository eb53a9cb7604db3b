#pragma once

#include "platform/SecretStore.h"
#include "store/StoreError.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Why a sync, a request or a discovery stopped; the windows word it. The arguments are the
// hosts, addresses, numbers and the engines' own texts (Qt's, the keyring's) the wording
// takes, in the order noted.
enum class SyncFault {
    None,
    // The transport and the client's bounds.
    OtherServer,       // the address's origin, the account's origin
    RedirectLoop,      // host
    RedirectScheme,    // host, the scheme redirected to
    RedirectElsewhere, // origin, the address redirected to
    Deadline,          // host, milliseconds
    TooLarge,          // host, bytes
    Silence,           // host, milliseconds
    Untrusted,         // host
    NoAnswerInTime,    // host
    HostNotFound,      // host
    ConnectionRefused, // host
    Unreachable,       // host, Qt's text
    CutShort,          // host, Qt's text
    Stopped,           // the program asked the sync to stop
    // An answer that is not a success.
    Status, // host, path, status, seconds the server asks to wait (empty: none said)
    // An answer that is no multistatus we take.
    DocumentType,
    NotMultistatus,   // the XML reader's text (empty: none)
    TooManyResources, // the most
    NotListed,        // host; `inner` the reason where the reader gave one
    NotSent,          // host; `inner` as NotListed
    // Discovery.
    NotCalDav,          // host
    AccountElsewhere,   // host, the address named
    CalendarsElsewhere, // host, the address named
    NoCalendarHome,     // host
    NoCalendars,        // host
    // The account's addresses.
    NoAddress,
    NotWebAddress,    // the address
    PasswordInAddress, // host
    NotEncrypted,     // host
    NotHttp,          // the address
    // The password.
    CommandNotStarted, // program, Qt's text
    CommandTimedOut,   // program
    CommandFailed,     // program, exit code
    CommandSilent,     // program
    NoPasswordStored,  // user
    KeyringFailed,     // user; `keyring` why
    // The iCalendar module.
    NoICalModule, // its failures, in order: each a path and the loader's text (empty: another version)
    // The item file: `store`.
    Store,
};

struct SyncProblem {
    SyncFault fault = SyncFault::None;
    QStringList args = {};
    std::shared_ptr<const SyncProblem> inner = nullptr;
    std::optional<StoreError> store = std::nullopt;
    std::optional<SecretFailure> keyring = std::nullopt;

    explicit operator bool() const { return fault != SyncFault::None; }
};
