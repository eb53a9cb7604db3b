/*
 * Shows an icon with a tip in the notification area and turns clicks on it into menu commands for
 * a target window. The current icon and tip are kept in m_notifyData, so a new tip is put up by
 * showing the same icon again. A click reaches the target's OnTrayNotify first; HandleTrayMessage
 * then does the work when it is called with the reason.
 */
#include "CTrayIcon.h"

#include "core/Utf8Text.h"
#include "ui/Resources.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

CTrayIcon::CTrayIcon(int id, NotifyIcon& notifyIcon)
    : m_id(id),
      m_notifyIcon(notifyIcon),
      m_runMenu([](QMenu& menu, const QPoint& at) { return menu.exec(at); }) // its top left at the pointer
{
    SetTip(ResourceString(id));
}

CTrayIcon::~CTrayIcon()
{
    ShowResourceIcon(0);
}

void CTrayIcon::SetTip(const QString& tip)
{
    m_notifyData.tip = Utf8Prefix(tip, kMaxTipBytes);
}

void CTrayIcon::ShowResourceIcon(int id)
{
    if (id == 0) {
        ShowIcon(QIcon());
        return;
    }
    m_iconId = id;
    // The tip is set before ShowIcon, which passes on whatever m_notifyData holds. A status set
    // while no icon was shown takes effect here.
    SetTip(m_statusTip.isEmpty() ? ResourceString(id) : m_statusTip);
    ShowIcon(ResourceIcon(id));
}

void CTrayIcon::SetStatusTip(const QString& tip)
{
    m_statusTip = tip;
    // An empty status brings back the text of the icon last asked for, or of m_id if there was
    // none.
    SetTip(tip.isEmpty() ? ResourceString(m_iconId ? m_iconId : m_id) : tip);
    if (Shown())
        ShowIcon(m_notifyData.icon);
}

void CTrayIcon::ShowIcon(const QIcon& icon)
{
    if (icon.isNull()) {
        if (Shown())
            m_notifyIcon.Hide();
        m_notifyData.icon = QIcon();
        return;
    }
    m_notifyData.icon = icon;
    // The icon is hidden before this tray icon goes, so `this` outlives the handler.
    m_notifyIcon.Show(icon, m_notifyData.tip, [this](QSystemTrayIcon::ActivationReason reason) {
        // The target is read at each click, so it may be set or changed after the icon is shown.
        if (m_notifyData.target)
            m_notifyData.target->OnTrayNotify(reason);
    });
}

bool CTrayIcon::HandleTrayMessage(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Context && reason != QSystemTrayIcon::DoubleClick)
        return false;
    // Loaded afresh for every click.
    const std::optional<MenuResource> menu = LoadMenuResource(m_id);
    if (!menu || menu->popups.isEmpty() || menu->popups.first().isEmpty())
        return false;
    const QList<MenuEntry>& popup = menu->popups.first();
    TrayWindow* window = m_notifyData.target;

    if (reason == QSystemTrayIcon::Context) {
        QMenu qmenu;
        for (const MenuEntry& entry : popup) {
            if (entry.separator) {
                qmenu.addSeparator();
                continue;
            }
            QAction* action = qmenu.addAction(entry.text);
            action->setData(entry.id);
        }
        // The popup was checked not to be empty, so there is a first action.
        qmenu.setDefaultAction(qmenu.actions().constFirst()); // shown in bold
        const QPoint at = QCursor::pos();
        if (window)
            window->SetForegroundWindow();
        const QAction* chosen = m_runMenu(qmenu, at);
        // A menu closed without a choice gives 0, and 0 sends no command.
        const int command = chosen ? chosen->data().toInt() : 0;
        if (command && window)
            window->SendCommand(command);
    } else if (window) {
        window->SendCommand(popup.first().id); // at once, as if chosen from the menu
    }
    return true;
}
