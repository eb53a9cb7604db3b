/*
 * Shows desktop notifications through the session bus and reports how each one ended. Show
 * subscribes to the server's signals, sends the request without waiting, and files the caller's
 * callback in m_shown under the id the server replies with. Both signal handlers look that id up
 * through Finish, which removes the entry as it reports, so a second signal for the same id finds
 * nothing.
 */
#include "DBusNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr uint kReasonExpired = 1;
constexpr int kServerDefaultTimeout = -1;


QDBusConnection Bus(const QString& connectionName)
{
    return connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName);
}
} // namespace

DBusNotifications::DBusNotifications(QString connectionName) : m_connectionName(std::move(connectionName)) {}

DBusNotifications::~DBusNotifications() = default;

bool DBusNotifications::Available() const
{
    const QDBusConnection connection = Bus(m_connectionName);
    QDBusConnectionInterface* bus = connection.isConnected() ? connection.interface() : nullptr;
    if (!bus)
        return false;
    if (bus->isServiceRegistered(kService))
        return true;
    // A server that is not running still counts when the bus can start it on the first call.
    const QDBusReply<QStringList> activatable = bus->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kService);
}

void DBusNotifications::Connect()
{
    // The flag stays false when either subscription fails, so the next Show tries again.
    if (m_connected)
        return;
    // Bound to the service name: the bus passes on only what the name's owner sends.
    QDBusConnection bus = Bus(m_connectionName);
    m_connected = bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                                SLOT(OnActionInvoked(uint, QString)))
        && bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                         SLOT(OnNotificationClosed(uint, uint)));
}

void DBusNotifications::Show(const QString& summary, const QString& body, const QList<Action>& actions,
                             Ended ended)
{
    Connect();
    QStringList actionList;
    // Keys and labels alternate in one flat list: actions (a, Open) and (b, Later) become a, Open,
    // b, Later.
    for (const Action& action : actions)
        actionList << action.key << action.label;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The 0 means that no earlier notification is replaced; it must be a uint to match the
    // method's signature.
    call << QCoreApplication::applicationName() << uint(0) << QString() << summary << body << actionList
         << QVariantMap() << kServerDefaultTimeout;
    // As a child of this object the watcher dies with it, so a late reply cannot reach a destroyed
    // object.
    auto* watcher = new QDBusPendingCallWatcher(Bus(m_connectionName).asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, ended = std::move(ended)](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusPendingReply<uint> reply = *done;
                if (reply.isError()) {
                    ended(End::Failed, {});
                    return;
                }
                m_shown.insert(reply.value(), ended);
            });
}

void DBusNotifications::CloseAll()
{
    const QList<uint> ids = m_shown.keys();
    // Emptied before the close calls, so the closed signals they cause find no callback to run.
    m_shown.clear();
    for (const uint id : ids)
        Close(id);
}

void DBusNotifications::Finish(uint id, End end, const QString& actionKey)
{
    const auto it = m_shown.find(id);
    if (it == m_shown.end())
        return; // another program's, or answered already
    // Taken out before the call, so the callback may itself call Show or CloseAll, which change
    // m_shown.
    const Ended ended = std::move(*it);
    m_shown.erase(it);
    ended(end, actionKey);
}

void DBusNotifications::OnActionInvoked(uint id, const QString& actionKey)
{
    // Without this check, Close below would also run for ids not held here.
    if (!m_shown.contains(id))
        return;
    Finish(id, End::Action, actionKey);
    Close(id); // some servers leave a notification up after its action
}

void DBusNotifications::Close(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    Bus(m_connectionName).send(call);
}

void DBusNotifications::OnNotificationClosed(uint id, uint reason)
{
    // Closed by the person, by a call, or for no reason given: all count as seen.
    Finish(id, reason == kReasonExpired ? End::Expired : End::Dismissed, {});
}
