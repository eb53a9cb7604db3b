/*
 * Opens reminder popups, the shut-down countdown and the missed list as windows that delete
 * themselves on close, and passes each result on as a signal. Popups are kept by the engine's id
 * together with their place in the stack, and the guarded pointers turn null once a window is
 * gone. CloseAll, which the destructor also runs, cuts the connections first so that no answers
 * come from it.
 */
#include "ReminderDialogs.h"

#include "CMissedDlg.h"
#include "CRemindDlg.h"

#include "settings/CShutDownDlg.h"

#include <algorithm>

ReminderDialogs::ReminderDialogs(DesktopWindow& desktopWindow, Power& power, QWidget* owner)
    : m_desktopWindow(desktopWindow), m_power(power), m_owner(owner)
{
}

ReminderDialogs::~ReminderDialogs()
{
    CloseAll();
}

int ReminderDialogs::FreeSlot() const
{
    // With places 0 and 2 taken this returns 1. The loop ends because the open popups take only
    // finitely many places.
    for (int slot = 0;; ++slot) {
        const bool taken = std::any_of(m_popups.begin(), m_popups.end(),
                                       [slot](const Popup& popup) { return popup.dialog && popup.slot == slot; });
        if (!taken)
            return slot;
    }
}

void ReminderDialogs::ShowReminder(int id, const QString& text, const QString& title)
{
    auto* popup = new CRemindDlg(m_desktopWindow);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->EnableSnooze();
    popup->m_strTitle = title;
    popup->m_strMessage = text;
    const int slot = FreeSlot();
    popup->SetSlot(slot);
    m_popups.insert(id, {popup, slot});
    connect(popup, &QDialog::finished, this, [this, id, popup] {
        // Removed before the signal, so a popup opened in response can take this place again. The
        // dialog can still be read below, as WA_DeleteOnClose deletes it through the event loop
        // and not at once.
        m_popups.remove(id);
        Q_EMIT reminderAnswered(id, popup->Answer(), popup->m_nSnoozeMinutes);
    });
    popup->show();
}

void ReminderDialogs::ShowShutDown()
{
    // A countdown that is still open is brought to the front, so there is one at most.
    if (m_countdown) {
        m_countdown->raise();
        return;
    }
    m_countdown = new CShutDownDlg(m_power);
    m_countdown->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_countdown, &QDialog::finished, this,
            [this](int result) { Q_EMIT shutDownAnswered(result == QDialog::Accepted); });
    m_countdown->show();
}

void ReminderDialogs::ShowMissed(const std::vector<Item>& listed, size_t total, bool whileAway)
{
    delete m_missed; // one list at a time; the engine asks for the next once one is answered
    m_missed = new CMissedDlg(listed, total, whileAway);
    m_missed->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_missed, &QDialog::finished, this,
            [this](int result) { Q_EMIT missedAnswered(result == CMissedDlg::kDismiss); });
    m_missed->show();
}

QList<CRemindDlg*> ReminderDialogs::Popups() const
{
    QList<CRemindDlg*> open;
    for (const Popup& popup : m_popups)
        if (popup.dialog)
            open << popup.dialog;
    return open;
}

CShutDownDlg* ReminderDialogs::Countdown() const
{
    return m_countdown;
}

CMissedDlg* ReminderDialogs::MissedList() const
{
    return m_missed;
}

void ReminderDialogs::CloseAll()
{
    // Gone without an answer: nobody chose anything.
    QList<QPointer<QDialog>> open{m_countdown.data(), m_missed.data()};
    for (const Popup& popup : std::as_const(m_popups))
        open << popup.dialog.data();
    // Emptied only after `open` has taken its own guarded pointers, which the loop below works
    // from.
    m_popups.clear();
    for (const QPointer<QDialog>& dialog : open) {
        // Null stands for a window that was not open or has gone in the meantime.
        if (!dialog)
            continue;
        // Cuts the lambdas tied to this object, so that nothing the dialog emits while it is
        // deleted counts as an answer.
        dialog->disconnect(this);
        delete dialog.data();
    }
}
