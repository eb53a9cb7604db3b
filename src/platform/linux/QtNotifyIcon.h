#pragma once

#include "platform/NotifyIcon.h"

#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

// The notification area through QSystemTrayIcon (XEmbed or StatusNotifierItem).
class QtNotifyIcon final : public NotifyIcon {
public:
    ~QtNotifyIcon() override;
    void Show(const QIcon& icon, const QString& tip, Activated activated) override;
    void Hide() override;
    bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

    // The icon while one is shown, else null.
    QSystemTrayIcon* TrayIcon() const { return m_icon.get(); }

private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);
    bool TakeRightDoubleClick(QObject* target, QEvent* event);

    std::unique_ptr<QSystemTrayIcon> m_icon;
    Activated m_activated;
    std::unique_ptr<QObject> m_rightDoubleClicks;
};
