#include "sync/SyncService.h"
#include "settings/SyncText.h"
#include "calendar/SyncTipText.h"
#include "sync/SyncSettings.h"

#include "ical/ICalModule.h"
#include "ical/ICalModuleLoader.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <vector>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTemporaryDir>

// Without a keyring the running program asks for the password once, and a typed one is used
// by the next syncs; a server that does not answer is told in the tip, not in a box.
TEST(SyncService, WithoutAKeyringTheUserIsAskedOnceAndTheTypedPasswordIsUsed)
{
    static const ICalMapping mapping;
    UseLinkedICalModule(&mapping);
    QTemporaryDir dir;
    FakeProfile profile;
    const auto set = [&](const char* key, const QString& value) {
        profile.WriteProfileString(QLatin1String(kSyncSection), QLatin1String(key), value);
    };
    set("Enabled", QStringLiteral("1"));
    set("User", QStringLiteral("ann"));
    set("Calendar URL", QStringLiteral("http://127.0.0.1:1/ann/work/")); // nothing listens there
    FakeSecretStore keyring;
    keyring.noService = true;

    SyncService service(profile, &keyring, dir.filePath(QStringLiteral("calendar.dat")));
    QSignalSpy asked(&service, &SyncService::passwordNeeded);
    QSignalSpy synced(&service, &SyncService::synced);
    service.Start();
    ASSERT_TRUE(synced.wait(10000));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toString(), QStringLiteral("ann"));
    EXPECT_EQ(asked[0][1].toString(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(SyncTipText(service.Tip()).startsWith(QLatin1String("Calendar sync: not synced yet"))) << SyncTipText(service.Tip()).toStdString();

    service.SetSessionPassword(QStringLiteral("typed"));
    service.Start();
    ASSERT_TRUE(synced.wait(10000));
    EXPECT_EQ(qvariant_cast<SyncReport>(synced.last().at(0)).failure, DavFailure::Unreachable)
        << "the server was tried with it";
    EXPECT_EQ(SyncTipText(service.Tip()), QStringLiteral("Calendar sync: not synced yet, server not reachable"));
    EXPECT_EQ(asked.size(), 1) << "asked once a run";
    service.Stop();
}

namespace {
// A server that holds every request it gets, until told to answer each one with a 500.
class HoldingServer {
public:
    HoldingServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                m_held.push_back(socket);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (m_answering)
                        Answer(socket);
                });
            }
        });
    }
    QUrl Calendar() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/ann/work/").arg(m_server.serverPort()));
    }
    int Connections() const { return static_cast<int>(m_held.size()); }
    void AnswerFromNowOn()
    {
        m_answering = true;
        for (QTcpSocket* socket : m_held)
            Answer(socket);
    }

private:
    static void Answer(QTcpSocket* socket)
    {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write("HTTP/1.1 500 Busy\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::vector<QTcpSocket*> m_held; // the server's children
    bool m_answering = false;
};

struct Account {
    FakeProfile profile;
    FakeSecretStore keyring;
    QTemporaryDir dir;

    Account()
    {
        static const ICalMapping mapping;
        UseLinkedICalModule(&mapping);
        Set("Enabled", QStringLiteral("1"));
        Set("User", QStringLiteral("ann"));
    }
    void Set(const char* key, const QString& value)
    {
        profile.WriteProfileString(QLatin1String(kSyncSection), QLatin1String(key), value);
    }
    void Use(const QUrl& calendar)
    {
        Set("Calendar URL", calendar.toString());
        keyring.secrets[CalendarSyncKey(ReadSyncSettings(profile))] = QStringLiteral("secret");
    }
    QString ItemsPath() const { return dir.filePath(QStringLiteral("calendar.dat")); }
};
} // namespace

// Settings OK while a sync waits on a slow server: the new account is synced at once, not at
// the next period, and the old one's cut-short sync is not told as a failure.
TEST(SyncService, AChangedAccountCutsTheRunningSyncShortAndSyncsAtOnce)
{
    HoldingServer slow;
    Account account;
    account.Use(slow.Calendar());
    SyncService service(account.profile, &account.keyring, account.ItemsPath());
    QSignalSpy synced(&service, &SyncService::synced);
    service.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.Connections() == 1; }, 10000));

    account.Use(QUrl(QStringLiteral("http://127.0.0.1:1/ann/home/"))); // nothing listens there
    service.Start();
    ASSERT_TRUE(synced.wait(20000)) << "the new account waited for the slow server";
    ASSERT_EQ(synced.size(), 1);
    EXPECT_EQ(qvariant_cast<SyncReport>(synced[0][0]).failure, DavFailure::Unreachable);
    EXPECT_EQ(SyncTipText(service.Tip()), QStringLiteral("Calendar sync: not synced yet, server not reachable"));
    service.Stop();
}

// Settings OK with the same account while it syncs: that sync ends as it would, and the next
// begins right after it.
TEST(SyncService, StartDuringASyncOfTheSameAccountSyncsAgainRightAfter)
{
    HoldingServer server;
    Account account;
    account.Use(server.Calendar());
    SyncService service(account.profile, &account.keyring, account.ItemsPath());
    QSignalSpy synced(&service, &SyncService::synced);
    service.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Connections() == 1; }, 10000));
    service.Start();
    server.AnswerFromNowOn();
    ASSERT_TRUE(synced.wait(20000));
    EXPECT_EQ(qvariant_cast<SyncReport>(synced[0][0]).failure, DavFailure::Server) << "not cut short";
    const int first = server.Connections();
    ASSERT_TRUE(QTest::qWaitFor([&] { return synced.size() == 2; }, 20000)) << "no second sync came";
    EXPECT_GT(server.Connections(), first);
    service.Stop();
}

// A password typed for one account is never sent to another.
TEST(SyncService, ATypedPasswordStaysWithItsAccount)
{
    HoldingServer other;
    Account account;
    account.Use(QUrl(QStringLiteral("http://127.0.0.1:1/ann/work/")));
    account.keyring.noService = true;
    SyncService service(account.profile, &account.keyring, account.ItemsPath());
    service.SetSessionPassword(QStringLiteral("typed"));
    account.Set("User", QStringLiteral("bob"));
    account.Set("Calendar URL", other.Calendar().toString());
    QSignalSpy synced(&service, &SyncService::synced);
    QSignalSpy asked(&service, &SyncService::passwordNeeded);
    service.Start();
    ASSERT_TRUE(synced.wait(10000));
    EXPECT_EQ(qvariant_cast<SyncReport>(synced[0][0]).failure, DavFailure::Local) << "no password for bob";
    EXPECT_EQ(other.Connections(), 0);
    EXPECT_EQ(asked.size(), 1);
    service.Stop();
}
