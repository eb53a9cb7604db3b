// The system's check waker: periods end on a thread of its own, which wakes the owner's
// event loop only for a check.
#include "platform/linux/ThreadCheckWaker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// Turns the event loop until `done` or five seconds have passed.
template <typename Done>
bool Await(Done done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}
} // namespace

TEST(ThreadCheckWaker, IdlePeriodsPassOffTheOwnersThreadAndACheckRunsOnIt)
{
    ThreadCheckWaker waker;
    std::atomic<int> looks{0};
    std::atomic<bool> idleOffThread{true};
    int checks = 0;
    bool checkOnOwner = false;
    const QThread* owner = QThread::currentThread();
    waker.Connect(
        [&] {
            idleOffThread = idleOffThread && QThread::currentThread() != owner;
            return ++looks < 4; // three idle periods, then something to do
        },
        [&] {
            ++checks;
            checkOnOwner = QThread::currentThread() == owner;
        });
    waker.Start(20);
    EXPECT_TRUE(waker.IsActive());
    ASSERT_TRUE(Await([&] { return checks > 0; }));
    EXPECT_EQ(looks, 4);
    EXPECT_TRUE(idleOffThread);
    EXPECT_TRUE(checkOnOwner);
    EXPECT_FALSE(waker.IsActive()) << "a check starts the next period itself";

    // Like a single-shot timer: nothing more until it is started again, and then one period
    // to the next check.
    QCoreApplication::processEvents();
    EXPECT_EQ(checks, 1);
    waker.Start(20);
    ASSERT_TRUE(Await([&] { return checks > 1; }));
    EXPECT_EQ(looks, 5);
}

TEST(ThreadCheckWaker, StopOrAStartAgainDropsACheckNotYetRun)
{
    ThreadCheckWaker waker;
    std::atomic<int> looks{0};
    int checks = 0;
    waker.Connect([&] { return ++looks, false; }, [&] { ++checks; });

    // The thread has asked for a check; the owner's loop has not run it yet.
    waker.Start(10);
    ASSERT_TRUE(Await([&] { return looks > 0 && !waker.IsActive(); }));
    waker.Stop();
    QCoreApplication::processEvents(); // delivers the check the thread posted
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(looks, 1) << "stopped: no period runs";

    waker.Start(10);
    ASSERT_TRUE(Await([&] { return looks > 1 && !waker.IsActive(); }));
    waker.Start(60'000); // the new period has just begun
    QCoreApplication::processEvents(); // delivers the check the thread posted
    EXPECT_EQ(checks, 0);
}

TEST(ThreadCheckWaker, AfterConnectReturnsTheOldHooksAreNeverCalledAgain)
{
    ThreadCheckWaker waker;
    std::atomic<int> oldLooks{0};
    std::atomic<int> newLooks{0};
    waker.Connect([&] { return ++oldLooks, true; }, [] {});
    waker.Start(1);
    ASSERT_TRUE(Await([&] { return oldLooks > 3; }));
    waker.Connect([&] { return ++newLooks, true; }, [] {});
    const int seen = oldLooks;
    ASSERT_TRUE(Await([&] { return newLooks > 3; }));
    EXPECT_EQ(oldLooks, seen);
    // The waker ends with its thread while periods run.
}

TEST(ThreadCheckWaker, WithoutADescriptorLeftATimerOnTheOwnersThreadDoesTheSameWork)
{
    // Every descriptor taken, under a lowered limit: no eventfd for the thread.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    rlimit lowered = limit;
    lowered.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 512);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> taken;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);
    ThreadCheckWaker waker;
    int looks = 0;
    int checks = 0;
    waker.Connect([&] { return ++looks < 3; }, [&] { ++checks; });
    waker.Start(5);
    for (const int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ASSERT_TRUE(Await([&] { return checks > 0; }));
    EXPECT_EQ(looks, 3);
    EXPECT_FALSE(waker.IsActive());
}
