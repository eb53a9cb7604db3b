/*
 * Shows reminders through Notifications and turns the way each one ends into a presenter signal
 * with the reminder's id. The callback holds that id and a guarded pointer, so an end that arrives
 * after this object is gone is dropped.
 */
#include "NotificationPresenter.h"

#include "platform/Notifications.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// These keys come back as the callback's `action`, so they stay untranslated, unlike the button
// texts.
const QString kSnooze = QStringLiteral("snooze");
const QString kDismiss = QStringLiteral("dismiss");
} // namespace

bool NotificationPresenter::Available() const
{
    return m_notifications.Available();
}

void NotificationPresenter::ShowReminder(int id, const QString& text, const QString& title)
{
    const QList<Notifications::Action> actions{{kSnooze, tr("Snooze")}, {kDismiss, tr("Dismiss")}};
    QPointer<NotificationPresenter> self(this);
    // The event's title is the notification's summary where there is one.
    m_notifications.Show(title.isEmpty() ? QCoreApplication::applicationName() : title, text, actions,
                         [self, id](Notifications::End end, const QString& action) {
                             if (!self)
                                 return;
                             switch (end) {
                             case Notifications::End::Failed:
                                 // No answer is sent for this end: the engine shows the same id in
                                 // a popup instead, and the answer comes from there.
                                 Q_EMIT self->reminderUndelivered(id);
                                 break;
                             case Notifications::End::Expired:
                                 Q_EMIT self->reminderAnswered(id, ReminderAnswer::Unseen, 0);
                                 break;
                             case Notifications::End::Action:
                                 if (action == kSnooze) {
                                     Q_EMIT self->reminderAnswered(id, ReminderAnswer::Snoozed, kSnoozeMinutes);
                                     break;
                                 }
                                 // An action other than Snooze counts as closed, just as a
                                 // dismissed notification does.
                                 [[fallthrough]];
                             case Notifications::End::Dismissed:
                                 Q_EMIT self->reminderAnswered(id, ReminderAnswer::Closed, 0);
                                 break;
                             }
                         });
}

void NotificationPresenter::CloseAll()
{
    m_notifications.CloseAll();
}
