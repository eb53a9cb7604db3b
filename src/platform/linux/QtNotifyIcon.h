#pragma once

#include "platform/NotifyIcon.h"

#include <QObject>
#include <QSystemTrayIcon>

#include <map>
#include <memory>

// The notification area through QSystemTrayIcon (XEmbed or StatusNotifierItem).
class QtNotifyIcon final : public NotifyIcon {
public:
    ~QtNotifyIcon() override;
    bool ShellNotifyIcon(int operation, const NotifyIconData& data) override;
    bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

private:
    struct Entry {
        std::unique_ptr<QSystemTrayIcon> icon;
        NotifyIconData data;
    };
    void Apply(Entry& entry, const NotifyIconData& data);
    void Activated(quint32 id, QSystemTrayIcon::ActivationReason reason);
    bool TakeRightDoubleClick(QObject* target, QEvent* event);

    std::map<quint32, Entry> m_icons;
    std::unique_ptr<QObject> m_rightDoubleClicks;
};
