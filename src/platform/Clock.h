#pragma once

#include <QDateTime>

// Local wall-clock time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;
};
