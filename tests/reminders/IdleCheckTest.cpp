// Between checks: when a period may pass without a check, and the gate that answers that
// from the waker's thread.
#include "reminders/IdleCheck.h"
#include "reminders/IdleGate.h"
#include "reminders/CAddRst.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace {
// All times in these tests fall on this one day, so only the midnight case, which adds a day,
// crosses a date.
const QDate kDay(2026, 12, 15);

QDateTime At(int hour, int minute, int second = 0) { return {kDay, QTime(hour, minute, second)}; }

// The two stamps share only their first two values, so a mix-up of the profile with the item file
// could not pass as unchanged.
const FileStamp kProfile{true, 1, 10, 36, 1'000, 1'000};
const FileStamp kItems{true, 1, 20, 4096, 2'000, 2'000};

CheckBaseline Baseline(const char* nextDue)
{
    // An empty nextDue parses to an invalid QTime, which stands for nothing left today. The 7 is
    // the count of store changes that a look must still find.
    return {At(10, 5, 10), QTime::fromString(QLatin1String(nextDue), QStringLiteral("hh:mm")), kProfile, QStringLiteral("/x/calendar.dat"), kItems, 7};
}
} // namespace

TEST(IdleCheck, TheNextDueMinuteIsTheFirstItemOrShutDownFromTheCurrentMinuteOn)
{
    // Unsorted, with a duplicate and times already past. As text "7:05" sorts after "10:31", so
    // the case at 10:31 would not come out empty if times were compared as plain strings.
    const QStringList items{QStringLiteral("10:30"), QStringLiteral("09:00"), QStringLiteral("7:05"),
                            QStringLiteral("10:20"), QStringLiteral("10:20")};
    const struct {
        const char* what;
        QDateTime now;
        QStringList items;
        const char* offTime;
        int isForceOff;
        const char* next;
    } cases[] = {
        {"the earliest item still to come", At(10, 5, 10), items, "00:00", 0, "10:20"},
        {"an item of the current minute counts", At(10, 20, 40), items, "00:00", 0, "10:20"},
        {"the shut-down when it comes first", At(10, 5, 10), items, "10:06", 1, "10:06"},
        {"the shut-down when switched off does not", At(10, 5, 10), items, "10:06", 0, "10:20"},
        {"a shut-down time that is no minute never comes", At(10, 5, 10), items, "10:6", 1, "10:20"},
        {"nothing left today", At(10, 31), items, "10:06", 1, ""},
        {"no items", At(0, 0), {}, "00:00", 0, ""},
    };
    // An empty expectation parses to an invalid QTime, and two invalid times compare equal, so ""
    // checks that no minute is left.
    for (const auto& c : cases)
        EXPECT_EQ(NextDue(c.now, c.items, QLatin1String(c.offTime), c.isForceOff),
                  QTime::fromString(QLatin1String(c.next), QStringLiteral("hh:mm")))
            << c.what;
}

