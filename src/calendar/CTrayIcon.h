#pragma once

#include "platform/NotifyIcon.h"

#include <functional>

class QMenu;

// The program's icon in the notification area: a right click opens its menu at the
// pointer, a double click runs the menu's first command.
class CTrayIcon {
public:
    static constexpr int kMaxTipBytes = 63;

    CTrayIcon(unsigned id, NotifyIcon& notifyIcon);
    ~CTrayIcon(); // removes the icon
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    // Where notifications go; takes effect at the next ShowIcon.
    void SetNotifyTarget(TrayWindow* window, unsigned message);
    // Shows icon `id` with tip string `id`; 0 removes the icon.
    bool ShowResourceIcon(unsigned id);
    // Adds, changes or (with a null icon) removes the icon.
    bool ShowIcon(const QIcon& icon);
    // The reaction to one notification: 1 when it acted, else 0.
    virtual long HandleTrayMessage(quint32 wParam, quint32 lParam);

    bool Shown() const { return !m_notifyData.hIcon.isNull(); }
    const NotifyIconData& Data() const { return m_notifyData; }

    // How a popup menu runs; tests replace it. Returns the chosen command, or 0.
    using MenuRunner = std::function<int(QMenu&, const QPoint&)>;
    void SetMenuRunner(MenuRunner runner) { m_runMenu = std::move(runner); }

private:
    void SetTip(const QString& tip);

    NotifyIconData m_notifyData;
    NotifyIcon& m_notifyIcon;
    MenuRunner m_runMenu;
};
