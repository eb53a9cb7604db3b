#pragma once

#include <QString>

// Whether the program starts by itself when the user logs in to the desktop.
class Autostart {
public:
    virtual ~Autostart() = default;
    virtual bool IsEnabled() const = 0;
    // Turns starting at login on or off. False, with `error` saying which file and why, when
    // that could not be done; the previous state is kept then.
    virtual bool SetEnabled(bool on, QString* error) = 0;
};
