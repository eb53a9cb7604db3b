// DBusNotifications against a fake notification server on a private bus that the test starts;
// the desktop's own session bus is never touched.
#include "platform/linux/DBusNotifications.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

namespace {
// One string does two jobs: it is the bus name that StartServer claims and the interface name that
// Emit puts on its signals.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// The class info sets the interface name under which the exported slots appear on the bus. Without
// it Qt would derive a name from the class, and calls made on the notification interface would not
// reach them.
class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString app;
        QString summary;
        QString body;
        QStringList actions;
    };
    // Kept in order of arrival, so entry i belongs to the notification with the id 101 + i.
    QList<Call> calls;
    QList<uint> closed;
    bool refuse = false;

public Q_SLOTS:
    // The last parameter is no part of the D-Bus signature: Qt fills it with the incoming call,
    // which the refusal needs to address its error reply.
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int, const QDBusMessage& message)
    {
        if (refuse) {
            // Turns off the automatic reply, so the error below is the only answer and the
            // returned 0 is not sent.
            message.setDelayedReply(true);
            QDBusConnection(QStringLiteral("fake-server"))
                .send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("no")));
            return 0;
        }
        calls << Call{app, summary, body, actions};
        // The size is taken after the append: the first call gets 101 and the fourth 104.
        return static_cast<uint>(calls.size()) + 100;
    }
    void CloseNotification(uint id) { closed << id; }
};

// A private bus with the fake server on a connection of its own, and the client's connection.
class DBusNotificationsTest : public ::testing::Test {
protected:
    QProcess daemon;
    FakeServer server;
    QString address;

