#pragma once

#include <QIcon>
#include <QString>
#include <QSystemTrayIcon>

#include <functional>

// The program's icon in the notification area ("tray").
class NotifyIcon {
public:
    // Told how the icon was clicked: Context (right button), DoubleClick, Trigger (a single
    // click, which also comes before a double one) or MiddleClick.
    using Activated = std::function<void(QSystemTrayIcon::ActivationReason)>;

    virtual ~NotifyIcon() = default;
    // Shows the icon with `tip`, or changes the one shown in place; its clicks go to
    // `activated` until it is hidden. A shown icon is in the notification area whenever there
    // is one: it appears with a panel that starts later and comes back when the panel restarts.
    virtual void Show(const QIcon& icon, const QString& tip, Activated activated) = 0;
    // Takes the icon away; nothing when none is shown.
    virtual void Hide() = 0;
    // Whether there is a notification area now (it may come and go while the program runs).
    virtual bool Available() const = 0;
};
