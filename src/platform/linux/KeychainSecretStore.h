#pragma once

#include "platform/SecretStore.h"

#include <chrono>

// The Secret Service (GNOME Keyring, KWallet and the like) through QtKeychain, under the
// service name "Tidewell". Every job of the process runs on one keyring thread of its own;
// each call, from any thread, waits for its job in an event loop of the calling thread, so the
// windows stay painted while the keyring asks the user to unlock it. Nothing is ever kept in
// a plain file: without a keyring, a write fails.
class KeychainSecretStore final : public SecretStore {
public:
    // `patience`: how long a job may run before the keyring counts as not answering (a user
    // typing the keyring's own password takes a while; a wedged service must not hang us).
    explicit KeychainSecretStore(std::chrono::milliseconds patience = std::chrono::minutes(2))
        : m_patience(patience)
    {
    }

    std::optional<QString> Read(const QString& key, SecretFailure* why, bool* noService = nullptr) override;
    bool Write(const QString& key, const QString& secret, SecretFailure* why) override;
    bool Remove(const QString& key, SecretFailure* why) override;

private:
    std::chrono::milliseconds m_patience;
};
