/*
 * Runs calendar syncs one at a time, paced by a single-shot timer that is armed again after each
 * one while the account is on. The timer fires Begin, which copies what a sync needs into a worker
 * thread; the worker posts its report back, and Finished reaps the thread, tells the listeners and
 * picks the next delay. A set m_thread marks a sync under way, so a change or restart arriving
 * then leaves a flag for Finished. The worker touches no members, hence no locks.
 */
#include "SyncService.h"

#include "SyncSession.h"
#include "SyncStatus.h"
#include "ical/ICalModuleLoader.h"

#include <QThread>

#include <utility>

namespace {
// calendarUrl is left out because ReadSyncSettings takes it from the front of calendarUrls.
bool SameAccount(const SyncSettings& a, const SyncSettings& b)
{
    return a.enabled == b.enabled && a.serverUrl == b.serverUrl && a.user == b.user
        && a.calendarUrls == b.calendarUrls && a.newItemsCalendar == b.newItemsCalendar && a.passwordCommand == b.passwordCommand;
}
} // namespace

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
    if (m_thread) {
        // What it would still send or fetch belongs to an account no longer set.
        if (!SameAccount(settings, m_running))
            m_thread->requestInterruption();
        // Set for an unchanged account too: that sync runs to its end, and Finished then starts
        // another at once.
        m_restart = true;
    }
    if (!m_enabled) {
        m_timer.stop();
        if (m_tip.kind != SyncTipFacts::Kind::None)
            Q_EMIT tipChanged(m_tip = SyncTipFacts());
        return;
    }
    if (!m_thread)
        Schedule(std::chrono::milliseconds(0));
}

void SyncService::SetSessionPassword(const QString& password)
{
    m_sessionPassword = password;
    m_sessionPasswordKey = CalendarSyncKey(ReadSyncSettings(m_profile));
}

// A burst of changes does not keep pushing the sync back: the timer is only brought forward to
// kSyncAfterChange, and a change that finds less time left leaves it alone.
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
    QStringList failures;
    const ICalModule* ical = LoadICalModule(failures);
    if (!ical) {
        SyncReport report;
        report.problem = {SyncFault::NoICalModule, failures};
        report.failure = DavFailure::Local;
        Finished(report, false);
        return;
    }
    SecretStore* keyring = m_keyring;
    const QString itemsPath = m_itemsPath;
    m_again = false;
    m_restart = false;
    m_running = settings;
    // A typed password serves only the user, host and port it was typed for, and a password
    // command goes before it.
    const bool typedFits = settings.passwordCommand.isEmpty() && CalendarSyncKey(settings) == m_sessionPasswordKey;
    const std::optional<QString> typed = typedFits ? m_sessionPassword : std::nullopt;
    m_thread.reset(QThread::create([this, settings, keyring, ical, itemsPath, typed] {
        SyncReport report;
        SyncProblem why;
        bool noKeyring = false;
        const std::optional<QString> password = typed ? typed : FetchSyncPassword(settings, keyring, &why, &noKeyring);
        if (password) {
            report = SyncAccount(settings, *password, itemsPath, *ical, QDateTime::currentDateTime());
        } else {
            report.problem = why;
            report.failure = DavFailure::Local;
        }
        // Asked here because the flag belongs to the running thread and can be queried only from
        // inside it.
        const bool cutShort = QThread::currentThread()->isInterruptionRequested();
        QMetaObject::invokeMethod(
            this,
            [this, report, noKeyring, settings, cutShort] {
                Finished(report, cutShort);
                if (noKeyring && !m_askedForPassword) {
                    m_askedForPassword = true;
                    Q_EMIT passwordNeeded(settings.user, settings.Target().host());
                }
            },
            Qt::QueuedConnection);
    }));
    m_thread->start();
}

void SyncService::Finished(const SyncReport& report, bool cutShort)
{
    // Begin calls with no thread when the module does not load. Otherwise the worker posted this
    // call as its last act and may still be winding down; destroying a running QThread aborts the
    // program.
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
    const bool restart = std::exchange(m_restart, false);
    if (restart && cutShort) {
        // Cut short for the account set since: its end tells nothing of that one.
        if (m_enabled)
            Schedule(std::chrono::milliseconds(0));
        return;
    }
    if (report.Ok()) {
        m_failures = 0;
        m_lastSynced = QDateTime::currentDateTime();
    } else {
        ++m_failures;
    }
    const SyncTipFacts tip = SyncTip(m_lastSynced, report, QDateTime::currentDateTime());
    if (tip != m_tip)
        Q_EMIT tipChanged(m_tip = tip);
    Q_EMIT synced(report);
    if (!m_enabled)
        return;
    // After a third failure in a row the wait is 1 min * 2^2 = 4 minutes, or 10 if the server
    // asked for 10. A change made meanwhile shortens the wait only after a success.
    if (restart)
        Schedule(std::chrono::milliseconds(0));
    else
        Schedule(m_again && report.Ok() ? std::chrono::milliseconds(kSyncAfterChange)
                                        : NextSyncAfter(m_failures, report));
    m_again = false;
}
