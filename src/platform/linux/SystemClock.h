/*
 * Supplies the current local date and time from the system clock.
 */
#pragma once

#include "platform/Clock.h"

class SystemClock final : public Clock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};
