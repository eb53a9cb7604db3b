/*
 * Steps a countdown by hand, one Next() per tick, and checks the text shown at each step and the
 * single tick that asks for the power-off.
 */
#include "core/Countdown.h"

#include <gtest/gtest.h>

TEST(Countdown, CountsFifteenDownToZeroThenAsksForThePowerOffOnce)
{
    Countdown countdown;
    EXPECT_EQ(countdown.Start(), QStringLiteral("15"));
    for (int shown = 14; shown >= 1; --shown) {
        const Countdown::Tick tick = countdown.Next();
        EXPECT_EQ(tick.shown, QString::number(shown));
        EXPECT_FALSE(tick.powerOff);
    }
    const Countdown::Tick zero = countdown.Next(); // the fifteenth tick
    EXPECT_EQ(zero.shown, QStringLiteral("0"));
    EXPECT_TRUE(zero.powerOff);
    EXPECT_FALSE(countdown.Running());
    // A tick that arrives after the end repeats "0" without a second request.
    const Countdown::Tick after = countdown.Next();
    EXPECT_EQ(after.shown, QStringLiteral("0"));
    EXPECT_FALSE(after.powerOff);
}