TEST(IdleCheck, APeriodPassesOnlyWhileNothingChangedAndNoMinuteOrDayCame)
{
    // Ten seconds before the due minute, with the stamps and count of Baseline: it is idle as it
    // stands, so each case below can spoil a single thing.
    const IdleLook calm{At(10, 19, 50), kProfile, kItems, 7};
    // Works on a copy, so no case sees the change made by another.
    const auto with = [&](auto change) {
        IdleLook look = calm;
        change(look);
        return look;
    };
    // One nanosecond is enough to count as an edit.
    FileStamp edited = kProfile;
    edited.modifiedNs += 1;
    FileStamp copiedOver = kItems; // same size and times, another file
    copiedOver.inode += 1;
    // The previous look matters apart from the baseline: in the set-back case 10:19:10 is still
    // later than the check at 10:05:10, and only the look at 10:19:30 shows that the clock went
    // back.
    const struct {
        const char* what;
        CheckBaseline baseline;
        QDateTime previous;
        IdleLook look;
        bool idle;
    } cases[] = {
        {"nothing changed, before the next minute", Baseline("10:20"), At(10, 19, 30), calm, true},
        {"the due minute has come", Baseline("10:20"), At(10, 19, 30),
         with([](IdleLook& l) { l.now = At(10, 20, 5); }), false},
        {"the clock jumped past it", Baseline("10:20"), At(10, 19, 30),
         with([](IdleLook& l) { l.now = At(14, 0); }), false},
        {"nothing left today, late in the day", Baseline(""), At(23, 59, 20),
         with([](IdleLook& l) { l.now = At(23, 59, 40); }), true},
        {"midnight", Baseline(""), At(23, 59, 50),
         with([](IdleLook& l) { l.now = QDateTime(kDay.addDays(1), QTime(0, 0, 10)); }), false},
        {"the clock set back", Baseline("10:20"), At(10, 19, 30),
         with([](IdleLook& l) { l.now = At(10, 19, 10); }), false},
        {"the profile edited", Baseline("10:20"), At(10, 19, 30),
         with([&](IdleLook& l) { l.profile = edited; }), false},
        {"the profile not to be examined", Baseline("10:20"), At(10, 19, 30),
         with([](IdleLook& l) { l.profile.reset(); }), false},
        {"another file put in the item file's place", Baseline("10:20"), At(10, 19, 30),
         with([&](IdleLook& l) { l.items = copiedOver; }), false},
        {"the item file gone", Baseline("10:20"), At(10, 19, 30),
         with([](IdleLook& l) { l.items = FileStamp{}; }), false},
        {"an item changed by this program", Baseline("10:20"), At(10, 19, 30),
         with([](IdleLook& l) { l.storeChanges = 8; }), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NothingToDo(c.baseline, c.previous, c.look), c.idle) << c.what;
}

TEST(IdleCheck, OnlyAFileLeftAloneForTheFileClocksTickIsQuiet)
{
    // The last two values of a stamp are its times. Both must lie far enough back: two ticks is
    // enough, while a recent value in the last one alone already makes the file not quiet.
    const qint64 now = 100'000'000'000;
    const qint64 tick = kFileClockTickNs;
    EXPECT_TRUE(IsQuiet({true, 1, 2, 3, now - 2 * tick, now - 2 * tick}, now));
    EXPECT_FALSE(IsQuiet({true, 1, 2, 3, now - 2 * tick, now}, now)) << "copied in keeping its time";
    EXPECT_FALSE(IsQuiet({true, 1, 2, 3, now, now}, now));
    EXPECT_TRUE(IsQuiet(FileStamp{}, now)) << "no file";
}

TEST(IdleGate, AnIdleLookStandsForACheckAndNoBaselineMeansNoIdlePeriod)
{
    FakeClock clock;
    FakeProfile profile;
    IdleGate gate(clock, profile);
    profile.stamp = kProfile;
    CheckBaseline baseline = Baseline("10:20");
    // A path with no file agrees with the empty stamp below, so the item file counts as unchanged
    // without one being made.
    baseline.itemsPath = QStringLiteral("/nonexistent/calendar.dat");
    baseline.items = FileStamp{};
    // Read from the live counter, since other tests in the same process may have changed items
    // before.
    baseline.storeChanges = CAddRst::Changes();

    clock.now = At(10, 5, 30);
    EXPECT_FALSE(gate.LookIsIdle()) << "nothing set yet";
    gate.Set(baseline);
    EXPECT_TRUE(gate.LookIsIdle());
    clock.now = At(10, 5, 50);
    EXPECT_TRUE(gate.LookIsIdle());
    // Taking the look also empties it, so the second call finds none. Of the two idle looks the
    // later one is kept.
    EXPECT_EQ(gate.TakeLastIdleLook(), At(10, 5, 50));
    EXPECT_EQ(gate.TakeLastIdleLook(), std::nullopt);

    clock.now = At(10, 5, 40); // earlier than the last look: set back
    // 10:05:40 is after the baseline's 10:05:10 but before the look at 10:05:50, so the gate must
    // remember its own last look.
    EXPECT_FALSE(gate.LookIsIdle());
    // Later than every look so far and still before 10:20, which leaves the missing profile stamp
    // as the only reason to refuse.
    clock.now = At(10, 6, 10);
    profile.stamp.reset();
    EXPECT_FALSE(gate.LookIsIdle());
    // Put back, so that the refusal after the next line can come only from the withdrawn baseline.
    profile.stamp = kProfile;
    gate.Set(std::nullopt);
    EXPECT_FALSE(gate.LookIsIdle());
}
