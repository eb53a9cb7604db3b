#include "CTrayIcon.h"

#include "core/TrayPlan.h"

#include "ui/Resources.h"
#include "core/Utf8Text.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {
int RunMenu(QMenu& menu, const QPoint& at)
{
    const QAction* chosen = menu.exec(at); // its top left corner at the pointer
    return chosen ? chosen->data().toInt() : 0;
}
} // namespace

CTrayIcon::CTrayIcon(unsigned id, NotifyIcon& notifyIcon)
    : m_notifyIcon(notifyIcon), m_runMenu(RunMenu)
{
    m_notifyData.uID = id;
    SetTip(ResourceString(static_cast<int>(id)));
}

CTrayIcon::~CTrayIcon()
{
    ShowResourceIcon(0);
}

void CTrayIcon::SetTip(const QString& tip)
{
    m_notifyData.szTip = Utf8Prefix(tip, kMaxTipBytes);
}

void CTrayIcon::SetNotifyTarget(TrayWindow* window, unsigned message)
{
    m_notifyData.hWnd = window;
    m_notifyData.uCallbackMessage = message;
}

bool CTrayIcon::ShowResourceIcon(unsigned id)
{
    if (id == 0)
        return ShowIcon(QIcon());
    SetTip(ResourceString(static_cast<int>(id)));
    return ShowIcon(ResourceIcon(static_cast<int>(id)));
}

bool CTrayIcon::ShowIcon(const QIcon& icon)
{
    m_notifyData.uFlags = 0;
    const TrayPlan plan = PlanShowIcon(Shown(), !icon.isNull(), !m_notifyData.szTip.isEmpty(),
                                       m_notifyData.uCallbackMessage != 0 && m_notifyData.hWnd);
    if (!plan.call)
        return true;
    if (!icon.isNull())
        m_notifyData.hIcon = icon;
    m_notifyData.uFlags = plan.flags;
    const bool ok = m_notifyIcon.ShellNotifyIcon(plan.operation, m_notifyData);
    if (plan.operation == NIM_DELETE || !ok)
        m_notifyData.hIcon = QIcon();
    return ok;
}

long CTrayIcon::HandleTrayMessage(quint32 wParam, quint32 lParam)
{
    if (wParam != m_notifyData.uID || (lParam != WM_RBUTTONUP && lParam != WM_LBUTTONDBLCLK))
        return 0;
    // Loaded afresh for every notification.
    const std::optional<MenuResource> menu = LoadMenuResource(static_cast<int>(m_notifyData.uID));
    if (!menu || menu->popups.isEmpty() || menu->popups.first().isEmpty())
        return 0;
    const QList<MenuEntry>& popup = menu->popups.first();
    TrayWindow* window = m_notifyData.hWnd;

    if (lParam == WM_RBUTTONUP) {
        QMenu qmenu;
        for (const MenuEntry& entry : popup) {
            if (entry.separator) {
                qmenu.addSeparator();
                continue;
            }
            QAction* action = qmenu.addAction(entry.text);
            action->setData(entry.id);
        }
        qmenu.setDefaultAction(qmenu.actions().constFirst()); // shown in bold
        const QPoint at = QCursor::pos();
        if (window)
            window->SetForegroundWindow();
        const int chosen = m_runMenu(qmenu, at);
        if (chosen && window)
            window->SendCommand(chosen);
    } else if (window) {
        window->SendCommand(popup.first().id); // at once, as if chosen from the menu
    }
    return 1;
}
