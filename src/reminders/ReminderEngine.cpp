#include "ReminderEngine.h"
#include "EngineLog.h"

#include "core/ItemKeys.h"
#include "core/ProfileInt.h"
#include "ical/ICalTransfer.h"
#include "store/ItemRetire.h"

#include "core/ProfileKeys.h"
#include "settings/PowerOff.h"
#include "ui/HandlerGuard.h"
#include "platform/Clock.h"
#include "platform/Idle.h"
#include "platform/Profile.h"
#include "platform/Sound.h"

#include <QCoreApplication>

#include <algorithm>

ReminderEngine::ReminderEngine(Platform platform, ReminderScreen& screen, QDateTime programStart)
    : m_platform(platform),
      m_screen(screen),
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
    m_backTimer.setTimerType(Qt::CoarseTimer);
    m_backTimer.setInterval(kBackPollMs);
    connect(&m_backTimer, &QTimer::timeout, this, &ReminderEngine::OnBackPoll);

    connect(&m_screen, &ReminderPresenter::reminderAnswered, this, &ReminderEngine::OnReminderAnswered);
    connect(&m_screen, &ReminderScreen::shutDownAnswered, this, &ReminderEngine::OnShutDownAnswered);
    connect(&m_screen, &ReminderScreen::missedAnswered, this, &ReminderEngine::OnMissedAnswered);
}

void ReminderEngine::SetNotificationPresenter(ReminderPresenter* notifications)
{
    if (m_notifications)
        disconnect(m_notifications, nullptr, this, nullptr);
    m_notifications = notifications;
    if (!m_notifications)
        return;
    connect(m_notifications, &ReminderPresenter::reminderAnswered, this, &ReminderEngine::OnReminderAnswered);
    connect(m_notifications, &ReminderPresenter::reminderUndelivered, this,
            &ReminderEngine::OnReminderUndelivered);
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
    m_backTimer.stop();
    // Unanswered, they stay in the file and are missed at the next start.
    m_showing.clear();
    m_screen.CloseAll();
    if (m_notifications)
        m_notifications->CloseAll();
}

ReminderEngine::CheckSettings ReminderEngine::ReadCheckSettings() const
{
    const QString offTime = QLatin1String(kKeyOffTime);
    const QString forceOff = QLatin1String(kKeyIsForceOff);
    const QString notifications = QLatin1String(kKeyUseNotifications);
    const QMap<QString, QString> values = m_platform.profile.GetProfileStrings(
        QLatin1String(kConfigSection), {offTime, forceOff, notifications});
    CheckSettings settings;
    settings.offTime = values.value(offTime, QStringLiteral("00:00"));
    settings.isForceOff = ProfileInt(values.value(forceOff)).value_or(0);
    settings.useNotifications = ProfileInt(values.value(notifications)).value_or(0) == 1;
    return settings;
}

void ReminderEngine::OnTimer()
{
    const QDateTime now = m_platform.clock.Now(); // one reading for the whole check
    m_checkTimer.stop();
    if (m_stopped)
        return;

    if (now.date() != m_today) {
        m_today = now.date();
        Q_EMIT dayChanged(m_today);
    }

    const CheckSettings settings = ReadCheckSettings();
    CheckShutDown(now, settings);

    // A store failure is told once, and the checks go on.
    if (RunHandler(m_platform.messageBox, m_screen.Owner(),
                   [&] { ShowDueItems(now, settings.useNotifications); }, &m_lastCheckError))
        m_previousCheck = now;
    Start();
}

void ReminderEngine::CheckShutDown(const QDateTime& now, const CheckSettings& settings)
{
    if (!IsShutDownDue(TimeKey(now.time()), settings.offTime, settings.isForceOff))
        return;
    // One countdown per Off Time: the checks later in its minute find it open or cancelled.
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    if (m_countdownMinute == minute)
        return;
    m_countdownMinute = minute;
    qCDebug(lcEngine) << "check" << now.toString(Qt::ISODate) << ": Off Time, the countdown shown";
    m_screen.ShowShutDown();
}

void ReminderEngine::OnShutDownAnswered(bool powerOffNow)
{
    qCDebug(lcEngine) << "countdown:" << (powerOffNow ? "power off now" : "cancelled");
    if (powerOffNow && !m_stopped)
        PowerOffComputer(m_platform.power);
}

