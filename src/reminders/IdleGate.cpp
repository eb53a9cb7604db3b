/*
 * Decides whether a period may pass without a check, by holding a fresh look against the stored
 * baseline under one mutex. Set starts a new run of looks, and TakeLastIdleLook hands out the
 * latest idle one once.
 */
#include "IdleGate.h"

#include "CAddRst.h"

#include "platform/Clock.h"
#include "platform/Profile.h"

#include <utility>

IdleGate::IdleGate(const Clock& clock, const Profile& profile) : m_clock(clock), m_profile(profile) {}

void IdleGate::Set(std::optional<CheckBaseline> baseline)
{
    std::lock_guard lock(m_mutex);
    m_baseline = std::move(baseline);
    m_lastIdleLook.reset();
    if (m_baseline)
        m_previous = m_baseline->checkedAt;
}

bool IdleGate::LookIsIdle()
{
    std::lock_guard lock(m_mutex);
    if (!m_baseline)
        return false;
    const IdleLook look{m_clock.Now(), m_profile.Stamp(), StampOf(m_baseline->itemsPath),
                        CAddRst::Changes()};
    if (!NothingToDo(*m_baseline, m_previous, look))
        return false;
    // Moves on with idle looks only: after one at 10:05, a clock reading 10:03 is not idle.
    m_previous = look.now;
    m_lastIdleLook = look.now;
    return true;
}

std::optional<QDateTime> IdleGate::TakeLastIdleLook()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_lastIdleLook, std::nullopt);
}
