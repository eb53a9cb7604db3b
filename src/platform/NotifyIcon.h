#pragma once

#include <QIcon>
#include <QString>

// Mouse messages as the notification area reports them.
enum TrayMouse : quint32 {
    WM_LBUTTONUP = 0x202,
    WM_LBUTTONDBLCLK = 0x203,
    WM_RBUTTONUP = 0x205,
    WM_MBUTTONUP = 0x208,
};
inline constexpr quint32 WM_USER = 0x400;

// A window that takes the notification area's callbacks and the commands of its menu.
class TrayWindow {
public:
    // A callback `message` with the icon's number and the mouse message.
    virtual long OnTrayCallback(quint32 message, quint32 wParam, quint32 lParam) = 0;
    virtual void SendCommand(int id) = 0;
    // Comes to the front, so that a menu it owns closes when the user clicks elsewhere.
    virtual void SetForegroundWindow() = 0;

protected:
    ~TrayWindow() = default;
};

// Which fields of the record a call uses.
enum NotifyIconFlags : quint32 { NIF_MESSAGE = 1, NIF_ICON = 2, NIF_TIP = 4 };
enum NotifyIconOperation : int { NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2 };

// The notification-area record.
struct NotifyIconData {
    quint32 cbSize = 88;
    TrayWindow* hWnd = nullptr;
    quint32 uID = 0;
    quint32 uFlags = 0;
    quint32 uCallbackMessage = 0;
    QIcon hIcon;   // null: no icon in the notification area
    QString szTip; // at most 63 UTF-8 bytes
};

// The notification area ("tray").
class NotifyIcon {
public:
    virtual ~NotifyIcon() = default;
    // Adds, changes or removes the icon `data.uID`; false when that can't be done (an icon
    // added twice, or one not there). An added icon shows in the notification area whenever
    // there is one: it appears with a panel that starts later and comes back when it restarts.
    virtual bool ShellNotifyIcon(int operation, const NotifyIconData& data) = 0;
    // Whether there is a notification area now (it may come and go while the program runs).
    virtual bool Available() const = 0;
};