void ReminderEngine::ShowDueItems(const QDateTime& now, bool useNotifications)
{
    // What a store failure means here; the message keeps the engine's text and the file.
    const QString unread = tr("The reminders stay in the file; the check tries again in %1 seconds.")
                               .arg(kCheckIntervalMs / 1000);
    std::optional<StoreError> unreadable;
    std::vector<Item> due;
    for (const DueSpan& span : CheckSpans(m_previousCheck, now)) {
        try {
            for (Item& item : ReadDueItems(span))
                due.push_back(std::move(item));
        } catch (const StoreError& error) {
            // The spans read before are shown; this check is not counted, so the rest come
            // when the file reads again.
            unreadable = error.WithConsequence(unread);
            break;
        }
    }
    if (!due.empty()) {
        SortOldestFirst(due);
        // One sound for the lot, as a new sound cuts off the one playing: the first that has one.
        const auto withSound =
            std::find_if(due.begin(), due.end(), [](const Item& i) { return !i.wave.isEmpty(); });
        m_platform.sound.PlayFile(withSound == due.end() ? QString() : withSound->wave);
        for (const Item& item : due)
            Present(item, now.date(), useNotifications);
    }
    if (unreadable)
        throw *unreadable;
}

std::vector<Item> ReminderEngine::ReadDueItems(const DueSpan& span)
{
    // Only the span's minutes are read: a day of a full file holds many more.
    std::vector<Item> due;
    for (Item& item : m_rsItems.ItemsOn(span.day, span.from, span.to)) {
        if (!IsDue(item.time, span))
            continue;
        const QStringList identity = ItemIdentity(item);
        const bool showing = std::any_of(m_showing.cbegin(), m_showing.cend(), [&](const Showing& shown) {
            return ItemIdentity(shown.item) == identity;
        });
        if (!showing && !m_shownItems.contains(identity))
            due.push_back(std::move(item));
    }
    return due;
}

void ReminderEngine::Present(const Item& item, const QDate& today, bool useNotifications)
{
    const int id = ++m_lastId;
    const QString text = ReminderText(item, today);
    qCDebug(lcEngine) << "reminder" << id << "(row" << item.rowId << ") due at" << item.time << "shown"
                      << (useNotifications && m_notifications && m_notifications->Available() ? "as a notification"
                                                                                              : "in a popup");
    m_showing.insert(id, {item, text});
    if (useNotifications && m_notifications && m_notifications->Available())
        m_notifications->ShowReminder(id, text, ReminderHeading(item));
    else
        m_screen.ShowReminder(id, text, ReminderHeading(item));
}

void ReminderEngine::OnReminderUndelivered(int id)
{
    const auto it = m_showing.constFind(id);
    if (it != m_showing.constEnd() && !m_stopped)
        m_screen.ShowReminder(id, it->text, ReminderHeading(it->item));
}

void ReminderEngine::OnReminderAnswered(int id, ReminderAnswer answer, int snoozeMinutes)
{
    if (m_stopped || !m_showing.contains(id))
        return;
    const Item item = m_showing.take(id).item;
    qCDebug(lcEngine) << "reminder" << id << "(row" << item.rowId << ")"
                      << (answer == ReminderAnswer::Unseen ? "unseen" : answer == ReminderAnswer::Snoozed ? "snoozed" : "closed")
                      << (answer == ReminderAnswer::Snoozed ? snoozeMinutes : 0);
    switch (answer) {
    case ReminderAnswer::Unseen:
        // It stays in the file, is not shown again by the checks, and is listed once the
        // person is back.
        m_shownItems.insert(ItemIdentity(item));
        m_unseen.push_back(item);
        m_unseenSince = m_platform.clock.Now();
        WaitForPerson();
        return;
    case ReminderAnswer::Snoozed:
        if (snoozeMinutes > 0) {
            SnoozeShownItem(item, snoozeMinutes);
            Q_EMIT itemsChanged();
            return;
        }
        break;
    case ReminderAnswer::Closed:
        break;
    }
    RetireShownItem(item);
    Q_EMIT itemsChanged();
}

