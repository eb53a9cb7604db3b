/*
 * Feeds Retry-After values to RetryAfterDelay against one fixed clock reading, so the delay
 * expected for a date can be worked out by hand.
 */
#include "sync/RetryAfter.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace std::chrono_literals;

TEST(RetryAfter, SecondsAndEachFormOfDateAreReadAndBoundedToAnHour)
{
    // Noon UTC puts 12:01:30 GMT 90 seconds ahead and 11:59:59 one second behind, which gives 0s;
    // 11:00 the next day is 23 hours ahead and is cut to 3600s.
    const QDateTime now(QDate(2026, 12, 18), QTime(12, 0), QTimeZone::utc());
    const struct {
        const char* value;
        // Empty means the value could not be read, unlike 0s, which is a valid delay.
        std::optional<std::chrono::seconds> delay;
    } cases[] = {
        {"120", 120s},
        {" 0 ", 0s},
        {"3600", 3600s},
        {"7200", 3600s},
        {"99999999999999999999999999", 3600s},
        {"Fri, 18 Dec 2026 12:01:30 GMT", 90s},
        {"Mon, 18 Dec 2026 12:01:30 GMT", 90s}, // a wrong weekday changes nothing
        {"Friday, 18-Dec-26 12:01:30 GMT", 90s},
        {"Fri Dec 18 12:01:30 2026", 90s},
        {"Sat Dec  19 11:00:00 2026", 3600s},
        {"Wed Dec  2 12:00:00 2026", 0s}, // gone
        {"Fri, 18 Dec 2026 11:59:59 GMT", 0s},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"12.5", std::nullopt},
        {"soon", std::nullopt},
        {"Fri, 31 Feb 2026 12:00:00 GMT", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RetryAfterDelay(c.value, now), c.delay) << '"' << c.value << '"';
}