    void SetUp() override
    {
        // Without a fork the bus stays this process's child, so TearDown can end it. It prints its
        // address to descriptor 1, the output read below.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon is needed for this test";
        ASSERT_TRUE(daemon.waitForReadyRead(5000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_TRUE(QDBusConnection::connectToBus(address, QStringLiteral("client")).isConnected());
    }
    // Kept out of SetUp so that a test can run with a bus on which nobody owns the service name.
    // The object is registered before the name, so whoever sees the name also finds the object.
    void StartServer()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-server"));
        ASSERT_TRUE(bus.registerObject(kPath, &server, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(kService));
    }
    // A signal as the server sends it, or as another program on the bus would.
    void Emit(const QString& connection, const QString& name, const QVariantList& args)
    {
        // The connection is looked up by its name, so it must be open already; the bus marks the
        // signal with that connection as the sender.
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, name);
        signal.setArguments(args);
        ASSERT_TRUE(QDBusConnection(connection).send(signal));
    }
    void TearDown() override
    {
        QDBusConnection(QStringLiteral("fake-server")).unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-server"));
        // Only one test opens this connection; in the others there is nothing to disconnect.
        QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
};

// Collects what a notification reports; both lists grow together, one entry for each end. The
// recorder holds a pointer to this object, which must therefore neither move nor go away while a
// report can still come.
struct Ends {
    QList<Notifications::End> ends;
    QStringList keys;
    Notifications::Ended Recorder()
    {
        return [this](Notifications::End end, const QString& key) {
            ends << end;
            keys << key;
        };
    }
};
} // namespace

TEST_F(DBusNotificationsTest, WithoutAServerItIsNotAvailableAndAShowFails)
{
    DBusNotifications notifications(QStringLiteral("client"));
    EXPECT_FALSE(notifications.Available());
    Ends ends;
    notifications.Show(QStringLiteral("Tidewell"), QStringLiteral("text"), {}, ends.Recorder());
    // Waits with the event loop running, so the failure may be reported during Show or later.
    QTRY_COMPARE_WITH_TIMEOUT(ends.ends.size(), 1, 10000);
    EXPECT_EQ(ends.ends[0], Notifications::End::Failed);
}

TEST_F(DBusNotificationsTest, ShowsWithItsActionsAndReportsEachEndOnceFromTheServerOnly)
{
    StartServer();
    DBusNotifications notifications(QStringLiteral("client"));
    EXPECT_TRUE(notifications.Available());
    // Sized once, before any Recorder() call, since growing the vector would move the objects that
    // the recorders point to.
    std::vector<Ends> ends(4);
    const QList<Notifications::Action> actions{{QStringLiteral("snooze"), QStringLiteral("Snooze")},
                                               {QStringLiteral("dismiss"), QStringLiteral("Dismiss")}};
    for (int i = 0; i < 4; ++i)
        notifications.Show(QStringLiteral("Tidewell"), QStringLiteral("10:05--call %1").arg(i), actions,
                           ends[static_cast<size_t>(i)].Recorder());
    QTRY_COMPARE_WITH_TIMEOUT(server.calls.size(), 4, 10000);
    EXPECT_EQ(server.calls[0].summary, QStringLiteral("Tidewell"));
    EXPECT_EQ(server.calls[2].body, QStringLiteral("10:05--call 2"));
    // Each action becomes two entries in one flat list, the key and then its label.
    EXPECT_EQ(server.calls[0].actions, (QStringList{QStringLiteral("snooze"), QStringLiteral("Snooze"),
                                                    QStringLiteral("dismiss"), QStringLiteral("Dismiss")}));
    QTest::qWait(50); // the replies with the ids come back

    // Another program on the bus cannot answer for the server.
    ASSERT_TRUE(QDBusConnection::connectToBus(address, QStringLiteral("intruder")).isConnected());
    Emit(QStringLiteral("intruder"), QStringLiteral("NotificationClosed"), {uint(101), uint(1)});
    // Notification 101 gets an action and then a close, but only the action may count as its end.
    Emit(QStringLiteral("fake-server"), QStringLiteral("ActionInvoked"), {uint(101), QStringLiteral("snooze")});
    Emit(QStringLiteral("fake-server"), QStringLiteral("NotificationClosed"), {uint(101), uint(2)}); // after it
    // Reason 1 must come out as Expired and reason 2 as Dismissed.
    Emit(QStringLiteral("fake-server"), QStringLiteral("NotificationClosed"), {uint(102), uint(1)});
    Emit(QStringLiteral("fake-server"), QStringLiteral("NotificationClosed"), {uint(103), uint(2)});
    Emit(QStringLiteral("fake-server"), QStringLiteral("NotificationClosed"), {uint(999), uint(1)}); // not ours
    // Its signal follows those for 101 and 102 on the same connection, so once it has arrived
    // theirs have too.
    QTRY_COMPARE_WITH_TIMEOUT(ends[2].ends.size(), 1, 10000);
    EXPECT_EQ(ends[0].ends, QList<Notifications::End>{Notifications::End::Action});
    EXPECT_EQ(ends[0].keys, QStringList{QStringLiteral("snooze")});
    EXPECT_EQ(ends[1].ends, QList<Notifications::End>{Notifications::End::Expired});
    EXPECT_EQ(ends[2].ends, QList<Notifications::End>{Notifications::End::Dismissed});
    QTRY_VERIFY_WITH_TIMEOUT(server.closed.contains(101u), 10000); // taken back after its action

    // Only 104 has had no end yet. It must be closed at the server without a report to its
    // recorder.
    notifications.CloseAll();
    QTRY_VERIFY_WITH_TIMEOUT(server.closed.contains(104u), 10000);
    EXPECT_TRUE(ends[3].ends.isEmpty());
}

TEST_F(DBusNotificationsTest, ARefusedNotificationFails)
{
    StartServer();
    // Here the service name has an owner that answers with an error, unlike the test without a
    // server, yet the end must be the same.
    server.refuse = true;
    DBusNotifications notifications(QStringLiteral("client"));
    Ends ends;
    notifications.Show(QStringLiteral("Tidewell"), QStringLiteral("text"), {}, ends.Recorder());
    QTRY_COMPARE_WITH_TIMEOUT(ends.ends.size(), 1, 10000);
    EXPECT_EQ(ends.ends[0], Notifications::End::Failed);
}

#include "DBusNotificationsTest.moc"
