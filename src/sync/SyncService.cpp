#include "SyncService.h"

#include "SyncSession.h"
#include "SyncStatus.h"
#include "ical/ICalModuleLoader.h"

#include <QThread>

SyncService::SyncService(Profile& profile, SecretStore* keyring, QString itemsPath, QObject* parent)
    : QObject(parent), m_profile(profile), m_keyring(keyring), m_itemsPath(std::move(itemsPath))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SyncService::Begin);
}

SyncService::~SyncService()
{
    Stop();
}

void SyncService::Start()
{
    const SyncSettings settings = ReadSyncSettings(m_profile);
    m_enabled = settings.enabled && !settings.Target().isEmpty();
    m_failures = 0;
    if (!m_enabled) {
        m_timer.stop();
        if (!m_tip.isEmpty())
            Q_EMIT tipChanged(m_tip = QString());
        return;
    }
    Schedule(std::chrono::milliseconds(0));
}

void SyncService::SyncSoon()
{
    if (!m_enabled)
        return;
    if (m_thread) {
        m_again = true;
        return;
    }
    // Held back while syncs fail: the change goes out with the next try.
    if (m_failures == 0 && m_timer.remainingTimeAsDuration() > kSyncAfterChange)
        Schedule(kSyncAfterChange);
}

void SyncService::Stop()
{
    m_enabled = false;
    m_timer.stop();
    if (m_thread) {
        m_thread->requestInterruption();
        m_thread->wait();
        m_thread.reset();
    }
}

void SyncService::Schedule(std::chrono::milliseconds delay)
{
    m_timer.start(delay);
}

void SyncService::Begin()
{
    if (!m_enabled || m_thread)
        return;
    // Read on this thread: the profile and the module loader are the GUI's.
    const SyncSettings settings = ReadSyncSettings(m_profile);
    QString why;
    const ICalModule* ical = LoadICalModule(why);
    if (!ical) {
        SyncReport report;
        report.problem = why;
        report.failure = DavFailure::Local;
        Finished(report);
        return;
    }
    SecretStore* keyring = m_keyring;
    const QString itemsPath = m_itemsPath;
    m_again = false;
    const std::optional<QString> typed = settings.passwordCommand.isEmpty() ? m_sessionPassword : std::nullopt;
    m_thread.reset(QThread::create([this, settings, keyring, ical, itemsPath, typed] {
        SyncReport report;
        QString why;
        bool noKeyring = false;
        const std::optional<QString> password = typed ? typed : FetchSyncPassword(settings, keyring, &why, &noKeyring);
        if (password) {
            report = SyncAccount(settings, *password, itemsPath, *ical, QDateTime::currentDateTime());
        } else {
            report.problem = why;
            report.failure = DavFailure::Local;
        }
        QMetaObject::invokeMethod(
            this,
            [this, report, noKeyring, settings] {
                Finished(report);
                if (noKeyring && !m_askedForPassword) {
                    m_askedForPassword = true;
                    Q_EMIT passwordNeeded(settings.user, settings.Target().host());
                }
            },
            Qt::QueuedConnection);
    }));
    m_thread->start();
}

void SyncService::Finished(const SyncReport& report)
{
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
    if (report.Ok()) {
        m_failures = 0;
        m_lastSynced = QDateTime::currentDateTime();
    } else {
        ++m_failures;
    }
    const QString tip = SyncTip(m_lastSynced, report, QDateTime::currentDateTime());
    if (tip != m_tip)
        Q_EMIT tipChanged(m_tip = tip);
    Q_EMIT synced(report);
    if (!m_enabled)
        return;
    Schedule(m_again && report.Ok() ? std::chrono::milliseconds(kSyncAfterChange) : NextSyncDelay(m_failures));
    m_again = false;
}
