#include "QtNotifyIcon.h"

namespace {
// Qt reports what the click meant; the window wants the mouse message.
quint32 MouseMessage(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        return WM_RBUTTONUP;
    case QSystemTrayIcon::DoubleClick:
        return WM_LBUTTONDBLCLK;
    case QSystemTrayIcon::MiddleClick:
        return WM_MBUTTONUP;
    default:
        return WM_LBUTTONUP; // a single click, which comes before a double one too
    }
}
} // namespace

QtNotifyIcon::~QtNotifyIcon() = default;

void QtNotifyIcon::Apply(Entry& entry, const NotifyIconData& data)
{
    if (data.uFlags & NIF_ICON)
        entry.icon->setIcon(data.hIcon);
    if (data.uFlags & NIF_TIP)
        entry.icon->setToolTip(data.szTip);
    if (data.uFlags & NIF_MESSAGE)
        entry.data = data;
}

bool QtNotifyIcon::ShellNotifyIcon(int operation, const NotifyIconData& data)
{
    const auto it = m_icons.find(data.uID);
    switch (operation) {
    case NIM_ADD: {
        // Added also while there is no notification area: Qt puts the icon there as soon as one
        // appears (at login the panel often starts after the program) and again whenever the
        // panel restarts.
        if (it != m_icons.end())
            return false;
        Entry& entry = m_icons[data.uID];
        entry.icon = std::make_unique<QSystemTrayIcon>();
        Apply(entry, data);
        const quint32 id = data.uID;
        QObject::connect(entry.icon.get(), &QSystemTrayIcon::activated,
                         [this, id](QSystemTrayIcon::ActivationReason reason) {
                             const auto found = m_icons.find(id);
                             if (found == m_icons.end())
                                 return;
                             const NotifyIconData& target = found->second.data;
                             if (target.hWnd && target.uCallbackMessage)
                                 target.hWnd->OnTrayCallback(target.uCallbackMessage, id,
                                                             MouseMessage(reason));
                         });
        entry.icon->show();
        return true;
    }
    case NIM_MODIFY:
        if (it == m_icons.end())
            return false;
        Apply(it->second, data);
        return true;
    case NIM_DELETE:
        if (it == m_icons.end())
            return false;
        it->second.icon->hide();
        m_icons.erase(it);
        return true;
    default:
        return false;
    }
}
