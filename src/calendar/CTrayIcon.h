#pragma once

#include "platform/NotifyIcon.h"

#include <functional>

class QAction;
class QMenu;

// A window that takes the tray icon's clicks and the commands of its menu.
class TrayWindow {
public:
    virtual void OnTrayNotify(QSystemTrayIcon::ActivationReason reason) = 0;
    virtual void SendCommand(int id) = 0;
    // Comes to the front, so that a menu it owns closes when the user clicks elsewhere.
    virtual void SetForegroundWindow() = 0;

protected:
    ~TrayWindow() = default;
};

// The program's icon in the notification area: a right click opens its menu at the
// pointer, a double click runs the menu's first command.
class CTrayIcon {
public:
    static constexpr int kMaxTipBytes = 63;

    // What the icon shows and where its clicks go.
    struct NotifyData {
        QIcon icon; // null: no icon in the notification area
        QString tip; // at most kMaxTipBytes UTF-8 bytes
        TrayWindow* target = nullptr;
    };

    // `id` names the menu and the first tip.
    CTrayIcon(int id, NotifyIcon& notifyIcon);
    ~CTrayIcon(); // removes the icon
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    // Where the icon's clicks go, from now on.
    void SetNotifyTarget(TrayWindow* window) { m_notifyData.target = window; }
    // Shows icon `id` with tip string `id`; 0 removes the icon.
    void ShowResourceIcon(int id);
    // A tip that says something is wrong (a failing calendar sync) in place of the icon's own;
    // empty gives the icon's own back.
    void SetStatusTip(const QString& tip);
    // Shows or changes the icon, or (with a null icon) removes it.
    void ShowIcon(const QIcon& icon);
    // The reaction to one click on the icon: true when it acted.
    bool HandleTrayMessage(QSystemTrayIcon::ActivationReason reason);

    bool Shown() const { return !m_notifyData.icon.isNull(); }
    const NotifyData& Data() const { return m_notifyData; }

    // How a popup menu runs (QMenu::exec); tests replace it. Returns the chosen action, or null.
    using MenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;
    void SetMenuRunner(MenuRunner runner) { m_runMenu = std::move(runner); }

private:
    void SetTip(const QString& tip);

    const int m_id;
    int m_iconId = 0;     // the icon shown, whose tip is the icon's own
    QString m_statusTip;
    NotifyData m_notifyData;
    NotifyIcon& m_notifyIcon;
    MenuRunner m_runMenu;
};
