#include "KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>

namespace {
const QString kService = QStringLiteral("Tidewell");

struct Outcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text; // a read's secret
};

// Every QtKeychain job of the process is made, run and deleted on this one thread, which turns
// its event loop for as long as the application lives. QtKeychain queues jobs in a
// process-wide executor that stays on the thread of the first job and hears of each job's end
// through queued calls; a job made on a short-lived thread (a sync's) was deleted with that
// thread while such a call still held its address.
class KeyringThread {
public:
    // The object whose thread runs the jobs; null once the application has ended.
    static QObject* Context()
    {
        std::lock_guard lock(s_mutex);
        if (!s_thread && !s_ended) {
            s_thread = new QThread;
            s_thread->setObjectName(QStringLiteral("keyring"));
            s_context = new QObject;
            s_context->moveToThread(s_thread);
            s_thread->start();
            qAddPostRoutine(&KeyringThread::End);
        }
        return s_context;
    }

private:
    static void End()
    {
        std::lock_guard lock(s_mutex);
        s_ended = true;
        if (!s_thread)
            return;
        // A job still waiting on the keyring ends with the process.
        s_thread->quit();
        if (s_thread->wait(5000)) {
            delete s_context;
            delete s_thread;
        }
        s_context = nullptr;
        s_thread = nullptr;
    }

    static inline std::mutex s_mutex;
    static inline QThread* s_thread = nullptr;
    static inline QObject* s_context = nullptr;
    static inline bool s_ended = false;
};

// What the keyring thread and the waiting caller share: the caller may give up before the job
// ends, and the job may end before the caller waits.
struct Pending {
    std::mutex mutex;
    QEventLoop* waiter = nullptr; // the caller's loop, while it waits
    Outcome outcome;
};

// Makes the job on the keyring thread and waits for it here, in an event loop of this thread
// (the windows stay painted while the keyring asks the user to unlock it). After a timeout
// the job runs on to its end on the keyring thread, which deletes it; nothing here touches it.
Outcome Run(std::function<QKeychain::Job*()> make, std::chrono::milliseconds patience)
{
    QObject* context = KeyringThread::Context();
    if (!context)
        return {};
    auto pending = std::make_shared<Pending>();
    QEventLoop loop;
    {
        std::lock_guard lock(pending->mutex);
        pending->waiter = &loop;
    }
    QMetaObject::invokeMethod(
        context,
        [pending, make = std::move(make)] {
            QKeychain::Job* job = make();
            job->setAutoDelete(true);
            // QtKeychain would otherwise keep the secret in a QSettings file when no keyring answers.
            job->setInsecureFallback(false);
            QObject::connect(job, &QKeychain::Job::finished, job, [pending](QKeychain::Job* done) {
                Outcome outcome;
                outcome.finished = true;
                outcome.error = done->error();
                outcome.errorText = done->errorString();
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                    outcome.text = read->textData();
                std::lock_guard lock(pending->mutex);
                pending->outcome = std::move(outcome);
                // Posted under the lock: the caller clears `waiter` under it before its loop
                // goes, and a loop that goes takes its posted events with it.
                if (pending->waiter)
                    QMetaObject::invokeMethod(pending->waiter, &QEventLoop::quit, Qt::QueuedConnection);
            });
            job->start();
        },
        Qt::QueuedConnection);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(patience);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::lock_guard lock(pending->mutex);
    pending->waiter = nullptr;
    return pending->outcome;
}

SecretFailure Explain(const Outcome& outcome)
{
    using Kind = SecretFailure::Kind;
    if (!outcome.finished)
        return {Kind::NoAnswer};
    switch (outcome.error) {
    case QKeychain::EntryNotFound:
        return {Kind::NoEntry};
    case QKeychain::AccessDeniedByUser:
        return {Kind::Refused};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return {Kind::NoService};
    default:
        return {Kind::Failed, outcome.errorText};
    }
}

void Tell(SecretFailure* why, const Outcome& outcome)
{
    if (why)
        *why = Explain(outcome);
}
} // namespace

std::optional<QString> KeychainSecretStore::Read(const QString& key, SecretFailure* why, bool* noService)
{
    const Outcome outcome = Run(
        [key] {
            auto* job = new QKeychain::ReadPasswordJob(kService);
            job->setKey(key);
            return job;
        },
        m_patience);
    if (noService)
        // Every failure but "no such entry" means the keyring could not be asked: libsecret
        // reports a bus without the service, or a locked one it may not open, as such.
        *noService = outcome.finished ? (outcome.error != QKeychain::NoError
                                         && outcome.error != QKeychain::EntryNotFound)
                                      : true;
    if (outcome.finished && outcome.error == QKeychain::NoError)
        return outcome.text;
    Tell(why, outcome);
    return std::nullopt;
}

bool KeychainSecretStore::Write(const QString& key, const QString& secret, SecretFailure* why)
{
    const Outcome outcome = Run(
        [key, secret] {
            auto* job = new QKeychain::WritePasswordJob(kService);
            job->setKey(key);
            job->setTextData(secret);
            return job;
        },
        m_patience);
    if (outcome.finished && outcome.error == QKeychain::NoError)
        return true;
    Tell(why, outcome);
    return false;
}

bool KeychainSecretStore::Remove(const QString& key, SecretFailure* why)
{
    const Outcome outcome = Run(
        [key] {
            auto* job = new QKeychain::DeletePasswordJob(kService);
            job->setKey(key);
            return job;
        },
        m_patience);
    // Nothing to remove is what was asked for.
    if (outcome.finished && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound))
        return true;
    Tell(why, outcome);
    return false;
}
