#include "ReminderDialogs.h"

#include "CMissedDlg.h"
#include "CRemindDlg.h"

#include "settings/CShutDownDlg.h"

bool ReminderDialogs::ConfirmShutDown()
{
    CShutDownDlg countdown(m_power);
    return countdown.exec() == QDialog::Accepted;
}

int ReminderDialogs::ShowReminder(const Item& item, const QString& text)
{
    CRemindDlg popup(m_desktopWindow);
    popup.EnableSnooze();
    popup.m_strTitle = ReminderHeading(item);
    popup.m_strMessage = text;
    popup.exec();
    return popup.m_nSnoozeMinutes;
}

bool ReminderDialogs::DismissMissed(const std::vector<Item>& listed, size_t total)
{
    CMissedDlg dlg(listed, total);
    return dlg.exec() == CMissedDlg::kDismiss;
}
