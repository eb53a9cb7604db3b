#pragma once

#include "ReminderPresenter.h"

class Notifications;

// Reminders as desktop notifications with "Snooze" and "Dismiss". Snooze brings the
// reminder back after the popup's first Snooze choice; one that expired untouched counts as
// unseen; one the server refused is handed back to the engine.
class NotificationPresenter final : public ReminderPresenter {
    Q_OBJECT

public:
    static constexpr int kSnoozeMinutes = 5;

    explicit NotificationPresenter(Notifications& notifications) : m_notifications(notifications) {}

    bool Available() const override;
    void ShowReminder(int id, const QString& text, const QString& title = QString()) override;
    void CloseAll() override;

private:
    Notifications& m_notifications;
};
