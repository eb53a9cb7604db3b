#pragma once

#include "platform/Notifications.h"

#include <QHash>
#include <QObject>
#include <QString>

// org.freedesktop.Notifications on the session bus. Only the server's own signals are taken,
// and only for notifications this program showed.
class DBusNotifications final : public QObject, public Notifications {
    Q_OBJECT

public:
    // On the session bus, or on the connection of that name (a test's private bus).
    explicit DBusNotifications(QString connectionName = {});
    ~DBusNotifications() override;

    bool Available() const override;
    void Show(const QString& summary, const QString& body, const QList<Action>& actions, Ended ended) override;
    void CloseAll() override;

private Q_SLOTS:
    void OnActionInvoked(uint id, const QString& actionKey);
    void OnNotificationClosed(uint id, uint reason);

private:
    void Connect();
    void Finish(uint id, End end, const QString& actionKey);
    void Close(uint id);

    QString m_connectionName;
    bool m_connected = false;
    QHash<uint, Ended> m_shown;
};
