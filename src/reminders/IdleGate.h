#pragma once

#include "IdleCheck.h"

#include <QDateTime>

#include <mutex>
#include <optional>

class Clock;
class Profile;

// Between checks: tells from the clock and one stat of the profile and of the item file
// whether a check would find nothing to do, so that the period can pass without one. Asked
// from the waker's thread while the check's thread sets what the last check left.
class IdleGate {
public:
    IdleGate(const Clock& clock, const Profile& profile);

    // What the check that just went through leaves; none: every period checks.
    void Set(std::optional<CheckBaseline> baseline);
    // From any thread. An idle look stands for a check: the next check covers the minutes
    // from the last idle look on.
    bool LookIsIdle();
    // The last idle look since the baseline was set; forgets it.
    std::optional<QDateTime> TakeLastIdleLook();

private:
    const Clock& m_clock;
    const Profile& m_profile;
    std::mutex m_mutex;
    std::optional<CheckBaseline> m_baseline;
    QDateTime m_previous; // the baseline's check or the last idle look
    std::optional<QDateTime> m_lastIdleLook;
};
