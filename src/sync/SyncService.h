#pragma once

#include "CalendarSync.h"
#include "SyncSettings.h"
#include "SyncStatus.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class Profile;
class QThread;
class SecretStore;

// Keeps the item file in sync with the account that the profile sets: at start, every five
// minutes, and a few seconds after a local change. Each sync runs on a thread of its own
// (the reminders keep firing from the item file meanwhile) and ends with `synced`. A failed
// sync is retried later and later, and told once, in the tray tip, never with a box.
class SyncService : public QObject {
    Q_OBJECT

public:
    // `keyring` may be null: then only a password command gives a password.
    SyncService(Profile& profile, SecretStore* keyring, QString itemsPath, QObject* parent = nullptr);
    ~SyncService() override; // cuts a sync under way short and waits for it

    // Reads the account afresh (also after it was changed) and, when it is on, syncs now. A
    // sync under way for an account since changed is cut short; either way the next sync
    // starts as soon as the running one has ended.
    void Start();
    // Items changed here: they go out within seconds (not while failures hold syncs back).
    void SyncSoon();
    // No more syncs; one under way is cut short (what it committed stays).
    void Stop();
    // The password the user typed when no keyring answers, for the account the profile holds
    // now; kept only while the program runs, and sent to no other account.
    void SetSessionPassword(const QString& password);

    // What the tray tip tells: none while syncs go through, or while the account is off.
    const SyncTipFacts& Tip() const { return m_tip; }

Q_SIGNALS:
    void tipChanged(const SyncTipFacts& tip);
    void synced(const SyncReport& report);
    // No keyring answers and no command gives the password: the user is asked, once a run.
    void passwordNeeded(const QString& user, const QString& host);

private:
    void Begin();
    void Finished(const SyncReport& report, bool cutShort);
    void Schedule(std::chrono::milliseconds delay);

    Profile& m_profile;
    SecretStore* m_keyring;
    QString m_itemsPath;
    QTimer m_timer;
    std::unique_ptr<QThread> m_thread;
    bool m_enabled = false;
    bool m_again = false;   // a change came while a sync ran
    bool m_restart = false; // Start came while a sync ran
    SyncSettings m_running; // the account of the sync under way
    int m_failures = 0;
    std::optional<QDateTime> m_lastSynced;
    SyncTipFacts m_tip;
    std::optional<QString> m_sessionPassword;
    QString m_sessionPasswordKey; // whose it is
    bool m_askedForPassword = false;
};
