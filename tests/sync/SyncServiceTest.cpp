#include "sync/SyncService.h"
#include "sync/SyncSettings.h"

#include "ical/ICalModule.h"
#include "ical/ICalModuleLoader.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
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
    EXPECT_TRUE(service.Tip().startsWith(QLatin1String("Calendar sync: not synced yet"))) << service.Tip().toStdString();

    service.SetSessionPassword(QStringLiteral("typed"));
    service.Start();
    ASSERT_TRUE(synced.wait(10000));
    EXPECT_EQ(qvariant_cast<SyncReport>(synced.last().at(0)).failure, DavFailure::Unreachable)
        << "the server was tried with it";
    EXPECT_EQ(service.Tip(), QStringLiteral("Calendar sync: not synced yet, server not reachable"));
    EXPECT_EQ(asked.size(), 1) << "asked once a run";
    service.Stop();
}
