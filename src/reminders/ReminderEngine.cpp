#include "ReminderEngine.h"

#include "core/ItemKeys.h"
#include "store/ItemRetire.h"
#include "ReminderPresenter.h"

#include "core/ProfileKeys.h"
#include "settings/PowerOff.h"
#include "ui/HandlerGuard.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/Sound.h"

#include <QCoreApplication>

ReminderEngine::ReminderEngine(Platform platform, ReminderPresenter& presenter, QDateTime programStart)
    : m_platform(platform),
      m_presenter(presenter),
      m_rsItems(platform.itemsPath),
      m_programStart(programStart.isValid() ? programStart : platform.clock.Now()),
      m_previousCheck(m_programStart),
      m_today(m_programStart.date())
{
    // One wake-up per period, which the system may align with others' to save power.
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setTimerType(Qt::CoarseTimer);
    m_checkTimer.setInterval(kCheckIntervalMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &ReminderEngine::OnTimer);
}

void ReminderEngine::Start()
{
    if (!m_stopped)
        m_checkTimer.start();
}

void ReminderEngine::Stop()
{
    m_stopped = true;
    m_checkTimer.stop();
}

void ReminderEngine::OnTimer()
{
    const QDateTime now = m_platform.clock.Now(); // one reading for the whole check
    m_checkTimer.stop(); // popups and the countdown hold the checks up; none piles up
    if (m_stopped)
        return;

    if (now.date() != m_today) {
        m_today = now.date();
        Q_EMIT dayChanged(m_today);
    }

    const QString section = QLatin1String(kConfigSection);
    const QString offTime = m_platform.profile.GetProfileString(
        section, QLatin1String(kKeyOffTime), QStringLiteral("00:00"));
    const int isForceOff = m_platform.profile.GetProfileInt(section, QLatin1String(kKeyIsForceOff), 0);
    if (IsShutDownDue(TimeKey(now.time()), offTime, isForceOff) && m_presenter.ConfirmShutDown())
        PowerOffComputer(m_platform.power);

    // A store failure is told once, and the checks go on.
    if (RunHandler(m_platform.messageBox, m_presenter.Owner(), [&] { ShowDueItems(now); }, &m_lastCheckError))
        m_previousCheck = now;
    Start();
}

void ReminderEngine::ShowDueItems(const QDateTime& now)
{
    // What a store failure means here; the message keeps the engine's text and the file.
    const QString unread = tr("The reminders stay in the file; the check tries again in %1 seconds.")
                               .arg(kCheckIntervalMs / 1000);
    std::optional<StoreError> unreadable;
    std::optional<StoreError> undeletable;
    bool shown = false;
    for (const DueSpan& span : CheckSpans(m_previousCheck, now)) {
        if (m_stopped)
            break;
        std::vector<Item> due;
        try {
            due = ReadDueItems(span);
        } catch (const StoreError& error) {
            unreadable = error.WithConsequence(unread);
            break;
        }
        SortOldestFirst(due);
        for (const Item& item : due) {
            if (m_stopped)
                break; // kept for the next run
            m_platform.sound.PlayFile(item.wave); // plays on by itself while the popup shows
            const int snoozeMinutes = m_presenter.ShowReminder(ReminderText(item, now.date()));
            if (snoozeMinutes > 0)
                SnoozeItem(item, snoozeMinutes);
            RetireShownItem(item, undeletable);
            shown = true;
        }
    }
    if (shown)
        Q_EMIT itemsChanged();
    if (undeletable)
        ReportStoreError(m_platform.messageBox, m_presenter.Owner(), *undeletable, &m_lastDeleteError);
    if (unreadable)
        throw *unreadable;
}

std::vector<Item> ReminderEngine::ReadDueItems(const DueSpan& span)
{
    std::vector<Item> due;
    for (Item& item : m_rsItems.ItemsOn(span.day)) {
        if (IsDue(item.time, span) && !m_shownItems.contains(ItemIdentity(item)))
            due.push_back(std::move(item));
    }
    return due;
}

void ReminderEngine::RetireShownItem(const Item& item, std::optional<StoreError>& undeletable)
{
    const QString undeleted = tr("The reminder stays in the file and is not shown again while %1 runs.")
                                  .arg(QCoreApplication::applicationName());
    try {
        // A repeating item moves on to its next time after the popup's close. One that
        // another program removed or changed while it showed is left to that program; its
        // new version comes when due.
        if (!RetireItem(m_rsItems, item, m_platform.clock.Now()))
            m_shownItems.insert(ItemIdentity(item));
        m_lastDeleteError.clear();
    } catch (const StoreError& error) {
        // Shown is shown: an item that cannot be deleted must neither come back at
        // every check nor hold up the items after it.
        m_shownItems.insert(ItemIdentity(item));
        if (!undeletable)
            undeletable = error.WithConsequence(undeleted);
    }
}

void ReminderEngine::SnoozeItem(const Item& item, int minutes)
{
    // A one-off copy: the item itself goes (or moves on) as after any popup.
    const ItemMinute until = SnoozeUntil(m_platform.clock.Now(), minutes);
    RunHandler(m_platform.messageBox, m_presenter.Owner(), [&] {
        m_rsItems.Append({until.date, until.time, item.title, item.matter, item.wave, {}});
    });
}

void ReminderEngine::OfferMissedReminders()
{
    // Once the event loop runs: the list is modal over the calendar.
    QMetaObject::invokeMethod(this, &ReminderEngine::ShowMissedReminders, Qt::QueuedConnection);
}

std::vector<Item> ReminderEngine::ReadMissedItems()
{
    std::vector<Item> missed;
    for (const DueSpan& span : MissedSpans(m_programStart)) {
        for (Item& item : m_rsItems.ItemsOn(span.day))
            if (IsDue(item.time, span))
                missed.push_back(std::move(item));
    }
    SortOldestFirst(missed);
    return missed;
}

void ReminderEngine::ShowMissedReminders()
{
    // All on the checks' connection: a start opens the item file once.
    try {
        MoveStaleRepeats(m_rsItems, m_programStart);
    } catch (const StoreError&) {
        // They stay where they are, and are tried again at the next start; a file that cannot
        // be written is told when a reminder is retired.
    }
    std::vector<Item> missed;
    try {
        missed = ReadMissedItems();
    } catch (const StoreError&) {
        return; // the first check finds the same failure and tells it
    }
    if (missed.empty() || m_stopped)
        return;
    m_checkTimer.stop(); // the checks go on once the list is closed
    // A file with thousands of them lists the oldest; the others stay for the next start.
    const size_t total = missed.size();
    missed.resize(std::min(total, kMaxMissedListed));
    if (m_presenter.DismissMissed(missed, total) && !m_stopped) {
        try {
            RetireItems(m_rsItems, missed, m_platform.clock.Now());
            Q_EMIT itemsChanged();
        } catch (const StoreError& error) {
            ReportStoreError(m_platform.messageBox, m_presenter.Owner(),
                             error.WithConsequence(tr(
                                 "The missed reminders stay in the file and are listed again at the next start.")));
        }
    }
    Start();
}
