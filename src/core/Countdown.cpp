/*
 * Counts from 15 down to 0: Start shows the first number, and each Next shows the following one.
 */
#include "Countdown.h"

QString Countdown::Start()
{
    m_next = kStart - 1;
    return QString::number(kStart);
}

Countdown::Tick Countdown::Next()
{
    // Before Start and after the tick that showed 0, further ticks show 0 without asking for the
    // power-off again.
    if (m_next < 0)
        return {QString::number(0), false};
    Tick tick{QString::number(m_next), m_next == 0};
    --m_next;
    return tick;
}
