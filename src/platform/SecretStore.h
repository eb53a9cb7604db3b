#pragma once

#include <QString>

#include <optional>

// The desktop's keyring (the Secret Service), where the calendar account's password lives;
// never the profile. Calls block until the keyring answers.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The secret stored under `key`; none, with `why` saying so, when there is none or no
    // keyring answers (`*noService` then tells the two apart).
    virtual std::optional<QString> Read(const QString& key, QString* why, bool* noService = nullptr) = 0;
    virtual bool Write(const QString& key, const QString& secret, QString* why) = 0;
    virtual bool Remove(const QString& key, QString* why) = 0;
};
