#pragma once

#include <QString>

#include <optional>

// Why the keyring gave no secret, or did not keep one; the windows word it.
struct SecretFailure {
    enum class Kind {
        NoAnswer,  // the keyring did not answer in time
        NoEntry,   // it holds nothing under the key
        Refused,   // the user refused access
        NoService, // no keyring is running
        Failed,    // anything else: `detail` is the keyring's own text (may be empty)
    };
    Kind kind = Kind::Failed;
    QString detail = {};
};

// The desktop's keyring (the Secret Service), where the calendar account's password lives;
// never the profile. Calls block until the keyring answers.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The secret stored under `key`; none, with `why` saying so, when there is none or no
    // keyring answers (`*noService` then tells the two apart).
    virtual std::optional<QString> Read(const QString& key, SecretFailure* why, bool* noService = nullptr) = 0;
    virtual bool Write(const QString& key, const QString& secret, SecretFailure* why) = 0;
    virtual bool Remove(const QString& key, SecretFailure* why) = 0;
};
