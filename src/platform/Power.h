#pragma once

// Switches the computer off.
class Power {
public:
    virtual ~Power() = default;
    // Asks the system for a forced power-off and returns at once; the answer is not awaited.
    virtual void PowerOff() = 0;
};
