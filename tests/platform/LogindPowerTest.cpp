// PowerOff against a fake logind on a private bus that the test starts; the real system bus
// is never touched.
#include "platform/linux/LogindPower.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace {
// The class info sets the D-Bus interface name under which the slot is exported; a caller that
// names another interface would not reach it.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // One entry per call received, holding its interactive argument.
    QList<bool> calls;

public Q_SLOTS:
    void PowerOff(bool interactive) { calls << interactive; }
};
} // namespace

TEST(LogindPower, AsksLogindToPowerOffWithoutInteraction)
{
    QProcess daemon;
    // With --nofork the daemon stays this QProcess's own child, so terminate() reaches it; its
    // address comes on standard output.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon is needed for this test";
    ASSERT_TRUE(daemon.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8()); // read at the first use of the system bus

    {
        // The inner scope ends this connection object and the fake before the named connection is
        // dropped below.
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-logind"));
        ASSERT_TRUE(bus.isConnected());
        FakeLogind logind;
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                       QDBusConnection::ExportAllSlots));

        LogindPower power;
        QElapsedTimer returned;
        returned.start();
        power.PowerOff();
        EXPECT_LT(returned.elapsed(), 1000); // sent, not awaited

        // The fake lives on this thread, so the call arrives only while qWait turns the event
        // loop; 500 rounds of 10 ms allow about five seconds.
        for (int i = 0; i < 500 && logind.calls.isEmpty(); ++i)
            QTest::qWait(10);
        // Equality with a one-element list also rules out a second call.
        EXPECT_EQ(logind.calls, QList<bool>{false});
        bus.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    daemon.terminate();
    daemon.waitForFinished(5000);
}

#include "LogindPowerTest.moc"
