// The X server's idle time, on the test's own server.
#include "platform/linux/XcbIdle.h"

#include <gtest/gtest.h>

#include <QTest>

TEST(XcbIdle, TheServersIdleTimeGrowsWhileNothingIsTouched)
{
    XcbIdle idle;
    const std::optional<qint64> first = idle.IdleMs();
    ASSERT_TRUE(first.has_value()) << "the server has the screensaver extension";
    QTest::qWait(300);
    const std::optional<qint64> later = idle.IdleMs();
    ASSERT_TRUE(later.has_value());
    EXPECT_GE(*later, *first + 200);
}
