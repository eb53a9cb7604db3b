#include "app/SingleInstance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {
const QString kKey = QStringLiteral("0123456789abcdef");

// A raw client of the instance's socket: sends `bytes`, then closes unless told to hold on.
int Connect(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("tidewell-%1.socket").arg(kKey)));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

TEST(SingleInstance, OnlyAnEmptyConnectionOrTheSyncRequestIsHeard)
{
    const struct {
        QByteArray sent;
        InstanceRequest request;
    } cases[] = {
        {"", InstanceRequest::Show},
        {"sync\n", InstanceRequest::SyncSoon},
        {"sync", InstanceRequest::Unknown},
        {"SYNC\n", InstanceRequest::Unknown},
        {"sync\nsync\n", InstanceRequest::Unknown},
        {"sync\n; rm -rf ~", InstanceRequest::Unknown},
        {QByteArray("sync\n\0", 6), InstanceRequest::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInstanceRequest(c.sent), c.request) << c.sent.toStdString();
}

// An --import while the calendar runs: the calendar hears of it at once; a later start still
// brings it to the front; what is neither is dropped, also from a sender that never ends.
TEST(SingleInstance, TheRunningInstanceHearsSyncAndShowRequestsAndNothingElse)
{
    QTemporaryDir runtime;
    SingleInstance running(runtime.path(), kKey);
    ASSERT_TRUE(running.Claim());
    running.Listen();
    QSignalSpy shows(&running, &SingleInstance::ShowRequested);
    QSignalSpy syncs(&running, &SingleInstance::SyncRequested);

    SingleInstance later(runtime.path(), kKey);
    EXPECT_FALSE(later.Claim());
    // Garbage, too much, and a sender that holds its connection open, first.
    const int silent = Connect(runtime.path());
    ASSERT_GE(silent, 0);
    for (const QByteArray& junk : {QByteArray("show me everything\n"), QByteArray(4096, 'x')}) {
        const int fd = Connect(runtime.path());
        ASSERT_GE(fd, 0);
        ::send(fd, junk.constData(), static_cast<size_t>(junk.size()), MSG_NOSIGNAL);
        ::close(fd);
    }
    ASSERT_TRUE(later.AskRunningToSyncSoon());
    ASSERT_TRUE(syncs.wait(5000));
    ASSERT_TRUE(later.AskRunningToShow());
    ASSERT_TRUE(shows.wait(5000));
    // The silent sender is dropped after a while, not taken for a request.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            char byte = 0;
            return ::recv(silent, &byte, 1, MSG_DONTWAIT) == 0;
        },
        20000))
        << "closed by the calendar";
    ::close(silent);
    EXPECT_EQ(shows.size(), 1);
    EXPECT_EQ(syncs.size(), 1);
}

TEST(SingleInstance, NoRunningInstanceMeansNoOneIsTold)
{
    QTemporaryDir runtime;
    SingleInstance alone(runtime.path(), kKey);
    EXPECT_FALSE(alone.AskRunningToSyncSoon());
}
