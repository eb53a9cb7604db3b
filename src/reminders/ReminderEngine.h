#pragma once

#include "core/AlarmCheck.h"
#include "store/CAddRst.h"
#include "store/Item.h"
#include "store/StoreError.h"

#include "platform/Platform.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

class ReminderPresenter;

// The reminders' clock: every 20 seconds it checks for the automatic shut-down and for the
// items due since the previous check (across midnight too), has each shown in a popup with
// its sound and retires it once the popup has closed; a snoozed one comes again as a copy.
// At start it offers the reminders missed while the program was not running. It knows no
// window: what it shows goes through the presenter, and a new day is announced by dayChanged.
class ReminderEngine : public QObject {
    Q_OBJECT

public:
    static constexpr int kCheckIntervalMs = 20000;

    // `programStart` is the first "previous check" (now, when not given).
    ReminderEngine(Platform platform, ReminderPresenter& presenter, QDateTime programStart = {});

    // The first period begins; each check starts the next one when it ends.
    void Start();
    // The check. Runs when a period ends; tests call it directly.
    void OnTimer();
    bool CheckTimerActive() const { return m_checkTimer.isActive(); }

    // Lists, once the event loop runs, the reminders whose minute passed in the 31 days
    // before the program's start; "Dismiss" retires them as if shown, "Keep" leaves them.
    void OfferMissedReminders();

    // The program is ending: no check starts, and the items not yet shown stay for the next
    // run.
    void Stop();

Q_SIGNALS:
    // The first check on a new day (after midnight, or a clock moved).
    void dayChanged(const QDate& today);
    // Shown reminders were retired or snoozed, or missed ones dismissed: the item file changed.
    void itemsChanged();

private:
    void ShowDueItems(const QDateTime& now);
    // The items of the span's day that are due in it and not yet shown this run.
    std::vector<Item> ReadDueItems(const DueSpan& span);
    // After its popup: a shown item leaves the store (a failure is kept in `undeletable`).
    void RetireShownItem(const Item& item, std::optional<StoreError>& undeletable);
    // Adds a copy of the item `minutes` from now, for "Snooze".
    void SnoozeItem(const Item& item, int minutes);
    // The reminders whose minute passed before the program started, and the list of them.
    std::vector<Item> ReadMissedItems();
    void ShowMissedReminders();

    Platform m_platform;
    ReminderPresenter& m_presenter;
    QTimer m_checkTimer;
    CAddRst m_rsItems;          // the checks' connection, kept open between them
    QDateTime m_programStart;
    QDateTime m_previousCheck;  // the clock reading of the last check that went through
    QDate m_today;              // the day of the last check
    QString m_lastCheckError;   // reported once until a check goes through again
    QString m_lastDeleteError;  // reported once until a delete goes through again
    QSet<QStringList> m_shownItems; // shown, but still in the file: not shown again this run
    bool m_stopped = false;
};
