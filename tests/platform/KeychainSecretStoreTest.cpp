// The keyring through QtKeychain, against a real gnome-keyring-daemon and against a session
// with none. Run only by with_private_keyring.sh, which gives it a private bus and home.
#include "platform/linux/KeychainSecretStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {
const QString kKey = QStringLiteral("ada@dav.example.org");

// What the running program does: a sync's thread reads the password and ends, while the
// windows' thread reads and writes it; each time the windows' thread then turns its events.
// `check` sees each answer of the short-lived thread.
template <typename Check>
void MixThreads(KeychainSecretStore& store, int rounds, Check check)
{
    for (int round = 0; round < rounds; ++round) {
        SecretFailure why;
        store.Read(kKey, &why);
        std::optional<QString> fromThread;
        std::unique_ptr<QThread> sync(QThread::create([&] {
            SecretFailure threadWhy;
            fromThread = store.Read(kKey, &threadWhy);
        }));
        sync->start();
        ASSERT_TRUE(sync->wait(60000));
        sync.reset();
        check(fromThread);
        store.Write(kKey, QStringLiteral("pw-%1").arg(round), &why);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Whether any file in the private home holds `text`: a keyring keeps it encrypted.
bool HomeHolds(const QString& text)
{
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

class PrivateKeyring : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Never the user's own keyring.
        ASSERT_EQ(qEnvironmentVariable("TIDEWELL_PRIVATE_KEYRING"), Mode())
            << "run through tests/platform/with_private_keyring.sh " << Mode().toStdString();
    }
    virtual QString Mode() const = 0;

    KeychainSecretStore store;
};

class WithSecretService : public PrivateKeyring {
    QString Mode() const override { return QStringLiteral("daemon"); }
};

class WithoutSecretService : public PrivateKeyring {
    QString Mode() const override { return QStringLiteral("none"); }
};
} // namespace

TEST_F(WithSecretService, WritesReadsOverwritesAndRemoves)
{
    const QString first = QStringLiteral("first pässword ✓");
    const QString second = QStringLiteral("second-one");
    SecretFailure why;
    bool noService = true;

    EXPECT_EQ(store.Read(kKey, &why, &noService), std::nullopt);
    EXPECT_FALSE(noService) << "a missing entry is not a missing keyring";
    EXPECT_EQ(why.kind, SecretFailure::Kind::NoEntry);

    ASSERT_TRUE(store.Write(kKey, first, &why)) << why.detail.toStdString();
    EXPECT_EQ(store.Read(kKey, &why, &noService), first);
    EXPECT_FALSE(noService);

    ASSERT_TRUE(store.Write(kKey, second, &why)) << why.detail.toStdString();
    EXPECT_EQ(store.Read(kKey, &why), second);
    // Keys are apart: another account's entry is not this one.
    EXPECT_EQ(store.Read(QStringLiteral("bob@dav.example.org"), &why), std::nullopt);
    EXPECT_FALSE(HomeHolds(second));

    ASSERT_TRUE(store.Remove(kKey, &why)) << why.detail.toStdString();
    noService = true;
    EXPECT_EQ(store.Read(kKey, &why, &noService), std::nullopt);
    EXPECT_FALSE(noService);
    EXPECT_TRUE(store.Remove(kKey, &why)) << "removing what is not there is done already";
}

TEST_F(WithSecretService, AnswersThreadsThatComeAndGo)
{
    SecretFailure why;
    ASSERT_TRUE(store.Write(kKey, QStringLiteral("pw-start"), &why)) << why.detail.toStdString();
    int round = 0;
    MixThreads(store, 10, [&](const std::optional<QString>& read) {
        EXPECT_EQ(read, round == 0 ? QStringLiteral("pw-start") : QStringLiteral("pw-%1").arg(round - 1));
        ++round;
    });
    // A second store of the same process shares the keyring's thread.
    KeychainSecretStore other;
    EXPECT_EQ(other.Read(kKey, &why), QStringLiteral("pw-9"));
    EXPECT_TRUE(store.Remove(kKey, &why)) << why.detail.toStdString();
}

// Once crashed in QtKeychain's posted events, as a job made on an ended thread was gone.
TEST_F(WithoutSecretService, ThreadsThatComeAndGoNeitherCrashNorWedgeTheKeyring)
{
    MixThreads(store, 20, [](const std::optional<QString>& read) { EXPECT_EQ(read, std::nullopt); });
    QElapsedTimer timer;
    timer.start();
    SecretFailure why;
    bool noService = false;
    EXPECT_EQ(store.Read(kKey, &why, &noService), std::nullopt);
    EXPECT_TRUE(noService) << why.detail.toStdString();
    EXPECT_LT(timer.elapsed(), 60000) << "still answered at once";
}

TEST_F(WithoutSecretService, ReportsNoServicePromptlyAndKeepsNothingInTheClear)
{
    const QString secret = QStringLiteral("never-in-a-file-7431");
    // Far beyond the store's own patience would mean the bus answered nothing at all.
    QElapsedTimer timer;
    timer.start();
    SecretFailure why;
    bool noService = false;
    EXPECT_EQ(store.Read(kKey, &why, &noService), std::nullopt);
    EXPECT_TRUE(noService);
    EXPECT_NE(why.kind, SecretFailure::Kind::NoEntry) << "no keyring is not a missing entry";

    why = {};
    EXPECT_FALSE(store.Write(kKey, secret, &why));
    EXPECT_NE(why.kind, SecretFailure::Kind::NoEntry);
    EXPECT_FALSE(why.detail.contains(secret));
    EXPECT_FALSE(store.Remove(kKey, &why));
    EXPECT_LT(timer.elapsed(), 60000) << "each call should fail at once, not wait for a timeout";

    // QtKeychain's fallback would have put it in a QSettings file in the home.
    EXPECT_FALSE(HomeHolds(secret));
    noService = false;
    EXPECT_EQ(store.Read(kKey, &why, &noService), std::nullopt);
    EXPECT_TRUE(noService);
}
