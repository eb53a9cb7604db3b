#pragma once

#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>

// One reminder engine per user profile and display: a second one would show every popup twice
// and race the first on deletes. The first start holds a lock file in the runtime folder and
// listens on a local socket beside it; a later start finds the lock held, asks the first to
// come to the front, and ends. An --import tells it, the same way, that items came in, so that
// they go out within seconds. A lock left by a process that died is taken over.
//
// The socket (mode 0600 in the user's runtime folder) takes connections only from this user's
// processes, and one of two fixed requests: nothing at all (come to the front) or "sync\n";
// anything else, or a sender that says nothing for a while, is dropped unread.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // `key` tells one profile on one display from another (InstanceKey).
    SingleInstance(const QString& runtimeFolder, const QString& key);
    ~SingleInstance() override;

    // True when this process is the one instance. A lock that cannot be made at all (no
    // runtime folder) does not keep the program from running. Needs no application object,
    // so a second start ends before it opens a display.
    bool Claim();
    // Answers later starts (once the application object exists).
    void Listen();
    // Asks the running instance to come to the front; false when it did not answer.
    bool AskRunningToShow() const;
    // Tells the running instance that items changed in the item file; false when none answered.
    bool AskRunningToSyncSoon() const;

Q_SIGNALS:
    void ShowRequested();
    void SyncRequested();

private:
    void AnswerRequests();
    bool Send(const QByteArray& request) const;

    static constexpr int kMaxPending = 8;

    QLockFile m_lock;
    QString m_socketPath;
    // A plain local socket, so Qt's network module, and the memory it maps, are not needed
    // for it.
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_pending = 0; // connections still being read
};

// What one connection asked for, from all it sent before it closed.
enum class InstanceRequest { Show, SyncSoon, Unknown };
InstanceRequest ParseInstanceRequest(const QByteArray& sent);

// A short name for the pair of profile file and display.
QString InstanceKey(const QString& profilePath, const QString& display);
