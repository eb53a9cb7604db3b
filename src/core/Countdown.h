#pragma once

#include <QString>

// The shut-down countdown: 15 shown at the start, one less at every tick; the tick that
// shows 0 asks for the power-off and stops the ticking.
class Countdown {
public:
    static constexpr int kStart = 15;

    struct Tick {
        QString shown;
        bool powerOff = false; // also: no further tick
    };

    QString Start();
    Tick Next();
    bool Running() const { return m_next >= 0; }

private:
    int m_next = -1; // what the next tick shows; -1 once finished
};
