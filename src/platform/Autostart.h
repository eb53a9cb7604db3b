#pragma once

#include <QString>

// Why starting at login could not be turned on or off; the windows word it.
struct AutostartFailure {
    enum class Cause {
        File,             // the desktop entry could not be written or removed: `detail` is Qt's text
        NoProgramPath,    // the program's own path is not known
        ControlCharacter, // the program's path holds a character a desktop entry cannot hold
    };
    bool on = true; // what was asked
    QString path;   // the desktop entry
    Cause cause = Cause::File;
    QString detail = {};
};

// Whether the program starts by itself when the user logs in to the desktop.
class Autostart {
public:
    virtual ~Autostart() = default;
    virtual bool IsEnabled() const = 0;
    // Turns starting at login on or off. False, with `error` saying which file and why, when
    // that could not be done; the previous state is kept then.
    virtual bool SetEnabled(bool on, AutostartFailure* error) = 0;
};
