// Calendar Account's OK and the running sync, with the real keyring client on a session bus
// where no Secret Service answers. Run only by with_private_keyring.sh none.
#include "ical/ICalModule.h"
#include "ical/ICalModuleLoader.h"
#include "platform/linux/KeychainSecretStore.h"
#include "settings/CAccountDlg.h"
#include "sync/SyncService.h"
#include "sync/SyncSettings.h"

#include "support/Child.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

// Once a crash in QtKeychain's posted events (a sync's thread and the dialog both asked the
// keyring), and the password typed in the dialog was asked for again at once.
TEST(AccountWithoutKeyring, OkThenTheSyncNeitherCrashesNorAsksAgain)
{
    ASSERT_EQ(qEnvironmentVariable("TIDEWELL_PRIVATE_KEYRING"), QStringLiteral("none"))
        << "run through tests/platform/with_private_keyring.sh none";
    static const ICalMapping mapping;
    UseLinkedICalModule(&mapping);
    QTemporaryDir dir;
    FakePlatform fake;
    KeychainSecretStore keyring;
    const Platform platform{fake.clock,         fake.profile, fake.messageBox, fake.desktopWindow,
                            fake.sound,         fake.power,   fake.notifyIcon, fake.commonDialogs,
                            fake.shell,         fake.autostart, keyring,       fake.idle,
                            fake.notifications, dir.filePath(QStringLiteral("calendar.dat"))};
    SyncService sync(fake.profile, &keyring, platform.itemsPath);
    QSignalSpy asked(&sync, &SyncService::passwordNeeded);
    QSignalSpy synced(&sync, &SyncService::synced);

    for (int round = 0; round < 20; ++round) {
        const QString user = QStringLiteral("ann%1").arg(round);
        fake.profile.WriteProfileString(QLatin1String(kSyncSection), QStringLiteral("Enabled"), QStringLiteral("1"));
        fake.profile.WriteProfileString(QLatin1String(kSyncSection), QStringLiteral("User"), user);
        fake.profile.WriteProfileString(QLatin1String(kSyncSection), QStringLiteral("Calendar URL"),
                                        QStringLiteral("http://127.0.0.1:1/%1/work/").arg(user)); // nothing listens
        // The sync's thread asks the keyring for this account's password, and is refused.
        sync.Start();
        ASSERT_TRUE(synced.wait(20000)) << round;
        EXPECT_EQ(qvariant_cast<SyncReport>(synced.last().at(0)).failure, DavFailure::Local) << round;

        // Meanwhile the dialog asks it too, on the windows' thread.
        CAccountDlg dlg(platform);
        dlg.show();
        Child<QLineEdit>(dlg, "IDC_PASSWORD")->setText(QStringLiteral("typed-%1").arg(round));
        Child<QPushButton>(dlg, "IDOK")->click();
        ASSERT_EQ(dlg.result(), QDialog::Accepted) << round;
        ASSERT_EQ(dlg.UnkeptPassword(), QStringLiteral("typed-%1").arg(round)) << round;

        // What the calendar does on Settings' OK: the typed password is used, not asked for.
        sync.SetSessionPassword(*dlg.UnkeptPassword());
        sync.Start();
        ASSERT_TRUE(synced.wait(20000)) << round;
        EXPECT_EQ(qvariant_cast<SyncReport>(synced.last().at(0)).failure, DavFailure::Unreachable)
            << "the server was tried with the typed password, round " << round;
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(asked.size(), 1) << "asked once a run, and never for a password just typed";
    EXPECT_EQ(fake.messageBox.shown.size(), 20u);
    sync.Stop();
}