void ReminderEngine::RetireShownItem(const Item& item)
{
    const QString undeleted = tr("The reminder stays in the file and is not shown again while %1 runs.")
                                  .arg(QCoreApplication::applicationName());
    try {
        // A repeating item moves on to its next time after its answer; an imported series as
        // its calendar means it. One that another program removed or changed while it showed is
        // left to that program; its new version comes when due.
        if (!RetireItem(m_rsItems, item, m_platform.clock.Now(), SeriesStepsOf(m_platform.itemsPath)))
            m_shownItems.insert(ItemIdentity(item));
        m_lastDeleteError.clear();
    } catch (const StoreError& error) {
        // Shown is shown: an item that cannot be deleted must not come back at every check.
        m_shownItems.insert(ItemIdentity(item));
        ReportStoreError(m_platform.messageBox, m_screen.Owner(), error.WithConsequence(undeleted),
                         &m_lastDeleteError);
    }
}

void ReminderEngine::SnoozeShownItem(const Item& item, int minutes)
{
    const QString unsnoozed = tr("The reminder stays in the file and is not shown again while %1 runs.")
                                  .arg(QCoreApplication::applicationName());
    // A one-off copy `minutes` from now, and the item itself goes (or moves on) as after any
    // answer, together: a sync then writes the snooze on the item's event.
    const QDateTime now = m_platform.clock.Now();
    try {
        if (!::SnoozeItem(m_rsItems, item, now, SnoozeUntil(now, minutes), SeriesStepsOf(m_platform.itemsPath)))
            m_shownItems.insert(ItemIdentity(item));
        m_lastDeleteError.clear();
    } catch (const StoreError& error) {
        // Neither the copy nor the retire landed: the item stays, and must not come back at
        // every check.
        m_shownItems.insert(ItemIdentity(item));
        ReportStoreError(m_platform.messageBox, m_screen.Owner(), error.WithConsequence(unsnoozed),
                         &m_lastDeleteError);
    }
}

void ReminderEngine::WaitForPerson()
{
    if (!m_stopped && !m_unseen.empty() && !m_listed)
        m_backTimer.start();
}

void ReminderEngine::OnBackPoll()
{
    if (m_stopped || m_unseen.empty() || m_listed) {
        m_backTimer.stop();
        return;
    }
    // Back: some input came after the latest went away. Where the idle time is not known, the
    // list comes at once; it waits on the screen until answered.
    const std::optional<qint64> idleMs = m_platform.idle.IdleMs();
    const QDateTime now = m_platform.clock.Now();
    if (now < m_unseenSince)
        m_unseenSince = now; // the clock was set back: measured from here on
    const qint64 awayMs = m_unseenSince.msecsTo(now);
    if (idleMs && *idleMs >= awayMs)
        return;
    m_backTimer.stop();
    std::vector<Item> unseen;
    unseen.swap(m_unseen);
    ListMissed(std::move(unseen), /*whileAway*/ true);
}

void ReminderEngine::OfferMissedReminders()
{
    // Once the event loop runs, beside the calendar.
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
        MoveStaleRepeats(m_rsItems, m_programStart, SeriesStepsOf(m_platform.itemsPath));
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
    if (!missed.empty())
        ListMissed(std::move(missed), /*whileAway*/ false);
}

void ReminderEngine::ListMissed(std::vector<Item> missed, bool whileAway)
{
    if (m_stopped || m_listed)
        return;
    // A file with thousands of them lists the oldest; the others stay for the next start.
    const size_t total = missed.size();
    missed.resize(std::min(total, kMaxMissedListed));
    m_listed = std::move(missed);
    m_screen.ShowMissed(*m_listed, total, whileAway);
}

void ReminderEngine::OnMissedAnswered(bool dismissed)
{
    if (!m_listed)
        return;
    const std::vector<Item> listed = std::move(*m_listed);
    m_listed.reset();
    if (dismissed && !m_stopped) {
        try {
            RetireItems(m_rsItems, listed, m_platform.clock.Now(), SeriesStepsOf(m_platform.itemsPath));
            Q_EMIT itemsChanged();
        } catch (const StoreError& error) {
            ReportStoreError(m_platform.messageBox, m_screen.Owner(),
                             error.WithConsequence(tr(
                                 "The missed reminders stay in the file and are listed again at the next start.")));
        }
    }
    WaitForPerson(); // those that went unseen while the list was open
}
