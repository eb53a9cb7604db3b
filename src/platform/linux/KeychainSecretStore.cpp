#include "KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace {
const QString kService = QStringLiteral("Tidewell");

struct Outcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text; // a read's secret
};

// Starts `job` and waits for it. The job deletes itself once finished, also when that comes
// after we gave up on it: it is never touched after this returns.
Outcome Run(QKeychain::Job* job, std::chrono::milliseconds patience)
{
    job->setAutoDelete(true);
    // QtKeychain would otherwise keep the secret in a QSettings file when no keyring answers.
    job->setInsecureFallback(false);
    Outcome outcome;
    QEventLoop loop;
    // The connection lives as long as the loop: a late finish after a timeout reaches nothing.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&outcome, &loop](QKeychain::Job* done) {
        outcome.finished = true;
        outcome.error = done->error();
        outcome.errorText = done->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            outcome.text = read->textData();
        loop.quit();
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(patience);
    job->start();
    if (!outcome.finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return outcome;
}

QString Explain(const Outcome& outcome)
{
    if (!outcome.finished)
        return QStringLiteral("The keyring (Secret Service) did not answer.");
    const QString detail = outcome.errorText.isEmpty() ? QStringLiteral("no reason given") : outcome.errorText;
    switch (outcome.error) {
    case QKeychain::EntryNotFound:
        return QStringLiteral("The keyring holds no password for this account.");
    case QKeychain::AccessDeniedByUser:
        return QStringLiteral("Access to the keyring was refused.");
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return QStringLiteral("No keyring (Secret Service) is running.");
    default:
        return QStringLiteral("The keyring (Secret Service) failed: %1").arg(detail);
    }
}

void Tell(QString* why, const Outcome& outcome)
{
    if (why)
        *why = Explain(outcome);
}
} // namespace

std::optional<QString> KeychainSecretStore::Read(const QString& key, QString* why, bool* noService)
{
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    const Outcome outcome = Run(job, m_patience);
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

bool KeychainSecretStore::Write(const QString& key, const QString& secret, QString* why)
{
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(secret);
    const Outcome outcome = Run(job, m_patience);
    if (outcome.finished && outcome.error == QKeychain::NoError)
        return true;
    Tell(why, outcome);
    return false;
}

bool KeychainSecretStore::Remove(const QString& key, QString* why)
{
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    const Outcome outcome = Run(job, m_patience);
    // Nothing to remove is what was asked for.
    if (outcome.finished && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound))
        return true;
    Tell(why, outcome);
    return false;
}
