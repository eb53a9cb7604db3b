#include "LogindPower.h"

#include "PlatformLog.h"

#include <QDBusConnection>
#include <QDBusMessage>

void LogindPower::PowerOff()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << false; // not interactive: no authentication dialog
    // Sent without waiting for the reply, which is not looked at.
    const bool sent = QDBusConnection::systemBus().send(call);
    qCDebug(lcPlatform) << "power: PowerOff asked of logind," << (sent ? "sent" : "not sent (no system bus)");
}
