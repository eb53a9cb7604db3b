#pragma once

#include "core/AlarmCheck.h"
#include "store/CAddRst.h"
#include "store/Item.h"
#include "store/StoreError.h"

#include "platform/Platform.h"
#include "ReminderPresenter.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

// The reminders' clock: every 20 seconds it checks for the automatic shut-down and for the
// items due since the previous check (across midnight too), hands all of them to the
// presenter at once with a sound, and retires each once its person has answered; a snoozed
// one comes again as a copy, and one that went away unseen is listed when the person is back.
// At start it offers the reminders missed while the program was not running. Nothing it
// calls waits for a window: the answers come as the presenter's signals. A new day is
// announced by dayChanged.
class ReminderEngine : public QObject {
    Q_OBJECT

public:
    static constexpr int kCheckIntervalMs = 20000;
    // How often, while reminders wait unseen, the engine looks whether the person is back.
    static constexpr int kBackPollMs = 2000;

    // `programStart` is the first "previous check" (now, when not given).
    ReminderEngine(Platform platform, ReminderScreen& screen, QDateTime programStart = {});

    // Reminders go to `notifications` (or nowhere else, when null) while the setting asks for
    // it and a notification server answers; else, and for anything they cannot show, to the
    // screen.
    void SetNotificationPresenter(ReminderPresenter* notifications);

    // The first period begins; each check starts the next one when it ends.
    void Start();
    // The check. Runs when a period ends; tests call it directly.
    void OnTimer();
    bool CheckTimerActive() const { return m_checkTimer.isActive(); }
    // Looks whether the person is back for the reminders that went away unseen. Runs on its
    // own timer while some wait; tests call it directly.
    void OnBackPoll();
    bool BackPollActive() const { return m_backTimer.isActive(); }

    // Lists, once the event loop runs, the reminders whose minute passed in the 31 days
    // before the program's start; "Dismiss" retires them as if shown, "Keep" leaves them.
    void OfferMissedReminders();

    // The program is ending: no check starts, and the reminders still showing stay in the
    // file for the next run.
    void Stop();

Q_SIGNALS:
    // The first check on a new day (after midnight, or a clock moved).
    void dayChanged(const QDate& today);
    // Shown reminders were retired or snoozed, or missed ones dismissed: the item file changed.
    void itemsChanged();

private:
    // What one check reads from the profile, in one read.
    struct CheckSettings {
        QString offTime;
        int isForceOff = 0;
        bool useNotifications = false;
    };
    CheckSettings ReadCheckSettings() const;
    void CheckShutDown(const QDateTime& now, const CheckSettings& settings);
    void ShowDueItems(const QDateTime& now, bool useNotifications);
    // The items of the span's day that are due in it, not showing and not yet shown this run.
    std::vector<Item> ReadDueItems(const DueSpan& span);
    void Present(const Item& item, const QDate& today, bool useNotifications);
    void OnReminderAnswered(int id, ReminderAnswer answer, int snoozeMinutes);
    void OnReminderUndelivered(int id);
    void OnShutDownAnswered(bool powerOffNow);
    void OnMissedAnswered(bool dismissed);
    // After its answer a seen item leaves the store (or moves on); a failure is told once.
    void RetireShownItem(const Item& item);
    // "Snooze": a copy of the item `minutes` from now, the item retired as after any answer.
    void SnoozeShownItem(const Item& item, int minutes);
    // The reminders whose minute passed before the program started, and the list of them.
    std::vector<Item> ReadMissedItems();
    void ShowMissedReminders();
    void ListMissed(std::vector<Item> missed, bool whileAway);
    void WaitForPerson();

    struct Showing {
        Item item;
        QString text;
    };

    Platform m_platform;
    ReminderScreen& m_screen;
    ReminderPresenter* m_notifications = nullptr;
    QTimer m_checkTimer;
    QTimer m_backTimer;
    CAddRst m_rsItems;          // the checks' connection, kept open between them
    QDateTime m_programStart;
    QDateTime m_previousCheck;  // the clock reading of the last check that went through
    QDate m_today;              // the day of the last check
    QString m_lastCheckError;   // reported once until a check goes through again
    QString m_lastDeleteError;  // reported once until a delete goes through again
    QSet<QStringList> m_shownItems; // shown, but still in the file: not shown again this run
    QMap<int, Showing> m_showing;   // handed to a presenter, not yet answered
    int m_lastId = 0;
    std::optional<QDateTime> m_countdownMinute; // the Off Time minute whose countdown came
    std::vector<Item> m_unseen;     // went away unseen, waiting for the person to be back
    QDateTime m_unseenSince;        // when the latest of them went away
    std::optional<std::vector<Item>> m_listed; // in the open list of missed reminders
    bool m_stopped = false;
};
